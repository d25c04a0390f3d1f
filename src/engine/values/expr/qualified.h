// Names that the compiler resolves through a qualifier: a module, Me, an object of a script class, an extension, a .NET
// type or the object of a With block.
//
// A member that was found in another module runs with the qualifier's instance current. Only the member itself does: the
// indexes and further members that follow it lie outside these nodes, and a call switches back for its arguments.
#pragma once

#include "engine/values/expr/operands.h"

class OV_Macroobject;

// An operand whose type and use are those of its member.
class QualifiedFactor : public OV_FactorOp {
public:
    OV_Op* member() const { return member_; }

    TypeId gettype() const override { return member_->gettype(); }
    TypeId gettypeinfo(bool forSet) const final { return member_ ? member_->gettypeinfo(forSet) : TypeId{}; }
    Access getaccess() const final { return member_ ? member_->getaccess() : Access::Read; }
    void setaccess(Access access) final {
        if (member_) member_->setaccess(access);
    }

protected:
    explicit QualifiedFactor(OV_Op* member) : member_(member) {}

private:
    OV_Op* member_;
};

// Module.member and Me.member; without a member, the module's object.
class OV_MacroobjectFactorOp final : public QualifiedFactor {
public:
    OV_MacroobjectFactorOp(OV_Macroobject* instance, OV_Op* member, bool isMe)
        : QualifiedFactor(member), instance_(instance), isMe_(isMe) {}
    // The module's default instance. Me stands for the one that is running instead.
    OV_Macroobject* instance() const { return instance_; }
    bool isme() const { return isMe_; }

    TypeId gettype() const override;
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void leave(OV_CodeImp& unit, const ExecFrame& frame) override;
    void text(OV_WStrBuf& out) const override;

private:
    OV_Macroobject* instance_;
    bool isMe_;
};

// object.member, where the object is declared as a class module.
class OV_MacrodispFactorOp final : public QualifiedFactor {
public:
    OV_MacrodispFactorOp(OV_Expr* object, OV_Macro* module, OV_Op* member);
    OV_Expr* object() const { return object_; }
    OV_Macro* module() const { return module_; }

    void keepreference() override { keepsReference_ = true; }
    bool start(OV_CodeImp& unit) override;
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void text(OV_WStrBuf& out) const override;

private:
    class Help;

    OV_Expr* object_;
    OV_Macro* module_;
    bool isVariable_;
    bool keepsReference_ = false;
};

// An early-bound member of an extension.
class OV_ExtdispFactorOp final : public QualifiedFactor {
public:
    OV_ExtdispFactorOp(OV_* extension, OV_Op* member) : QualifiedFactor(member), extension_(extension) {}
    OV_* extension() const { return extension_; }

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void text(OV_WStrBuf& out) const override;

private:
    OV_* extension_;
};

// A member of an extension whose object is an instance of a module.
class OV_MacroDefExtFactorOp final : public QualifiedFactor {
public:
    OV_MacroDefExtFactorOp(OV_* extension, OV_Op* member) : QualifiedFactor(member), extension_(extension) {}
    OV_* extension() const { return extension_; }

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void leave(OV_CodeImp& unit, const ExecFrame& frame) override;
    void text(OV_WStrBuf& out) const override;

private:
    OV_* extension_;
};

// Type.member(arguments), for a static member of a .NET type.
class OV_NetstaticcallFactorOp final : public OV_AccessFactorOp {
public:
    OV_NetstaticcallFactorOp(CodeArena& arena, TypeId type, const OV_* name, const ExprList& arguments, TypeId result,
                             Access access)
        : OV_AccessFactorOp(access), type_(type), name_(name), arguments_(arena, arguments), result_(result) {}
    const FrozenExprs& arguments() const { return arguments_; }

    std::wstring_view membername() const override { return name_->getname(); }
    TypeId gettype() const override { return getaccess() == Access::Read ? result_ : TypeId{}; }
    TypeId gettypeinfo(bool) const override { return TypeId::NetObject; }
    bool start(OV_CodeImp& unit) override;
    void text(OV_WStrBuf& out) const override;

private:
    TypeId type_;
    const OV_* name_;
    FrozenExprs arguments_;
    TypeId result_;
};

// The object of the With block that opens at a statement index. It has no text: the member writes the dot.
class OV_WithFactorOp final : public OV_FactorOp {
public:
    OV_WithFactorOp(std::int32_t opener, TypeId type) : opener_(opener), type_(type) {}
    std::int32_t opener() const { return opener_; }

    TypeId gettype() const override { return type_; }
    Yields evalkind() const override { return Yields::Storage; }
    bool start(OV_CodeImp& unit) override;
    void text(OV_WStrBuf& out) const override {}

private:
    std::int32_t opener_;
    TypeId type_;
};

// The instance of `module` behind an object; null, with an error raised, for Nothing or any other object.
OV_Macroobject* OV_RequireInstance(OV_CodeImp& unit, IDispatch* object, const OV_Macro& module);

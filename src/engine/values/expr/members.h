// Members that are found at run time, and the fields of records.
//
// Each node replaces the value on top of the stack by one of its members, or calls the member, or stores into it the
// value that lies below. An object of the running script is called directly, on the exec stack, and never through
// IDispatch, so that such calls can pause and recurse like any other.
#pragma once

#include "base/com_ptr.h"
#include "engine/values/expr/expr.h"

#include <span>

class OV_RecElem;
class OV_Macroobject;

// ".name(arguments)" on an object, a record in a Variant, or (without the name) an array in a Variant.
class OV_DispOp : public OV_Op {
public:
    // A null name is the default member.
    OV_DispOp(CodeArena& arena, const OV_* name, const ExprList& arguments, Access access, TypeId result);
    const FrozenExprs& arguments() const { return arguments_; }
    // The named arguments are the last ones.
    std::uint32_t namedcount() const { return namedCount_; }

    virtual DISPID getdispid(IDispatch* object) const;
    // `names` has the member's name first.
    virtual bool getdispids(IDispatch* object, std::span<const wchar_t* const> names, DISPID* ids) const;

    NodeKind nodekind() const override { return NodeKind::Unary; }
    std::wstring_view membername() const final;
    TypeId gettype() const final { return result_; }
    Access getaccess() const final { return access_; }
    void setaccess(Access access) final;
    bool start(OV_CodeImp& unit) override;
    // Indexes the array on top of the stack.
    bool execute(OV_CodeImp& unit, ExecFrame& frame) final;
    void text(OV_WStrBuf& out) const override;

protected:
    bool startonarray(OV_CodeImp& unit);
    bool startonobject(OV_CodeImp& unit, ComPtr<IDispatch> object);
    void argumentstext(OV_WStrBuf& out) const;

private:
    bool startonrecord(OV_CodeImp& unit);
    bool usevalue(OV_CodeImp& unit) const;
    bool startoninstance(OV_CodeImp& unit, ComPtr<IDispatch> object, OV_Macroobject& instance);
    bool accessvariable(OV_CodeImp& unit, OV_Macroobject& instance, OV_Var& variable) const;
    OV_* findscriptmember(OV_Macro& module) const;

    const OV_* name_;
    FrozenExprs arguments_;
    std::uint32_t namedCount_;
    Access access_;
    TypeId result_;

    // What the name was in the module last met: a variable, or the part of a procedure that serves the access. A serial
    // number stands for the module because its address may be used again.
    std::uint64_t cachedModule_ = 0;
    OV_* cachedMember_ = nullptr;
};

// A member of a host's extension, or the extension itself. It takes no operand.
class OV_ExtDispOp final : public OV_DispOp {
public:
    OV_ExtDispOp(CodeArena& arena, OV_* extension, DISPID member, const OV_* name, const ExprList& arguments,
                 Access access, TypeId result)
        : OV_DispOp(arena, name, arguments, access, result), extension_(extension), member_(member) {}
    OV_* extension() const { return extension_; }

    DISPID getdispid(IDispatch*) const override { return member_; }
    bool getdispids(IDispatch* object, std::span<const wchar_t* const> names, DISPID* ids) const override;
    NodeKind nodekind() const override { return NodeKind::Operand; }
    bool start(OV_CodeImp& unit) override;
    void text(OV_WStrBuf& out) const override;

private:
    OV_* extension_;
    DISPID member_;
};

// A member of a value in the .NET dialect.
class OV_NetDispOp final : public OV_DispOp {
public:
    using OV_DispOp::OV_DispOp;
    bool start(OV_CodeImp& unit) override;
};

// "!name": the default member with the name as its argument.
class OV_BangOp final : public OV_Op {
public:
    OV_BangOp(const OV_* name, Access access, TypeId result) : name_(name), access_(access), result_(result) {}
    std::wstring_view key() const { return name_->getname(); }

    NodeKind nodekind() const override { return NodeKind::Unary; }
    TypeId gettype() const override { return result_; }
    Access getaccess() const override { return access_; }
    void setaccess(Access access) override;
    bool start(OV_CodeImp& unit) override;
    void text(OV_WStrBuf& out) const override;

private:
    const OV_* name_;
    Access access_;
    TypeId result_;
};

// A field of a record whose type is known.
class OV_ElemOp final : public OV_Op {
public:
    explicit OV_ElemOp(OV_RecElem* field) : field_(field) {}
    OV_RecElem* field() const { return field_; }

    NodeKind nodekind() const override { return NodeKind::Unary; }
    Yields evalkind() const override { return Yields::Storage; }
    TypeId gettype() const override;
    bool start(OV_CodeImp& unit) override;
    void text(OV_WStrBuf& out) const override;

private:
    OV_RecElem* field_;
};

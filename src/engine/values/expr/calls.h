// Calls whose callee is known when the module is compiled.
//
// Read, a call leaves its result: the node pushes a temporary below the arguments and the callee writes into it. As a
// statement it leaves nothing. As an assignment target it calls a property's Let or Set part with the value that it
// finds on the stack.
#pragma once

#include "engine/values/expr/expr.h"

class OV_FunctionFactorOp : public OV_FactorOp {
public:
    OV_FunctionFactorOp(CodeArena& arena, OV_Block* callee, const ExprList& arguments, Access access, TypeId result)
        : callee_(callee), arguments_(arena, arguments), access_(access), result_(result) {}
    OV_Block* callee() const { return callee_; }
    // In parameter order, without the value of a Let or Set.
    const FrozenExprs& arguments() const { return arguments_; }

    std::wstring_view getname() const final;
    TypeId gettype() const final { return result_; }
    TypeId gettypeinfo(bool forSet) const final;
    Access getaccess() const final { return access_; }
    void setaccess(Access access) final;
    void text(OV_WStrBuf& out) const final;

protected:
    OV_Value* pushresult(OV_CodeImp& unit) const;

private:
    OV_Block* callee_;
    FrozenExprs arguments_;
    Access access_;
    TypeId result_;
};

// Built-in routines with a one-value handler never wait and need no help: without an argument, ...
class OV_Builtin0FunctionFactorOp : public OV_FunctionFactorOp {
public:
    using OV_FunctionFactorOp::OV_FunctionFactorOp;
    bool start(OV_CodeImp& unit) override;
};

// ... with one, ...
class OV_Builtin1FunctionFactorOp : public OV_FunctionFactorOp {
public:
    using OV_FunctionFactorOp::OV_FunctionFactorOp;
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
};

// ... and with one that is a plain variable.
class OV_QuickBuiltin1FunctionFactorOp : public OV_FunctionFactorOp {
public:
    OV_QuickBuiltin1FunctionFactorOp(CodeArena& arena, OV_Block* callee, const ExprList& arguments, Access access,
                                     TypeId result)
        : OV_FunctionFactorOp(arena, callee, arguments, access, result),
          variable_(arguments.front()->getvar(Parens::Transparent)) {}
    bool start(OV_CodeImp& unit) override;

private:
    OV_Var* variable_;
};

// Any other call of a built-in routine.
class OV_BuiltinNFunctionFactorOp : public OV_FunctionFactorOp {
public:
    using OV_FunctionFactorOp::OV_FunctionFactorOp;
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
};

// A string routine written without "$" is the same call with a Variant as its result.
using OV_VariantBuiltin0FunctionFactorOp = OV_Builtin0FunctionFactorOp;
using OV_VariantBuiltin1FunctionFactorOp = OV_Builtin1FunctionFactorOp;
using OV_QuickVariantBuiltin1FunctionFactorOp = OV_QuickBuiltin1FunctionFactorOp;
using OV_VariantBuiltinNFunctionFactorOp = OV_BuiltinNFunctionFactorOp;

// A call that evaluates its own arguments and coerces each to its parameter. The frame's stage is the position in the
// arguments, its aux the Phase.
class OV_NFunctionFactorOp : public OV_FunctionFactorOp {
public:
    using OV_FunctionFactorOp::OV_FunctionFactorOp;

    // A member of a module or object runs with that instance current, but its arguments belong to the caller's.
    bool isqualified() const { return qualified_; }
    void setqualified() { qualified_ = true; }

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    bool argdone(OV_CodeImp& unit, ExecFrame& frame) override;
    void leave(OV_CodeImp& unit, const ExecFrame& frame) override;

protected:
    enum class Phase : std::uint32_t { Fresh, Arguments, ReadingProperty, Calling };
    static Phase phase(const ExecFrame& frame) { return static_cast<Phase>(frame.aux); }
    static void enter(ExecFrame& frame, Phase next) { frame.aux = static_cast<std::uint32_t>(next); }

    // Pushes what lies below the arguments.
    virtual bool prepare(OV_CodeImp& unit);
    // The values between an assigned value and the arguments: 1 when the object is passed on the stack.
    virtual std::uint32_t receivers() const { return 0; }

    bool updatesproperty() const;
    bool runarguments(OV_CodeImp& unit, ExecFrame& frame);

private:
    bool readproperty(OV_CodeImp& unit) const;
    bool useresult(OV_CodeImp& unit) const;

    bool qualified_ = false;
};

// A script procedure or a declared DLL routine.
class OV_OtherNFunctionFactorOp final : public OV_NFunctionFactorOp {
public:
    using OV_NFunctionFactorOp::OV_NFunctionFactorOp;

    bool start(OV_CodeImp& unit) override;
};

// A member of an early-bound COM object, which is on top of the stack when the node starts.
class OV_ExtNFunctionFactorOp final : public OV_NFunctionFactorOp {
public:
    using OV_NFunctionFactorOp::OV_NFunctionFactorOp;

    // The object will come from an extension, which has asked it for the interface that the member belongs to.
    void trustobject() { trusted_ = true; }

private:
    bool prepare(OV_CodeImp& unit) override;
    std::uint32_t receivers() const override { return 1; }

    bool trusted_ = false;
};

// The Invoke of a delegate, which is on top of the stack when the node starts.
class OV_DelegateNFunctionFactorOp final : public OV_NFunctionFactorOp {
public:
    using OV_NFunctionFactorOp::OV_NFunctionFactorOp;
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;

private:
    void invokeforeign(OV_CodeImp& unit, IDispatch* delegate) const;
    bool dropdelegate(OV_CodeImp& unit) const;
};

OV_Op* OV_NewFunctionFactorOp(OV_Parse& parser, OV_Block* callee, const ExprList& arguments, Access access);
// The reading of a built-in routine as a Variant.
OV_Op* OV_NewVariantFunctionFactorOp(OV_Parse& parser, OV_Block* callee, const ExprList& arguments);

// The part of a property that serves a storing access; null when it has none.
OV_Block* OV_PutPart(OV_Block& property, Access access);
// The second half of "Property(i) += x". The value just read is on top, and `below` values lie between it and x: x
// becomes the combined value, and the value read is popped.
bool OV_CombineWithAssigned(OV_CodeImp& unit, std::uint32_t below, Access access);
// Pushes a reference to each of the `count` values below the top one, in their order.
void OV_RepeatArguments(OV_CodeImp& unit, std::uint32_t count);

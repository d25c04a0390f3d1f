// The symbol that stands for one row of the routine table in one dialect. It holds what the signature says about each
// parameter in a form that a running call can use directly, and nothing that changes, so all threads share it.
#pragma once

#include "builtins/call/builtin_entry.h"
#include "engine/parser/block.h"
#include "engine/values/expr/expr.h"

#include <vector>

class OV_BuiltinBlock final : public OV_Block {
public:
    struct Parameter {
        TypeId type;
        ArgMode mode = ArgMode::Required;
        Passing passing = Passing::ByVal;
        bool converted = true;
        // The stream number of Input(count, number), which may be written #number as in the file statements.
        bool takespound = false;

        // Whether an argument of this type may be given.
        bool accepts(TypeId argument) const;
    };

    OV_BuiltinBlock(const BuiltinEntry& entry, Language language);

    const BuiltinEntry& entry() const { return entry_; }
    const Parameter& parameter(int index) const {
        return parameters_[std::min(index, BuiltinEntry::kVariableList - 1)];
    }
    bool hasparamarray() const { return !parameters_.empty() && parameters_.back().mode == ArgMode::ParamArray; }

    Token token() const override { return entry_.token; }
    TypeId gettype() const override { return entry_.result; }
    int argcount() const override;
    std::wstring_view argname(int index) const override;
    Passing argpassing(int index) const override { return parameter(index).passing; }
    ArgMode argisoptional(int index) const override { return parameter(index).mode; }
    TypeId argtype(int index) const override { return parameter(index).type; }
    InvokeKind invokekind() const override { return entry_.result ? InvokeKind::Function : InvokeKind::Sub; }
    BuiltinKind builtinkind() const override {
        return entry_.routine.simple ? BuiltinKind::Simple : BuiltinKind::General;
    }
    bool foldable() const override { return entry_.folding == Folding::Allowed; }

    bool start(OV_CodeImp&) override { return true; }
    void text(OV_WStrBuf&) const override {}
    void dump(OV_DumpWriter& writer) override;

    // Compiling a call: parse_call.cpp. The list has one expression for each position up to the last one given.
    int parsecall(OV_Parse& parser, ExprList& arguments, Access access) override;
    OV_Op* parseargs(OV_Parse& parser, Access access, ExprList& arguments, int fixedCount, bool hasSuffix) override;

    // Parsing and calling at once: direct_call.cpp
    void bindcall(EvalScope& scope, Access access) override;

    // Running a call: run_call.cpp. On the value stack lie the slot for the result, if the routine has one, and then the
    // arguments. A finished call leaves only the result, and that only when it is read.

    // Converts the value on top of the stack for a parameter.
    void coerce(OV_CodeImp& unit, int index) const;
    // For callers that cannot wait: a routine that does not finish at once is cancelled, which is an error.
    void callbuiltin(OV_CodeImp& unit, int argumentCount, Access access) const;
    // False when a help has been left to finish the call.
    bool make(OV_CodeImp& unit, int argumentCount, Access access) const;

private:
    const BuiltinEntry& entry_;
    std::vector<Parameter> parameters_;
};

// Stands in the argument list for an optional parameter that was passed over.
class SkippedArgument final : public OV_Expr {
public:
    bool start(OV_CodeImp& unit) override;
    void text(OV_WStrBuf&) const override {}
};

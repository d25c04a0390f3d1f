// The two kinds of object variable that do work of their own. An As New variable makes its object when it is read while
// it holds Nothing. A WithEvents variable connects each object that it is given to the procedures of its module that
// are named <variable>_<event>.
#pragma once

#include "engine/values/vars/macro_var.h"

class OV_Handlers;

class OV_TraceScope;

class OV_AutonewMacroVar final : public OV_MacroVar {
public:
    OV_AutonewMacroVar(OV_Macro& owner, const OV_Text* name, TypeId type, VarScope scope)
        : OV_MacroVar(VarKind::Special, owner, name, type, scope) {}

    OV_Value* getvalue(OV_CodeImp& unit, bool noCreate = false) override;
    OV_Value* getvaluein(const VarContext& context, bool noCreate = false) override;
    void pushvalue(OV_CodeImp& unit) override { OV_Context(unit).valuestack().push(getvalue(unit)); }
    bool autonewcheck() const override;
    void decltext(OV_WStrBuf& out) const override;

private:
    void createifnothing(OV_Value& value) const;
};

// Over a COM event source or, for a managed type, a .NET one.
class WitheventsMacroVar final : public OV_MacroVar {
public:
    // `source` is the type information of a COM class.
    WitheventsMacroVar(OV_Macro& owner, const OV_Text* name, TypeId type, VarScope scope, ComPtr<ITypeInfo> source);
    ~WitheventsMacroVar() override;

    bool iswithevents() const override { return true; }
    void bindevents() override;

    std::uint32_t storagesize() const override;
    bool isconstructedalone() const override { return false; }
    void constructvalue(const VarContext& context) override;
    void disconnect(const VarContext& context) override;

private:
    void dumpfields(OV_DumpWriter& writer, const VarContext& context) override;
    void tracesource(const OV_TraceScope& trace) const;

    ComPtr<ITypeInfo> source_;
    OV_Handlers* handlers_ = nullptr; // counted
};

using OV_WitheventsdispMacroVar = WitheventsMacroVar;
using OV_WitheventsboxMacroVar = WitheventsMacroVar;

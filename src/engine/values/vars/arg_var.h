// Parameters. One passed by value is a local variable that the argument is assigned to. One passed by reference is a
// slot that leads to the caller's value, or to a copy behind the slot when the argument cannot be referred to.
#pragma once

#include "engine/values/vars/macro_var.h"

class OV_ArgMacroVar : public OV_MacroVar {
public:
    OV_ArgMacroVar(OV_Macro& owner, const OV_Text* name, TypeId type, ArgMode mode = ArgMode::Required,
                   OV_ConstVar* defaultValue = nullptr)
        : OV_ArgMacroVar(VarKind::Plain, owner, name, type, mode, defaultValue) {}

    ArgMode argmode() const final { return mode_; }
    OV_ConstVar* argdefault() const final { return default_; }
    void assignfrom(const VarContext& context, OV_Value& argument) override;

protected:
    OV_ArgMacroVar(VarKind kind, OV_Macro& owner, const OV_Text* name, TypeId type, ArgMode mode,
                   OV_ConstVar* defaultValue)
        : OV_MacroVar(kind, owner, name, type, VarScope::Parameter), mode_(mode), default_(defaultValue) {}

    void copyin(OV_Value& argument, OV_Value& local) const;

private:
    ArgMode mode_;
    OV_ConstVar* default_;
};

struct ByrefSlot {
    // The caller's value or the local copy; null until the argument is bound.
    OV_Value* value;
    // Where the number, VARIANT, BSTR, SAFEARRAY pointer, object pointer or record lies, when the value is exactly of
    // the declared type; otherwise null. A BSTR may only be read this way, and the VARIANT may itself refer to typed
    // storage.
    void* datum;
    // Whether `value` can be pushed as it is, because popping it does nothing.
    bool pushable;

    // The room for the copy.
    std::byte* local() { return reinterpret_cast<std::byte*>(this + 1); }
    bool islocal() { return reinterpret_cast<std::byte*>(value) == local(); }

    void push(OV_CodeImp& unit) const {
        if (pushable) return OV_Context(unit).valuestack().push(value);
        value->makeref(unit);
    }
};

class OV_ByrefArgMacroVar final : public OV_ArgMacroVar {
public:
    OV_ByrefArgMacroVar(OV_Macro& owner, const OV_Text* name, TypeId type, ArgMode mode = ArgMode::Required,
                        OV_ConstVar* defaultValue = nullptr);

    ByrefSlot& slot(OV_CodeImp& unit) const { return *reinterpret_cast<ByrefSlot*>(address(unit)); }

    OV_Value* getvalue(OV_CodeImp& unit, bool = false) override { return slot(unit).value; }
    OV_Value* getvaluein(const VarContext& context, bool = false) override;
    void pushvalue(OV_CodeImp& unit) override { slot(unit).push(unit); }
    void pushvaluein(const VarContext& context) override;
    void assignfrom(const VarContext& context, OV_Value& argument) override;

    std::uint32_t storagesize() const override;
    ValueConstructor constructor() const override { return {}; }
    void constructvalue(const VarContext&) override {}
    bool needspostconstruct() const override { return false; }
    bool needsdestruct() const override { return !isreferenceonly() && OV_ArgMacroVar::needsdestruct(); }
    void destructvalue(const VarContext& context) override;
    void decltext(OV_WStrBuf& out) const override;
    // Builds the copy that the slot leads to, when the argument cannot be referred to.
    ValueConstructor copyconstructor() const { return OV_ArgMacroVar::constructor(); }

private:
    ByrefSlot* slotin(const VarContext& context) const { return reinterpret_cast<ByrefSlot*>(addressin(context)); }
    // Such a parameter never holds a copy.
    bool isreferenceonly() const;
    void refer(ByrefSlot& slot, OV_Value& argument) const;
    void* datumof(OV_Value& value) const;

    // The declared type without aliases and enums.
    TypeId valuetype_;
};

// A parameter of the module being compiled. It is filed nowhere: the procedure keeps it.
OV_ArgMacroVar* NewParameter(OV_Parse& parser, const OV_Text* name, TypeId type, Passing passing,
                             ArgMode mode = ArgMode::Required, OV_ConstVar* defaultValue = nullptr);

// A named constant, or the default of an Optional parameter. It takes no storage: expressions push the value that it
// carries, and fold it at compile time.
#pragma once

#include "engine/types/vars/var.h"

class OV_Parse;

class OV_ConstVar final : public OV_Var {
public:
    // `value` is a constant value object that lives at least as long.
    OV_ConstVar(OV_Macro* owner, const OV_Text* name, TypeId type, VarScope scope, OV_Value& value)
        : OV_Var(VarKind::Constant, owner, name, type, scope), value_(value) {}

    bool isconstant() const override { return true; }
    OV_Value* constvalue() override { return &value_; }
    OV_Value* getvalue(OV_CodeImp&, bool = false) override { return &value_; }
    OV_Value* getvaluein(const VarContext&, bool = false) override { return &value_; }
    void pushvalue(OV_CodeImp& unit) override;
    void pushconst(OV_CodeImp& unit) { pushvalue(unit); }

    // The value, as the debugger shows it.
    void text(OV_WStrBuf& out) const override;
    void decltext(OV_WStrBuf& out) const override;

private:
    OV_Value& value_;
};

// A constant of `value` converted to `type`, which may raise; null when the type can hold no constant. It is not filed
// with any compile context.
OV_ConstVar* MakeConstVar(CodeArena& arena, OV_Macro* owner, const OV_Text* name, TypeId type, const VARIANT& value,
                          VarScope scope);

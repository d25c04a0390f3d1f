// Literals and folded constants. The node holds its value inline and pushes that very object; the value knows that it
// is a constant, so nothing changes it, takes its content or frees it.
#pragma once

#include "engine/core/exec_context.h"

#include "engine/values/expr/operands.h"
#include "engine/values/kinds/boxed_value.h"
#include "engine/values/kinds/object_value.h"
#include "engine/values/kinds/str_value.h"
#include "engine/values/kinds/variant_value.h"
#include "engine/values/stack_helpers.h"

#include <type_traits>

template <class Value> class ConstFactor final : public OV_ConstFactorOp {
public:
    template <class... Arguments>
    explicit ConstFactor(Arguments&&... arguments) : value_(std::forward<Arguments>(arguments)...) {}

    TypeId gettype() const override { return value_.gettypeid(); }
    OV_Value* constvalue() override { return &value_; }
    bool canevalbool() const override { return kIsNumber || std::is_same_v<Value, OV_VariantValue>; }
    bool evalbool(OV_CodeImp& unit) override { return !value_.isnull(unit) && value_.getbool(); }
    bool start(OV_CodeImp& unit) override {
        OV_Context(unit).valuestack().push(&value_);
        return true;
    }
    void text(OV_WStrBuf& out) const override { value_.displaytext(out); }

private:
    static constexpr bool kIsNumber = std::is_base_of_v<OV_NumValue, Value>;

    mutable ConstantValue<Value> value_; // the value interface has no const readers
};

// OV_BoolNumFactorOp, OV_Int32NumFactorOp, OV_DblNumFactorOp ...
#define OV_DECLARE_NUM_FACTOR(Name, ...) using OV_##Name##NumFactorOp = ConstFactor<OV_##Name##NumValue>;
OV_NUMBER_TYPES(OV_DECLARE_NUM_FACTOR)
#undef OV_DECLARE_NUM_FACTOR

using OV_StrFactorOp = ConstFactor<OV_StrValue>;
using OV_DispFactorOp = ConstFactor<OV_DispValue>;
using OV_BoxedFactorOp = ConstFactor<OV_BoxedValue>;
using OV_VariantFactorOp = ConstFactor<OV_VariantValue>;
using OV_ExtVariantFactorOp = OV_VariantFactorOp;

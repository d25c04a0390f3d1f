// Conversion and assignment of numbers.
#include "engine/values/kinds/num_value.h"
#include "engine/core/exec_context.h"

#include "engine/links/net_link.h"
#include "engine/values/kinds/boxed_value.h"
#include "engine/values/operation.h"
#include "engine/values/pure/arithmetic.h"
#include "engine/values/runtime/coercions.h"

namespace {

template <class To, class From> Checked<typename To::Stored> Convert(typename From::Stored number) {
    return ConvertNumber<To::kVartype, From::kVartype>(number);
}

// A conversion that fails gives zero, so any other number is known to be good without asking.
template <class Stored> bool IsGoodConversion(const Stored& number) {
    // Only a zero is ambiguous: text that is no number and the text "0" both give 0, and the
    // pending error tells them apart. A 7 is accepted without the lookup.
    return SignOf(number) != 0 || !OV_ErrorIsPending();
}

// Only the helper can add a TimeSpan to a Date.
DATE ManagedDateOperation(OV_CodeImp& unit, BinaryOp op, OV_Value& left, OV_Value& right) {
    OV_BoxedValue result;
    result.assignop(unit, op, left, right);
    return OV_Context(unit).failed() ? 0 : result.getdate();
}

} // namespace

// Defines a getter and a setter for each number type. A getter raises the error of a failed
// conversion; a setter goes through storeconverted, which then also keeps the old number.
#define OV_DEFINE_ACCESSORS(Name, suffix, CallType, ...)                                                               \
    template <class Num, template <class> class Slot> CallType NumValue<Num, Slot>::get##suffix() {                    \
        return static_cast<CallType>(OV_ValueOrRaise(Convert<Name##Num, Num>(slot_.get())));                           \
    }                                                                                                                  \
    template <class Num, template <class> class Slot> void NumValue<Num, Slot>::set##suffix(CallType value) {          \
        storeconverted<Name##Num>(value);                                                                              \
    }
OV_NUMBER_TYPES(OV_DEFINE_ACCESSORS)
#undef OV_DEFINE_ACCESSORS

template <class Num, template <class> class Slot>
template <class From>
void NumValue<Num, Slot>::storeconverted(typename From::Type value) {
    // The number is converted and checked before the slot is touched: 70000 set into a 16-bit
    // number raises an error and the old number stays.
    const Checked<Stored> converted = Convert<Num, From>(ToStored<From>(value));
    if (!converted.ok()) return OV_RaiseError(converted.error);
    store(static_cast<Type>(converted.value));
}

// Pushes a number of its own even when the slot is a reference, so later changes to the variable
// do not reach the clone.
template <class Num, template <class> class Slot> OV_Value* NumValue<Num, Slot>::clone(OV_CodeImp& unit) {
    return OV_PushNumber<Num>(unit, number());
}

template <class Num, template <class> class Slot> Variant NumValue<Num, Slot>::getvariant() {
    Variant copy;
    StoreNumber<Num::kVartype>(copy, slot_.get());
    return copy;
}

template <class Num, template <class> class Slot> bool NumValue<Num, Slot>::isnegative() {
    // True counts as negative, as it is -1 in a VARIANT.
    if constexpr (Num::kVartype == VT_BOOL)
        return number();
    else
        return SignOf(slot_.get()) < 0;
}

template <class Num, template <class> class Slot> void NumValue<Num, Slot>::assignfrom(OV_Value& source) {
    const Type converted = Num::get(source);
    if (IsGoodConversion(ToStored<Num>(converted))) store(converted);
}

template <class Num, template <class> class Slot> void NumValue<Num, Slot>::assignvariant(const VARIANT& value) {
    const Stored converted = OV_VariantTo<Num::kVartype>(value);
    // A VARIANT of this very type needed no conversion, so its zero is stored without a look at
    // the pending error.
    if (value.vt == Num::kVartype || IsGoodConversion(converted)) store(static_cast<Type>(converted));
}

template <class Num, template <class> class Slot>
void NumValue<Num, Slot>::assignwith(OV_CodeImp& unit, OV_Value& source, Access access) {
    if (!IsLet(access)) return OV_Value::assignwith(unit, source, access);
    const Type converted = Num::get(source);
    if (!OV_Context(unit).failed()) store(converted);
}

template <class Num, template <class> class Slot>
void NumValue<Num, Slot>::opassign(OV_CodeImp& unit, BinaryOp op, OV_Value& other) {
    // The value is target and left operand at once, which works because assignop reads both
    // operands before it stores.
    NumValue::assignop(unit, op, *this, other);
}

// Both operands are converted to this type first: a Long 10 `*= 1.5` is 20.
template <class Num, template <class> class Slot>
void NumValue<Num, Slot>::assignop(OV_CodeImp& unit, BinaryOp op, OV_Value& left, OV_Value& right) {
    if constexpr (Num::kVartype == VT_BOOL) {
        OV_Value::assignop(unit, op, left, right);
    } else {
        constexpr bool kIsDate = Num::kVartype == VT_DATE;
        using Operand = std::conditional_t<kIsDate, DblNum, Num>;
        // A boxed operand may hold a TimeSpan, so in the .NET dialect the helper works out the
        // whole operation and only its final date is stored.
        if (kIsDate && OV_Context(unit).isnet() && (left.isboxed() || right.isboxed())) {
            const DATE result = ManagedDateOperation(unit, op, left, right);
            if (!OV_Context(unit).failed()) storeconverted<DblNum>(result);
            return;
        }
        const Type first = Operand::get(left);
        const Type second = Operand::get(right);
        // A failed operand is zero; going on would let a division by it raise a second error.
        if (OV_Context(unit).failed()) return;
        const Checked<Type> result = OV_Arith(op, first, second);
        // Nothing has been stored yet, so a Byte 200 `+= 100` raises Overflow at 300 and stays
        // 200.
        if (!result.ok()) return OV_RaiseError(result.error);
        storeconverted<Operand>(result.value);
    }
}

// The step of a For counter without Step. The integer loops count in place by the same rule
// (OV_For1JumpStmt::advance, and fast code's Count in exec/fast/ops/flow_ops.cpp).
template <class Num, template <class> class Slot> void NumValue<Num, Slot>::increment(OV_CodeImp& unit) {
    if constexpr (IsIntegerType(Num::kVartype)) {
        // Tested before the step, because the addition in place has no check of its own: a 16-bit
        // counter at 32767 raises Overflow and keeps its value.
        if (number() == std::numeric_limits<Type>::max()) return OV_RaiseError(Error::Overflow);
        ++slot_.get();
    } else if constexpr (Num::kVartype == VT_R4 || Num::kVartype == VT_R8) {
        store(static_cast<Type>(number() + 1.0));
    } else {
        OV_Value::increment(unit);
    }
}

template <class Num, template <class> class Slot>
bool NumValue<Num, Slot>::compare(OV_CodeImp& unit, BinaryOp op, OV_Value& other, bool nullIsFalse) {
    // The other operand is converted to this type, where dyadic looks for a common one;
    // nullIsFalse plays no part for these types.
    if constexpr (IsIntegerType(Num::kVartype) || Num::kVartype == VT_R4 || Num::kVartype == VT_R8)
        return OV_Compare(op, number(), Num::get(other));
    else
        return OV_Value::compare(unit, op, other, nullIsFalse);
}

// The members are defined in this file only, so both slot kinds of each type are instantiated here
// to match the header's extern declarations; a type left out would fail to link where it is used.
#define OV_INSTANTIATE(Name, ...)                                                                                      \
    template class NumValue<Name##Num>;                                                                                \
    template class NumValue<Name##Num, ReferencedSlot>;
OV_NUMBER_TYPES(OV_INSTANTIATE)
#undef OV_INSTANTIATE

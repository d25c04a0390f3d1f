#pragma once

// Conversion of any VARIANT to a scalar type. Numbers convert inline; objects give their default value, and text is
// read in the thread's locale. A failure raises InvalidUseOfNull, TypeMismatch or Overflow and gives zero.

#include "engine/values/pure/number_conversion.h"
#include "engine/values/pure/scalar_conversion.h"
#include "engine/values/runtime/variants.h"

ConversionLocale OV_ThreadLocale();

// In place. After a failure, which answers false, `value` holds a zero of the target type.
bool OV_VariantChangeTypeOrRaise(VARIANT& value, VARTYPE target);
// In place, without raising and without default values.
[[nodiscard]] Error OV_VariantChangeTypeLocale(VARIANT& value, VARTYPE target);

// A Boolean word other than 0 and -1 becomes -1 when the unit's FixBoolean option is set.
VARIANT_BOOL OV_NormaliseOddBool(VARIANT_BOOL word);
inline VARIANT_BOOL OV_NormaliseBool(VARIANT_BOOL word) {
    return word == VARIANT_FALSE || word == VARIANT_TRUE ? word : OV_NormaliseOddBool(word);
}

// The general road of OV_VariantTo: `source` as a VARIANT of the number type (or VT_ERROR) `target`.
VARIANT OV_VariantCoerce(const VARIANT& source, VARTYPE target);

template <VARTYPE To> NumberOf<To> OV_VariantTo(const VARIANT& source) {
    if (To != VT_BOOL && source.vt == To) return NumberIn<To>(source);
    if (source.vt == VT_I4) return OV_ValueOrRaise(ConvertNumber<To, VT_I4>(source.lVal));
    return NumberIn<To>(OV_VariantCoerce(source, To));
}

inline VARIANT_BOOL OV_VariantToBool(const VARIANT& source) {
    return source.vt == VT_BOOL ? OV_NormaliseBool(source.boolVal) : OV_VariantTo<VT_BOOL>(source);
}
inline constexpr auto& OV_VariantToInt8 = OV_VariantTo<VT_I1>;
inline constexpr auto& OV_VariantToInt16 = OV_VariantTo<VT_I2>;
inline constexpr auto& OV_VariantToInt32 = OV_VariantTo<VT_I4>;
inline constexpr auto& OV_VariantToInt64 = OV_VariantTo<VT_I8>;
inline constexpr auto& OV_VariantToUInt8 = OV_VariantTo<VT_UI1>;
inline constexpr auto& OV_VariantToUInt16 = OV_VariantTo<VT_UI2>;
inline constexpr auto& OV_VariantToUInt32 = OV_VariantTo<VT_UI4>;
inline constexpr auto& OV_VariantToUInt64 = OV_VariantTo<VT_UI8>;
inline constexpr auto& OV_VariantToSng = OV_VariantTo<VT_R4>;
inline constexpr auto& OV_VariantToDbl = OV_VariantTo<VT_R8>;
inline constexpr auto& OV_VariantToCurrency = OV_VariantTo<VT_CY>;
inline constexpr auto& OV_VariantToDate = OV_VariantTo<VT_DATE>;
inline constexpr auto& OV_VariantToDec = OV_VariantTo<VT_DECIMAL>;
inline SCODE OV_VariantToErrorCode(const VARIANT& source) { return OV_VariantCoerce(source, VT_ERROR).scode; }

// Text to number

enum class NumberLocale { Thread, Invariant };

// Converts the String in `value` in place, to `target` or, for VT_EMPTY, to the type that suits its text.
[[nodiscard]] Error OV_VariantParseNumber(const OV_CodeImp& unit, VARIANT& value, VARTYPE target, NumberLocale locale);
// Whether `value` is a number, Empty or Null, or has just been converted to a number. Raises nothing of its own.
bool OV_VariantTextToNumber(const OV_CodeImp& unit, VARIANT& value);
// Leaves a number in `value` whatever it held: Empty is zero, and so, after an error, are Null and what is no number.
// False when it raised.
bool OV_VariantNumericOperand(const OV_CodeImp& unit, VARIANT& value, Error notNumeric);

// Dates

// Outside the Date range this raises Overflow and gives `days` back.
DATE OV_DoubleToDate(double days);
// Up to the year 1979 only the time of day is kept.
DATE OV_SystemTimeToDate(const SYSTEMTIME& time);

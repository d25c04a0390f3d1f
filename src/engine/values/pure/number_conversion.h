#pragma once

// Conversion between the numeric types: fractions round half to even, and whatever does not fit is Overflow. The
// system's VARIANT conversion is not used: it is slow, and not every implementation of it checks ranges.

#include "engine/values/pure/checked.h"
#include "engine/values/pure/currency.h"
#include "engine/values/pure/decimal.h"
#include "engine/core/numeric_types.h"

#include <emmintrin.h>

#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

// From the first day of the year 100 to the last of 9999. Before 1899 the time of day makes a Date more negative.
constexpr bool IsInDateRange(double days) { return days > -657435.0 && days < 2958466.0; }

template <std::integral To, class From> constexpr Checked<To> NarrowInteger(From value) {
    const Int128 wide = value;
    if (wide < std::numeric_limits<To>::min() || wide > std::numeric_limits<To>::max()) return Error::Overflow;
    return static_cast<To>(value);
}

template <std::integral To> Checked<To> RoundToInteger(double value) {
    constexpr double kLowest = static_cast<double>(std::numeric_limits<To>::min()) - 0.5;
    constexpr double kLimit = static_cast<double>(std::numeric_limits<To>::max()) + 0.5;
    if (!(value >= kLowest && value < kLimit)) return Error::Overflow;
    if constexpr (std::is_same_v<To, std::uint64_t>) {
        if (value >= 0x1p63) return static_cast<To>(value);
    }
    return static_cast<To>(_mm_cvtsd_si64(_mm_set_sd(value)));
}

// -1, 0 or 1. A NaN counts as positive.
template <class T> int SignOf(const T& value) {
    if constexpr (std::is_same_v<T, CY>)
        return SignOf(value.int64);
    else if constexpr (std::is_same_v<T, DECIMAL>)
        return IsDecimalNegative(value) ? -1 : !IsDecimalZero(value);
    else if constexpr (std::is_unsigned_v<T>)
        return value != 0;
    else
        return value < 0 ? -1 : value != 0;
}

namespace number_conversion {

template <std::integral To, class From> Checked<To> ToInteger(const From& value) {
    if constexpr (std::is_same_v<From, CY>)
        return NarrowInteger<To>(CurrencyToInteger(value));
    else if constexpr (std::is_same_v<From, DECIMAL>)
        return NarrowInteger<To>(DecimalToInteger(value));
    else if constexpr (std::is_floating_point_v<From>)
        return RoundToInteger<To>(value);
    else
        return NarrowInteger<To>(value);
}

template <class From> double ToDouble(const From& value) {
    if constexpr (std::is_same_v<From, CY>)
        return static_cast<double>(value.int64) / kCurrencyScale;
    else if constexpr (std::is_same_v<From, DECIMAL>)
        return DecimalToDouble(value);
    else
        return static_cast<double>(value);
}

template <class From> Checked<float> ToSingle(const From& value) {
    if constexpr (std::is_integral_v<From>) {
        return static_cast<float>(value);
    } else {
        const float single = static_cast<float>(ToDouble(value));
        if (std::isinf(single)) return Error::Overflow;
        return single;
    }
}

template <class From> Checked<CY> ToCurrency(const From& value) {
    if constexpr (std::is_floating_point_v<From>) {
        return CurrencyFromDouble(value);
    } else {
        Int128 scaled;
        if constexpr (std::is_same_v<From, DECIMAL>)
            scaled = DecimalToInteger(value, kCurrencyPlaces);
        else
            scaled = Int128{value} * kCurrencyScale;
        const Checked<std::int64_t> narrow = NarrowInteger<std::int64_t>(scaled);
        return {MakeCurrency(narrow.value), narrow.error};
    }
}

template <class From> Checked<DECIMAL> ToDecimal(const From& value) {
    if constexpr (std::is_same_v<From, CY>)
        return DecimalFromInteger(value.int64, kCurrencyPlaces);
    else if constexpr (std::is_same_v<From, float>)
        return DecimalFromDouble(value, 7);
    else if constexpr (std::is_same_v<From, double>)
        return DecimalFromDouble(value, 15);
    else
        return DecimalFromInteger(value);
}

} // namespace number_conversion

// ConvertNumber<VT_I2, VT_R8>(2.5) is 2. True is -1, and all ones in the unsigned types.
template <VARTYPE To, VARTYPE From> Checked<NumberOf<To>> ConvertNumber(NumberOf<From> value) {
    using namespace number_conversion;
    if constexpr (To == From)
        return value;
    else if constexpr (To == VT_BOOL)
        return ToVariantBool(SignOf(value) != 0);
    else if constexpr (IsIntegerType(To) && From == VT_BOOL)
        return static_cast<NumberOf<To>>(value);
    else if constexpr (IsIntegerType(To))
        return ToInteger<NumberOf<To>>(value);
    else if constexpr (To == VT_R8)
        return ToDouble(value);
    else if constexpr (To == VT_R4)
        return ToSingle(value);
    else if constexpr (To == VT_CY)
        return ToCurrency(value);
    else if constexpr (To == VT_DECIMAL)
        return ToDecimal(value);
    else if (const double days = ToDouble(value); IsInDateRange(days))
        return days;
    else
        return Error::Overflow;
}

// `number` must hold a number type, by value.
template <VARTYPE To> Checked<NumberOf<To>> ReadNumber(const VARIANT& number) {
    return VisitNumberType(number.vt, [&]<VARTYPE From>() { return ConvertNumber<To, From>(NumberIn<From>(number)); });
}

// The same for a type that is known only at run time. A failed result holds a zero of that type.
Checked<VARIANT> ConvertNumber(const VARIANT& number, VARTYPE to);

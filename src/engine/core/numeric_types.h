#pragma once

// The fourteen numeric types. Boolean shares its representation with Int16 and Date with Double, so templates over
// them are keyed by VARTYPE, not by C++ type.

#include "base/platform.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

// Every 64-bit Windows has 64-bit integers in VARIANTs.
inline constexpr bool OV_Int64Variants = true;

// In rank order: two operands work in the type that comes later.
#define OV_NUMERIC_TYPES(ROW)                                                                                          \
    ROW(VT_BOOL, VARIANT_BOOL)                                                                                         \
    ROW(VT_I1, std::int8_t)                                                                                            \
    ROW(VT_UI1, std::uint8_t)                                                                                          \
    ROW(VT_I2, std::int16_t)                                                                                           \
    ROW(VT_UI2, std::uint16_t)                                                                                         \
    ROW(VT_I4, std::int32_t)                                                                                           \
    ROW(VT_UI4, std::uint32_t)                                                                                         \
    ROW(VT_I8, std::int64_t)                                                                                           \
    ROW(VT_UI8, std::uint64_t)                                                                                         \
    ROW(VT_R4, float)                                                                                                  \
    ROW(VT_R8, double)                                                                                                 \
    ROW(VT_CY, CY)                                                                                                     \
    ROW(VT_DATE, DATE)                                                                                                 \
    ROW(VT_DECIMAL, DECIMAL)

template <VARTYPE Type> struct NumberRepresentation;
#define OV_REPRESENTATION(vartype, representation)                                                                     \
    template <> struct NumberRepresentation<vartype> {                                                                 \
        using Type = representation;                                                                                   \
    };
OV_NUMERIC_TYPES(OV_REPRESENTATION)
#undef OV_REPRESENTATION

template <VARTYPE Type> using NumberOf = typename NumberRepresentation<Type>::Type;

inline constexpr std::int64_t kCurrencyScale = 10000;
inline constexpr int kCurrencyPlaces = 4;

constexpr CY MakeCurrency(std::int64_t scaled) { return CY{.int64 = scaled}; }
constexpr VARIANT_BOOL ToVariantBool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

constexpr bool IsUnsignedType(VARTYPE type) {
    return type == VT_UI1 || type == VT_UI2 || type == VT_UI4 || type == VT_UI8;
}

// Boolean is not counted.
constexpr bool IsIntegerType(VARTYPE type) {
    return type == VT_I2 || type == VT_I4 || (type >= VT_I1 && type <= VT_UI8);
}

// Boolean and Date are counted.
constexpr bool IsNumberType(VARTYPE type) {
    return (type >= VT_I2 && type <= VT_DATE) || type == VT_BOOL || type == VT_DECIMAL || IsIntegerType(type);
}

// VT_INT and VT_UINT come only from COM servers, and count as the 32-bit types they are.
constexpr VARTYPE SizedType(VARTYPE type) {
    if (type == VT_INT) return VT_I4;
    return type == VT_UINT ? VARTYPE{VT_UI4} : type;
}

// Calls `visitor.template operator()<type>()`, which a `[&]<VARTYPE Type>() {...}` provides. `type` must be a number
// type.
template <class Visitor> constexpr decltype(auto) VisitNumberType(VARTYPE type, Visitor&& visitor) {
    switch (type) {
#define OV_VISIT(vartype, representation)                                                                              \
    case vartype: return visitor.template operator()<vartype>();
        OV_NUMERIC_TYPES(OV_VISIT)
#undef OV_VISIT
    default: __builtin_unreachable();
    }
}

// The number that a VARIANT of exactly this type holds.
template <VARTYPE Type> NumberOf<Type> NumberIn(const VARIANT& variant) {
    if constexpr (Type == VT_DECIMAL) {
        return variant.decVal;
    } else {
        NumberOf<Type> number;
        std::memcpy(&number, &variant.llVal, sizeof number);
        return number;
    }
}

// Overwrites a VARIANT that owns nothing.
template <VARTYPE Type> void StoreNumber(VARIANT& variant, NumberOf<Type> number) {
    if constexpr (Type == VT_DECIMAL) {
        variant.decVal = number;
    } else {
        std::int64_t bits = 0;
        std::memcpy(&bits, &number, sizeof number);
        variant.llVal = bits;
    }
    variant.vt = Type;
}

template <VARTYPE Type> VARIANT NumberVariant(NumberOf<Type> number) {
    VARIANT variant{};
    StoreNumber<Type>(variant, number);
    return variant;
}

// Zero, the null string or Nothing.
inline VARIANT ZeroVariant(VARTYPE type) {
    VARIANT variant{};
    variant.vt = type;
    return variant;
}

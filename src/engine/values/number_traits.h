// How each numeric type, Boolean and Date included, meets the value interface. One list yields the traits, and through
// them the value classes and the typed pushes and pops.
#pragma once

#include "engine/core/numeric_types.h"
#include "engine/values/value.h"

// X(name, accessor suffix, type in calls, VARTYPE, TypeId)
#define OV_NUMBER_TYPES(X)                                                                                             \
    X(Bool, bool, bool, VT_BOOL, Boolean)                                                                              \
    X(Int8, int8, std::int8_t, VT_I1, Int8)                                                                            \
    X(UInt8, uint8, std::uint8_t, VT_UI1, UInt8)                                                                       \
    X(Int16, int16, std::int16_t, VT_I2, Int16)                                                                        \
    X(UInt16, uint16, std::uint16_t, VT_UI2, UInt16)                                                                   \
    X(Int32, int32, std::int32_t, VT_I4, Int32)                                                                        \
    X(UInt32, uint32, std::uint32_t, VT_UI4, UInt32)                                                                   \
    X(Int64, int64, std::int64_t, VT_I8, Int64)                                                                        \
    X(UInt64, uint64, std::uint64_t, VT_UI8, UInt64)                                                                   \
    X(Sng, sng, float, VT_R4, Single)                                                                                  \
    X(Dbl, dbl, double, VT_R8, Double)                                                                                 \
    X(Cur, cur, CY, VT_CY, Currency)                                                                                   \
    X(Dat, date, DATE, VT_DATE, Date)                                                                                  \
    X(Dec, dec, DECIMAL, VT_DECIMAL, Decimal)

template <VARTYPE> struct NumTraits;

// BoolNum, Int8Num ... DecNum
#define OV_DECLARE_TRAITS(Name, suffix, CallType, vartype, id)                                                         \
    template <> struct NumTraits<vartype> {                                                                            \
        using Type = CallType;                                                                                         \
        using Stored = NumberOf<vartype>;                                                                              \
        static constexpr VARTYPE kVartype = vartype;                                                                   \
        static constexpr TypeId kTypeId = TypeId::id;                                                                  \
        static Type get(OV_Value& value) { return value.get##suffix(); }                                               \
        static void set(OV_Value& value, Type number) { value.set##suffix(number); }                                   \
    };                                                                                                                 \
    using Name##Num = NumTraits<vartype>;
OV_NUMBER_TYPES(OV_DECLARE_TRAITS)
#undef OV_DECLARE_TRAITS

// Calls `visit` with the traits of a resolved numeric type; false for any other type.
template <class Visitor> bool VisitNumberType(TypeId type, Visitor&& visit) {
    switch (type.bits()) {
#define OV_VISIT_CASE(Name, suffix, CallType, vartype, id)                                                             \
    case TypeId::id.bits(): visit(Name##Num{}); return true;
        OV_NUMBER_TYPES(OV_VISIT_CASE)
#undef OV_VISIT_CASE
    default: return false;
    }
}

// A number as memory holds it: True is -1, and a DECIMAL's first word is its VARTYPE, since it may overlay a VARIANT.
template <class Num> typename Num::Stored ToStored(typename Num::Type number) {
    if constexpr (Num::kVartype == VT_BOOL) {
        return ToVariantBool(number);
    } else {
        if constexpr (Num::kVartype == VT_DECIMAL) number.wReserved = VT_DECIMAL;
        return number;
    }
}

// Variants as fast code reads and writes them. A register never owns what its VARIANT holds.
#pragma once

#include "engine/core/numeric_types.h"
#include "engine/values/pure/number_conversion.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace fast {

// Whether the VARIANT owns nothing, refers to nothing, and is whole in its type and eight bytes.
constexpr bool IsPlain(VARTYPE type) {
    constexpr std::uint32_t kPlain = 1 << VT_EMPTY | 1 << VT_NULL | 1 << VT_I2 | 1 << VT_I4 | 1 << VT_R4 | 1 << VT_R8 |
                                     1 << VT_CY | 1 << VT_DATE | 1 << VT_BOOL | 1 << VT_I1 | 1 << VT_UI1 | 1 << VT_UI2 |
                                     1 << VT_UI4 | 1 << VT_I8 | 1 << VT_UI8;
    static_assert((kPlain >> 31 & 1) == 0 && (kPlain & 0xFF) == 0xFF);
    // The numbers up to Date are the common case, and take one compare. Every type from 31 up is read as 31, which is
    // not plain: a compare, a move and a bit test.
    if (type <= VT_DATE) return true;
    return kPlain >> std::min<std::uint32_t>(type, 31) & 1;
}

inline void CopyPlain(VARIANT& to, const VARIANT& from) {
    to.vt = from.vt;
    to.llVal = from.llVal;
}

// `to` owns nothing before, `from` nothing afterwards.
inline void MoveVariant(VARIANT& to, VARIANT& from) {
    if (IsPlain(from.vt)) return CopyPlain(to, from);
    to = from;
    from.vt = VT_EMPTY;
}

// Writes all eight bytes, so that CopyPlain finds them in one store.
template <VARTYPE Type> void SetNumber(VARIANT& to, NumberOf<Type> number) {
    std::int64_t bits = 0;
    std::memcpy(&bits, &number, sizeof number);
    to.vt = Type;
    to.llVal = bits;
}

// The plain number that a VARIANT holds, or refers to as a ByRef parameter does.
inline std::optional<VARIANT> PlainNumber(const VARIANT& value) {
    const auto type = static_cast<VARTYPE>(value.vt & ~VT_BYREF);
    if (!IsPlain(type) || !IsNumberType(type)) return std::nullopt;
    return VisitNumberType(type, [&]<VARTYPE Type>() {
        return NumberVariant<Type>(value.vt == type ? NumberIn<Type>(value)
                                                    : *static_cast<NumberOf<Type>*>(value.byref));
    });
}

// A plain number converted to the type `To` as an assignment would convert it; empty when it does not convert, or the
// VARIANT holds anything else.
template <VARTYPE To> std::optional<NumberOf<To>> ConvertedNumber(const VARIANT& value) {
    const std::optional<VARIANT> number = PlainNumber(value);
    if (!number) return std::nullopt;
    const Checked<VARIANT> result = ConvertNumber(*number, To);
    if (!result.ok()) return std::nullopt;
    return NumberIn<To>(result.value);
}

} // namespace fast

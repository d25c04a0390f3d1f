#pragma once

#include "engine/values/pure/arithmetic.h"

namespace fast {

// Also false for a NaN. Cheaper than std::isfinite, which works on the bits.
template <std::floating_point T> [[gnu::always_inline]] inline bool IsFiniteNumber(T value) {
    return __builtin_fabs(value) <= std::numeric_limits<T>::max();
}

// +, -, * or / on floating-point numbers, with no check.
template <BinaryOp kOp, std::floating_point T> [[gnu::always_inline]] inline T Apply(T left, T right) {
    using enum BinaryOp;
    return kOp == Add ? left + right : kOp == Sub ? left - right : kOp == Mul ? left * right : left / right;
}

// OV_Arith without its search for the reason of an infinite result: fast code only needs to know that there is one.
template <BinaryOp kOp, class T> [[gnu::always_inline]] inline Checked<T> OrdinaryResult(T left, T right) {
    if constexpr (std::is_floating_point_v<T> && kOp != BinaryOp::Pow) {
        const T result = Apply<kOp>(left, right);
        if (!IsFiniteNumber(result)) return Error::Overflow;
        return result;
    } else {
        [[clang::always_inline]] return OV_Arith(kOp, left, right);
    }
}

} // namespace fast

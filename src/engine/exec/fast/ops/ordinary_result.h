#pragma once

#include "engine/values/pure/arithmetic.h"

namespace fast {

// OV_Arith without its search for the reason of an infinite result: fast code only needs to know that there is one.
template <BinaryOp kOp, class T> [[gnu::always_inline]] inline Checked<T> OrdinaryResult(T left, T right) {
    if constexpr (std::is_floating_point_v<T> && kOp != BinaryOp::Pow) {
        const T result = kOp == BinaryOp::Add   ? left + right
                         : kOp == BinaryOp::Sub ? left - right
                         : kOp == BinaryOp::Mul ? left * right
                                                : left / right;
        if (!std::isfinite(result)) return Error::Overflow;
        return result;
    } else {
        [[clang::always_inline]] return OV_Arith(kOp, left, right);
    }
}

} // namespace fast

#pragma once

// One binary operator on two values of one type. `OV_Arith` and `OV_Compare` are overloaded for every numeric
// representation; with a constant operator they reduce to the bare operation and its check.
//
// Floating-point faults are found by looking at the result, never by traps, so the host's floating-point state is left
// alone.

#include "engine/core/operators.h"
#include "engine/values/pure/checked.h"
#include "engine/values/pure/currency.h"
#include "engine/values/pure/decimal.h"
#include "engine/values/pure/platform_math.h"

#include <cmath>
#include <concepts>
#include <limits>

// Any operator but the six relations gives false.
template <class T>
    requires std::is_arithmetic_v<T>
constexpr bool OV_Compare(BinaryOp op, T left, T right) {
    switch (op) {
    case BinaryOp::Lt: return left < right;
    case BinaryOp::Le: return left <= right;
    case BinaryOp::Gt: return left > right;
    case BinaryOp::Ge: return left >= right;
    case BinaryOp::Eq: return left == right;
    case BinaryOp::Ne: return left != right;
    default: return false;
    }
}

// An operator that integers do not have gives zero.
template <std::integral T> constexpr Checked<T> OV_Arith(BinaryOp op, T left, T right) {
    constexpr int kShiftMask = sizeof(T) * 8 - 1;
    const bool byMinusOne = std::is_signed_v<T> && right == static_cast<T>(-1);
    T result = 0;
    bool overflowed = false;
    switch (op) {
    case BinaryOp::Add: overflowed = __builtin_add_overflow(left, right, &result); break;
    case BinaryOp::Sub: overflowed = __builtin_sub_overflow(left, right, &result); break;
    case BinaryOp::Mul: overflowed = __builtin_mul_overflow(left, right, &result); break;
    case BinaryOp::IntDiv:
        if (right == 0) return Error::DivideByZero;
        if (!byMinusOne) return static_cast<T>(left / right);
        overflowed = __builtin_sub_overflow(T{0}, left, &result);
        break;
    case BinaryOp::Mod:
        if (right == 0) return Error::DivideByZero;
        return static_cast<T>(byMinusOne ? 0 : left % right);
    case BinaryOp::Shl: return static_cast<T>(static_cast<std::make_unsigned_t<T>>(left) << (right & kShiftMask));
    case BinaryOp::Shr: return static_cast<T>(left >> (right & kShiftMask));
    case BinaryOp::And: return static_cast<T>(left & right);
    case BinaryOp::Or: return static_cast<T>(left | right);
    case BinaryOp::Xor: return static_cast<T>(left ^ right);
    case BinaryOp::Eqv: return static_cast<T>(~(left ^ right));
    case BinaryOp::Imp: return static_cast<T>(~left | right);
    default: break;
    }
    if (overflowed) return Error::Overflow;
    return result;
}

// Why `result`, which is an infinity or a NaN, is one; None when it only carries on what an operand already was.
Error FloatFault(double left, double right, double result, bool division);

// `^` never fails. `Mod` truncates its remainder and inverts its sign unless the quotient is positive.
template <std::floating_point T> Checked<T> OV_Arith(BinaryOp op, T left, T right) {
    const bool division = op == BinaryOp::Div || op == BinaryOp::IntDiv || op == BinaryOp::Mod;
    T result;
    switch (op) {
    case BinaryOp::Pow: return static_cast<T>(OV_PlatformPow(double{left}, double{right}));
    case BinaryOp::Add: result = left + right; break;
    case BinaryOp::Sub: result = left - right; break;
    case BinaryOp::Mul: result = left * right; break;
    default:
        if (!division) return T{0};
        result = left / right;
    }
    if (!std::isfinite(result)) [[unlikely]] {
        if (const Error fault = FloatFault(left, right, result, division); fault != Error::None) return fault;
    }
    if (op == BinaryOp::IntDiv) return std::trunc(result);
    if (op != BinaryOp::Mod) return result;
    const T multiple = std::trunc(result) * right;
    return std::trunc(result > 0 ? left - multiple : multiple - left);
}

inline Checked<CY> OV_Arith(BinaryOp op, CY left, CY right) { return OV_CurrencyArith(op, left, right); }
inline Checked<DECIMAL> OV_Arith(BinaryOp op, const DECIMAL& left, const DECIMAL& right) {
    return OV_DecimalArith(op, left, right);
}
inline bool OV_Compare(BinaryOp op, CY left, CY right) { return OV_Compare(op, left.int64, right.int64); }
inline bool OV_Compare(BinaryOp op, const DECIMAL& left, const DECIMAL& right) {
    return OV_DecimalCompare(op, left, right);
}

// The relations (True is less than False) and the logical operators on Boolean words.
constexpr VARIANT_BOOL OV_BoolOp(BinaryOp op, VARIANT_BOOL left, VARIANT_BOOL right) {
    if (IsLogical(op)) return OV_Arith(op, left, right).value;
    if (op == BinaryOp::AndAlso) return ToVariantBool(left && right);
    if (op == BinaryOp::OrElse) return ToVariantBool(left || right);
    return ToVariantBool(OV_Compare(op, left, right));
}

// Half to even, on the binary value of `value` times ten to the power of `places`.
Checked<double> OV_RoundDouble(double value, int places);

// Atn, Cos, Exp, Log, Sin, Sqr or Tan. A domain or range fault is InvalidFloatOperation; underflow is none.
inline Checked<double> OV_MathFunction(UnaryOp op, double operand) {
    double result;
    switch (op) {
    case UnaryOp::Atn: result = OV_PlatformAtan(operand); break;
    case UnaryOp::Cos: result = OV_PlatformCos(operand); break;
    case UnaryOp::Exp: result = OV_PlatformExp(operand); break;
    case UnaryOp::Log: result = OV_PlatformLog(operand); break;
    case UnaryOp::Sin: result = OV_PlatformSin(operand); break;
    case UnaryOp::Sqr: result = OV_PlatformSqrt(operand); break;
    case UnaryOp::Tan: result = OV_PlatformTan(operand); break;
    default: return operand;
    }
    if (std::isnan(result) || (std::isinf(result) && std::isfinite(operand))) return Error::InvalidFloatOperation;
    return result;
}

#include "engine/exec/fast/ops/ops.h"
#include "engine/exec/fast/ops/ordinary_result.h"
#include "engine/values/pure/number_conversion.h"

namespace fast {
namespace {

template <class T> bool StoreChecked(const Op& op, Frame frame, const Checked<T>& result) {
    if (!result.ok()) return false;
    frame.at<T>(op.to) = result.value;
    return true;
}

template <VARTYPE To, VARTYPE From> bool Convert(const Op& op, Frame frame, Machine&) {
    return StoreChecked(op, frame, ConvertNumber<To, From>(frame.at<NumberOf<From>>(op.left)));
}

template <BinaryOp kOp, class T> bool Arithmetic(const Op& op, Frame frame, Machine&) {
    return StoreChecked(op, frame, OrdinaryResult<kOp>(frame.at<T>(op.left), frame.at<T>(op.right)));
}

template <UnaryOp kOp, class T> bool Unary(const Op& op, Frame frame, Machine&) {
    const T operand = frame.at<T>(op.left);
    if constexpr (kOp == UnaryOp::Sgn) {
        frame.at<std::int32_t>(op.to) = SignOf(operand);
    } else if constexpr (kOp == UnaryOp::Not) {
        frame.at<T>(op.to) = static_cast<T>(~operand);
    } else if constexpr (kOp == UnaryOp::Neg || kOp == UnaryOp::Abs) {
        if (std::is_integral_v<T> && operand == std::numeric_limits<T>::min()) return false;
        frame.at<T>(op.to) = kOp == UnaryOp::Neg || operand < 0 ? static_cast<T>(-operand) : operand;
    } else if constexpr (kOp == UnaryOp::Int || kOp == UnaryOp::Fix) {
        // Adding zero turns a negative zero into zero.
        frame.at<T>(op.to) = (kOp == UnaryOp::Int ? std::floor(operand) : std::trunc(operand)) + 0;
    } else {
        return StoreChecked(op, frame, OV_MathFunction(kOp, operand));
    }
    return true;
}

template <BinaryOp kOp, class T> Verdict Compare(const Op& op, Frame frame, Machine&) {
    return VerdictOf(OV_Compare(kOp, frame.at<T>(op.left), frame.at<T>(op.right)));
}

Verdict IsTrue(const Op& op, Frame frame, Machine&) { return VerdictOf(frame.at<VARIANT_BOOL>(op.left) != 0); }

} // namespace

Handler ConvertOp(VARTYPE to, VARTYPE from) {
    return ChooseNumber(to, [&]<VARTYPE To>() {
        return ChooseNumber(from, []<VARTYPE From>() -> Handler { return Run<Convert<To, From>>; });
    });
}

Handler ArithmeticOp(BinaryOp op, VARTYPE type) {
    using enum BinaryOp;
    return Choose<VT_UI1, VT_I2, VT_I4, VT_I8, VT_UI4, VT_UI8, VT_R4, VT_R8, VT_CY>(type, [&]<VARTYPE Type>() {
        const auto handler = []<BinaryOp kOp>() -> Handler { return Run<Arithmetic<kOp, NumberOf<Type>>>; };
        if constexpr (IsIntegerType(Type)) {
            return Choose<Add, Sub, Mul, IntDiv, Mod, And, Or, Xor, Shl, Shr>(op, handler);
        } else if constexpr (Type == VT_CY) {
            return Choose<Add, Sub, Mul>(op, handler);
        } else {
            return Choose<Add, Sub, Mul, Div, Pow>(op, handler);
        }
    });
}

Handler UnaryNumberOp(UnaryOp op, VARTYPE type) {
    using enum UnaryOp;
    return Choose<VT_I2, VT_I4, VT_I8, VT_R4, VT_R8>(type, [&]<VARTYPE Type>() {
        const auto handler = []<UnaryOp kOp>() -> Handler { return Run<Unary<kOp, NumberOf<Type>>>; };
        if constexpr (IsIntegerType(Type)) {
            return Choose<Neg, Abs, Sgn, Not>(op, handler);
        } else if constexpr (Type == VT_R4) {
            return Choose<Neg, Abs, Sgn, Int, Fix>(op, handler);
        } else {
            return Choose<Neg, Abs, Sgn, Int, Fix, Atn, Cos, Exp, Log, Sin, Sqr, Tan>(op, handler);
        }
    });
}

TestHandlers CompareOp(BinaryOp op, VARTYPE type) {
    return Choose<VT_I2, VT_I4, VT_I8, VT_UI4, VT_UI8, VT_R4, VT_R8, VT_CY>(type, [&]<VARTYPE Type>() {
        return ChooseComparison(op, []<BinaryOp kOp>() { return HandlersOf<Compare<kOp, NumberOf<Type>>>(); });
    });
}

TestHandlers IsTrueOp() { return HandlersOf<IsTrue>(); }

} // namespace fast

#include "engine/exec/fast/ops/ops.h"
#include "engine/exec/fast/ops/shapes.h"
#include "engine/exec/fast/ops/ordinary_result.h"
#include "engine/values/pure/number_conversion.h"

namespace fast {
namespace {

template <class T, Shape kShape = Shape::Any> bool StoreChecked(const Op& op, Frame frame, const Checked<T>& result) {
    if (!result.ok()) return false;
    At<kShape, T>(frame, op.to) = result.value;
    return true;
}

template <VARTYPE To, VARTYPE From> bool Convert(const Op& op, Frame frame, Machine&) {
    return StoreChecked(op, frame, ConvertNumber<To, From>(frame.at<NumberOf<From>>(op.left)));
}

template <BinaryOp kOp, class T, Shape kShape = Shape::Any> bool Arithmetic(const Op& op, Frame frame, Machine&) {
    return StoreChecked<T, kShape>(op, frame,
                                   OrdinaryResult<kOp>(At<kShape, T>(frame, op.left), RightOf<kShape, T>(op, frame)));
}

// Two Double operators in one operation: (left inner right) outer third, or with kInnerFirst false, third outer (left
// inner right). Each is rounded as on its own. A result that is not finite stays so through +, - and * and as a
// dividend, so only a divisor needs a check of its own.
template <BinaryOp kInner, BinaryOp kOuter, bool kInnerFirst, Shape kShape = Shape::Any>
bool Fused(const Op& op, Frame frame, Machine&) {
    const double inner = Apply<kInner>(At<kShape, double>(frame, op.left), RightOf<kShape, double>(op, frame));
    const double other = At<kShape, double>(frame, op.third);
    if constexpr (kOuter == BinaryOp::Div && !kInnerFirst) {
        if (!IsFiniteNumber(inner)) return false;
    }
    const double result = kInnerFirst ? Apply<kOuter>(inner, other) : Apply<kOuter>(other, inner);
    if (!IsFiniteNumber(result)) return false;
    At<kShape, double>(frame, op.to) = result;
    return true;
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

template <BinaryOp kOp, class T, Shape kShape = Shape::Any> Verdict Compare(const Op& op, Frame frame, Machine&) {
    return VerdictOf(OV_Compare(kOp, At<kShape, T>(frame, op.left), RightOf<kShape, T>(op, frame)));
}

// A comparison joined by And or Or to the verdict of an earlier one, at `to`.
template <BinaryOp kOp, class T, BinaryOp kJoin, Shape kShape = Shape::Any>
Verdict CompareJoined(const Op& op, Frame frame, Machine&) {
    const bool earlier = At<kShape, VARIANT_BOOL>(frame, op.to) != 0;
    const bool later = OV_Compare(kOp, At<kShape, T>(frame, op.left), RightOf<kShape, T>(op, frame));
    return VerdictOf(kJoin == BinaryOp::And ? earlier & later : earlier | later);
}

Verdict IsTrue(const Op& op, Frame frame, Machine&) { return VerdictOf(frame.at<VARIANT_BOOL>(op.left) != 0); }

constexpr bool IsCommutative(BinaryOp op) {
    using enum BinaryOp;
    return op == Add || op == Mul || op == And || op == Or || op == Xor;
}

// The forms for operands in the frame of the number operations.
class ShapedNumbers {
public:
    explicit ShapedNumbers(ShapedHandlers& table) : table_(table) {
        using enum BinaryOp;
        each<std::int32_t, Add, Sub, Mul, IntDiv, Mod, And, Or, Xor>();
        each<double, Add, Sub, Mul, Div>();
        fused<Add, Sub, Mul, Div>();
        comparisons<std::int16_t, std::int32_t, double>();
    }

private:
    void add(Handler any, Shaped shaped) { table_.add(any, shaped); }
    template <class T, BinaryOp... kOps> void each() {
        (add(Run<Arithmetic<kOps, T>>,
             {Run<Arithmetic<kOps, T, Shape::Framed>>, Run<Arithmetic<kOps, T, Shape::Immediate>>, sizeof(T),
              IsCommutative(kOps), true, false}),
         ...);
    }
    template <BinaryOp kInner, BinaryOp... kOuters> void fusedwith() {
        constexpr bool kCommutative = IsCommutative(kInner);
        (add(Run<Fused<kInner, kOuters, true>>,
             {Run<Fused<kInner, kOuters, true, Shape::Framed>>, Run<Fused<kInner, kOuters, true, Shape::Immediate>>,
              sizeof(double), kCommutative, true, true}),
         ...);
        (add(Run<Fused<kInner, kOuters, false>>,
             {Run<Fused<kInner, kOuters, false, Shape::Framed>>, Run<Fused<kInner, kOuters, false, Shape::Immediate>>,
              sizeof(double), kCommutative, true, true}),
         ...);
    }
    template <BinaryOp... kInners> void fused() { (fusedwith<kInners, kInners...>(), ...); }
    template <Test kAny, Test kFramed, Test kImmediate, std::uint32_t kSize, bool kUsesTo = false> void test() {
        constexpr TestHandlers any = HandlersOf<kAny>(), framed = HandlersOf<kFramed>(),
                               immediate = HandlersOf<kImmediate>();
        add(any.jumpIfFalse, {framed.jumpIfFalse, immediate.jumpIfFalse, kSize, false, kUsesTo, false});
        add(any.jumpIfTrue, {framed.jumpIfTrue, immediate.jumpIfTrue, kSize, false, kUsesTo, false});
        add(any.store, {framed.store, immediate.store, kSize, false, true, false});
    }
    template <class T, BinaryOp kOp> void comparison() {
        test<Compare<kOp, T>, Compare<kOp, T, Shape::Framed>, Compare<kOp, T, Shape::Immediate>, sizeof(T)>();
        if constexpr (!std::is_same_v<T, std::int16_t>) {
            using enum BinaryOp;
            test<CompareJoined<kOp, T, And>, CompareJoined<kOp, T, And, Shape::Framed>,
                 CompareJoined<kOp, T, And, Shape::Immediate>, sizeof(T), true>();
            test<CompareJoined<kOp, T, Or>, CompareJoined<kOp, T, Or, Shape::Framed>,
                 CompareJoined<kOp, T, Or, Shape::Immediate>, sizeof(T), true>();
        }
    }
    template <class... Ts> void comparisons() {
        using enum BinaryOp;
        ((comparison<Ts, Lt>(), comparison<Ts, Le>(), comparison<Ts, Gt>(), comparison<Ts, Ge>(), comparison<Ts, Eq>(),
          comparison<Ts, Ne>()),
         ...);
    }

    ShapedHandlers& table_;
};

} // namespace

// Not inlined: the tables add about a thousand.
[[gnu::noinline]] void ShapedHandlers::add(Handler any, Shaped shaped) {
    shaped_.emplace(reinterpret_cast<const void*>(any), shaped);
}

const Shaped* ShapedHandlers::find(Handler handler) const {
    const auto found = shaped_.find(reinterpret_cast<const void*>(handler));
    return found == shaped_.end() ? nullptr : &found->second;
}

void AddShapedNumberOps(ShapedHandlers& table) { ShapedNumbers{table}; }

void ShapeOperands(Op& op, std::span<const Address> constants) {
    static const ShapedHandlers handlers = [] {
        ShapedHandlers table;
        AddShapedNumberOps(table);
        AddShapedMemoryOps(table);
        AddShapedFlowOps(table);
        AddShapedVariantOps(table);
        return table;
    }();
    const Shaped* shaped = handlers.find(op.run);
    if (!shaped) return;
    const auto framed = [](Address address) { return address < 0; };
    if ((shaped->usesTo && !framed(op.to)) || (shaped->usesThird && !framed(op.third))) return;
    if (!framed(op.left) && framed(op.right) && shaped->commutative) std::swap(op.left, op.right);
    if (shaped->usesLeft && !framed(op.left)) return;
    if (!shaped->usesRight || framed(op.right)) {
        op.run = shaped->framed;
    } else if (shaped->immediate && std::ranges::binary_search(constants, op.right)) {
        const void* value = reinterpret_cast<const void*>(op.right);
        op.right = 0;
        std::memcpy(&op.right, value, shaped->size);
        op.run = shaped->immediate;
    }
}

Handler ThenCallingLightly(Handler run) {
    using enum BinaryOp;
    if (run == Run<Arithmetic<Sub, std::int32_t, Shape::Immediate>>)
        return RunThen<Arithmetic<Sub, std::int32_t, Shape::Immediate>, Machine::calllightlong>;
    if (run == Run<Arithmetic<Add, std::int32_t, Shape::Immediate>>)
        return RunThen<Arithmetic<Add, std::int32_t, Shape::Immediate>, Machine::calllightlong>;
    return nullptr;
}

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

Handler FusedArithmeticOp(Handler inner, BinaryOp outer, bool innerFirst) {
    using enum BinaryOp;
    return Choose<Add, Sub, Mul, Div>(outer, [&]<BinaryOp kOuter>() {
        return Choose<false, true>(innerFirst, [&]<bool kInnerFirst>() {
            Handler fused = nullptr;
            const auto consider = [&]<BinaryOp kInner>() {
                if (inner == Run<Arithmetic<kInner, double>>) fused = Run<Fused<kInner, kOuter, kInnerFirst>>;
            };
            consider.template operator()<Add>();
            consider.template operator()<Sub>();
            consider.template operator()<Mul>();
            consider.template operator()<Div>();
            return fused;
        });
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

TestHandlers JoinedCompareOp(BinaryOp op, VARTYPE type, BinaryOp join) {
    using enum BinaryOp;
    return Choose<VT_I2, VT_I4, VT_I8, VT_R4, VT_R8>(type, [&]<VARTYPE Type>() {
        return ChooseComparison(op, [&]<BinaryOp kOp>() {
            return Choose<And, Or>(
                join, []<BinaryOp kJoin>() { return HandlersOf<CompareJoined<kOp, NumberOf<Type>, kJoin>>(); });
        });
    });
}

TestHandlers IsTrueOp() { return HandlersOf<IsTrue>(); }

} // namespace fast

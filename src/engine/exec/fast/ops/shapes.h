// The forms of an operation that find its operands with less work: when they all lie in the frame, or all but `right`,
// which is a constant that the operation then holds itself. The translator gives an operation such a form once the
// procedure is done (ShapeOperands), since only then are its operands' places final.
#pragma once

#include "engine/exec/fast/ops/ops.h"

#include <cstring>
#include <unordered_map>

namespace fast {

// Where the operands of an operation lie: anywhere; all in the frame; or all in the frame but `right`, which is a
// constant that the operation holds itself.
enum class Shape { Any, Framed, Immediate };

template <Shape kShape, class T> [[gnu::always_inline]] inline T& At(Frame frame, Address address) {
    if constexpr (kShape == Shape::Any) {
        return frame.at<T>(address);
    } else {
        return frame.inframe<T>(address);
    }
}

template <Shape kShape, class T> [[gnu::always_inline]] inline T RightOf(const Op& op, Frame frame) {
    if constexpr (kShape == Shape::Immediate) {
        T value;
        std::memcpy(&value, &op.right, sizeof value);
        return value;
    } else {
        return At<kShape, T>(frame, op.right);
    }
}

struct Shaped {
    Handler framed;
    Handler immediate;  // null when there is none
    std::uint32_t size; // of the immediate
    bool commutative;   // left and right may change places
    bool usesTo;
    bool usesThird;
    bool usesRight = true;
    bool usesLeft = true; // false: the framed forms find `left` anywhere
};

// By the form for operands anywhere.
class ShapedHandlers {
public:
    void add(Handler any, Shaped shaped);
    const Shaped* find(Handler handler) const;

private:
    std::unordered_map<const void*, Shaped> shaped_;
};

// Each file of operations adds those of its own: number_ops.cpp, memory_ops.cpp, flow_ops.cpp, variant_ops.cpp.
void AddShapedNumberOps(ShapedHandlers& table);
void AddShapedMemoryOps(ShapedHandlers& table);
void AddShapedFlowOps(ShapedHandlers& table);
void AddShapedVariantOps(ShapedHandlers& table);

} // namespace fast

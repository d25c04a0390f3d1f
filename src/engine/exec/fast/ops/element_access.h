// Finding an element of an array of one or two dimensions, as the element operations and those that compare an
// element do. Each answers null for whatever it does not handle in line: no array, another number of dimensions, an
// index that is out of range or not a Long, so that the operation declines.
#pragma once

#include "engine/exec/fast/ops/ops.h"
#include "engine/exec/fast/ops/shapes.h"
#include "engine/exec/fast/ops/variant_access.h"

namespace fast {

// Null when there is no array, or the Variant's is not one of Variants. An array that is found through a pointer lies
// in the frame in the forms for operands in the frame.
template <ArraySource kSource, Shape kShape = Shape::Any> const SAFEARRAY* ArrayAt(Frame frame, Address address) {
    if constexpr (kSource == ArraySource::Direct) return frame.at<SAFEARRAY*>(address);
    if constexpr (kSource == ArraySource::Indirect) return *At<kShape, SAFEARRAY**>(frame, address);
    const auto& holder = frame.at<VARIANT>(address);
    if (holder.vt == (VT_ARRAY | VT_VARIANT)) return holder.parray;
    return holder.vt == (VT_BYREF | VT_ARRAY | VT_VARIANT) ? *holder.pparray : nullptr;
}

// Whether the forms for operands in the frame take `left` from there too.
constexpr bool IsFramedSource(ArraySource source) { return source == ArraySource::Indirect; }

// From the lower bound; at least the count when the index is out of range.
inline std::uint64_t OffsetIn(const SAFEARRAYBOUND& bound, std::int32_t index) {
    return static_cast<std::uint64_t>(std::int64_t{index} - bound.lLbound);
}

// How the indexes are found: as Longs, as Variants that hold Longs, or as Variants that hold any numbers that convert
// to Longs.
enum class Index { Long, Variant, AnyVariant };

template <Shape kShape, Index kIndex>
[[gnu::always_inline]] inline std::optional<std::int32_t> IndexAt(Frame frame, Address address) {
    if constexpr (kIndex == Index::Long) {
        return At<kShape, std::int32_t>(frame, address);
    } else {
        const auto& index = At<kShape, VARIANT>(frame, address);
        if constexpr (kIndex == Index::Variant) {
            if (index.vt != VT_I4) return std::nullopt;
            return index.lVal;
        } else {
            return ConvertedNumber<VT_I4>(index);
        }
    }
}

// The first index is `right`, which an immediate form holds itself, and the second `third`.
template <Shape kShape, Index kIndex>
[[gnu::always_inline]] inline std::optional<std::int32_t> FirstIndexOf(const Op& op, Frame frame) {
    if constexpr (kIndex == Index::Long && kShape == Shape::Immediate) {
        return RightOf<kShape, std::int32_t>(op, frame);
    } else {
        return IndexAt<kShape, kIndex>(frame, op.right);
    }
}

// Finds the element of the array at `left`, which is `kSize` bytes long; with a size of 0, as long as the array says.
template <ArraySource kSource, int kDimensions, std::uint32_t kSize, Shape kShape, Index kIndex>
[[gnu::always_inline]] inline bool FindElement(const Op& op, Frame frame, std::byte*& element) {
    const SAFEARRAY* array = ArrayAt<kSource, kShape>(frame, op.left);
    if (!array || array->cDims != kDimensions) return false;
    const std::optional<std::int32_t> index = FirstIndexOf<kShape, kIndex>(op, frame);
    if (!index) return false;
    // The bounds are stored last dimension first, and the first index varies fastest.
    const SAFEARRAYBOUND* bounds = array->rgsabound;
    const SAFEARRAYBOUND& first = bounds[kDimensions - 1];
    std::uint64_t position = OffsetIn(first, *index);
    if (position >= first.cElements) return false;
    if constexpr (kDimensions == 2) {
        const std::optional<std::int32_t> second = IndexAt<kShape, kIndex>(frame, op.third);
        if (!second) return false;
        const std::uint64_t column = OffsetIn(bounds[0], *second);
        if (column >= bounds[0].cElements) return false;
        position += column * first.cElements;
    }
    const std::uint64_t size = kSize != 0 ? kSize : array->cbElements;
    element = static_cast<std::byte*>(array->pvData) + position * size;
    return true;
}

} // namespace fast

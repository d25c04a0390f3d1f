#include "engine/exec/fast/ops/ops.h"
#include "engine/exec/fast/ops/shapes.h"
#include "engine/exec/fast/ops/variant_access.h"
#include "engine/values/runtime/array_desc.h"

namespace fast {
namespace {

template <std::uint32_t kSize> void Move(void* to, const void* from) {
    if constexpr (kSize == sizeof(VARIANT)) {
        CopyPlain(*static_cast<VARIANT*>(to), *static_cast<const VARIANT*>(from));
    } else {
        std::memcpy(to, from, kSize);
    }
}

template <class Visitor> Handler ChooseSize(std::uint32_t size, Visitor visitor) {
    return Choose<1u, 2u, 4u, 8u, std::uint32_t{sizeof(VARIANT)}>(size, visitor);
}

template <class Visitor> Handler ChooseSource(ArraySource source, Visitor visitor) {
    return Choose<ArraySource::Direct, ArraySource::Indirect, ArraySource::InVariant>(source, visitor);
}

template <std::uint32_t kSize, Shape kShape = Shape::Any> bool Copy(const Op& op, Frame frame, Machine&) {
    std::byte copy[kSize];
    std::memcpy(copy, &At<kShape, std::byte>(frame, op.left), kSize);
    std::memcpy(&At<kShape, std::byte>(frame, op.to), copy, kSize);
    return true;
}

template <std::uint32_t kSize> bool Load(const Op& op, Frame frame, Machine&) {
    Move<kSize>(&frame.at<std::byte>(op.to), frame.at<std::byte*>(op.left) + op.number);
    return true;
}

template <std::uint32_t kSize> bool Store(const Op& op, Frame frame, Machine&) {
    std::memmove(frame.at<std::byte*>(op.to) + op.number, &frame.at<std::byte>(op.left), kSize);
    return true;
}

bool CopyRecord(const Op& op, Frame frame, Machine&) {
    const auto& copy = op.as<RecordCopy>();
    std::memmove(copy.to.in(frame), copy.from.in(frame), copy.size);
    return true;
}

// Null when there is no array, or the Variant's is not one of Variants.
template <ArraySource kSource> const SAFEARRAY* ArrayAt(Frame frame, Address address) {
    if constexpr (kSource == ArraySource::Direct) return frame.at<SAFEARRAY*>(address);
    if constexpr (kSource == ArraySource::Indirect) return *frame.at<SAFEARRAY**>(address);
    const auto& holder = frame.at<VARIANT>(address);
    if (holder.vt == (VT_ARRAY | VT_VARIANT)) return holder.parray;
    return holder.vt == (VT_BYREF | VT_ARRAY | VT_VARIANT) ? *holder.pparray : nullptr;
}

// From the lower bound; at least the count when the index is out of range.
std::uint64_t OffsetIn(const SAFEARRAYBOUND& bound, std::int32_t index) {
    return static_cast<std::uint64_t>(std::int64_t{index} - bound.lLbound);
}

template <ArraySource kSource, int kDimensions, ElementUse kUse, std::uint32_t kSize, Shape kShape = Shape::Any>
bool Element(const Op& op, Frame frame, Machine&) {
    const SAFEARRAY* array = ArrayAt<kSource>(frame, op.left);
    if (!array || array->cDims != kDimensions) return false;
    // The bounds are stored last dimension first, and the first index varies fastest.
    const SAFEARRAYBOUND* bounds = array->rgsabound;
    const SAFEARRAYBOUND& first = bounds[kDimensions - 1];
    std::uint64_t position = OffsetIn(first, RightOf<kShape, std::int32_t>(op, frame));
    if (position >= first.cElements) return false;
    if constexpr (kDimensions == 2) {
        const std::uint64_t column = OffsetIn(bounds[0], At<kShape, std::int32_t>(frame, op.third));
        if (column >= bounds[0].cElements) return false;
        position += column * first.cElements;
    }
    auto* elements = static_cast<std::byte*>(array->pvData);
    if constexpr (kUse == ElementUse::Point) {
        At<kShape, std::byte*>(frame, op.to) = elements + position * array->cbElements;
    } else if constexpr (kUse == ElementUse::Load) {
        Move<kSize>(&At<kShape, std::byte>(frame, op.to), elements + position * kSize);
    } else {
        std::byte* element = elements + position * kSize;
        if constexpr (kSize == sizeof(VARIANT)) {
            if (!IsPlain(reinterpret_cast<VARIANT*>(element)->vt) || !IsPlain(At<kShape, VARIANT>(frame, op.to).vt))
                return false;
        }
        Move<kSize>(element, &At<kShape, std::byte>(frame, op.to));
    }
    return true;
}

template <ArraySource kSource> bool ElementOfMany(const Op& op, Frame frame, Machine&) {
    const SAFEARRAY* array = ArrayAt<kSource>(frame, op.left);
    const auto& addresses = op.as<std::span<const Address>>();
    if (!array || array->cDims != addresses.size()) return false;
    std::int32_t indexes[TypeId::kMaxRank];
    for (std::size_t i = 0; i < addresses.size(); ++i) indexes[i] = frame.at<std::int32_t>(addresses[i]);
    return (frame.at<void*>(op.to) = OV_ArrayElement(*array, std::span(indexes, addresses.size()))) != nullptr;
}

template <ArraySource kSource, bool kUpper> bool Bound(const Op& op, Frame frame, Machine&) {
    const SAFEARRAY* array = ArrayAt<kSource>(frame, op.left);
    const std::int32_t dimension = frame.at<std::int32_t>(op.right);
    if (!array || dimension < 1 || dimension > array->cDims) return false;
    const SAFEARRAYBOUND* bounds = array->rgsabound;
    const SAFEARRAYBOUND& bound = bounds[array->cDims - dimension];
    frame.at<std::int32_t>(op.to) =
        static_cast<std::int32_t>(kUpper ? std::int64_t{bound.lLbound} + bound.cElements - 1 : bound.lLbound);
    return true;
}

bool InlineElement(const Op& op, Frame frame, Machine&) {
    const auto& array = op.as<InlineArray>();
    const std::uint64_t position = OffsetIn({array.count, array.lower}, frame.at<std::int32_t>(op.right));
    if (position >= array.count) return false;
    frame.at<std::byte*>(op.to) = array.elements.in(frame) + position * array.stride;
    return true;
}

} // namespace

void AddShapedMemoryOps(ShapedHandlers& table) {
    const auto copies = [&]<std::uint32_t... kSizes>() {
        (table.add(Run<Copy<kSizes>>, {Run<Copy<kSizes, Shape::Framed>>, nullptr, 0, false, true, false, false}), ...);
    };
    copies.template operator()<1u, 2u, 4u, 8u>();
    const auto elements = [&]<ArraySource kSource, int kDimensions, ElementUse kUse, std::uint32_t... kSizes>() {
        (table.add(Run<Element<kSource, kDimensions, kUse, kSizes>>,
                   {Run<Element<kSource, kDimensions, kUse, kSizes, Shape::Framed>>,
                    Run<Element<kSource, kDimensions, kUse, kSizes, Shape::Immediate>>, sizeof(std::int32_t), false,
                    true, kDimensions == 2, true, false}),
         ...);
    };
    const auto uses = [&]<ArraySource kSource, int kDimensions>() {
        elements.template operator()<kSource, kDimensions, ElementUse::Point, 0u>();
        elements.template operator()<kSource, kDimensions, ElementUse::Load, 1u, 2u, 4u, 8u>();
        elements.template operator()<kSource, kDimensions, ElementUse::Store, 1u, 2u, 4u, 8u>();
    };
    const auto sources = [&]<int kDimensions>() {
        uses.template operator()<ArraySource::Direct, kDimensions>();
        uses.template operator()<ArraySource::Indirect, kDimensions>();
        uses.template operator()<ArraySource::InVariant, kDimensions>();
    };
    sources.template operator()<1>();
    sources.template operator()<2>();
}

Handler CopyOp(std::uint32_t size) {
    return Choose<1u, 2u, 4u, 8u>(size, []<std::uint32_t kSize>() -> Handler { return Run<Copy<kSize>>; });
}

Handler LoadOp(std::uint32_t size) {
    return ChooseSize(size, []<std::uint32_t kSize>() -> Handler { return Run<Load<kSize>>; });
}

Handler StoreOp(std::uint32_t size) {
    return Choose<1u, 2u, 4u, 8u>(size, []<std::uint32_t kSize>() -> Handler { return Run<Store<kSize>>; });
}

Handler ElementOp(ArraySource source, std::size_t dimensions, ElementUse use, std::uint32_t size) {
    return ChooseSource(source, [&]<ArraySource kSource>() {
        return Choose<1, 2>(dimensions, [&]<int kDimensions>() -> Handler {
            if (use == ElementUse::Point) return Run<Element<kSource, kDimensions, ElementUse::Point, 0>>;
            return ChooseSize(size, [&]<std::uint32_t kSize>() -> Handler {
                if (use == ElementUse::Load) return Run<Element<kSource, kDimensions, ElementUse::Load, kSize>>;
                return Run<Element<kSource, kDimensions, ElementUse::Store, kSize>>;
            });
        });
    });
}

Handler ElementOfManyOp(ArraySource source) {
    return ChooseSource(source, []<ArraySource kSource>() -> Handler { return Run<ElementOfMany<kSource>>; });
}

Handler BoundOp(ArraySource source, bool upper) {
    return ChooseSource(source, [&]<ArraySource kSource>() -> Handler {
        return upper ? Run<Bound<kSource, true>> : Run<Bound<kSource, false>>;
    });
}

Handler CopyRecordOp() { return Run<CopyRecord>; }
Handler InlineElementOp() { return Run<InlineElement>; }

} // namespace fast

#include "engine/exec/fast/ops/element_access.h"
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

template <ArraySource kSource, int kDimensions, ElementUse kUse, std::uint32_t kSize, Shape kShape = Shape::Any,
          Index kIndex = Index::Long>
bool Element(const Op& op, Frame frame, Machine&) {
    std::byte* element;
    if (!FindElement<kSource, kDimensions, kSize, kShape, kIndex>(op, frame, element)) return false;
    if constexpr (kUse == ElementUse::Point) {
        At<kShape, std::byte*>(frame, op.to) = element;
    } else if constexpr (kUse == ElementUse::Load) {
        Move<kSize>(&At<kShape, std::byte>(frame, op.to), element);
    } else if constexpr (kUse == ElementUse::LoadPlain) {
        auto& to = At<kShape, VARIANT>(frame, op.to);
        const auto& from = *reinterpret_cast<const VARIANT*>(element);
        if (!IsPlain(from.vt) || !IsPlain(to.vt)) return false;
        CopyPlain(to, from);
    } else {
        if constexpr (kSize == sizeof(VARIANT)) {
            if (!IsPlain(reinterpret_cast<VARIANT*>(element)->vt) || !IsPlain(At<kShape, VARIANT>(frame, op.to).vt))
                return false;
        }
        Move<kSize>(element, &At<kShape, std::byte>(frame, op.to));
    }
    return true;
}

// With Variant indexes, any that holds anything but a Long is converted by a handler of its own.
template <ArraySource kSource, int kDimensions, ElementUse kUse, std::uint32_t kSize, Shape kShape, bool kVariantIndex>
constexpr Handler ElementHandler() {
    if constexpr (kVariantIndex) {
        return Run<Element<kSource, kDimensions, kUse, kSize, kShape, Index::Variant>,
                   Run<Element<kSource, kDimensions, kUse, kSize, Shape::Any, Index::AnyVariant>>>;
    } else {
        return Run<Element<kSource, kDimensions, kUse, kSize, kShape>>;
    }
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
        const auto forms = [&]<std::uint32_t kSize, bool kVariantIndex>() {
            constexpr Handler immediate =
                kVariantIndex ? nullptr : ElementHandler<kSource, kDimensions, kUse, kSize, Shape::Immediate, false>();
            table.add(ElementHandler<kSource, kDimensions, kUse, kSize, Shape::Any, kVariantIndex>(),
                      {ElementHandler<kSource, kDimensions, kUse, kSize, Shape::Framed, kVariantIndex>(), immediate,
                       sizeof(std::int32_t), false, true, kDimensions == 2, true, IsFramedSource(kSource)});
        };
        (forms.template operator()<kSizes, false>(), ...);
        (forms.template operator()<kSizes, true>(), ...);
    };
    constexpr std::uint32_t kVariant = sizeof(VARIANT);
    const auto uses = [&]<ArraySource kSource, int kDimensions>() {
        elements.template operator()<kSource, kDimensions, ElementUse::Point, 0u>();
        elements.template operator()<kSource, kDimensions, ElementUse::Load, 1u, 2u, 4u, 8u, kVariant>();
        elements.template operator()<kSource, kDimensions, ElementUse::Store, 1u, 2u, 4u, 8u, kVariant>();
        elements.template operator()<kSource, kDimensions, ElementUse::LoadPlain, kVariant>();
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

Handler ElementOp(ArraySource source, std::size_t dimensions, ElementUse use, std::uint32_t size, bool variantIndex) {
    return ChooseSource(source, [&]<ArraySource kSource>() {
        return Choose<1, 2>(dimensions, [&]<int kDimensions>() {
            return Choose<false, true>(variantIndex, [&]<bool kVariantIndex>() -> Handler {
                const auto handler = [&]<ElementUse kUse, std::uint32_t kSize>() {
                    return ElementHandler<kSource, kDimensions, kUse, kSize, Shape::Any, kVariantIndex>();
                };
                if (use == ElementUse::Point) return handler.template operator()<ElementUse::Point, 0>();
                if (use == ElementUse::LoadPlain) {
                    if (size != sizeof(VARIANT)) return nullptr;
                    return handler.template operator()<ElementUse::LoadPlain, sizeof(VARIANT)>();
                }
                return ChooseSize(size, [&]<std::uint32_t kSize>() -> Handler {
                    if (use == ElementUse::Load) return handler.template operator()<ElementUse::Load, kSize>();
                    return handler.template operator()<ElementUse::Store, kSize>();
                });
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

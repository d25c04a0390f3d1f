#include "engine/values/runtime/array_stack.h"
#include "engine/core/exec_context.h"

#include "engine/links/net_link.h"
#include "engine/values/factories.h"
#include "engine/values/runtime/arrays.h"
#include "engine/values/runtime/variants.h"
#include "engine/values/stack_helpers.h"

namespace {

// The indexes of one access, taken off the stack.
class Indexes {
public:
    Indexes(OV_CodeImp& unit, int count) : count_(std::min(count, kCapacity)) {
        OV_Context(unit).valuestack().popn(count - count_);
        for (int i = count_; i-- > 0;) values_[i] = OV_PopInt32(unit);
    }

    operator std::span<const std::int32_t>() const { return std::span(values_).first(count_); }

private:
    static constexpr int kCapacity = 65; // more than any array has dimensions

    int count_;
    std::array<std::int32_t, kCapacity> values_;
};

bool CheckIndexCount(const ArrayDesc& array, std::span<const std::int32_t> indexes) {
    return array.dimensions() == std::ssize(indexes) || OV_Refuse(Error::WrongIndexCount);
}

// In a SAFEARRAY; null after an error.
void* Locate(const ArrayDesc& array, std::span<const std::int32_t> indexes) {
    if (!CheckIndexCount(array, indexes)) return nullptr;
    void* element = OV_ArrayElement(*array.array(), indexes);
    if (!element) OV_RaiseError(Error::IndexOutOfRange);
    return element;
}

void PushElement(OV_CodeImp& unit, const ArrayDesc& array, std::span<const std::int32_t> indexes) {
    // The descriptor may be part of the value that is about to be popped.
    const TypeId element = array.element();
    if (!array.ismanaged()) {
        if (void* data = Locate(array, indexes)) {
            OV_PushElement(unit, array, data);
            return;
        }
    } else if (CheckIndexCount(array, indexes)) {
        ComPtr<_Box> container(*array.managedslot());
        OV_Context(unit).valuestack().pop();
        OV_PushBoxedIndexed(unit, std::move(container), element, indexes);
        return;
    }
    OV_Context(unit).valuestack().pop();
    OV_PushNewOfType(unit, element && element != TypeId::AnyRecord ? element : TypeId::Variant);
}

void AccessElement(OV_CodeImp& unit, const ArrayDesc& array, std::span<const std::int32_t> indexes, Access access) {
    if (!IsStore(access)) return PushElement(unit, array, indexes);
    OV_ArrayPutElement(unit, array, indexes, *OV_Context(unit).valuestack().top(1), access);
    OV_Context(unit).valuestack().popn(2);
}

std::vector<ArrayBound> PopBounds(OV_CodeImp& unit, int dimensions) {
    std::vector<ArrayBound> bounds(dimensions);
    for (auto bound = bounds.rbegin(); bound != bounds.rend(); ++bound) {
        bound->upper = OV_PopInt32(unit);
        bound->lower = OV_PopInt32(unit);
    }
    return bounds;
}

bool ChangesElement(const ArrayDesc& array, TypeId newElement) {
    return newElement && !TypeId::compatible(array.element().resolvealias(), newElement.element().resolvealias());
}

void Redim(ArrayDesc& array, std::span<const ArrayBound> bounds, bool preserve, TypeId newElement, VARIANT* holder) {
    if (!array) return OV_RaiseError(Error::WrongIndexCount);
    if (!array.isdynamic()) return OV_RaiseError(Error::ExpectingDynamicArray);
    const bool changes = ChangesElement(array, newElement);
    if (changes && preserve) return OV_RaiseError(Error::TypeMismatch);
    if (changes && newElement.ismanaged() != array.ismanaged()) return OV_RaiseError(Error::NotImplemented);
    if (!preserve && !OV_ArrayDestroy(array)) return;
    if (changes) array.setelement(newElement);
    if (RedimArray(array, {bounds}) && holder && changes) {
        holder->vt = (holder->vt & ~VT_TYPEMASK) | array.element().vartype();
    }
}

void RedimVariant(VARIANT& holder, std::span<const ArrayBound> bounds, bool preserve, TypeId newElement) {
    if (newElement.ismanaged()) return OV_RaiseError(Error::NotImplemented);
    if (newElement && !newElement.element().isvariantable()) return OV_RaiseError(Error::TypeMismatch);
    if (!OV_VariantIsArray(holder)) {
        if (OV_VariantIsByref(holder)) return OV_RaiseError(Error::TypeMismatch);
        SAFEARRAY* empty = nullptr;
        const ArrayDesc first(&empty, newElement ? newElement : TypeId::Variant);
        if (!RedimArray(first, {})) return;
        OV_VariantReplace(holder, OV_ArrayMoveToVariant(first));
    }
    ArrayDesc array = OV_VariantGetArray(holder);
    if (OV_VariantIsByref(holder) && ChangesElement(array, newElement)) return OV_RaiseError(Error::TypeMismatch);
    Redim(array, bounds, preserve, newElement, &holder);
}

} // namespace

void OV_ArrayRedim(OV_CodeImp& unit, ArrayDesc& array, int dimensions, bool preserve, TypeId newElement,
                   VARIANT* holder) {
    const std::vector<ArrayBound> bounds = PopBounds(unit, dimensions);
    if (!OV_Context(unit).failed()) Redim(array, bounds, preserve, newElement, holder);
    OV_Context(unit).valuestack().pop();
}

void OV_VariantRedim(OV_CodeImp& unit, VARIANT& value, int dimensions, bool preserve, TypeId newElement) {
    const std::vector<ArrayBound> bounds = PopBounds(unit, dimensions);
    if (!OV_Context(unit).failed()) RedimVariant(OV_VariantFollow(value), bounds, preserve, newElement);
    OV_Context(unit).valuestack().pop();
}

void OV_ArrayIndex(OV_CodeImp& unit, const ArrayDesc& array, int indexCount, Access access) {
    AccessElement(unit, array, Indexes(unit, indexCount), access);
}

void OV_VariantIndex(OV_CodeImp& unit, const VARIANT& value, int indexCount, Access access) {
    // An index may be an object, whose default value can run code that changes the Variant: look at it afterwards.
    const Indexes indexes(unit, indexCount);
    AccessElement(unit, OV_VariantGetArray(value), indexes, access);
}

void OV_ArrayPutElement(OV_CodeImp& unit, const ArrayDesc& array, std::span<const std::int32_t> indexes,
                        OV_Value& source, Access access) {
    if (OV_Context(unit).failed()) return;
    if (array.ismanaged()) {
        if (!CheckIndexCount(array, indexes)) return;
        OV_PushBoxedIndexed(unit, *array.managedslot(), array.element(), indexes)->assignwith(unit, source, access);
        OV_Context(unit).valuestack().pop();
    } else if (void* data = Locate(array, indexes)) {
        const ArrayLock lock(*array.array());
        IRecordInfo* record = array.element() == TypeId::AnyRecord ? array.recordinfo() : nullptr;
        MakeRefValue(unit, data, array.element(), record)->assignwith(unit, source, access);
        OV_Context(unit).valuestack().pop();
    }
}

void OV_ArrayBuild(OV_CodeImp& unit, const ArrayDesc& array, int count) {
    ValueStack& stack = OV_Context(unit).valuestack();
    const ArrayBound bound{0, count - 1};
    if (!OV_ArrayDestroy(array) || !RedimArray(array, {.bounds = {&bound, 1}, .copied = true}))
        return stack.popn(count);
    const bool ofVariants = array.array() && array.element().isvariant();
    for (std::int32_t index = count; index-- > 0;) {
        if (ofVariants) {
            // A reference is kept, so that a ParamArray reaches the caller's variables.
            Variant element = OV_Context(unit).isnet() ? OV_PopVariantBoxed(unit) : OV_PopVariant(unit);
            *static_cast<VARIANT*>(OV_ArrayElementAt(*array.array(), index)) = element.detach();
        } else {
            OV_Value& source = *stack.top();
            const bool object = array.element().iscomobject() || array.element() == TypeId::Unknown;
            OV_ArrayPutElement(unit, array, {&index, 1}, source, object ? Access::Set : Access::Assign);
            stack.pop();
        }
    }
}

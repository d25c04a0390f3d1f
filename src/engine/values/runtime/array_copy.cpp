// Arrays as a whole: assignment, and the copies that go into VARIANTs, to DLLs and into Strings.

#include "engine/core/stack_guard.h"
#include "engine/links/net_link.h"
#include "engine/values/runtime/arrays.h"
#include "engine/values/runtime/bstrs.h"
#include "engine/values/runtime/variants.h"

namespace {

size_t ByteCount(const SAFEARRAY& array) { return SafeArrayElementCount(&array) * array.cbElements; }

void CopyBytes(const SAFEARRAY& target, const SAFEARRAY& source) {
    if (ByteCount(target) != 0)
        std::memcpy(target.pvData, source.pvData, std::min(ByteCount(target), ByteCount(source)));
}

// Calls `action` with the corresponding elements of two arrays of one shape.
template <class Action> void ForEachPair(SAFEARRAY& first, SAFEARRAY& second, Action action) {
    const ArrayLock firstLock(first), secondLock(second);
    const size_t count = std::min(SafeArrayElementCount(&first), SafeArrayElementCount(&second));
    for (size_t i = 0; i < count; ++i) action(OV_ArrayElementAt(first, i), OV_ArrayElementAt(second, i));
}

void CopyElements(const ArrayDesc& copy, const ArrayDesc& source) {
    SAFEARRAY& to = *copy.array();
    SAFEARRAY& from = *source.array();
    const TypeId element = source.element();
    if (element == TypeId::AnyRecord) {
        ForEachPair(to, from, [&](void* target, void* record) { source.recordinfo()->RecordCopy(record, target); });
    } else if (element.isplain()) {
        CopyBytes(to, from);
    } else {
        ForEachPair(to, from, [&](void* target, void* value) { element.assign(target, value); });
    }
}

// Fills the empty slot of `copy`.
bool CopyInto(const ArrayDesc& copy, const ArrayDesc& source) {
    if (!source.array()) return true;
    if (OV_StackExhausted() || !RedimArray(copy, {.bounds = source.bounds(), .copied = true})) return false;
    CopyElements(copy, source);
    return true;
}

// Whether the array can simply change slots.
bool IsMovable(const ArrayDesc& source) {
    const SAFEARRAY* array = source.array();
    return array && array->cLocks == 0 &&
           !(array->fFeatures & (FADF_AUTO | FADF_STATIC | FADF_EMBEDDED | FADF_FIXEDSIZE));
}

SAFEARRAY* Take(const ArrayDesc& source) {
    OV_UnrefElements(source.array());
    return std::exchange(*source.slot(), nullptr);
}

bool ElementsAgree(TypeId target, TypeId source) {
    if (TypeId::compatible(target.resolvealias(), source.resolvealias())) return true;
    if (target == TypeId::AnyRecord) return source.isrecord();
    return target.iscomobject() && source.iscomobject() && target.guid() == source.guid();
}

Error AssignmentError(const ArrayDesc& target, const ArrayDesc& source) {
    if (target.ismanaged() != source.ismanaged()) return Error::NotImplemented;
    if (!target || !source) return Error::TypeMismatch;
    if (!target.isdynamic()) return Error::ExpectingDynamicArray;
    return source.array() && !ElementsAgree(target.element(), source.element()) ? Error::TypeMismatch : Error::None;
}

// The new array is complete before the old one goes, because the source may lie inside it.
bool Assign(ArrayDesc& target, const ArrayDesc& source, bool take) {
    if (target.array() && target.array() == source.array()) return true;
    if (const Error error = AssignmentError(target, source); error != Error::None) return OV_Refuse(error);
    if (target.ismanaged()) {
        ComPtr<_Box> box(*source.managedslot());
        std::swap(*box.address(), *target.managedslot());
        return true;
    }
    SAFEARRAY* fresh = take ? Take(source) : nullptr;
    if (!take && !CopyInto(source.withslot(&fresh), source)) return false;
    if (!OV_ArrayDestroy(target)) {
        OV_ArrayDestroy(source.withslot(&fresh));
        return false;
    }
    *target.slot() = fresh;
    if (target.element() == TypeId::AnyRecord && fresh) target.setelement(source.element(), source.recordinfo());
    return true;
}

Variant ToVariant(const ArrayDesc& source, bool take) {
    if (source.ismanaged()) return OV_BoxGetValue(*source.managedslot());
    if (!source || !source.element().isvariantable()) {
        OV_RaiseError(Error::TypeMismatch);
        return {};
    }
    SAFEARRAY* fresh = take ? Take(source) : nullptr;
    const ArrayDesc copy = source.withslot(&fresh);
    if (!take && !CopyInto(copy, source)) return {};
    // Only a SAFEARRAY can say which records an array holds.
    if (!fresh && copy.recordinfo()) RedimArray(copy, {});
    Variant result;
    result.vt = VT_ARRAY | source.element().vartype();
    result.parray = fresh;
    return result;
}

bool SameInBothLayouts(TypeId element) { return element.isplain() && !element.needscleanup(); }

bool HoldsText(const ArrayDesc& array) {
    return array.slot() && (array.element() == TypeId::UInt8 || array.element() == TypeId::Char);
}

} // namespace

bool OV_ArrayAssign(ArrayDesc& target, const ArrayDesc& source) { return Assign(target, source, false); }

bool OV_ArrayOverwrite(const ArrayDesc& target, const ArrayDesc& source) {
    if (!target.array() || !source.array() || target.bounds() != source.bounds()) return false;
    if (!ElementsAgree(target.element(), source.element())) return false;
    CopyElements(target, source);
    return true;
}

bool OV_ArrayMove(ArrayDesc& target, const ArrayDesc& source) { return Assign(target, source, IsMovable(source)); }

Variant OV_ArrayToVariant(const ArrayDesc& source) { return ToVariant(source, false); }

Variant OV_ArrayMoveToVariant(const ArrayDesc& source) { return ToVariant(source, IsMovable(source)); }

bool OV_ArrayToExternal(const ArrayDesc& external, const ArrayDesc& array) {
    const TypeId element = array.element();
    if (array.ismanaged() || element == TypeId::AnyRecord) return OV_Refuse(Error::NotImplemented);
    if (!array.array()) return true;
    const std::vector<ArrayBound> bounds = array.bounds();
    if (!RedimArray(external, {.bounds = bounds, .dynamic = array.isdynamic(), .external = true, .copied = true})) {
        return false;
    }
    if (SameInBothLayouts(element))
        CopyBytes(*external.array(), *array.array());
    else
        ForEachPair(*external.array(), *array.array(), [&](void* to, void* from) { element.copyconstruct(to, from); });
    return true;
}

void OV_ArrayFromExternal(const ArrayDesc& external, const ArrayDesc& array) {
    const TypeId element = array.element();
    // The procedure may have resized, replaced or destroyed what it was given.
    const std::vector<ArrayBound> bounds = external.bounds();
    if (array.isdynamic() && bounds != array.bounds() && OV_ArrayDestroy(array) && !bounds.empty()) {
        RedimArray(array, {.bounds = bounds, .copied = true});
    }
    if (external.array() && array.array() && external.array()->cbElements == element.externalsize()) {
        if (SameInBothLayouts(element))
            CopyBytes(*array.array(), *external.array());
        else
            ForEachPair(*external.array(), *array.array(), [&](void* from, void* to) { element.move(from, to); });
    }
    OV_ArrayDestroyExternal(external);
}

void OV_ArrayDestroyExternal(const ArrayDesc& external) {
    if (!external.array()) return;
    const SafeArray owner(std::exchange(*external.slot(), nullptr));
    const TypeId element = external.element();
    // The system releases every other kind of element.
    if (!element.isrecord() || element.isplain() || owner.get()->cbElements != element.externalsize()) return;
    for (size_t i = 0, count = SafeArrayElementCount(owner.get()); i < count; ++i) {
        element.init(OV_ArrayElementAt(*owner.get(), i));
    }
}

void OV_ArrayFromText(const ArrayDesc& array, BSTR text) {
    if (!HoldsText(array)) return OV_RaiseError(Error::TypeMismatch);
    if (!array.isdynamic()) return OV_RaiseError(Error::ExpectingDynamicArray);
    const UINT count = SysStringByteLen(text) / array.element().size();
    if (!std::in_range<std::int32_t>(count)) return OV_RaiseError(Error::ArrayTooLarge);
    const ArrayBound bound{0, static_cast<std::int32_t>(count) - 1};
    if (OV_ArrayDestroy(array) && RedimArray(array, {.bounds = {&bound, 1}, .copied = true}) && count != 0) {
        std::memcpy(array.array()->pvData, text, ByteCount(*array.array()));
    }
}

Bstr OV_ArrayToText(const ArrayDesc& array) {
    if (!HoldsText(array) || array.dimensions() > 1) {
        OV_RaiseError(Error::TypeMismatch);
        return {};
    }
    return array.array() ? OV_NewByteBstr(array.array()->pvData, ByteCount(*array.array())) : OV_NewBstr({});
}

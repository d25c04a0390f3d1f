#include "engine/values/runtime/setters.h"

#include "engine/links/net_link.h"
#include "engine/values/runtime/arrays.h"
#include "engine/values/runtime/coercions.h"
#include "engine/values/runtime/record_ref.h"

namespace {

void StoreArray(VARIANT& reference, const ArrayDesc& source, bool temporary) {
    const bool sameType =
        source.element().isvariantable() && reference.vt == (VT_BYREF | VT_ARRAY | source.element().vartype());
    if (!sameType) return OV_RaiseError(Error::TypeMismatch);
    ArrayDesc target = OV_VariantGetArray(reference);
    IRecordInfo* record = target.recordinfo();
    if (record && !(source.recordinfo() && record->IsMatchingType(source.recordinfo()))) {
        return OV_RaiseError(Error::TypeMismatch);
    }
    if (temporary)
        OV_ArrayMove(target, source);
    else
        OV_ArrayAssign(target, source);
}

// Makes `value` one of the type that a reference points at.
bool Adapt(Variant& value, VARTYPE type) {
    if (type == VT_DISPATCH) {
        OV_VariantGetDisp(value);
        return value.vt == VT_DISPATCH;
    }
    if (type == VT_UNKNOWN) {
        OV_VariantGetUnk(value);
        return value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN;
    }
    return OV_VariantChangeTypeOrRaise(value, type);
}

// `reference` points at typed storage.
void StoreThrough(VARIANT& reference, Variant value) {
    const VARTYPE type = reference.vt & ~VT_BYREF;
    if (type & VT_ARRAY) {
        if (const ArrayDesc source = OV_VariantGetArray(value)) StoreArray(reference, source, true);
    } else if (type == VT_RECORD) {
        OV_RecordAssign(OV_VariantGetRecord(reference), OV_VariantGetRecord(value));
    } else if (Adapt(value, type)) {
        // `value` is left with the old content, and releases it.
        auto* data = static_cast<std::byte*>(OV_VariantDataPtr(value));
        if (type == VT_DECIMAL)
            *reference.pdecVal = value.decVal;
        else
            std::swap_ranges(data, data + OV_VartypeSize(type), static_cast<std::byte*>(reference.byref));
    }
}

} // namespace

void OV_VariantSet(VARIANT& target, Variant value) {
    VARIANT& last = OV_VariantFollow(target);
    if (OV_VariantIsByref(last))
        StoreThrough(last, std::move(value));
    else
        OV_VariantReplace(last, std::move(value));
}

void OV_VariantStoreByref(const VARIANT& source, VARIANT& target) {
    if (&OV_VariantFollow(source) == &OV_VariantFollow(target)) return;
    Variant copy = OV_VariantCopyInd(source);
    const bool copyFailed = copy.vt != OV_VariantBaseType(source);
    if (!copyFailed) OV_VariantSet(target, std::move(copy));
}

void OV_VariantSetBoxed(VARIANT& target, _Box* box) { OV_VariantSet(target, OV_BoxGetValue(box)); }

void OV_VariantSetArray(VARIANT& target, const ArrayDesc& array) {
    VARIANT& last = OV_VariantFollow(target);
    if (OV_VariantIsByref(last)) return StoreArray(last, array, false);
    if (Variant copy = OV_ArrayToVariant(array); copy.vt != VT_EMPTY) OV_VariantReplace(last, std::move(copy));
}

#include "engine/values/runtime/array_desc.h"

#include "engine/links/net_link.h"
#include "engine/values/runtime/variants.h"

namespace {

ArrayBound BoundOf(const SAFEARRAY& array, int dimension) {
    const SAFEARRAYBOUND* stored = array.rgsabound + (array.cDims - 1 - dimension);
    return {stored->lLbound, static_cast<std::int32_t>(std::int64_t{stored->lLbound} + stored->cElements - 1)};
}

ArrayBound CheckedBound(const ArrayDesc& array, int dimension) {
    if (dimension >= 0 && dimension < array.dimensions()) return BoundOf(*array.array(), dimension);
    OV_RaiseError(Error::IndexOutOfRange);
    return {};
}

} // namespace

int ArrayDesc::dimensions() const {
    if (ismanaged()) return *managedslot() ? OV_BoxGetRank(*managedslot()) : TypeId::kAnyRank;
    return array() ? array()->cDims : TypeId::kAnyRank;
}

std::vector<ArrayBound> ArrayDesc::bounds() const {
    std::vector<ArrayBound> all(array() ? array()->cDims : 0);
    for (int dimension = 0; dimension < std::ssize(all); ++dimension) all[dimension] = BoundOf(*array(), dimension);
    return all;
}

std::int32_t OV_ArrayLBound(const ArrayDesc& array, int dimension) {
    return array.ismanaged() ? OV_BoxGetLBound(*array.managedslot(), dimension) : CheckedBound(array, dimension).lower;
}

std::int32_t OV_ArrayUBound(const ArrayDesc& array, int dimension) {
    return array.ismanaged() ? OV_BoxGetUBound(*array.managedslot(), dimension) : CheckedBound(array, dimension).upper;
}

ArrayDesc OV_VariantGetArray(const VARIANT& value) {
    const VARIANT& last = OV_VariantFollow(value);
    if (!(last.vt & VT_ARRAY)) {
        OV_RaiseError(Error::TypeMismatch);
        return {};
    }
    SAFEARRAY** slot = OV_VariantIsByref(last) ? last.pparray : const_cast<SAFEARRAY**>(&last.parray);
    if ((last.vt & VT_TYPEMASK) == VT_VARIANT) return {slot, TypeId::Variant};
    return {slot, OV_VariantTypeId(last), OV_VariantRecordInfo(last)};
}

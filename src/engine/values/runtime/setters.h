#pragma once

// Storing into a VARIANT that may be a reference. A plain target is replaced; a reference to a Variant is followed; a
// reference to typed storage receives the value converted to that type, and keeps what it held when that fails.

#include "engine/values/runtime/variants.h"

class ArrayDesc;

// The general setter. `value` is no reference; an object is stored as the object it is.
void OV_VariantSet(VARIANT& target, Variant value);

// Stores a copy of `source`, which may be a reference.
void OV_VariantStoreByref(const VARIANT& source, VARIANT& target);

template <VARTYPE Type> void OV_VariantSetNumber(VARIANT& target, NumberOf<Type> number) {
    if (target.vt <= VT_DATE || target.vt == Type) return StoreNumber<Type>(target, number);
    OV_VariantStoreByref(NumberVariant<Type>(number), target);
}

inline void OV_VariantSetEmpty(VARIANT& target) { OV_VariantSet(target, Variant()); }
inline void OV_VariantSetNull(VARIANT& target) { OV_VariantSet(target, Variant::null()); }
inline void OV_VariantSetMissing(VARIANT& target) { OV_VariantSet(target, Variant::missing()); }
inline void OV_VariantSetError(VARIANT& target, SCODE code) { OV_VariantSet(target, Variant::error(code)); }
inline void OV_VariantSetStr(VARIANT& target, Bstr text) { OV_VariantSet(target, Variant(std::move(text))); }
inline void OV_VariantSetText(VARIANT& target, std::wstring_view text) { OV_VariantSetStr(target, OV_NewBstr(text)); }
inline void OV_VariantSetChar(VARIANT& target, wchar_t character) { OV_VariantSetText(target, {&character, 1}); }
inline void OV_VariantSetDisp(VARIANT& target, IDispatch* object) { OV_VariantSet(target, Variant(object)); }
inline void OV_VariantSetUnk(VARIANT& target, IUnknown* object) { OV_VariantSet(target, Variant(object)); }
// Stores the box's value.
void OV_VariantSetBoxed(VARIANT& target, _Box* box);
// Stores a copy. A reference must refer to an array of the same element type.
void OV_VariantSetArray(VARIANT& target, const ArrayDesc& array);

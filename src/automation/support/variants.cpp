#include "base/com_ptr.h"
#include "base/variant.h"
#include "ovb/automation/strings.h"

namespace {

// The value exists before the target is cleared, so it may be made from what the target holds.
void Store(VARIANT* target, Variant value) {
    OA_VariantClear(target);
    *target = value.detach();
}

BSTR StoreString(VARIANT* target, BSTR owned) {
    Store(target, Variant(Bstr::adopt(owned)));
    return owned;
}

} // namespace

HRESULT OA_VariantClear(VARIANT* variant) { return variant && variant->vt != VT_EMPTY ? VariantClear(variant) : S_OK; }

void OA_VariantFromBOOL(VARIANT* variant, VARIANT_BOOL value) {
    Store(variant, Variant(false));
    variant->boolVal = value;
}

void OA_VariantFromI2(VARIANT* variant, short value) { Store(variant, Variant(value)); }
void OA_VariantFromI4(VARIANT* variant, LONG value) { Store(variant, Variant(value)); }
void OA_VariantFromI8(VARIANT* variant, LONGLONG value) { Store(variant, Variant(value)); }
void OA_VariantFromR4(VARIANT* variant, float value) { Store(variant, Variant(value)); }
void OA_VariantFromR8(VARIANT* variant, double value) { Store(variant, Variant(value)); }
void OA_VariantFromDisp(VARIANT* variant, IDispatch* object) { Store(variant, Variant(object)); }

BSTR OA_VariantFromStringW(VARIANT* variant, const wchar_t* text) {
    return StoreString(variant, OA_SysAllocString(text));
}

BSTR OA_VariantFromStringA(VARIANT* variant, const char* text) {
    return StoreString(variant, OA_OLESTRFromStringA(text));
}

BSTR OA_VariantFromBSTR(VARIANT* variant, BSTR text) { return StoreString(variant, OA_SysDupString(text)); }

void OA_DispFromVariant(IDispatch** object, const VARIANT* variant) {
    ComPtr<IDispatch> held;
    if (variant && variant->vt == VT_DISPATCH) held = variant->pdispVal;
    if (variant && variant->vt == (VT_BYREF | VT_DISPATCH) && variant->ppdispVal) held = *variant->ppdispVal;
    *object = held.detach();
}

void OA_AddRef(IUnknown* object) {
    if (object) object->AddRef();
}

void OA_Release(IUnknown* object) {
    if (object) object->Release();
}

// The slots of a list are filled from the back, which is the order that DISPPARAMS wants.

#include "ovb/automation/invoke.h"
#include "ovb/automation/strings.h"

#include <cstdlib>
#include <span>

namespace {

// Null when the list is full, which also makes the call fail.
VARIANT* NextSlot(OaArgList* list) {
    if (!list) return nullptr;
    if (list->next > 0) return &list->args[--list->next];
    list->busy = true;
    return nullptr;
}

template <class Setter, class Value> void Add(OaArgList* list, Setter set, Value value) {
    if (VARIANT* slot = NextSlot(list)) set(slot, value);
}

void AddReference(OaArgList* list, VARTYPE type, void* variable) {
    if (VARIANT* slot = NextSlot(list)) {
        slot->vt = VT_BYREF | type;
        slot->byref = variable;
    }
}

} // namespace

void OA_ArgStart(UINT count, OaArgList* list) {
    auto* slots = count > 0 ? static_cast<VARIANT*>(std::calloc(count, sizeof(VARIANT))) : nullptr;
    if (count > 0 && !slots)
        *list = {.busy = true, .count = 0, .next = 0, .args = nullptr};
    else
        *list = {.busy = false, .count = count, .next = count, .args = slots};
}

void OA_ArgRelease(OaArgList* list) {
    if (!list || list->count == 0) return;
    // Releasing an object runs its code, which must find the list already empty.
    const std::span slots(list->args, list->count);
    *list = {.busy = list->busy, .count = 0, .next = 0, .args = nullptr};
    for (VARIANT& slot : slots) OA_VariantClear(&slot);
    std::free(slots.data());
}

void OA_ArgAddBOOL(OaArgList* list, VARIANT_BOOL value) { Add(list, OA_VariantFromBOOL, value); }
void OA_ArgAddI2(OaArgList* list, short value) { Add(list, OA_VariantFromI2, value); }
void OA_ArgAddI4(OaArgList* list, LONG value) { Add(list, OA_VariantFromI4, value); }
void OA_ArgAddI8(OaArgList* list, LONGLONG value) { Add(list, OA_VariantFromI8, value); }
void OA_ArgAddIP(OaArgList* list, INT_PTR value) { Add(list, OA_VariantFromI8, value); }
void OA_ArgAddR4(OaArgList* list, float value) { Add(list, OA_VariantFromR4, value); }
void OA_ArgAddR8(OaArgList* list, double value) { Add(list, OA_VariantFromR8, value); }
void OA_ArgAddStringW(OaArgList* list, const wchar_t* text) { Add(list, OA_VariantFromStringW, text); }
void OA_ArgAddStringA(OaArgList* list, const char* text) { Add(list, OA_VariantFromStringA, text); }
void OA_ArgAddBSTRW(OaArgList* list, BSTR text) { Add(list, OA_VariantFromBSTR, text); }
void OA_ArgAddDisp(OaArgList* list, IDispatch* object) { Add(list, OA_VariantFromDisp, object); }

void OA_ArgAddBSTRA(OaArgList* list, BSTR text) {
    if (VARIANT* slot = NextSlot(list)) {
        slot->vt = VT_BSTR;
        slot->bstrVal = OA_OLESTRFromBSTRA(text);
    }
}

void OA_ArgAddUnk(OaArgList* list, IUnknown* object) {
    if (VARIANT* slot = NextSlot(list)) {
        slot->vt = VT_UNKNOWN;
        slot->punkVal = object;
        OA_AddRef(object);
    }
}

HRESULT OA_ArgAddVariant(OaArgList* list, const VARIANT* value) {
    VARIANT* slot = NextSlot(list);
    if (!slot) return S_OK;
    return value ? VariantCopyInd(slot, const_cast<VARIANT*>(value)) : E_INVALIDARG;
}

void OA_ArgAddI2Ref(OaArgList* list, short* variable) { AddReference(list, VT_I2, variable); }
void OA_ArgAddI4Ref(OaArgList* list, LONG* variable) { AddReference(list, VT_I4, variable); }
void OA_ArgAddI8Ref(OaArgList* list, LONGLONG* variable) { AddReference(list, VT_I8, variable); }
void OA_ArgAddIPRef(OaArgList* list, INT_PTR* variable) { AddReference(list, VT_I8, variable); }
void OA_ArgAddR4Ref(OaArgList* list, float* variable) { AddReference(list, VT_R4, variable); }
void OA_ArgAddR8Ref(OaArgList* list, double* variable) { AddReference(list, VT_R8, variable); }
void OA_ArgAddBSTRRef(OaArgList* list, BSTR* variable) { AddReference(list, VT_BSTR, variable); }
void OA_ArgAddDispRef(OaArgList* list, IDispatch** variable) { AddReference(list, VT_DISPATCH, variable); }
void OA_ArgAddUnkRef(OaArgList* list, IUnknown** variable) { AddReference(list, VT_UNKNOWN, variable); }

void OA_ArgAddVariantRef(OaArgList* list, VARIANT* variable) {
    // Automation allows no reference to a reference.
    const bool isReference = variable && variable->vt == (VT_BYREF | VT_VARIANT);
    AddReference(list, VT_VARIANT, isReference ? variable->pvarVal : variable);
}

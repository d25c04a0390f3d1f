#include "engine/types/record_info.h"

#include "base/safe_array.h"
#include "base/variant.h"
#include "engine/types/record_type.h"
#include "engine/values/runtime/arrays.h"
#include "engine/values/runtime/record_ref.h"
#include "engine/values/runtime/variants.h"

namespace {

// A VARIANT that refers to a scalar field or a dynamic array, and so owns nothing.
VARIANT ReferenceTo(const OV_RecElem& field, void* data) {
    VARIANT reference{};
    reference.vt = field.gettype().vartype() | VT_BYREF;
    reference.byref = data;
    if (field.gettype().isrecord()) reference.pRecInfo = field.recdef()->getrecordinfo();
    return reference;
}

Variant CopyOf(const OV_RecElem& field, void* data) {
    if (field.gettype().isrecord()) return OV_RecordToVariant({data, field.recdef()->getrecordinfo()});
    if (field.gettype().isscalar()) return OV_VariantCopyInd(ReferenceTo(field, data));
    if (field.gettype().isdynamicarray()) return OV_ArrayToVariant(field.arrayat(data));

    SAFEARRAY* array = static_cast<const OV_ArrayRecElem&>(field).describe(data);
    Variant copy = OV_ArrayToVariant(field.arrayat(&array));
    OV_ArrayDestroy(field.arrayat(&array));
    return copy;
}

bool HoldsRecordsOf(const OV_RecElem& field, const VARIANT& value) {
    return !field.recdef() || field.recdef()->getrecordinfo()->IsMatchingType(OV_VariantRecordInfo(value));
}

HRESULT StoreArray(const OV_RecElem& field, void* data, const VARIANT& value) {
    if (value.vt != field.gettype().vartype()) return DISP_E_TYPEMISMATCH;
    if (value.parray && !HoldsRecordsOf(field, value)) return DISP_E_TYPEMISMATCH;
    if (field.gettype().isdynamicarray()) {
        field.assign(data, &value.parray);
        return S_OK;
    }
    if (!value.parray || SafeArrayElementCount(value.parray) != static_cast<const OV_ArrayRecElem&>(field).count())
        return DISP_E_TYPEMISMATCH;
    field.assign(data, value.parray->pvData);
    return S_OK;
}

HRESULT Store(const OV_RecElem& field, void* data, const VARIANT& source) {
    VARIANT value = OV_VariantPeek(source);
    const TypeId type = field.gettype();
    if (type.isarray()) return StoreArray(field, data, value);
    if (type.isvariant()) {
        field.assign(data, &value);
    } else if (type.isrecord()) {
        if (value.vt != VT_RECORD || !HoldsRecordsOf(field, value)) return DISP_E_TYPEMISMATCH;
        field.assign(data, value.pvRecord);
    } else {
        Variant converted;
        if (const HRESULT result = VariantChangeType(&converted, &value, 0, type.vartype()); FAILED(result))
            return result;
        field.assign(data, OV_VariantDataPtr(converted));
    }
    return S_OK;
}

template <class Action> HRESULT Guarded(Action action) {
    try {
        return action();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

} // namespace

HRESULT RecordInfo::QueryInterface(REFIID iid, void** result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    if (iid != IID_IUnknown && iid != IID_IRecordInfo) return E_NOINTERFACE;
    AddRef();
    *result = static_cast<IRecordInfo*>(this);
    return S_OK;
}

ULONG RecordInfo::AddRef() {
    if (references_ == 0) {
        type_.addref();
        live_.emplace(std::in_place);
    }
    return ++references_;
}

ULONG RecordInfo::Release() {
    if (--references_ > 0) return references_;
    live_.reset();
    type_.release();
    return 0;
}

HRESULT RecordInfo::RecordInit(void* record) {
    if (!record) return E_INVALIDARG;
    std::memset(record, 0, type_.size());
    return S_OK;
}

HRESULT RecordInfo::RecordClear(void* record) {
    if (!record) return E_INVALIDARG;
    return Guarded([&] {
        type_.clear(record);
        return S_OK;
    });
}

HRESULT RecordInfo::RecordCopy(void* source, void* destination) {
    if (!source || !destination) return E_INVALIDARG;
    return Guarded([&] {
        type_.assign(destination, source);
        return S_OK;
    });
}

HRESULT RecordInfo::GetGuid(GUID* guid) {
    if (!guid) return E_INVALIDARG;
    *guid = type_.typeguid();
    return S_OK;
}

HRESULT RecordInfo::GetName(BSTR* name) {
    if (!name) return E_INVALIDARG;
    *name = Bstr(type_.getname()).detach();
    return *name ? S_OK : E_OUTOFMEMORY;
}

HRESULT RecordInfo::GetSize(ULONG* size) {
    if (!size) return E_INVALIDARG;
    *size = type_.size();
    return S_OK;
}

HRESULT RecordInfo::GetTypeInfo(ITypeInfo** info) {
    if (!info) return E_INVALIDARG;
    *info = nullptr;
    return Guarded([&] {
        *info = type_.recordtypeinfo().detach();
        return *info ? S_OK : TYPE_E_ELEMENTNOTFOUND;
    });
}

template <class Action>
HRESULT RecordInfo::withfield(void* record, LPCOLESTR name, const VARIANT* value, Action action) {
    if (!record || !name || !value) return E_INVALIDARG;
    return Guarded([&]() -> HRESULT {
        const OV_RecElem* field = type_.findelem(name);
        return field ? action(*field, static_cast<std::byte*>(record) + field->offset()) : TYPE_E_FIELDNOTFOUND;
    });
}

HRESULT RecordInfo::GetField(void* record, LPCOLESTR name, VARIANT* value) {
    return withfield(record, name, value, [&](const OV_RecElem& field, void* data) {
        OV_VariantReplace(*value, CopyOf(field, data));
        return S_OK;
    });
}

// A fixed-size array has no descriptor to refer to. The caller receives a new one, whose elements stay the record's.
HRESULT RecordInfo::GetFieldNoCopy(void* record, LPCOLESTR name, VARIANT* value, void** elements) {
    return withfield(record, name, value, [&](const OV_RecElem& field, void* data) {
        const bool inPlace = field.gettype().isfixedarray();
        if (elements) *elements = inPlace ? data : nullptr;
        if (!inPlace) {
            *value = ReferenceTo(field, data);
            return S_OK;
        }
        value->parray = static_cast<const OV_ArrayRecElem&>(field).describe(data);
        value->vt = value->parray ? field.gettype().vartype() : VARTYPE{VT_EMPTY};
        return value->parray ? S_OK : E_OUTOFMEMORY;
    });
}

HRESULT RecordInfo::PutField(ULONG flags, void* record, LPCOLESTR name, VARIANT* value) {
    if (flags != INVOKE_PROPERTYPUT && flags != INVOKE_PROPERTYPUTREF) return E_INVALIDARG;
    return withfield(record, name, value,
                     [&](const OV_RecElem& field, void* data) { return Store(field, data, *value); });
}

HRESULT RecordInfo::PutFieldNoCopy(ULONG flags, void* record, LPCOLESTR name, VARIANT* value) {
    const HRESULT result = PutField(flags, record, name, value);
    // The caller has given the content away.
    if (SUCCEEDED(result)) OV_VariantClear(*value);
    return result;
}

HRESULT RecordInfo::GetFieldNames(ULONG* count, BSTR* names) {
    if (!count) return E_INVALIDARG;
    const PtrArray<OV_RecElem>& fields = type_.fields();
    *count = names ? std::min<ULONG>(*count, fields.count()) : fields.count();
    for (ULONG i = 0; names && i < *count; ++i) names[i] = Bstr(fields[i]->getname()).detach();
    return S_OK;
}

// Records of a library often have no GUID; those go by their name.
BOOL RecordInfo::IsMatchingType(IRecordInfo* other) {
    if (other == this) return TRUE;
    GUID guid{};
    ULONG size = 0;
    if (!other || FAILED(other->GetGuid(&guid)) || FAILED(other->GetSize(&size))) return FALSE;
    if (guid != type_.typeguid() || size != type_.size()) return FALSE;
    Bstr name;
    return guid != GUID_NULL || (SUCCEEDED(other->GetName(name.put())) && OV_SameName(name.view(), type_.getname()));
}

void* RecordInfo::RecordCreate() {
    void* record = CoTaskMemAlloc(type_.size());
    if (record) RecordInit(record);
    return record;
}

HRESULT RecordInfo::RecordCreateCopy(void* source, void** copy) {
    if (!source || !copy) return E_INVALIDARG;
    *copy = RecordCreate();
    return *copy ? RecordCopy(source, *copy) : E_OUTOFMEMORY;
}

HRESULT RecordInfo::RecordDestroy(void* record) {
    const HRESULT result = RecordClear(record);
    CoTaskMemFree(record);
    return result;
}

#include "engine/values/runtime/record_ref.h"
#include "engine/core/exec_context.h"

#include "engine/core/stack_guard.h"
#include "engine/links/com_link.h"
#include "engine/values/factories.h"
#include "engine/values/runtime/arrays.h"
#include "engine/values/runtime/variants.h"
#include "engine/values/stack_helpers.h"

namespace {

bool Succeeded(HRESULT status) {
    if (FAILED(status)) OV_RaiseHResult(Error::Automation, status);
    return SUCCEEDED(status);
}

Variant OwningVariant(void* data, ComPtr<IRecordInfo> info) {
    Variant record;
    record.vt = VT_RECORD;
    record.pvRecord = data;
    record.pRecInfo = info.detach();
    return record;
}

void RaiseFieldError(HRESULT status) {
    switch (status) {
    case DISP_E_TYPEMISMATCH: return OV_RaiseError(Error::TypeMismatch);
    case DISP_E_OVERFLOW: return OV_RaiseError(Error::Overflow);
    case TYPE_E_FIELDNOTFOUND: return OV_RaiseError(Error::ExpectingFieldName);
    default: return OV_RaiseHResult(Error::Automation, status);
    }
}

// A field as IRecordInfo describes it. Only the descriptor of a fixed-size array is owned: it was made for the view,
// while its elements are the record's.
struct Field {
    VARIANT view{};
    void* fixedElements = nullptr; // of a fixed-size array, whose shape `view` gives

    Field() = default;
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;
    ~Field() {
        if (isfixedarray()) OV_ArrayDestroy(OV_VariantGetArray(view));
    }

    bool isfixedarray() const { return fixedElements && OV_VariantIsArray(view); }
};

Variant CopyOf(const Field& field) {
    if (!field.isfixedarray()) return OV_VariantCopyInd(field.view);
    const ArrayDesc shape = OV_VariantGetArray(field.view);
    SAFEARRAY* slot = nullptr;
    const ArrayDesc inPlace = shape.withslot(&slot);
    if (!RedimArray(inPlace, {.bounds = shape.bounds(), .storage = field.fixedElements, .copied = true})) return {};
    Variant copy = OV_ArrayToVariant(inPlace);
    OV_ArrayDestroy(inPlace);
    return copy;
}

void PushReference(OV_CodeImp& unit, Field& field) {
    if (field.view.vt == kVariantReference) {
        OV_PushField(unit, field.view.pvarVal, {TypeId::Variant});
        return;
    }
    ElementDesc element{.type = OV_VariantTypeId(field.view), .recordInfo = OV_VariantRecordInfo(field.view)};
    if (!field.isfixedarray()) {
        if (element.type.isarray()) element.type.setrank(TypeId::kAnyRank);
        OV_PushField(unit, OV_VariantDataPtr(field.view), element);
        return;
    }
    std::vector<std::int32_t> lower, upper;
    for (const ArrayBound& bound : OV_VariantGetArray(field.view).bounds()) {
        lower.push_back(bound.lower);
        upper.push_back(bound.upper);
    }
    element.type.setrank(static_cast<int>(lower.size()));
    element.lbounds = lower.data();
    element.ubounds = upper.data();
    OV_PushField(unit, field.fixedElements, element);
}

bool FindField(const RecordRef& record, std::wstring_view name, Field& field) {
    const HRESULT status =
        record ? record.info->GetFieldNoCopy(record.data, std::wstring(name).c_str(), &field.view, &field.fixedElements)
               : DISP_E_TYPEMISMATCH;
    if (FAILED(status)) {
        RaiseFieldError(status);
        return false;
    }
    if (field.isfixedarray() && OV_VariantGetArray(field.view).dimensions() > TypeId::kMaxRank) {
        return OV_Refuse(Error::NotImplemented);
    }
    return true;
}

} // namespace

RecordRef OV_VariantGetRecord(const VARIANT& value) {
    const VARIANT& last = OV_VariantFollow(value);
    if (OV_VariantIsRecord(last)) return {last.pvRecord, last.pRecInfo};
    OV_RaiseError(Error::TypeMismatch);
    return {};
}

void OV_VariantSetRecord(VARIANT& target, const RecordRef& source) {
    VARIANT& last = OV_VariantFollow(target);
    if (OV_VariantIsByref(last)) return OV_RecordAssign(OV_VariantGetRecord(last), source);
    if (Variant copy = OV_RecordToVariant(source); copy.vt == VT_RECORD) OV_VariantReplace(last, std::move(copy));
}

Variant OV_RecordToVariant(const RecordRef& source) {
    if (!source) {
        OV_RaiseError(Error::NotImplemented);
        return {};
    }
    void* copy = nullptr;
    if (OV_StackExhausted() || !Succeeded(source.info->RecordCreateCopy(source.data, &copy))) return {};
    return OwningVariant(copy, source.info);
}

Variant OV_NewRecordVariant(IRecordInfo* info) {
    if (void* data = info ? info->RecordCreate() : nullptr) return OwningVariant(data, info);
    OV_RaiseError(info ? Error::OutOfMemory : Error::TypeMismatch);
    return {};
}

void OV_RecordAssign(const RecordRef& target, const RecordRef& source) {
    if (!target || !source || !target.info->IsMatchingType(source.info.get()))
        return OV_RaiseError(Error::TypeMismatch);
    if (target.data == source.data) return;
    // The source may lie inside the target, which is about to be cleared.
    const Variant copy = OV_RecordToVariant(source);
    if (copy.vt != VT_RECORD) return;
    OV_RecordClear(target);
    Succeeded(target.info->RecordCopy(copy.pvRecord, target.data));
}

void OV_RecordClear(const RecordRef& record) {
    if (record) Succeeded(record.info->RecordClear(record.data));
}

size_t OV_RecordSize(const RecordRef& record) {
    ULONG size = 0;
    return record && Succeeded(record.info->GetSize(&size)) ? size : 0;
}

void OV_RecordText(const RecordRef& record, OV_WStrBuf& out) {
    out.appendchar(L'{');
    if (record) out.append(OV_RecordTypeName(record.info.get()));
    out.appendchar(L'@').appendpointer(record.data).appendchar(L'}');
}

bool OV_RecordField(OV_CodeImp& unit, const RecordRef& record, std::wstring_view name) {
    ValueStack& stack = OV_Context(unit).valuestack();
    Field field;
    if (!FindField(record, name, field)) {
        stack.pop();
        OV_PushDefault(unit);
        return false;
    }
    if (stack.top()->isbyref() && (OV_VariantIsByref(field.view) || field.isfixedarray())) {
        PushReference(unit, field);
    } else {
        Variant copy = CopyOf(field);
        stack.pop();
        OV_PushResult(unit, std::move(copy));
    }
    return true;
}

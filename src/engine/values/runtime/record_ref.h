#pragma once

// Records in VARIANTs. Such a record may come from a COM server, so it is handled through its IRecordInfo alone.

#include "base/com_ptr.h"
#include "base/variant.h"
#include "engine/core/strings.h"

class OV_CodeImp;

// Points at a record; it never owns the data.
struct RecordRef {
    void* data = nullptr;
    ComPtr<IRecordInfo> info;

    explicit operator bool() const { return static_cast<bool>(info); }
};

// TypeMismatch when the VARIANT holds no record.
RecordRef OV_VariantGetRecord(const VARIANT& value);
// Stores a copy of the record, through references.
void OV_VariantSetRecord(VARIANT& target, const RecordRef& source);
// A VT_RECORD with a copy of the record, or with a new record of the type.
Variant OV_RecordToVariant(const RecordRef& source);
Variant OV_NewRecordVariant(IRecordInfo* info);

// Copies in place, so that references into the target stay good. TypeMismatch unless the types match.
void OV_RecordAssign(const RecordRef& target, const RecordRef& source);
void OV_RecordClear(const RecordRef& record);
size_t OV_RecordSize(const RecordRef& record);
// "{Name@address}"
void OV_RecordText(const RecordRef& record, OV_WStrBuf& out);

// Replaces the value on top of the stack, which holds `record`, by its field: a reference when that value refers to
// storage, else a copy.
bool OV_RecordField(OV_CodeImp& unit, const RecordRef& record, std::wstring_view name);

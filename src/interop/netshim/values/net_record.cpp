/*
 * Stores a deep copy of a record, made through the record's own IRecordInfo, and copies it again
 * on the way out, so that neither side shares storage with it.
 */
#include "interop/netshim/values/net_record.h"

#include "interop/netshim/values/net_exception.h"

namespace {

Variant RecordVariant(IRecordInfo& info, void* data) {
    Variant copy;
    Check(info.RecordCreateCopy(data, &copy.pvRecord));
    // The variant owns a reference to its IRecordInfo, hence the ComPtr that adds one and gives it
    // up. The type is set last, so that a failed copy leaves nothing for the destructor to free.
    copy.pRecInfo = ComPtr(&info).detach();
    copy.vt = VT_RECORD;
    return copy;
}

} // namespace

NetValue NetRecord::copyOf(IRecordInfo& info, void* data) {
    auto record = std::make_shared<NetRecord>();
    record->record_ = RecordVariant(info, data);
    return {ClassId::ValueType, std::move(record)};
}

Variant NetRecord::toVariant() const { return RecordVariant(*record_.pRecInfo, record_.pvRecord); }

std::wstring NetRecord::typeName() const {
    Bstr name;
    record_.pRecInfo->GetName(name.put());
    return name.str();
}

std::optional<NetValue> NetRecord::field(std::wstring_view name) const {
    Variant value;
    if (FAILED(record_.pRecInfo->GetField(record_.pvRecord, Bstr(name).c_str(), &value))) return std::nullopt;
    return NetValue::from(value);
}

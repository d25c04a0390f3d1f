// What lets a record travel in a VARIANT or a SAFEARRAY. It works from the record type itself, so that a copy or a clear
// is the same whether the script, the system or a COM server asks for it, and needs no type information.
//
// It is a part of its type, and while anybody holds a reference it keeps that type alive.
#pragma once

#include "base/com_object.h"

#include <optional>

class OV_RecDefType;
class OV_RecElem;

class RecordInfo final : public IRecordInfo {
public:
    explicit RecordInfo(OV_RecDefType& type) : type_(type) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE RecordInit(void* record) override;
    HRESULT STDMETHODCALLTYPE RecordClear(void* record) override;
    HRESULT STDMETHODCALLTYPE RecordCopy(void* source, void* destination) override;
    HRESULT STDMETHODCALLTYPE GetGuid(GUID* guid) override;
    HRESULT STDMETHODCALLTYPE GetName(BSTR* name) override;
    HRESULT STDMETHODCALLTYPE GetSize(ULONG* size) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetField(void* record, LPCOLESTR name, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE GetFieldNoCopy(void* record, LPCOLESTR name, VARIANT* value, void** elements) override;
    HRESULT STDMETHODCALLTYPE PutField(ULONG flags, void* record, LPCOLESTR name, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE PutFieldNoCopy(ULONG flags, void* record, LPCOLESTR name, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE GetFieldNames(ULONG* count, BSTR* names) override;
    BOOL STDMETHODCALLTYPE IsMatchingType(IRecordInfo* other) override;
    void* STDMETHODCALLTYPE RecordCreate() override;
    HRESULT STDMETHODCALLTYPE RecordCreateCopy(void* source, void** copy) override;
    HRESULT STDMETHODCALLTYPE RecordDestroy(void* record) override;

private:
    struct KeepsModuleLoaded : LiveComObject {
        explicit KeepsModuleLoaded(std::in_place_t) {}
    };

    template <class Action> HRESULT withfield(void* record, LPCOLESTR name, const VARIANT* value, Action action);

    OV_RecDefType& type_;
    ULONG references_ = 0;
    std::optional<KeepsModuleLoaded> live_;
};

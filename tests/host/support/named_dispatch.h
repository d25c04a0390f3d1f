// What a host written against the DLL's exports alone makes for itself: dispatch objects that answer by name only,
// and the texts and numbers it takes out of the engine's values.
#pragma once

#include <oaidl.h>
#include <oleauto.h>

#include <cwchar>
#include <string>
#include <utility>
#include <vector>

namespace plain_host {

// The text of an argument, whether it came by value or by reference.
inline std::wstring Text(const VARIANT& argument) {
    VARIANT copy;
    VariantInit(&copy);
    std::wstring text;
    if (SUCCEEDED(VariantChangeType(&copy, const_cast<VARIANT*>(&argument), 0, VT_BSTR)) && copy.bstrVal)
        text.assign(copy.bstrVal, SysStringLen(copy.bstrVal));
    VariantClear(&copy);
    return text;
}

// The number of an argument, or 0 where it has none.
inline long Number(const VARIANT& argument) {
    VARIANT copy;
    VariantInit(&copy);
    const long n = SUCCEEDED(VariantChangeType(&copy, const_cast<VARIANT*>(&argument), 0, VT_I4)) ? copy.lVal : 0;
    VariantClear(&copy);
    return n;
}

// The text of a string the engine handed over, which is freed.
inline std::wstring Take(BSTR text) {
    std::wstring copy = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return copy;
}

// Keeps its own reference count and answers IDispatch by name only, as a host object without type information does.
class NamedDispatch : public IDispatch {
public:
    virtual ~NamedDispatch() = default;
    ULONG refs() const { return refs_; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IDispatch) {
            *out = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
    ULONG STDMETHODCALLTYPE Release() override { return --refs_; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        *info = nullptr;
        return DISP_E_BADINDEX;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        HRESULT result = S_OK;
        for (UINT i = 0; i < count; ++i) {
            ids[i] = DISPID_UNKNOWN;
            for (size_t m = 0; m < members_.size(); ++m)
                if (i == 0 && _wcsicmp(names[i], members_[m]) == 0) ids[i] = static_cast<DISPID>(m + 1);
            if (ids[i] == DISPID_UNKNOWN) result = DISP_E_UNKNOWNNAME;
        }
        return result;
    }

protected:
    explicit NamedDispatch(std::vector<const wchar_t*> members) : members_(std::move(members)) {}

private:
    std::vector<const wchar_t*> members_;
    ULONG refs_ = 1;
};

} // namespace plain_host

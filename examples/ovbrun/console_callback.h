#pragma once

#include "ovb/types.h"

#include <string>
#include <string_view>

// How the engine talks to this host. A callback is any IDispatch with members of the right names. This one prints,
// reports errors and finds modules itself, and leaves everything else to the unit's default callback.
class ConsoleCallback final : public IDispatch {
public:
    ConsoleCallback(_CodeUnit* unit, const std::wstring& mainFile);
    ConsoleCallback(const ConsoleCallback&) = delete;
    ~ConsoleCallback() { default_->Release(); }

    bool sawError() const { return sawError_; }
    // For messages: without the folder in which the program was started.
    std::wstring shortName(const std::wstring& module) const;

    // The object outlives the unit's use of it, so it need not count references.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return default_->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return default_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return default_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments,
                                     VARIANT* result, EXCEPINFO* exception, UINT* badArgument) override;

private:
    std::wstring findModule(const std::wstring& name) const;
    void reportError();

    _CodeUnit* unit_;
    IDispatch* default_;
    std::wstring mainFolder_;
    std::wstring startFolder_;
    bool sawError_ = false;
};

// Writes to a standard stream: as UTF-8 with LF line ends, unless it is a console.
void Write(DWORD stream, std::wstring_view text);

// The text of a BSTR that the engine returned, which is then freed.
std::wstring Take(BSTR text);

bool IsFile(const std::wstring& path);

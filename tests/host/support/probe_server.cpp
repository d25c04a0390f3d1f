#include "host/support/probe_server.h"

#include "base/safe_array.h"
#include "probe.h"

#include <gtest/gtest.h>
#include <ocidl.h>

namespace {

constexpr DISPID kChanged = 1;

// It is its own connection point, for one sink.
class Probe final : public DispatchObject<_Probe, ISupportErrorInfo, IConnectionPointContainer, IConnectionPoint> {
public:
    STDMETHODIMP get_Level(LONG* result) override {
        *result = level_;
        return S_OK;
    }
    STDMETHODIMP put_Level(LONG level) override {
        level_ = level;
        Variant argument(level);
        DISPPARAMS parameters{&argument, nullptr, 1, 0};
        if (sink_) sink_->Invoke(kChanged, IID_NULL, 0, DISPATCH_METHOD, &parameters, nullptr, nullptr, nullptr);
        return S_OK;
    }
    STDMETHODIMP Twice(LONG* number) override {
        *number *= 2;
        return S_OK;
    }
    STDMETHODIMP Total(SAFEARRAY** numbers, LONG* result) override {
        *result = 0;
        for (LONG& number : SafeArrayAccess<LONG>(*numbers)) *result += std::exchange(number, 0);
        return S_OK;
    }
    STDMETHODIMP Successor(ULONGLONG number, ULONGLONG* result) override {
        *result = number + 1;
        return S_OK;
    }
    STDMETHODIMP Fail(LONG code) override {
        ComPtr<ICreateErrorInfo> info;
        CreateErrorInfo(info.put());
        info->SetSource(Bstr(L"Probe").get());
        info->SetDescription(Bstr(L"Asked to fail.").get());
        SetErrorInfo(0, info.as<IErrorInfo>().get());
        return code;
    }

    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID) override { return S_OK; }

    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
    STDMETHODIMP FindConnectionPoint(REFIID iid, IConnectionPoint** result) override {
        return iid == __uuidof(ProbeEvents) ? ComPtr<IConnectionPoint>(this).copyTo(result) : E_NOINTERFACE;
    }
    STDMETHODIMP GetConnectionInterface(IID* iid) override {
        *iid = __uuidof(ProbeEvents);
        return S_OK;
    }
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** result) override {
        return ComPtr<IConnectionPointContainer>(this).copyTo(result);
    }
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override {
        sink_ = QueryAs<IDispatch>(sink, __uuidof(ProbeEvents));
        *cookie = 1;
        return sink_ ? S_OK : E_NOINTERFACE;
    }
    STDMETHODIMP Unadvise(DWORD) override {
        sink_.reset();
        return S_OK;
    }
    STDMETHODIMP EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

private:
    LONG level_ = 0;
    ComPtr<IDispatch> sink_;
};

class OneObjectFactory final : public ComObject<IClassFactory> {
public:
    explicit OneObjectFactory(ComPtr<IUnknown> object) : object_(std::move(object)) {}

    STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** result) override {
        return object_->QueryInterface(iid, result);
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

private:
    ComPtr<IUnknown> object_;
};

CLSID NewClassId() {
    CLSID id{};
    CoCreateGuid(&id);
    return id;
}

} // namespace

ComPtr<IDispatch> NewProbe() { return MakeComObject<Probe>(); }

HRESULT ScriptedServer::GetTypeInfoCount(UINT* count) {
    *count = 0;
    return S_OK;
}

HRESULT ScriptedServer::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    std::fill_n(ids, count, DISPID_UNKNOWN);
    for (const auto& [id, member] : members_) {
        if (lstrcmpiW(member.first.c_str(), names[0]) == 0) ids[0] = id;
    }
    return count == 1 && ids[0] != DISPID_UNKNOWN ? S_OK : DISP_E_UNKNOWNNAME;
}

HRESULT ScriptedServer::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                               EXCEPINFO* exception, UINT* badArgument) {
    const auto member = members_.find(id);
    if (member == members_.end()) return DISP_E_MEMBERNOTFOUND;
    Variant unwantedResult;
    EXCEPINFO unwantedException{};
    UINT unwantedArgument = 0;
    return member->second.second({flags, *parameters, result ? *result : unwantedResult,
                                  exception ? *exception : unwantedException,
                                  badArgument ? *badArgument : unwantedArgument});
}

ServedClass::ServedClass(ComPtr<IUnknown> object) : ServedClass(NewClassId(), std::move(object)) {}

ServedClass::ServedClass(const CLSID& id, ComPtr<IUnknown> object) : id_(id) {
    const auto factory = MakeComObject<OneObjectFactory>(std::move(object));
    EXPECT_EQ(CoRegisterClassObject(id_, factory.get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_), S_OK);
}

std::wstring ServedClass::creation() const {
    wchar_t text[40];
    StringFromGUID2(id_, text, std::size(text));
    return L"CreateObject(\"" + std::wstring(text) + L"\")";
}

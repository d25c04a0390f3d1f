#include "host/support/probe_server.h"

#include "base/safe_array.h"
#include "probe.h"

#include <gtest/gtest.h>
#include <ocidl.h>

namespace {

constexpr DISPID kChanged = 1;
constexpr DISPID kMoved = 100;
constexpr DISPID kList = 3;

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
        Variant position[] = {Variant(level), Variant(level)};
        parameters = {position, nullptr, 2, 0};
        if (sink_) sink_->Invoke(kMoved, IID_NULL, 0, DISPATCH_METHOD, &parameters, nullptr, nullptr, nullptr);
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

HRESULT GiveTexts(std::span<const Variant> values, BSTR* result) {
    std::wstring texts;
    for (Variant text : values) {
        const bool converted = SUCCEEDED(VariantChangeTypeEx(&text, &text, kEnglishUS, 0, VT_BSTR));
        texts.append(converted ? BstrView(text.bstrVal) : L"?").append(L" ");
    }
    *result = Bstr(texts).detach();
    return S_OK;
}

class GadgetServer : public DispatchObject<IGadget> {
public:
    STDMETHODIMP Scalars(BYTE b, float f, short i, double d, CURRENCY c, VARIANT_BOOL flag, BSTR text, VARIANT any,
                         BSTR* result) override {
        const Variant values[] = {
            Variant(int{b}), Variant(double{f}),      Variant(i),  Variant(d), Variant(c.int64 / 1e4),
            Variant(flag),   Variant(BstrView(text)), Variant(any)};
        return GiveTexts(values, result);
    }
    STDMETHODIMP Defaults(LONG number, BSTR text, Shade shade, VARIANT any, BSTR* result) override {
        const Variant values[] = {Variant(number), Variant(BstrView(text)), Variant(int{shade}), Variant(any)};
        return GiveTexts(values, result);
    }
    STDMETHODIMP List(LONG first, SAFEARRAY* rest, BSTR* result) override {
        std::vector<Variant> values{Variant(first)};
        for (const VARIANT& value : SafeArrayAccess<VARIANT>(rest)) values.emplace_back(value);
        return GiveTexts(values, result);
    }
    STDMETHODIMP Locale(LONG number, LONG, BSTR* result) override { return List(number, nullptr, result); }
    STDMETHODIMP Fill(BSTR* text, VARIANT* any, _Probe** probe) override {
        *text = Bstr(Bstr::adopt(*text).str() + L"!").detach();
        *any = Variant(2.5).detach();
        return get_Gauge(probe);
    }
    STDMETHODIMP Count(LONG last, SAFEARRAY** result) override {
        *result = SafeArrayCreateVector(VT_I4, 1, last);
        for (LONG next = 1; LONG & number : SafeArrayAccess<LONG>(*result)) number = next++;
        return S_OK;
    }
    STDMETHODIMP Half(double number, float* result) override {
        *result = static_cast<float>(number / 2);
        return S_OK;
    }
    STDMETHODIMP Move(Spot* spot, Spot* result) override {
        *result = {spot->x++, spot->y, Bstr(BstrView(spot->label)).detach()};
        return S_OK;
    }
    STDMETHODIMP get_Cell(LONG index, VARIANT* result) override { return VariantCopy(result, &cells_[index]); }
    STDMETHODIMP put_Cell(LONG index, VARIANT value) override { return VariantCopyInd(&cells_[index], &value); }
    STDMETHODIMP putref_Cell(LONG index, VARIANT value) override { return put_Cell(-index, value); }
    STDMETHODIMP get_Gauge(_Probe** result) override { return gauge_.copyTo(result); }
    STDMETHODIMP get_Typeface(IFontDisp** result) override {
        *result = nullptr;
        return E_NOTIMPL;
    }

private:
    std::map<LONG, Variant> cells_;
    ComPtr<_Probe> gauge_ = MakeComObject<Probe>();
};

// Like a proxy, it has a marshaler that is not the free-threaded one.
class DistantGadget final : public GadgetServer {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** result) override {
        if (iid != IID_IMarshal) return GadgetServer::QueryInterface(iid, result);
        return CoGetStandardMarshal(IID_IDispatch, unknown(), MSHCTX_INPROC, nullptr, MSHLFLAGS_NORMAL,
                                    reinterpret_cast<IMarshal**>(result));
    }
    STDMETHODIMP Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override {
        if (member != kList)
            return GadgetServer::Invoke(member, iid, locale, flags, arguments, result, exception, badArgument);
        std::vector<Variant> values{Variant(L"invoked")};
        for (UINT i = arguments->cArgs; i-- > 0;) values.emplace_back(arguments->rgvarg[i]);
        result->vt = VT_BSTR;
        return GiveTexts(values, &result->bstrVal);
    }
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

// Counts the calls that come through Invoke.
class ScriptObject final : public DispatchObject<VBScriptTypeInfo> {
public:
    explicit ScriptObject(int& invoked) : invoked_(invoked) {}

    STDMETHODIMP Twice(LONG number, LONG* result) override {
        *result = 2 * number;
        return S_OK;
    }
    STDMETHODIMP Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override {
        ++invoked_;
        return DispatchObject::Invoke(member, iid, locale, flags, arguments, result, exception, badArgument);
    }

private:
    int& invoked_;
};

} // namespace

const CLSID kProbeClass = __uuidof(ProbeClass);
const CLSID kGadgetClass = __uuidof(Gadget);

ComPtr<IDispatch> NewProbe() { return MakeComObject<Probe>(); }

ComPtr<IDispatch> NewGadget() { return MakeComObject<GadgetServer>(); }

ComPtr<IDispatch> NewDistantGadget() { return MakeComObject<DistantGadget>(); }

ComPtr<IDispatch> NewScriptObject(int& invoked) { return MakeComObject<ScriptObject>(invoked); }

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

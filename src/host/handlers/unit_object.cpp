#include "host/handlers/unit_object.h"

#include "base/safe_array.h"

namespace {

class ErrorInfoSupport final : public TearOff<ISupportErrorInfo> {
public:
    ErrorInfoSupport(IUnknown& owner, REFIID supported) : TearOff(owner), supported_(supported) {}
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) override { return iid == supported_ ? S_OK : S_FALSE; }

private:
    IID supported_;
};

} // namespace

HRESULT CheckPropertyRead(const DispatchCall& call) {
    if (!call.result) return DISP_E_TYPEMISMATCH;
    if (call.arguments.cArgs != 0) return DISP_E_BADPARAMCOUNT;
    return call.flags & kReadFlags ? S_OK : DISP_E_TYPEMISMATCH;
}

HRESULT PackArguments(const DispatchCall& call, UINT first, UINT count, Variant& packed) {
    packed.parray = SafeArrayCreateVector(VT_VARIANT, 0, count);
    if (!packed.parray) return E_OUTOFMEMORY;
    packed.vt = VT_ARRAY | VT_VARIANT;
    UINT position = first;
    for (Variant& element : SafeArrayAccess<Variant>(packed.parray)) {
        if (const HRESULT copied = element.copyFrom(call.argument(position++)); FAILED(copied)) return copied;
    }
    return S_OK;
}

HRESULT GiveResult(Variant value, VARIANT* result) {
    if (!result) return S_OK;
    if (value.vt & VT_BYREF) return VariantCopyInd(result, value.get());
    *result = value.detach();
    return S_OK;
}

HRESULT IdsFromTable(std::span<const NamedMember> members, HRESULT unknown, REFIID iid, LPOLESTR* names, UINT count,
                     DISPID* ids) {
    if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (count == 0 || !names || !ids) return E_INVALIDARG;
    std::fill_n(ids, count, DISPID_UNKNOWN);
    for (const NamedMember& member : members) {
        if (!OV_SameName(member.name, OV_View(*names))) continue;
        *ids = member.id;
        return count > 1 ? DISP_E_NONAMEDARGS : S_OK;
    }
    return unknown;
}

HRESULT NewErrorInfoSupport(IUnknown& owner, REFIID supported, void** result) {
    *result = static_cast<ISupportErrorInfo*>(MakeComObject<ErrorInfoSupport>(owner, supported).detach());
    return *result ? S_OK : E_OUTOFMEMORY;
}

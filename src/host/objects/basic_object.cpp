#include "host/objects/basic_object.h"

#include "engine/core/strings.h"
#include "host/handlers/exceptions.h"
#include "host/handlers/unit_object.h"

namespace {

// _BasicObject exists only in the type library: its members' names would collide with C and C++ ones.
constexpr IID kBasicObjectId = {0xB20ABCE2, 0x3858, 0x11D6, {0x8F, 0x7F, 0x00, 0x00, 0x86, 0x1E, 0xF0, 0x1D}};

} // namespace

void* OV_BasicObject::findInterface(REFIID iid) {
    return OV_SupportErrorInfo::findInterface(iid == kBasicObjectId ? IID_IDispatch : iid);
}

ComPtr<ITypeInfo> OV_BasicObject::typeInfo() { return OwnTypeInfo(kBasicObjectId); }

HRESULT OV_BasicObject::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (count == 0 || !names || !ids) return E_INVALIDARG;
    std::fill_n(ids, count, DISPID_UNKNOWN);
    if (count > 1) return DISP_E_PARAMNOTFOUND;
    return GuardComMethod([&] {
        const ApiEntryLink entry(unit_);
        if (!entry.entered()) return E_FAIL;
        *ids = entry.unit().builtinid(OV_View(*names));
        return *ids == DISPID_UNKNOWN ? DISP_E_MEMBERNOTFOUND : S_OK;
    });
}

HRESULT OV_BasicObject::Invoke(DISPID member, REFIID iid, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                               EXCEPINFO* exception, UINT* badArgument) {
    return GuardInvoke(iid, flags, arguments, result, exception, badArgument, [&](const DispatchCall& call) {
        const ApiEntryLink entry(unit_);
        if (!entry) return CallFailed(exception);
        if (entry.foreign()) return E_FAIL;
        if (!(flags & kReadFlags)) return DISP_E_TYPEMISMATCH;
        if (call.arguments.cNamedArgs != 0) return DISP_E_NONAMEDARGS;
        return entry.unit().invokebuiltin(member, call);
    });
}

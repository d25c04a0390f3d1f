#include "host/objects/com_callback.h"

#include "base/excep_info.h"
#include "base/safe_array.h"
#include "engine/core/errors.h"
#include "engine/links/net_link.h"
#include "host/handlers/instance_members.h"
#include "ovb/automation.h"

namespace {

HRESULT PassOnFailure(const EXCEPINFO& exception) {
    const std::int32_t described = exception.scode ? exception.scode : exception.wCode;
    return OV_RaiseErrorInfo(described ? described : E_FAIL, exception.bstrDescription, exception.bstrSource,
                             exception.bstrHelpFile, exception.dwHelpContext);
}

HRESULT CallDelegate(IDispatch* delegate, std::span<_Box*> boxes, _Box** result) {
    std::vector<Variant> values;
    for (_Box* box : boxes) values.push_back(OV_BoxGetValue(box));

    OaArgList arguments;
    OA_ArgStart(static_cast<UINT>(values.size()), &arguments);
    for (Variant& value : values) OA_ArgAddVariantRef(&arguments, &value);
    ExcepInfo exception;
    Variant returned;
    if (!OA_InvokeVariant(delegate, kDelegateInvoke, &arguments, &exception, &returned))
        return PassOnFailure(exception);

    for (std::size_t i = 0; i < boxes.size(); ++i) OV_BoxAssign(&boxes[i], values[i]);
    if (result) OV_BoxAssign(result, returned);
    return S_OK;
}

} // namespace

HRESULT OV_ComCallback::ComDelegateInvoke(LONGLONG delegateAddress, SAFEARRAY** arguments, _Box** result) {
    return GuardComMethod([&] {
        const ApiEntryLink entry(unit_);
        if (!entry.entered()) return E_FAIL;
        SAFEARRAY* array = arguments ? *arguments : nullptr;
        if (array && (array->cDims != 1 || array->cbElements != sizeof(_Box*))) return DISP_E_TYPEMISMATCH;
        const SafeArrayAccess<_Box*> boxes(array);
        if (array && !boxes) return boxes.status();
        return CallDelegate(reinterpret_cast<IDispatch*>(delegateAddress), boxes.span(), result);
    });
}

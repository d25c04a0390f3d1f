#include "engine/core/callback_member.h"

#include "base/excep_info.h"
#include "engine/exec/core/code_imp.h"
#include "engine/links/host_link.h"

#include <algorithm>

CallbackMember::CallbackMember(OV_CodeImp& unit, const wchar_t* name)
    : unit_(unit.host().dispatch()), callback_(unit.callback) {
    auto* names = const_cast<LPOLESTR>(name);
    if (callback_ && callback_->GetIDsOfNames(IID_NULL, &names, 1, kEnglishUS, &id_) != S_OK) id_ = DISPID_UNKNOWN;
}

Variant CallbackMember::invoke(VARTYPE resultType, std::span<Variant> arguments) const {
    std::reverse(arguments.begin(), arguments.end());
    DISPPARAMS parameters{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
    const bool wantsResult = resultType != VT_EMPTY;
    const WORD flags = wantsResult ? DISPATCH_METHOD | DISPATCH_PROPERTYGET : DISPATCH_METHOD;
    Variant result;
    ExcepInfo exception;
    UINT badArgument = 0;
    if (callback_->Invoke(id_, IID_NULL, kEnglishUS, flags, &parameters, wantsResult ? result.get() : nullptr,
                          &exception, &badArgument) != S_OK)
        return {};
    if (result.vt != resultType && FAILED(result.changeType(resultType))) return {};
    return result;
}

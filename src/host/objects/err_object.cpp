#include "host/objects/err_object.h"

#include "engine/exec/core/error_location.h"
#include "host/unit/code.h"

namespace {

constexpr ULONG kFacilityBits = 0x1FFF0000;

// A plain number belongs to the facility of Basic errors; any other is an HRESULT already.
HRESULT FailureFor(long number) {
    const int facility = (number & kFacilityBits) == 0 ? FACILITY_CONTROL : 0;
    return MAKE_HRESULT(SEVERITY_ERROR, facility, 0) | number;
}

// An argument that was left out becomes a null text or 0.
bool Convert(const VARIANT& argument, VARTYPE type, Variant& converted) {
    if (FAILED(converted.copyIndirectFrom(argument))) return false;
    if (converted.vt != VT_ERROR || converted.scode != DISP_E_PARAMNOTFOUND)
        return SUCCEEDED(converted.changeType(type));
    converted = type == VT_BSTR ? Variant(Bstr()) : Variant(0L);
    return true;
}

ComPtr<IErrorInfo> Describe(const VARIANT& source, const VARIANT& description, const VARIANT& helpFile,
                            const VARIANT& helpContext) {
    Variant sourceText, descriptionText, helpFileText, context;
    ComPtr<ICreateErrorInfo> info;
    if (!Convert(source, VT_BSTR, sourceText) || !Convert(description, VT_BSTR, descriptionText) ||
        !Convert(helpFile, VT_BSTR, helpFileText) || !Convert(helpContext, VT_I4, context) ||
        FAILED(CreateErrorInfo(info.put())))
        return nullptr;
    info->SetDescription(descriptionText.bstrVal);
    info->SetSource(sourceText.bstrVal);
    info->SetHelpFile(helpFileText.bstrVal);
    info->SetGUID(IID_ErrObject);
    info->SetHelpContext(context.lVal);
    return info.as<IErrorInfo>();
}

} // namespace

ErrorDetails* OV_ErrObject::record() {
    if (copy_) return &*copy_;
    OV_Code* unit = unit_->peek();
    return unit ? &unit->imp().errorstate() : nullptr;
}

// An error that came back from a call through COM carries where it was raised as a further line, for the report;
// the script sees the message alone.
HRESULT OV_ErrObject::get_Description(BSTR* result) {
    const ErrorDetails* shown = record();
    return ReturnResult(result, [&] { return shown ? SplitErrorText(shown->text).message : std::wstring_view(); });
}

HRESULT OV_ErrObject::get_LastDLLError(long* result) {
    const OV_Code* unit = copy_ ? nullptr : unit_->peek();
    return ReturnResult(result, [&] { return unit ? unit->imp().errorstate().lastdllerror : copieddllerror_; });
}

HRESULT OV_ErrObject::Clear() {
    if (copy_)
        copy_.emplace();
    else if (OV_Code* unit = unit_->peek())
        unit->imp().errorstate().clear();
    return S_OK;
}

HRESULT OV_ErrObject::Raise(long number, VARIANT source, VARIANT description, VARIANT helpFile, VARIANT helpContext) {
    if (number == 0 || !unit_->peek()) return S_OK;
    // Without a description of its own the error must not inherit one that an earlier call left behind.
    SetErrorInfo(0, Describe(source, description, helpFile, helpContext).get());
    return FailureFor(number);
}

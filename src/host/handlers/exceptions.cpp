/*
 * Turns an engine error into what a COM caller receives. The public functions each settle on one
 * ErrorDetails, fixed, current or extended with a line, and pass it to Report, which fills the
 * caller's EXCEPINFO or raises the thread's error information. A unit without a current error is
 * reported as CallFailed, so a failed call does not go unexplained.
 */
#include "host/handlers/exceptions.h"

#include "engine/core/errors.h"
#include "engine/exec/core/code_imp.h"
#include "engine/types/proc/user_block.h"

namespace {

BSTR TextOrNull(const std::wstring& text) { return text.empty() ? nullptr : Bstr(std::wstring_view(text)).detach(); }

HRESULT Report(const ErrorDetails& error, EXCEPINFO* exception) {
    const auto number = static_cast<std::int32_t>(error.code);
    // A code that OV_ErrorHResult changes is a Basic number; one that it returns unchanged already
    // is an HRESULT.
    const bool isBasicNumber = OV_ErrorHResult(number) != number;
    if (!exception) {
        return OV_RaiseErrorInfo(isBasicNumber ? static_cast<std::int32_t>(Error::CallFailed) : number,
                                 error.text.c_str(), error.source.c_str(), error.helpfile.c_str(), error.context);
    }
    *exception = {};
    exception->wCode = isBasicNumber ? static_cast<WORD>(number) : 0;
    exception->scode = OV_ErrorHResult(number);
    // The strings pass to the caller, who frees them.
    exception->bstrDescription = TextOrNull(error.text);
    exception->bstrSource = TextOrNull(error.source);
    exception->bstrHelpFile = TextOrNull(error.helpfile);
    exception->dwHelpContext = error.context;
    return DISP_E_EXCEPTION;
}

} // namespace

HRESULT ErrorException(Error number, EXCEPINFO* exception) {
    ErrorDetails error;
    error.code = number;
    error.text = OV_ErrorText(number);
    return Report(error, exception);
}

HRESULT CurrentException(OV_CodeImp& unit, EXCEPINFO* exception) {
    return unit.errorstate().code == Error::None ? CallFailed(exception) : Report(unit.errorstate(), exception);
}

HRESULT CurrentExceptionWithLine(OV_CodeImp& unit, const OV_UserBlock* procedure, EXCEPINFO* exception) {
    // A copy, so that the line added below does not end up in the unit's own error.
    ErrorDetails error = unit.errorstate();
    if (error.code == Error::None) return CallFailed(exception);
    OV_WStrBuf line;
    line.append(unit.errorreport().errorline);
    if (line.empty() && procedure) procedure->locationtext(line, 0, true);
    if (!line.empty()) error.text += L"\r\n" + line;
    return Report(error, exception);
}

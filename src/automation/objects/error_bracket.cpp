#include "automation/objects/error_bracket.h"

#include "automation/support/ansi_text.h"
#include "automation/support/thread_state.h"
#include "base/excep_info.h"
#include "ovb/automation/objects.h"

#include <memory>
#include <new>

OaErrorBracket::OaErrorBracket(EXCEPINFO* error, Owner owner)
    : error_(error), previous_(std::exchange(OA_GetThreadState().pendingError, this)), owner_(owner) {
    if (error_) *error_ = {};
}

OaErrorBracket::~OaErrorBracket() { OA_GetThreadState().pendingError = previous_; }

void OaErrorBracket::raise(LONG number, const wchar_t* source, const wchar_t* description, const wchar_t* helpFile,
                           DWORD helpContext) {
    if (std::exchange(raised_, true) || !error_) return;
    if (HIWORD(number) == 0)
        error_->wCode = LOWORD(number);
    else
        error_->scode = number;
    error_->bstrSource = OA_SysAllocString(source);
    error_->bstrDescription = OA_SysAllocString(description);
    error_->bstrHelpFile = OA_SysAllocString(helpFile);
    error_->dwHelpContext = helpContext;
}

HRESULT OaErrorBracket::finish(HRESULT status) {
    if (!raised_) return status;
    if (SUCCEEDED(status)) return DISP_E_EXCEPTION;
    ExcepInfo discarded;
    if (error_) std::swap<EXCEPINFO>(discarded, *error_);
    return status;
}

void OA_RaiseError2W(LONG number, const wchar_t* source, const wchar_t* description, const wchar_t* helpFile,
                     DWORD helpContext) {
    if (OaErrorBracket* bracket = OA_GetThreadState().pendingError)
        bracket->raise(number, source, description, helpFile, helpContext);
    else
        ShowProgrammingError(AnsiChars(Narrowed(description)), "RaiseError not in object.");
}

void OA_RaiseError2A(LONG number, const char* source, const char* description, const char* helpFile,
                     DWORD helpContext) {
    OA_RaiseError2W(number, Widened(source).get(), Widened(description).get(), Widened(helpFile).get(), helpContext);
}

void OA_RaiseErrorW(WORD number, const wchar_t* source, const wchar_t* description, const wchar_t* helpFile,
                    DWORD helpContext) {
    OA_RaiseError2W(number, source, description, helpFile, helpContext);
}

void OA_RaiseErrorA(WORD number, const char* source, const char* description, const char* helpFile, DWORD helpContext) {
    OA_RaiseError2A(number, source, description, helpFile, helpContext);
}

OaErrorBracket* OA_PreInvokeError(EXCEPINFO* error) {
    return new (std::nothrow) OaErrorBracket(error, OaErrorBracket::Owner::Host);
}

HRESULT OA_PostInvokeError(HRESULT status) {
    OaErrorBracket* innermost = OA_GetThreadState().pendingError;
    if (!innermost || innermost->owner() != OaErrorBracket::Owner::Host) return status;
    return std::unique_ptr<OaErrorBracket>(innermost)->finish(status);
}

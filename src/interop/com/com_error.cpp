/*
 * Turns failed COM calls into run-time errors on a unit. Codes that mean the same everywhere are
 * sorted out first; otherwise a description from the object or from Invoke's exception record is
 * used if there is one, and the bare HRESULT is the last resort. OV_RaiseInvokeException may
 * decline to raise and return a code, which its caller must then pass on to one of the other
 * functions.
 */
#include "interop/com/com_error.h"

#include "base/excep_info.h"
#include "engine/core/errors.h"
#include "engine/core/thread_info.h"
#include "engine/exec/core/code_imp.h"
#include "ovb/interfaces.h"

namespace {

// The error codes right after TypeMismatch stand for argument positions 1 to 9.
constexpr UINT kNumberedParameters = 9;

// A Basic error number travels in the low word of a FACILITY_CONTROL failure. Zero would read as "no error".
Error ErrorOf(HRESULT result) {
    // The prefix compared is 0x800A: 0x800A000D gives 13, while 0x80004005 is kept whole.
    const bool carriesNumber = HIWORD(result) == HIWORD(MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, 0));
    const std::int32_t number = carriesNumber ? HRESULT_CODE(result) : result;
    return number ? static_cast<Error>(number) : Error::Automation;
}

// The failures that mean the same whichever way the object was called.
Error ArgumentErrorOf(HRESULT result) {
    switch (result) {
    case DISP_E_TYPEMISMATCH: return Error::TypeMismatch;
    case DISP_E_OVERFLOW: return Error::Overflow;
    case DISP_E_BADINDEX: return Error::AutomationBadIndex;
    default: return Error::None;
    }
}

ComPtr<IErrorInfo> ErrorInfoOf(IUnknown* object) {
    ComPtr<IErrorInfo> info;
    // GetErrorInfo answers S_FALSE, a success code, when there is nothing to fetch, hence the test
    // against S_OK. Fetching also clears the thread's error object.
    if (!QueryAs<ISupportErrorInfo>(object) || GetErrorInfo(0, info.put()) != S_OK) return nullptr;
    return info;
}

void RaiseDescribed(OV_CodeImp& unit, Error error, IErrorInfo& info) {
    Bstr source;
    Bstr description;
    Bstr helpFile;
    DWORD helpContext = 0;
    info.GetSource(source.put());
    info.GetDescription(description.put());
    info.GetHelpFile(helpFile.put());
    info.GetHelpContext(&helpContext);
    unit.raiseerrorinfo(error, source.view(), description.view(), helpFile.view(), helpContext);
}

} // namespace

void OV_RaiseComError(IUnknown* object, HRESULT result, _Box* exception) {
    OV_CodeImp* unit = OV_CurrentCodeImp();
    if (!unit) return;
    // The call itself succeeded but left an exception: its own HRESULT becomes the result, and the
    // error description is then asked of the exception instead of the object.
    if (result == S_OK && exception && object) {
        result = exception->ThrowException();
        object = exception;
    }

    // Read before anything is raised below. If the unit had already failed, the exception kept
    // with the earlier error is not replaced.
    const bool isFirstError = !unit->failed();
    const ComPtr<IErrorInfo> info = ErrorInfoOf(object);
    if (const Error error = ArgumentErrorOf(result); error != Error::None)
        OV_RaiseError(error);
    else if (info)
        RaiseDescribed(*unit, ErrorOf(result), *info);
    else
        OV_RaiseHResult(Error::Automation, result);
    if (exception && isFirstError && unit->failed()) unit->errorstate().ex = exception;
}

HRESULT OV_RaiseInvokeException(OV_CodeImp& unit, ExcepInfo& exception) {
    // A server may put off filling in the record, so this precedes the first read of its fields.
    exception.fillIn();
    switch (exception.scode) {
    case DISP_E_MEMBERNOTFOUND:
    case DISP_E_TYPEMISMATCH:
    case DISP_E_OVERFLOW:
    case DISP_E_BADINDEX:
    case DISP_E_BADPARAMCOUNT:
    case DISP_E_PARAMNOTOPTIONAL: return exception.scode;
    default: break;
    }
    // wCode is 16 bits wide, so ErrorOf returns it unchanged; scode is used when wCode is zero and
    // may carry its number in the low word.
    unit.raiseerrorinfo(ErrorOf(exception.wCode ? exception.wCode : exception.scode), BstrView(exception.bstrSource),
                        BstrView(exception.bstrDescription), BstrView(exception.bstrHelpFile), exception.dwHelpContext);
    return DISP_E_EXCEPTION;
}

void OV_RaiseArgumentMismatch(UINT argumentCount, UINT badArgument) {
    // With three arguments, badArgument 0 is position 3 and 2 is position 1. An index out of
    // range, or a position above 9, gives the plain TypeMismatch.
    const UINT position = badArgument < argumentCount ? argumentCount - badArgument : 0;
    const int offset = position <= kNumberedParameters ? static_cast<int>(position) : 0;
    OV_RaiseError(static_cast<Error>(static_cast<int>(Error::TypeMismatch) + offset));
}

void OV_RaiseInvokeError(HRESULT result) {
    if (const Error error = ArgumentErrorOf(result); error != Error::None) return OV_RaiseError(error);
    switch (result) {
    case DISP_E_MEMBERNOTFOUND: return OV_RaiseError(Error::NoSuchMember);
    case DISP_E_BADPARAMCOUNT:
    case DISP_E_PARAMNOTOPTIONAL:
    case DISP_E_NOTACOLLECTION: return OV_RaiseError(Error::AutomationParameterCount);
    default: return OV_RaiseHResult(Error::Automation, result);
    }
}

// How a failed call into COM, or into the managed helper, becomes one run-time error.
#pragma once

#include "base/platform.h"

class ExcepInfo;
class OV_CodeImp;
struct _Box;

// For a call through the vtable of `object`, which may have left error information. When the call itself succeeded,
// `exception` decides the error.
[[gnu::cold]] void OV_RaiseComError(IUnknown* object, HRESULT result, _Box* exception = nullptr);

// For DISP_E_EXCEPTION. An exception that only wraps one of Invoke's own complaints is not raised: the answer is then
// that code, and otherwise DISP_E_EXCEPTION.
[[gnu::cold]] HRESULT OV_RaiseInvokeException(OV_CodeImp& unit, ExcepInfo& exception);
// For DISP_E_TYPEMISMATCH. Invoke counts `badArgument` from the last argument.
[[gnu::cold]] void OV_RaiseArgumentMismatch(UINT argumentCount, UINT badArgument);
// For any other failure of Invoke.
[[gnu::cold]] void OV_RaiseInvokeError(HRESULT result);

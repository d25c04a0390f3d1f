// How a failed call into COM, or into the managed helper, becomes one run-time error.
#pragma once

#include "engine/links/com_link.h"

class ExcepInfo;
class OV_CodeImp;

// For DISP_E_EXCEPTION. An exception that only wraps one of Invoke's own complaints is not raised: the answer is then
// that code, and otherwise DISP_E_EXCEPTION.
[[gnu::cold]] HRESULT OV_RaiseInvokeException(OV_CodeImp& unit, ExcepInfo& exception);
// For DISP_E_TYPEMISMATCH. Invoke counts `badArgument` from the last argument.
[[gnu::cold]] void OV_RaiseArgumentMismatch(UINT argumentCount, UINT badArgument);
// For any other failure of Invoke.
[[gnu::cold]] void OV_RaiseInvokeError(HRESULT result);

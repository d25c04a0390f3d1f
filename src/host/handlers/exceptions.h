// Engine errors as COM callers see them: in the caller's EXCEPINFO, with DISP_E_EXCEPTION as the answer, or, when it
// gave none, as the thread's error information.
#pragma once

#include "base/platform.h"
#include "engine/core/error_codes.h"

class OV_CodeImp;
class OV_UserBlock;

HRESULT ErrorException(Error number, EXCEPINFO* exception);
inline HRESULT CallFailed(EXCEPINFO* exception) { return ErrorException(Error::CallFailed, exception); }

// The unit's current error.
HRESULT CurrentException(OV_CodeImp& unit, EXCEPINFO* exception);
// The same for a call that could not be made. The description ends with the line at fault, or else with the header of
// `procedure`, which may be null.
HRESULT CurrentExceptionWithLine(OV_CodeImp& unit, const OV_UserBlock* procedure, EXCEPINFO* exception);

#pragma once

#include "base/platform.h"

// Calls the function of `object` that `method` describes, with one argument for each parameter. The arguments are
// converted to the parameters' types, to ANSI strings if `ansi`, and the caller's array is left as it is.
HRESULT CallMethod(void* object, const METHODDATA& method, bool ansi, const DISPPARAMS& arguments, VARIANT* result,
                   UINT* badArgument);

// All that the engine asks of COM interop.
#pragma once

#include "base/platform.h"

// Whether the object lives in this process, or may be treated so, and can therefore be called early-bound.
bool OV_IsInProcessObject(IUnknown* object);

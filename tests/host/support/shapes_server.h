// The server behind the IShapes interface of probe.idl.
#pragma once

#include "base/com_ptr.h"

#include <vector>

// Each call that comes through IDispatch::Invoke adds its number of arguments to `invoked`.
ComPtr<IDispatch> NewShapes(std::vector<UINT>& invoked);

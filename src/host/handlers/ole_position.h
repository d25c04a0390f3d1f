#pragma once

#include "host/handlers/prototype.h"
#include "host/handlers/unit_object.h"

// Turns the X and Y arguments of a control's event into Singles in the units of its container. `source` may be null.
void ConvertOlePosition(const OlePosition& position, IUnknown* source, const DispatchCall& call);

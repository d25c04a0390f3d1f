#pragma once

// Input # and Line Input #: the fields that Write # wrote, read back alike in every locale.

#include "base/platform.h"
#include "engine/core/type_id.h"

class OV_CodeImp;
class OV_Stream;

// Stores the next field into `target`, through references. `type` is that of the variable the field is meant for;
// without one the rest of the line is read.
void InputFieldToVariant(OV_CodeImp& unit, VARIANT& target, OV_Stream& stream, TypeId type);

// The name of a key code, as SendKeys spells it.
#pragma once

#include "builtins/call/builtin_entry.h"

void OV_BuiltinKeyName(OV_CodeImp& unit, OV_Value* argument, OV_Value& result);

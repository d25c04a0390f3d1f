// Formats that format nothing: they are a script's way to the diagnostics and the options of its code unit.
#pragma once

#include "base/platform.h"

#include <string_view>

class OV_CodeImp;
class OV_Value;

// "AccessViolation", "DumpState", "AllocCount" or "ForceInvoke".
bool OV_FormatIsHiddenName(std::wstring_view format);

// Carries out one of those, or "$Feature <option> [<setting>]". False for any other format.
bool RunHiddenFormat(OV_CodeImp& unit, const VARIANT& value, std::wstring_view format, OV_Value& result);

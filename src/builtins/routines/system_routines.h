// Other programs, the clipboard, the message loop, the environment and the locale.
#pragma once

#include "builtins/call/builtin_entry.h"

void OV_BuiltinAppActivate(BuiltinCall& call);
void OV_BuiltinBeep(BuiltinCall& call);
void OV_BuiltinClipboard(BuiltinCall& call);
void OV_BuiltinDoEvents(BuiltinCall& call);
void OV_BuiltinEnviron(OV_CodeImp& unit, OV_Value* argument, OV_Value& result);
void OV_BuiltinGetLocale(OV_CodeImp& unit, OV_Value* argument, OV_Value& result);
void OV_BuiltinSetLocale(BuiltinCall& call);
void OV_BuiltinShell(BuiltinCall& call);

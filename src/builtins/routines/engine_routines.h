// The routines through which a script drives the engine: texts and modules to run, errors, and waiting.
#pragma once

#include "builtins/call/builtin_entry.h"

void OV_BuiltinAbout(BuiltinCall& call);
void OV_BuiltinAssign(BuiltinCall& call);
void OV_BuiltinCallersLine(BuiltinCall& call);
void OV_BuiltinCommand(BuiltinCall& call);
void OV_BuiltinError(BuiltinCall& call);
void OV_BuiltinEval(BuiltinCall& call);
void OV_BuiltinExecute(BuiltinCall& call);
void OV_BuiltinMacroCheck(BuiltinCall& call);
void OV_BuiltinMacroCheckThis(BuiltinCall& call);
void OV_BuiltinMacroDir(BuiltinCall& call);
void OV_BuiltinMacroRun(BuiltinCall& call);
void OV_BuiltinMacroRunThis(BuiltinCall& call);
void OV_BuiltinModuleLoad(BuiltinCall& call);
void OV_BuiltinModuleLoadThis(BuiltinCall& call);
void OV_BuiltinWait(BuiltinCall& call);

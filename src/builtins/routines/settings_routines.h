// A script's settings, kept as strings in the user's part of the registry, by application and section.
#pragma once

#include "builtins/call/builtin_entry.h"

void OV_BuiltinDeleteSetting(BuiltinCall& call);
void OV_BuiltinGetAllSettings(BuiltinCall& call);
void OV_BuiltinGetSetting(BuiltinCall& call);
void OV_BuiltinSaveSetting(BuiltinCall& call);

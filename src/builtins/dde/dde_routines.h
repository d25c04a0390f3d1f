// The DDE client.
#pragma once

#include "builtins/call/builtin_entry.h"

void OV_BuiltinDdeExecute(BuiltinCall& call);
void OV_BuiltinDdeInitiate(BuiltinCall& call);
void OV_BuiltinDdePoke(BuiltinCall& call);
void OV_BuiltinDdeRequest(BuiltinCall& call);
void OV_BuiltinDdeTerminate(BuiltinCall& call);
void OV_BuiltinDdeTerminateAll(BuiltinCall& call);

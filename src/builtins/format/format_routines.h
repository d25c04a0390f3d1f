// Format, in each dialect.
#pragma once

#include "builtins/call/builtin_entry.h"

void OV_BuiltinFormat(BuiltinCall& call);
void OV_BuiltinFormatNet(BuiltinCall& call);

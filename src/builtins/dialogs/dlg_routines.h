// The Dlg functions, which the row's token tells apart.
#pragma once

#include "builtins/call/builtin_entry.h"

void OV_BuiltinDlgFunction(BuiltinCall& call);

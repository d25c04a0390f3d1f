// Asking the user.
#pragma once

#include "builtins/call/builtin_entry.h"

void OV_BuiltinGetFilePath(BuiltinCall& call);
void OV_BuiltinInputBox(BuiltinCall& call);
void OV_BuiltinMsgBox(BuiltinCall& call);
void OV_BuiltinShowPopupMenu(BuiltinCall& call);

// Folders, drives and files by name.
#pragma once

#include "builtins/call/builtin_entry.h"

void OV_BuiltinChDir(BuiltinCall& call);
void OV_BuiltinChDrive(BuiltinCall& call);
void OV_BuiltinCurDir(BuiltinCall& call);
void OV_BuiltinDir(BuiltinCall& call);
void OV_BuiltinFileCopy(BuiltinCall& call);
void OV_BuiltinFileDateTime(BuiltinCall& call);
void OV_BuiltinFileLen(BuiltinCall& call);
void OV_BuiltinGetAttr(BuiltinCall& call);
void OV_BuiltinKill(BuiltinCall& call);
void OV_BuiltinMkDir(BuiltinCall& call);
void OV_BuiltinRename(BuiltinCall& call);
void OV_BuiltinRmDir(BuiltinCall& call);
void OV_BuiltinSetAttr(BuiltinCall& call);

// A Dir search still open in a folder holds it open, and the system then refuses to remove or rename the folder. This
// ends the current module instance's search when it lists the folder at `path`.
void OV_EndDirSearchIn(OV_CodeImp& unit, const OV_WStr& path);

// Open files by number. Where rows share a routine, their token tells them apart.
#pragma once

#include "builtins/call/builtin_entry.h"

void OV_BuiltinEof(BuiltinCall& call);
void OV_BuiltinFileAttr(BuiltinCall& call);
void OV_BuiltinFileClose(BuiltinCall& call);
void OV_BuiltinFileOpen(BuiltinCall& call);
void OV_BuiltinFreeFile(BuiltinCall& call);
void OV_BuiltinInput(BuiltinCall& call);
void OV_BuiltinLineInput(BuiltinCall& call);
void OV_BuiltinLoc(BuiltinCall& call);
void OV_BuiltinLock(BuiltinCall& call);
void OV_BuiltinLof(BuiltinCall& call);
void OV_BuiltinPrint(BuiltinCall& call);
void OV_BuiltinReset(BuiltinCall& call);
void OV_BuiltinSeek(BuiltinCall& call);

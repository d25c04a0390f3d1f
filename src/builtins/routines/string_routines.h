// Searching, cutting, padding, replacing, splitting, joining and comparing text.
#pragma once

#include "builtins/call/builtin_entry.h"

void OV_BuiltinGetChar(BuiltinCall& call);
void OV_BuiltinInStr(BuiltinCall& call);
void OV_BuiltinInStrB(BuiltinCall& call);
void OV_BuiltinInStrRev(BuiltinCall& call);
void OV_BuiltinJoin(BuiltinCall& call);
void OV_BuiltinLeft(BuiltinCall& call);
void OV_BuiltinLeftB(BuiltinCall& call);
void OV_BuiltinLSet(BuiltinCall& call);
void OV_BuiltinMid(BuiltinCall& call);
void OV_BuiltinMidB(BuiltinCall& call);
void OV_BuiltinReplace(BuiltinCall& call);
void OV_BuiltinRight(BuiltinCall& call);
void OV_BuiltinRightB(BuiltinCall& call);
void OV_BuiltinRSet(BuiltinCall& call);
void OV_BuiltinSplit(BuiltinCall& call);
void OV_BuiltinStrComp(BuiltinCall& call);
void OV_BuiltinStrConv(BuiltinCall& call);
void OV_BuiltinString(BuiltinCall& call);

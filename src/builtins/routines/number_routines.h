// Arrays, choosing among arguments, rounding, random numbers, colours and addresses.
#pragma once

#include "builtins/call/builtin_entry.h"

void OV_BuiltinArray(OV_CodeImp& unit, OV_Value* argument, OV_Value& result);
void OV_BuiltinChoose(BuiltinCall& call);
void OV_BuiltinIIf(BuiltinCall& call);
void OV_BuiltinLBound(BuiltinCall& call);
void OV_BuiltinUBound(BuiltinCall& call);
void OV_BuiltinPointer(OV_CodeImp& unit, OV_Value* argument, OV_Value& result);
void OV_BuiltinVarPtr(OV_CodeImp& unit, OV_Value* argument, OV_Value& result);
void OV_BuiltinQBColor(OV_CodeImp& unit, OV_Value* argument, OV_Value& result);
void OV_BuiltinRGB(BuiltinCall& call);
void OV_BuiltinRandomize(BuiltinCall& call);
void OV_BuiltinRnd(BuiltinCall& call);
void OV_BuiltinRound(BuiltinCall& call);

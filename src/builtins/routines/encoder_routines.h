// Base64, with and without encryption. The forms that end in B have a Byte array in place of the plain text.
#pragma once

#include "builtins/call/builtin_entry.h"

void OV_BuiltinDecode64(OV_CodeImp& unit, OV_Value* argument, OV_Value& result);
void OV_BuiltinDecode64B(OV_CodeImp& unit, OV_Value* argument, OV_Value& result);
void OV_BuiltinDecrypt64(BuiltinCall& call);
void OV_BuiltinEncode64(OV_CodeImp& unit, OV_Value* argument, OV_Value& result);
void OV_BuiltinEncode64B(OV_CodeImp& unit, OV_Value* argument, OV_Value& result);
void OV_BuiltinEncrypt64(BuiltinCall& call);

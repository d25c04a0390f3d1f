#include "builtins/sendkeys/key_routines.h"

#include "builtins/sendkeys/key_codes.h"
#include "engine/values/stack_helpers.h"

void OV_BuiltinKeyName(OV_CodeImp&, OV_Value* argument, OV_Value& result) {
    OV_SetValueText(result, KeyCodeText(static_cast<std::uint16_t>(argument->getint16())));
}

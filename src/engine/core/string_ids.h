#pragma once

// Ids of the string table's entries other than error texts.
enum class StringId : int {
#define OV_STRING(number, name, text) name = number,
#include "engine/core/strings.def"
#undef OV_STRING
};

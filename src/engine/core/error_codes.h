#pragma once

// The engine's error numbers. A script may raise any other number, so a value of this type need not
// be one of the enumerators.
enum class Error : int {
    None = 0,
#define OV_ERROR(number, name, text) name = number,
#include "engine/core/errors.def"
#undef OV_ERROR
};

// Numbers in this range have their text in the string table, under the same id.
inline constexpr int kFirstEngineError = 10000;
inline constexpr int kLastEngineError = 10999;

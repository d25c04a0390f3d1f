#pragma once

#include "base/bstr.h"

// The conversions of StrConv, which scripts add together.
enum StrConversion : int {
    kStrUpperCase = 1,
    kStrLowerCase = 2,
    kStrWide = 4,
    kStrNarrow = 8,
    kStrKatakana = 16,
    kStrHiragana = 32,
    kStrFromAnsi = 64,
    kStrToAnsi = 128,
    kStrToUtf8 = 256,
    kStrFromUtf8 = 512,
    kStrByteString = 2048,       // the text is a byte string, before and after
    kStrBytePerCharacter = 4096, // encoded text is held one byte to a character
    kStrConversionLimit = 8192,
};

// Invalid flags raise InvalidArgument and give the text back.
Bstr StrConvert(Bstr text, int flags);

#pragma once

// Numbers from text, exactly and without the system. Only the plain forms are known here:
//
//   blanks [+|-] digits [point digits] [(E|D) [+|-] digits] blanks
//   blanks &H hexadecimal-digits blanks
//   blanks &O octal-digits blanks
//
// Currency signs, digit groups and the like belong to a locale; see ChangeScalarType.

#include "engine/core/language.h"
#include "engine/values/pure/checked.h"
#include "engine/core/numeric_types.h"

#include <string>
#include <string_view>

// `target` is a number type other than Date. TypeMismatch when the text is none of the forms above. A hexadecimal or
// octal number that fills a signed integer target is that bit pattern.
Checked<VARIANT> ParsePlainNumber(std::wstring_view text, VARTYPE target, wchar_t point = L'.');

// Gives an integer the smallest of the usual types that holds it. With `hexadecimal` its digits are a bit pattern, so
// that &HFFFFFFFF is the Int32 -1 and, outside the .NET dialect, &HFFFF the Int16 -1.
void OV_NarrowHexLiteral(VARIANT& number, bool hexadecimal, Language language);

// What Val reads of a text.
struct LeadingNumber {
    std::wstring text; // without its blanks; empty when there is no number
    wchar_t stop = 0;  // the character that ended it, which may be a type character
};
LeadingNumber ScanLeadingNumber(std::wstring_view text);

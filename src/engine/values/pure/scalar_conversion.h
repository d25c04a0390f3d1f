#pragma once

// Conversion of a VARIANT in a given locale. Numbers and their plain texts are converted here; dates, Byte arrays and
// the forms that only a locale knows go to the system.

#include "base/variant.h"
#include "engine/core/language.h"
#include "engine/values/pure/checked.h"

// A locale, and whether the user's changes to it are ignored (VARIANT_NOUSEROVERRIDE).
struct ConversionLocale {
    LCID id;
    USHORT flags = 0;
};

inline constexpr ConversionLocale kInvariantLocale{kEnglishUS, VARIANT_NOUSEROVERRIDE};

// Converts in place, or answers Overflow, TypeMismatch or OutOfMemory and leaves `value` as it was. A Boolean's text is
// "True" or "False" in every locale.
[[nodiscard]] Error ChangeScalarType(VARIANT& value, VARTYPE target, ConversionLocale locale);

// The number that a text stands for when no type is asked: an integer for digits and for &H and &O forms, else a
// Double. With `digitsAreWhole` false, digits give a Double too.
Checked<VARIANT> ParseAutomaticNumber(BSTR text, ConversionLocale locale, Language language, bool digitsAreWhole);

// `text` as a number type, Boolean and Date included.
Checked<VARIANT> ParseNumber(BSTR text, VARTYPE target, ConversionLocale locale);

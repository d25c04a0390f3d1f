// A number as decimal digits. Formats round these, half away from zero, and never the binary value.
#pragma once

#include "base/platform.h"

#include <string>

struct Digits {
    // `number` is finite.
    explicit Digits(const VARIANT& number);

    bool isZero() const { return digits.empty(); }
    void roundToSignificant(int count);
    void roundToPlaces(int places) { roundToSignificant(point + places); }
    // The digits before the point, with zeros in front up to `least`.
    std::wstring whole(int least) const;
    // The digits after the point, with zeros behind up to `least`.
    std::wstring fraction(int least) const;
    // Moves the point behind `wholeDigits` digits, and answers the exponent that makes up for it.
    int normalize(int wholeDigits);

    std::wstring digits; // no zeros at either end
    int point = 0;       // how many of them stand before the point
    bool negative = false;
};

// "E+003" for the letter E, 3, three digits and a sign that is always shown.
std::wstring ExponentText(wchar_t letter, int exponent, int leastDigits, bool plusSign);

// Digit placeholders, separators, exponents, literals, and up to three sections.
std::wstring FormatByPicture(const Digits& number, std::wstring_view picture);

#pragma once

// Numbers as text, in the form that the system's conversion gives but without calling it.

#include "engine/core/numeric_types.h"

#include <array>
#include <string>
#include <string_view>

// The text of one number, held in place.
class NumberText {
public:
    // `number` holds a number type other than Boolean and Date. A Double shows 15 digits and a Single 7, with an
    // exponent when the number is very large or very small.
    explicit NumberText(const VARIANT& number, wchar_t point = L'.');

    std::wstring_view view() const { return {characters_.data(), length_}; }

private:
    void append(std::string_view text);
    void appendScaled(std::string_view digits, int scale, bool negative);
    void appendFloating(double value, int significantDigits);

    std::array<wchar_t, 40> characters_;
    size_t length_ = 0;
    wchar_t point_;
};

// Upper case, without leading zeros.
std::wstring RadixText(std::uint64_t bits, int radix);

/*
 * Writes a number into a fixed array of wide characters, choosing the route by the VARIANT's type.
 * Floating values are rounded to their significant digits, Currency and Decimal are laid out from
 * a digit string and a scale, and the rest print as 64-bit integers. Each route ends in append,
 * the one place where the caller's point and upper case are applied.
 */
#include "engine/values/pure/number_text.h"

#include "engine/values/pure/number_conversion.h"
#include "engine/values/pure/wide_magnitude.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// What std::to_chars makes of a number.
class Characters {
public:
    template <class... Arguments>
    explicit Characters(Arguments... arguments)
        : length_(std::to_chars(buffer_, std::end(buffer_), arguments...).ptr - buffer_) {}
    // The view points into this object, so a temporary serves only within the expression that
    // makes it.
    operator std::string_view() const { return {buffer_, length_}; }

private:
    char buffer_[64];
    size_t length_;
};

wchar_t UpperCase(char character) { return character >= 'a' && character <= 'z' ? character - 'a' + L'A' : character; }

} // namespace

NumberText::NumberText(const VARIANT& number, wchar_t point) : point_(point) {
    switch (number.vt) {
    // Seven digits hide what widening to Double adds: the Single 0.1 is 0.100000001490116 as a
    // Double, but prints as 0.1.
    case VT_R4: appendFloating(number.fltVal, 7); break;
    case VT_R8: appendFloating(number.dblVal, 15); break;
    case VT_UI8: append(Characters(number.ullVal)); break;
    case VT_CY:
    case VT_DECIMAL: {
        const DECIMAL decimal = ReadNumber<VT_DECIMAL>(number).value;
        // Without a high part the digits fit 64 bits and to_chars can write them; otherwise all 96
        // bits go through WideMagnitude.
        const std::string digits = decimal.Hi32 == 0 ? std::string(Characters(decimal.Lo64))
                                                     : WideMagnitude(DecimalMagnitude(decimal)).digits();
        // The cap bounds the zeros that appendScaled may write into the fixed array.
        appendScaled(digits, std::min<int>(decimal.scale, kMaxDecimalScale), IsDecimalNegative(decimal));
        break;
    }
    default: append(Characters(ReadNumber<VT_I8>(number).value));
    }
}

void NumberText::append(std::string_view text) {
    for (const char character : text) characters_[length_++] = character == '.' ? point_ : UpperCase(character);
}

void NumberText::appendScaled(std::string_view digits, int scale, bool negative) {
    // Digits "5" with scale 3 leave the whole part empty and two zeros to fill in, giving 0.005.
    // Digits "12500" with scale 3 split into 12 and 500, and print as 12.5.
    const size_t fractionDigits = std::min<size_t>(scale, digits.size());
    const std::string_view whole = digits.substr(0, digits.size() - fractionDigits);
    std::string_view fraction = digits.substr(whole.size());
    fraction = fraction.substr(0, fraction.find_last_not_of('0') + 1);

    if (negative) append("-");
    append(whole.empty() ? "0" : whole);
    if (fraction.empty()) return;
    append(".");
    for (size_t zeros = scale - fractionDigits; zeros > 0; --zeros) append("0");
    append(fraction);
}

void NumberText::appendFloating(double value, int significantDigits) {
    // Whole numbers below this print alike in both precisions, and a negative zero without its sign.
    constexpr double kShortWholeLimit = 1e7;
    if (std::isnan(value)) return append(std::signbit(value) ? "-1.#IND" : "1.#QNAN");
    if (std::isinf(value)) return append(value < 0 ? "-1.#INF" : "1.#INF");
    // The limit is tested first, because casting a Double outside the range of int is undefined.
    if (std::abs(value) < kShortWholeLimit && static_cast<int>(value) == value) {
        return append(Characters(static_cast<int>(value)));
    }
    append(Characters(value, std::chars_format::general, significantDigits));
}

std::wstring RadixText(std::uint64_t bits, int radix) {
    const Characters digits(bits, radix);
    std::wstring text;
    for (const char digit : std::string_view(digits)) text += UpperCase(digit);
    return text;
}

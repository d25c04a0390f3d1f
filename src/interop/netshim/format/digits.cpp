/*
 * Breaks a number's text into sign, digits and the place of the point, so that rounding and
 * writing work on decimal characters. The constructor strips the zeros at both ends, and the other
 * methods count on that: no digits at all means zero. Callers may scale by moving the point, and
 * should round before they read the whole and fraction parts.
 */
#include "interop/netshim/format/digits.h"

#include "engine/values/pure/number_text.h"
#include "interop/netshim/values/texts.h"

Digits::Digits(const VARIANT& number) {
    const NumberText text(number);
    const std::wstring_view magnitude = TrimStart(text.view(), L"-");
    const std::wstring_view mantissa = magnitude.substr(0, magnitude.find(L'E'));
    negative = magnitude.size() < text.view().size();
    point = static_cast<int>(std::min(mantissa.find(L'.'), mantissa.size()));
    if (mantissa.size() < magnitude.size()) point += std::stoi(std::wstring(magnitude.substr(mantissa.size() + 1)));

    std::wstring all(mantissa);
    std::erase(all, L'.');
    // Each leading zero dropped moves the point one place to the left. "0.0012" starts with the
    // point at 1, loses three zeros and ends as "12" with the point at -2.
    point -= static_cast<int>(all.size() - TrimStart(all, L"0").size());
    digits = Trim(all, L"0");
}

void Digits::roundToSignificant(int count) {
    if (count >= std::ssize(digits)) return;
    const bool up = count >= 0 && digits[count] >= L'5';
    // Rounding up drops the nines at the end, so the digit left can be raised without a carry:
    // "1996" cut to three digits becomes "1" and then "2", still with the point at 4. Rounding
    // down drops zeros instead, to keep the end free of them.
    digits.resize(TrimEnd(std::wstring_view(digits).substr(0, std::max(count, 0)), up ? L"9" : L"0").size());
    if (!up) return;
    // Only nines, or nothing, stood before the cut. "996" cut to two digits becomes "1" with the
    // point one further on, which is 1000.
    if (digits.empty()) {
        digits = L"0";
        ++point;
    }
    ++digits.back();
}

std::wstring Digits::whole(int least) const {
    const int count = isZero() ? 0 : std::max(point, 0);
    // The inner call adds zeros behind when the point lies past the last digit: "12" with the
    // point at 4 gives "1200".
    return Padded(Padded(digits.substr(0, count), -count, L'0'), least, L'0');
}

std::wstring Digits::fraction(int least) const {
    std::wstring text;
    if (!isZero() && point < std::ssize(digits))
        text = std::wstring(std::max(-point, 0), L'0') + digits.substr(std::max(point, 0));
    return Padded(text, -least, L'0');
}

int Digits::normalize(int wholeDigits) { return isZero() ? 0 : std::exchange(point, wholeDigits) - wholeDigits; }

std::wstring ExponentText(wchar_t letter, int exponent, int leastDigits, bool plusSign) {
    std::wstring text(1, letter);
    if (exponent < 0 || plusSign) text += exponent < 0 ? L'-' : L'+';
    return text + Padded(std::to_wstring(std::abs(exponent)), leastDigits, L'0');
}

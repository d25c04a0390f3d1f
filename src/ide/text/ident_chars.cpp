#include "ide/text/ident_chars.h"

#include "base/platform.h"

#include <algorithm>
#include <iterator>

namespace ide {

namespace detail {
std::uint8_t identCharTable[65536];
}

void BuildIdentCharTable() {
    constexpr auto kLetter = static_cast<std::uint8_t>(IdentClass::Start) | static_cast<std::uint8_t>(IdentClass::Part);
    constexpr auto kDigit = static_cast<std::uint8_t>(IdentClass::Part) | static_cast<std::uint8_t>(IdentClass::Digit);
    constexpr std::size_t kAscii = 128;
    auto& table = detail::identCharTable;
    for (std::size_t unit = 0; unit < kAscii; ++unit)
        table[unit] = IsCharAlphaW(static_cast<wchar_t>(unit)) ? kLetter : 0;
    std::fill(std::begin(table) + kAscii, std::end(table), kLetter);
    for (wchar_t digit = L'0'; digit <= L'9'; ++digit) table[digit] = kDigit;
    table[L'_'] = static_cast<std::uint8_t>(IdentClass::Part);
}

void FreeIdentCharTable() { std::fill(std::begin(detail::identCharTable), std::end(detail::identCharTable), 0); }

} // namespace ide

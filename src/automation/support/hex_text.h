#pragma once

#include <cstdint>
#include <string>

// Lower-case hexadecimal, with zeros in front up to `width` digits.
inline std::wstring HexText(std::uint32_t number, size_t width = 1) {
    std::wstring text;
    for (; number != 0 || text.size() < width; number /= 16) text.insert(0, 1, L"0123456789abcdef"[number % 16]);
    return text;
}

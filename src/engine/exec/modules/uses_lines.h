// Finds the lines by which a module names other modules. They are read from the raw text, inside procedures
// too, before its declarations are parsed:
//
//     '#Uses "name" [Only:Win64]
//     '$Include: "name" [Only:Win64]
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct UsesLine {
    std::uint32_t number = 0; // from 1
    std::wstring_view text;
    std::wstring_view name; // empty when the line is malformed
};

// The uses lines, then the include lines, without those meant for another platform.
std::vector<UsesLine> FindUsesLines(std::wstring_view source);

// Takes the first line off `text`, with its CR, LF or CR LF.
std::wstring_view TakeLine(std::wstring_view& text);

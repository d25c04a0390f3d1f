// What the lexer needs to know of one UTF-16 code unit. Everything outside ASCII counts as a letter.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/parser/tokens.h"

struct CharClass {
    // The token that begins with this character. OperatorStart, NumberLiteral, StringLiteral and Identifier say what
    // there is to scan; any other is complete.
    Token token = Token::Other;
    bool startsName = false;
    bool continuesName = false;
    bool isDigit = false;
};

inline constexpr CharClass kLetterClass = {Token::Identifier, true, true, false};

inline constexpr std::array<CharClass, 128> kCharClassTable = [] {
    constexpr std::string_view kTexts[] = {
#define OV_TOKEN(number, name, libraryName, text) text,
#include "engine/parser/tokens.def"
#undef OV_TOKEN
    };
    std::array<CharClass, 128> table;
    for (int c = 'A'; c <= 'Z'; ++c) table[c] = table[c - 'A' + 'a'] = kLetterClass;
    for (int c = '0'; c <= '9'; ++c) table[c] = {Token::NumberLiteral, false, true, true};
    for (int token = static_cast<int>(Token::Bang); token < static_cast<int>(Token::ReservedWords); ++token) {
        Token& first = table[kTexts[token][0]].token;
        if (first != Token::OperatorStart) first = kTexts[token].size() > 1 ? Token::OperatorStart : Token{token};
    }
    table['['].token = Token::Identifier;
    table['"'].token = Token::StringLiteral;
    table['_'].continuesName = true;
    return table;
}();

constexpr const CharClass& OV_CharClass(wchar_t c) { return c < 128 ? kCharClassTable[c] : kLetterClass; }

constexpr bool IsLineBreak(wchar_t c) { return c == L'\r' || c == L'\n'; }
constexpr bool EndsLine(wchar_t c) { return c == 0 || IsLineBreak(c); }

#pragma once

// One numbering serves the lexer, the parser, the operator and built-in tables and the type
// library. A word's enumerator is its text, except where Windows has a macro of that name
// (GetObjectWord, StrDupWord, Eof, Lof, Rgb) or the text is no identifier (Huge, OvbCom, OvbNet).
enum class OV_Tokentype : int {
#define OV_TOKEN(number, name, libraryName, text) name = number,
#include "engine/parser/tokens.def"
#undef OV_TOKEN
};

using Token = OV_Tokentype;

inline constexpr int kTokenCount = static_cast<int>(Token::Identifier) + 1;

// A walk over the tokens of Basic text.
//
// The frame, the sheet's code model and the UserDialog reader need to read statements (headers, declarations,
// argument lists, directive lines) without a parser. The tokenizer keeps its own copy of the text and reads one token
// ahead: words, numbers, strings, comments and single characters, with blanks, tabs and line continuations skipped.
// In the mode that cuts comments, the copy ends where a comment begins, so nothing behind it can be misread. Reading
// past the end never fails: the token becomes empty and `HasToken` turns false.
#pragma once

#include "ide/text/wide_string.h"

#include <cstdint>

namespace ide {

enum class TokenizerMode : std::uint32_t {
    // Blanks and tabs separate tokens.
    Blanks = 0,
    // Blanks, tabs, ',', '$', '(' and ')' are all skipped.
    Separators = 1,
    // As Blanks, and a comment met between tokens cuts the text there.
    CutComments = 0xFFFF'FFFF,
};

class Tokenizer {
public:
    Tokenizer() = default;

    // Copies the first n units of the text (kNoIndex: all) and reads the first token.
    void Init(TextRef text, std::size_t n = kNoIndex, TokenizerMode mode = TokenizerMode::Blanks);
    void Next();
    WideString Take();
    std::int32_t TakeInt();
    // Advances past the current token when it equals the word, ignoring case.
    bool Accept(TextRef word);
    bool HasToken() const { return !token_.IsEmpty(); }
    bool AtComment() const;
    bool TokenIsName() const { return token_.IsName(); }
    bool NextLine();
    bool SkipLines(std::int64_t n);
    WideString TakeLine();
    // One comma-separated argument; a text made of string literals only comes back unquoted, with isString true.
    WideString TakeArgument(bool* isString = nullptr);
    void ReplaceToken(TextRef newText);
    void SkipParenthesised();
    void SkipTo(TextRef word);
    void SkipRepeated(TextRef word);
    WideString CommentText();

    const WideString& Token() const { return token_; }
    const WideString& Text() const { return text_; }
    TokenizerMode Mode() const { return mode_; }
    std::size_t Position() const { return position_; }
    std::size_t TokenStart() const { return tokenStart_; }
    std::size_t LineStart() const { return lineStart_; }

private:
    void SkipSeparators();
    std::size_t TokenEnd(std::size_t start) const;
    void ReadToken();

    WideString text_;
    TokenizerMode mode_ = TokenizerMode::Blanks;
    std::size_t position_ = 0;
    std::size_t tokenStart_ = 0;
    std::size_t lineStart_ = 0;
    WideString token_;
    // Where the current token's characters begin, after the separators in front of it.
    std::size_t tokenBegin_ = 0;
};

} // namespace ide

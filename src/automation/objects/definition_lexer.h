// Splits a method-definition text into lines, and a line into identifiers, numbers and single characters.
#pragma once

#include <string>
#include <string_view>

class OaDefLexer {
public:
    explicit OaDefLexer(std::wstring_view text) : rest_(text) {}

    // Goes to the first token of the next line that has one. False at the end of the text.
    bool nextLine();
    // Returns the current token and goes to the next.
    std::wstring_view take();
    // Takes the current token if it is `word`, in any letter case.
    bool accept(std::wstring_view word);

    std::wstring_view token() const { return token_; }
    bool at(std::wstring_view word) const;
    bool atLineEnd() const { return token_.empty(); }
    bool atIdentifier() const;
    bool atNumber() const;

    // The current line, with "<here>" after the current token.
    std::wstring markedLine() const;

private:
    std::wstring_view rest_;
    std::wstring_view line_;
    std::wstring_view token_;
    size_t position_ = 0;
};

// Ignores the case of ASCII letters only, so that a text means the same in every locale.
bool IsSameWord(std::wstring_view left, std::wstring_view right);
inline wchar_t AsciiUpper(wchar_t c) { return c >= L'a' && c <= L'z' ? c - L'a' + L'A' : c; }

// The texts of the tokens, and the way back from a word to its token in each language. All tables are made at compile
// time, so lookups take no lock and allocate nothing.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/language.h"
#include "engine/parser/tokens.h"

// Empty for EndOfLine and Identifier; never null.
const wchar_t* OV_TokenText(Token token);

// The reserved words and known identifiers of one language.
class KeywordIndex {
public:
    static const KeywordIndex& forlanguage(Language language);

    // Token::Identifier when the word, in any case, is no keyword.
    Token lookup(std::wstring_view word) const;
    bool contains(Token token) const;

    // The slot at which the search for an upper-case word starts.
    static constexpr std::size_t hash(std::wstring_view upper) {
        std::size_t sum = 0;
        for (std::size_t i = 0; i < upper.size(); ++i) sum += upper[i] * (i % 2 ? 16u : 1u);
        return sum % kSlots;
    }

private:
    static constexpr std::size_t kSlots = 2048;

    // The tokens strictly between two markers.
    struct Range {
        Token after, before;
    };

    constexpr KeywordIndex(Range reserved, Range known);
    constexpr void add(Range range);

    Range reserved_, known_;
    std::array<std::uint16_t, kSlots> slots_{}; // token numbers; 0 is empty
};

// The word's token in the first language that knows it, else Token::Identifier.
Token OV_KeywordIdAny(std::wstring_view word);

// What a host has done to the keywords of one code unit. A blocked keyword is still a keyword, and an error to use; an
// unreserved one is an ordinary identifier.
class KeywordSettings {
public:
    // Replaces the settings by those of a blank-separated list: "Kill" blocks, "~Stop" unreserves. Words that are no
    // keyword of any language are ignored.
    void assign(std::wstring_view words);
    // The same form, in token order, with a blank after every word.
    std::wstring text() const;

    void block(Token token) { blocked_.set(static_cast<std::size_t>(token)); }
    bool isblocked(Token token) const { return blocked_[static_cast<std::size_t>(token)]; }
    bool isunreserved(Token token) const { return unreserved_[static_cast<std::size_t>(token)]; }

private:
    std::bitset<kTokenCount> blocked_, unreserved_;
};

// The word's token for a unit with these settings, else Token::Identifier.
Token OV_KeywordId(const KeywordSettings& settings, Language language, std::wstring_view word);

// Appends each usable keyword strictly between two tokens, and a blank. ReservedWords to KnownIdentifiers gives the
// reserved words, KnownIdentifiers to Identifier the known identifiers.
void OV_ListKeywords(const KeywordSettings& settings, Language language, std::wstring& list, Token after, Token before);

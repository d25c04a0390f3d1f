#include "engine/parser/keywords.h"

#include <algorithm>

#include "engine/core/names.h"

namespace {

constexpr std::wstring_view kKeywordTable[kTokenCount] = {
#define OV_TOKEN(number, name, libraryName, text) L##text,
#include "engine/parser/tokens.def"
#undef OV_TOKEN
};

constexpr std::size_t kLongestWord = 31;

constexpr int CodeOf(Token token) { return static_cast<int>(token); }
constexpr bool IsMarker(int token) { return kKeywordTable[token].starts_with(L'_'); }

// Keywords are ASCII.
constexpr wchar_t UpperAscii(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c; }

} // namespace

const wchar_t* OV_TokenText(Token token) { return kKeywordTable[CodeOf(token)].data(); }

constexpr void KeywordIndex::add(Range range) {
    for (int token = CodeOf(range.after) + 1; token < CodeOf(range.before); ++token) {
        if (IsMarker(token)) continue;
        const std::wstring_view text = kKeywordTable[token];
        wchar_t upper[kLongestWord] = {};
        std::transform(text.begin(), text.end(), upper, UpperAscii);
        std::size_t slot = hash({upper, text.size()});
        while (slots_[slot]) slot = (slot + 1) % kSlots;
        slots_[slot] = static_cast<std::uint16_t>(token);
    }
}

constexpr KeywordIndex::KeywordIndex(Range reserved, Range known) : reserved_(reserved), known_(known) {
    add(reserved);
    add(known);
}

const KeywordIndex& KeywordIndex::forlanguage(Language language) {
    static constexpr KeywordIndex kClassic({Token::ReservedClassicStart, Token::ReservedClassicStop},
                                           {Token::KnownClassicStart, Token::KnownClassicStop});
    static constexpr KeywordIndex kCom({Token::ReservedComStart, Token::ReservedComStop},
                                       {Token::KnownComStart, Token::KnownComStop});
    static constexpr KeywordIndex kNet({Token::ReservedNetStart, Token::ReservedNetStop},
                                       {Token::KnownNetStart, Token::KnownNetStop});
    return language == Language::Net ? kNet : language == Language::Com ? kCom : kClassic;
}

Token KeywordIndex::lookup(std::wstring_view word) const {
    if (word.size() > kLongestWord) return Token::Identifier;
    wchar_t buffer[kLongestWord];
    OV_UpperCaseText(buffer, word.data(), word.size());
    const std::wstring_view upper(buffer, word.size());
    for (std::size_t slot = hash(upper); slots_[slot]; slot = (slot + 1) % kSlots) {
        if (std::ranges::equal(kKeywordTable[slots_[slot]], upper, {}, UpperAscii))
            return static_cast<Token>(slots_[slot]);
    }
    return Token::Identifier;
}

bool KeywordIndex::contains(Token token) const {
    const auto within = [token](Range range) { return range.after < token && token < range.before; };
    return (within(reserved_) || within(known_)) && !IsMarker(CodeOf(token));
}

Token OV_KeywordIdAny(std::wstring_view word) {
    for (const Language language : {Language::Classic, Language::Com, Language::Net}) {
        const Token token = KeywordIndex::forlanguage(language).lookup(word);
        if (token != Token::Identifier) return token;
    }
    return Token::Identifier;
}

void KeywordSettings::assign(std::wstring_view words) {
    blocked_.reset();
    unreserved_.reset();
    while (!words.empty()) {
        const std::wstring_view word = words.substr(0, words.find(L' '));
        words.remove_prefix(std::min(word.size() + 1, words.size()));
        const bool unreserve = word.starts_with(L'~');
        const Token token = OV_KeywordIdAny(word.substr(unreserve ? 1 : 0));
        if (token != Token::Identifier) (unreserve ? unreserved_ : blocked_).set(CodeOf(token));
    }
}

std::wstring KeywordSettings::text() const {
    std::wstring words;
    for (int token = 0; token < kTokenCount; ++token) {
        if (unreserved_[token]) words += L'~';
        if (unreserved_[token] || blocked_[token]) words.append(kKeywordTable[token]) += L' ';
    }
    return words;
}

Token OV_KeywordId(const KeywordSettings& settings, Language language, std::wstring_view word) {
    const Token token = KeywordIndex::forlanguage(language).lookup(word);
    return settings.isunreserved(token) ? Token::Identifier : token;
}

void OV_ListKeywords(const KeywordSettings& settings, Language language, std::wstring& list, Token after,
                     Token before) {
    const KeywordIndex& index = KeywordIndex::forlanguage(language);
    for (int number = CodeOf(after) + 1; number < CodeOf(before); ++number) {
        const auto token = static_cast<Token>(number);
        if (index.contains(token) && !settings.isblocked(token) && !settings.isunreserved(token))
            list.append(kKeywordTable[number]) += L' ';
    }
}

std::wstring_view OV_::getname() const { return OV_TokenText(token()); }

// The scan that keyword-case correction and syntax colouring share.
//
// Both walk a line the same way: string literals and [bracketed] names are left alone, an apostrophe or the word Rem
// starts a comment that runs to the end of the line, and every other name is looked up in the word sets, first the
// frame's in their fixed order and then the sheet's own. Correction writes a found word as its set writes it;
// painting colours it by the set that knew it. Doing both with one scan keeps what is corrected and what is coloured
// the same words.
//
// A lookup hashes the name in an upper-cased copy of the line, so a line costs one copy and no allocation per word.
#pragma once

#include "ide/editor/editor_services.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ide {

class TextDocument;
class WordSet;

// The word sets of a document in search order, each with the colour its words are drawn in.
class KeywordSets {
public:
    struct Found {
        const wchar_t* word = nullptr; // as the set writes it; same length as the name looked up
        ColourSlot colour = ColourSlot::Text;
    };

    // The frame's seven sets, then the sheet's own (private names, public names, the used sheets' public names).
    explicit KeywordSets(TextDocument& document);
    // The given sets in order, each coloured as the frame's set in the same place.
    explicit KeywordSets(std::span<const WordSet* const> sets);

    // The first set that knows the upper-cased name of `length` units at `upper`.
    Found Lookup(const wchar_t* upper, std::size_t length, std::size_t hash) const;

private:
    static constexpr int kMaxSets = 32;
    void Add(const WordSet* set, ColourSlot colour);

    struct Entry {
        const WordSet* set;
        ColourSlot colour;
    };
    Entry entries_[kMaxSets] = {};
    int count_ = 0;
};

// What a stretch of a line is to the scan.
enum class ScanPiece : std::uint8_t {
    Other,   // punctuation, blanks, operators, numbers: one unit at a time
    Literal, // a string literal or a [bracketed] name, with its delimiters
    Word,    // a name, possibly with a leading "."; `found.word` is null when no set knows it
    Comment, // from an apostrophe or a Rem to the end of the line
};

struct ScanStretch {
    ScanPiece piece;
    std::size_t start;
    std::size_t length;
    KeywordSets::Found found;
};

// The line upper-cased unit by unit in the thread's locale, so that positions match the line's.
std::wstring UpperCaseCopy(std::wstring_view text);

// Calls `sink(const ScanStretch&)` for each stretch of the line in order. `upper` is `UpperCaseCopy(text)`.
template <class Sink>
void ScanKeywords(std::wstring_view text, const std::wstring& upper, const KeywordSets& sets, Sink&& sink);

// The keyword-case correction of one line's text, without its CR LF. Full mode adds the rules that apply when a line
// is finished: a lone "endif" becomes "End If", tabs in the indentation become blanks when `tabsAsSpaces`, and
// trailing blanks go.
struct CaseRules {
    bool full = false;
    bool tabsAsSpaces = false;
    int tabWidth = 4;
};
std::wstring CorrectLineCase(std::wstring_view text, const KeywordSets& sets, const CaseRules& rules);

// ---- the scan

bool IsScanNameUnit(wchar_t unit);
std::size_t ScanHashWord(const wchar_t* upper, std::size_t* length);

template <class Sink>
void ScanKeywords(std::wstring_view text, const std::wstring& upper, const KeywordSets& sets, Sink&& sink) {
    const std::size_t n = text.size();
    wchar_t previous = 0;
    std::size_t i = 0;
    while (i < n) {
        const wchar_t unit = text[i];
        if (unit == L'"' || unit == L'[') {
            const std::size_t close = text.find(unit == L'"' ? L'"' : L']', i + 1);
            const std::size_t end = close == std::wstring_view::npos ? n : close + 1;
            sink(ScanStretch{ScanPiece::Literal, i, end - i, {}});
            previous = text[end - 1];
            i = end;
            continue;
        }
        if (unit == L'\'') {
            sink(ScanStretch{ScanPiece::Comment, i, n - i, {}});
            return;
        }
        if (unit == L'.' || (IsScanNameUnit(unit) && !IsScanNameUnit(previous) && previous != L'.')) {
            std::size_t length = 0;
            const std::size_t hash = ScanHashWord(upper.c_str() + i, &length);
            if (length == 0) length = 1;
            const KeywordSets::Found found = sets.Lookup(upper.c_str() + i, length, hash);
            if (found.word && std::wstring_view(found.word) == L"Rem") {
                sink(ScanStretch{ScanPiece::Comment, i, n - i, found});
                return;
            }
            sink(ScanStretch{ScanPiece::Word, i, length, found});
            previous = L' ';
            i += length;
            continue;
        }
        sink(ScanStretch{ScanPiece::Other, i, 1, {}});
        previous = unit;
        ++i;
    }
}

} // namespace ide

/*
 * Builds the ordered list of word sets and rewrites a line's words as those sets spell them.
 * CorrectLineCase scans the line beside an upper-cased copy with the same positions and replaces
 * found words in place, which works because the lengths stay equal. Changes that alter the length
 * come only after the scan, in full mode.
 */
#include "ide/editor/sheet.h"
#include "ide/editor/smart_edit.h"
#include "ide/editor/text_document.h"
#include "ide/text/ident_chars.h"
#include "ide/text/word_set.h"

#include <cwctype>

namespace ide {

namespace {

// The frame's sets in the order they are searched, with the colour of their words.
struct KeywordSetRow {
    KeywordSetId set;
    ColourSlot colour;
};
// Order matters: the first set that knows a word decides both its spelling and its colour.
constexpr KeywordSetRow kKeywordSetOrder[] = {
    {KeywordSetId::Category1, ColourSlot::Keyword1}, {KeywordSetId::Category2, ColourSlot::Keyword2},
    {KeywordSetId::Prefix, ColourSlot::Keyword2},    {KeywordSetId::Module, ColourSlot::Keyword2},
    {KeywordSetId::Category3, ColourSlot::Keyword3}, {KeywordSetId::Running, ColourSlot::Text},
    {KeywordSetId::Local, ColourSlot::Text},
};
static_assert(std::size(kKeywordSetOrder) == kKeywordSets);

bool IsCaseIndentUnit(wchar_t unit) { return unit == L' ' || unit == L'\t'; }

bool CaseEqualsNoCase(std::wstring_view text, std::wstring_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (std::towlower(text[i]) != std::towlower(word[i])) return false;
    return true;
}

} // namespace

KeywordSets::KeywordSets(TextDocument& document) {
    EditorServices& frame = document.frame();
    for (const KeywordSetRow& row : kKeywordSetOrder) Add(frame.keywords(row.set), row.colour);
    for (const WordSet* set : document.sheet().wordSets) Add(set, ColourSlot::Text);
}

KeywordSets::KeywordSets(std::span<const WordSet* const> sets) {
    for (std::size_t i = 0; i < sets.size(); ++i)
        Add(sets[i], i < std::size(kKeywordSetOrder) ? kKeywordSetOrder[i].colour : ColourSlot::Text);
}

void KeywordSets::Add(const WordSet* set, ColourSlot colour) {
    // Sets beyond the 32nd are left out. A null set is stored and keeps its place; Lookup skips
    // it.
    if (count_ < kMaxSets) entries_[count_++] = Entry{set, colour};
}

KeywordSets::Found KeywordSets::Lookup(const wchar_t* upper, std::size_t length, std::size_t hash) const {
    for (int i = 0; i < count_; ++i)
        if (entries_[i].set)
            if (const wchar_t* word = entries_[i].set->Lookup(hash, upper, length))
                return Found{word, entries_[i].colour};
    return {};
}

std::wstring UpperCaseCopy(std::wstring_view text) {
    std::wstring upper(text);
    // LCMapStringW treats a source length of zero as an error.
    if (upper.empty()) return upper;
    // The locale's mapping may change a length; one unit at a time it cannot.
    const int mapped = LCMapStringW(GetThreadLocale(), LCMAP_UPPERCASE, text.data(), static_cast<int>(text.size()),
                                    upper.data(), static_cast<int>(upper.size()));
    // The failed call may have left anything in the buffer, so the text is copied afresh and
    // upper-cased in place, which cannot change its length.
    if (mapped != static_cast<int>(text.size())) {
        upper.assign(text);
        CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
    }
    return upper;
}

// Zero is ruled out because the scan starts with a zero `previous`, which must not count as part
// of a name, or a word at the start of the line would be missed.
bool IsScanNameUnit(wchar_t unit) { return unit != 0 && IsIdentPart(unit); }

std::size_t ScanHashWord(const wchar_t* upper, std::size_t* length) { return WordSet::HashWord(upper, length); }

std::wstring CorrectLineCase(std::wstring_view text, const KeywordSets& sets, const CaseRules& rules) {
    std::wstring output(text);
    const std::wstring upper = UpperCaseCopy(text);
    ScanKeywords(text, upper, sets, [&](const ScanStretch& stretch) {
        if (!stretch.found.word) return;
        // A comment stretch runs to the end of the line, but only the three units of `Rem` are the
        // found word.
        const std::size_t length = stretch.piece == ScanPiece::Comment ? 3 : stretch.length;
        output.replace(stretch.start, length, stretch.found.word, length);
    });
    if (!rules.full) return output;

    std::size_t indent = 0;
    while (indent < output.size() && IsCaseIndentUnit(output[indent])) ++indent;
    // The whole rest of the line must match, so `endif ' done` keeps its spelling.
    if (CaseEqualsNoCase(std::wstring_view(output).substr(indent), L"endif")) output.replace(indent, 5, L"End If");
    // Without a tab, find returns npos, which is never below `indent`, so only a tab inside the
    // indentation passes.
    if (rules.tabsAsSpaces && output.find(L'\t') < indent) {
        const int width = rules.tabWidth > 0 ? rules.tabWidth : 1;
        std::wstring spaces;
        for (std::size_t i = 0; i < indent; ++i) {
            // With a width of 4, a blank followed by a tab gives 1 + 3 = 4 blanks.
            if (output[i] == L'\t')
                spaces.append(width - spaces.size() % width, L' ');
            else
                spaces.push_back(L' ');
        }
        output.replace(0, indent, spaces);
    }
    std::size_t end = output.size();
    while (end > 0 && IsCaseIndentUnit(output[end - 1])) --end;
    output.resize(end);
    return output;
}

} // namespace ide

// The IDE's string value.
//
// Every routine of the IDE takes and returns text as a `WideString`: UTF-16 that reads as NUL-terminated, where the
// empty string and "no string" are the same value, so no caller ever tests for null. It is a thin layer over
// std::wstring, which keeps the length and grows geometrically, so appends and searches cost what they should. What
// the layer adds is Basic: searches that skip string literals and count parentheses, names in [brackets], display
// columns with tabs expanded, statements cut at their comment and expressions reduced for code insight. Positions are
// 0-based indexes of code units; `kNoIndex` (all ones) means "not found" in a result and "to the end" in an argument,
// and every position given is clamped to the text rather than refused. Nothing here throws: when memory runs out a
// string is left empty.
#pragma once

#include "base/platform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ide {

inline constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

class WideString;

// A text argument: a NUL-terminated pointer (null reads as empty), a view, a std::wstring or a WideString.
class TextRef {
public:
    TextRef(const wchar_t* text) : view_(text ? std::wstring_view(text) : std::wstring_view()), terminated_(true) {}
    TextRef(std::wstring_view text) : view_(text) {}
    TextRef(const std::wstring& text) : view_(text), terminated_(true) {}
    TextRef(const WideString& text);

    std::wstring_view view() const { return view_; }
    std::size_t size() const { return view_.size(); }
    bool empty() const { return view_.empty(); }
    // The text with a terminator after it; `scratch` holds a copy when the view has none.
    const wchar_t* terminated(std::wstring& scratch) const;

private:
    std::wstring_view view_;
    bool terminated_ = false;
};

// A block of text on the heap with its terminator, owned by whoever holds it.
using HeapText = std::unique_ptr<wchar_t[]>;

// Length of a NUL-terminated text; null gives 0.
std::size_t WideStrLen(const wchar_t* text);
// min(n, length); n = kNoIndex means the whole length.
std::size_t WideStrLenN(const wchar_t* text, std::size_t n);
// Copies at most size - 1 units and a terminator into the buffer; returns the units copied.
std::size_t WideStrCopyN(wchar_t* buffer, const wchar_t* text, std::size_t size);
// The last code unit; 0 for an empty text.
wchar_t WideStrLastChar(TextRef text);
inline bool IsBlankOrTab(wchar_t unit) { return unit == L' ' || unit == L'\t'; }
// NUL, tab, CR, blank, double quote, apostrophe and both parentheses end a word; LF does not.
bool IsWordDelimiter(wchar_t unit);
// The text at the position spells the word, each unit equal to the upper- or the lower-case spelling at that place,
// and a word delimiter follows. An empty word only tests for the delimiter. Reads no further than it must, so the
// text may be a pointer into a whole document.
bool MatchWord(const wchar_t* text, std::size_t position, const wchar_t* upperWord, const wchar_t* lowerWord);

class WideString {
public:
    WideString() = default;
    WideString(const wchar_t* text) { Assign(text); }
    WideString(std::wstring_view text) { AssignN(text.data(), text.size()); }
    WideString(std::wstring&& text) noexcept : text_(std::move(text)) {}
    WideString(const WideString&) = default;
    WideString(WideString&&) noexcept = default;
    WideString& operator=(const WideString& other);
    WideString& operator=(WideString&&) noexcept = default;
    WideString& operator=(const wchar_t* text) {
        Assign(text);
        return *this;
    }

    // Never null: the empty string reads as "".
    const wchar_t* Text() const { return text_.c_str(); }
    std::wstring_view View() const { return text_; }
    const std::wstring& Str() const { return text_; }
    std::size_t Length() const { return text_.size(); }
    bool IsEmpty() const { return text_.empty(); }
    friend bool operator==(const WideString& a, const WideString& b) { return a.text_ == b.text_; }
    friend bool operator==(const WideString& a, std::wstring_view b) { return a.text_ == b; }
    friend bool operator==(const WideString& a, const wchar_t* b) { return a.text_ == TextRef(b).view(); }

    // Construction and assignment. Each assignment copies before it lets go of the old text, so a source inside the
    // string itself stays valid.
    void Assign(TextRef text);
    void AssignN(const wchar_t* text, std::size_t n);
    void AssignConcat(TextRef a, TextRef b);
    void AssignConcat3(TextRef a, TextRef b, TextRef c);
    void AssignRepeat(wchar_t unit, std::size_t n);
    void AssignAnsi(const char* text);
    // Takes over a block (and frees it); attaching nothing empties the string.
    void Attach(HeapText text);
    // Hands the text over as a block of its own and leaves the string empty; null for an empty string.
    HeapText Detach();
    BSTR AllocBstr() const;
    BSTR AllocAnsiBstr() const;

    // Reading.
    wchar_t FirstChar() const { return CharAt(0); }
    wchar_t CharAt(std::size_t i) const { return i < text_.size() ? text_[i] : L'\0'; }
    void SetCharAt(wchar_t unit, std::size_t i);
    bool IsBlankAt(std::size_t i) const;
    bool IsDigitAt(std::size_t i) const;
    bool IsIdentStartAt(std::size_t i) const;
    bool IsIdentPartAt(std::size_t i) const;
    // The start class at 0, the part class elsewhere.
    bool IsIdentCharAt(std::size_t i) const;
    std::int32_t ToInt() const;
    int Compare(TextRef text) const;
    int CompareNoCase(TextRef text) const;
    int CompareNoCaseN(TextRef text, std::size_t n) const;
    bool EqualsN(TextRef text, std::size_t n) const;

    // Stepping by characters: a high surrogate followed by a low one is one character of two units.
    std::size_t NextIndex(std::size_t i) const;
    std::size_t NextIndexSafe(std::size_t i) const;
    std::size_t PrevIndex(std::size_t i) const;

    // Searching forward from a start; a start at or past the end finds nothing.
    std::size_t FindChar(wchar_t unit, std::size_t start = 0) const;
    std::size_t Find(TextRef text, std::size_t start = 0) const;
    std::size_t FindAnyOf(TextRef set, std::size_t start = 0) const;
    std::size_t SkipChar(wchar_t unit, std::size_t start = 0) const;
    std::size_t SkipAnyOf(TextRef set, std::size_t start = 0) const;
    std::size_t SkipBlanks(std::size_t start = 0) const;
    // The quote-aware searches count double quotes from the start only: start them outside a string.
    std::size_t FindCharOutsideQuotes(wchar_t unit, std::size_t start = 0) const;
    std::size_t FindCharAtDepthZero(wchar_t unit, std::size_t start = 0) const;
    std::size_t FindOutsideQuotes(TextRef text, std::size_t start = 0) const;
    std::size_t FindAnyOfOutsideQuotes(TextRef set, std::size_t start = 0) const;
    std::size_t SkipAnyOfOutsideQuotes(TextRef set, std::size_t start = 0) const;
    std::size_t FindClosingParen(std::size_t start = 0) const;
    std::size_t SkipOccurrences(std::size_t n, TextRef text, std::size_t start = 0) const;

    // Searching backward from before a position (clamped to the length; kNoIndex is the end).
    std::size_t ReverseFindChar(wchar_t unit, std::size_t before = kNoIndex) const;
    std::size_t ReverseFindAnyOf(TextRef set, std::size_t before = kNoIndex) const;
    std::size_t ReverseFindCharOutsideQuotes(wchar_t unit, std::size_t before = kNoIndex) const;
    std::size_t ReverseFindAnyOfOutsideQuotes(TextRef set, std::size_t before = kNoIndex) const;
    std::size_t FindOpeningParen(std::size_t before = kNoIndex) const;
    std::size_t BlankRunStartBefore(std::size_t before = kNoIndex) const;
    std::size_t CharRunStartBefore(wchar_t unit, std::size_t before = kNoIndex) const;
    std::size_t NameStartBefore(std::size_t before = kNoIndex) const;

    // Counting and state.
    std::size_t CountChar(wchar_t unit, std::size_t from = 0, std::size_t to = kNoIndex) const;
    std::size_t CountCharOutsideQuotes(wchar_t unit, std::size_t from = 0, std::size_t to = kNoIndex) const;
    std::size_t CountText(TextRef text) const;
    std::size_t CountOutsideQuotes(TextRef text) const;
    int ParenDepthAt(std::size_t n) const;
    // 1 inside a string, -1 after a comment began, else 0, at position n.
    int QuoteStateAt(std::size_t n) const;
    bool IsName() const;

    // Sub-strings.
    WideString Left(std::size_t n) const;
    WideString Right(std::size_t n) const;
    WideString Mid(std::size_t start, std::size_t count = kNoIndex) const;

    // In-place edits.
    void Append(TextRef text);
    void AppendN(TextRef text, std::size_t n);
    void Insert(TextRef text, std::size_t position);
    void Erase(std::size_t position, std::size_t count);
    void Truncate(std::size_t position);
    void DropLast();
    void TrimLeft();
    void TrimRight();
    void Trim();
    void Replace(TextRef oldText, TextRef newText);
    void ReplaceFirst(TextRef oldText, TextRef newText);
    void ReplaceOutsideQuotes(TextRef oldText, TextRef newText);
    void ReplaceChar(wchar_t a, wchar_t b);
    void ReplaceCharOutsideQuotes(wchar_t a, wchar_t b);
    // Outside strings and outside #...# date literals.
    void ReplaceCharInCode(wchar_t a, wchar_t b);
    void Quote();
    void Unquote();
    // In the thread locale; the length may change.
    void MakeUpper();
    void MakeLower();
    void Capitalize();
    void NormalizeLineBreaks();

    // Display columns, tabs expanded to the next multiple of the tab width (0: no expansion).
    std::size_t IndexToColumn(std::size_t tabWidth, std::size_t index) const;
    std::size_t ColumnToIndex(std::size_t tabWidth, std::size_t column) const;
    WideString LeftColumns(std::size_t tabWidth, std::size_t column) const;
    WideString MidColumns(std::size_t tabWidth, std::size_t column, std::size_t columns) const;
    void TruncateAtColumn(std::size_t tabWidth, std::size_t column);
    WideString ExpandTabs(std::size_t tabWidth, std::size_t n = kNoIndex) const;

    // Statements and expressions.
    // Cuts at the first comment or at the first line break that does not continue the statement.
    void CutStatement();
    // Joins continuation lines, turns tabs into blanks and leaves single blanks only where they separate words.
    void CompactStatement();
    // The index just after the name at the position; kNoIndex when it runs to the end.
    std::size_t SkipName(std::size_t position) const;
    WideString NameAt(std::size_t position, std::size_t* offset = nullptr) const;
    // The expression the caret stands after, for code insight.
    WideString ExpressionBefore(std::size_t position, std::size_t* wordOffset = nullptr,
                                std::size_t* exprOffset = nullptr) const;
    // The lookup chain of an expression: `a.b(1, 2).c` gives `a.b*.c`.
    WideString ReduceExpression() const;

    // Resources and options.
    // A string-table entry of the language resource module; a missing one gives the fallback, or
    // "String not defined." without one. Id 65535 is the empty string.
    static WideString LoadResource(UINT id, const wchar_t* fallback = nullptr);
    static WideString LoadResourceOrNumber(UINT id, std::int32_t number);
    // 1 for True, On, Yes or -1; 0 for False, Off, No or 0; -1 for anything else.
    int ParseBool() const;

private:
    void Store(std::wstring_view text);
    void Release();

    std::wstring text_;
};

inline TextRef::TextRef(const WideString& text) : view_(text.View()), terminated_(true) {}

} // namespace ide

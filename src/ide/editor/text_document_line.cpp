// One line of a document: its text, its display columns and its cached kind.
//
// A line reads its text either from its own copy or from the loaded block, where it ends two characters (the CR
// LF) before the next record's start. Display columns expand each tab to the next multiple of the document's tab
// width; a surrogate pair takes two columns, and no column lies between its halves.

#include "ide/editor/text_document.h"

#include "ide/editor/sheet.h"
#include "ide/editor/text_document_kinds.h"
#include "ide/text/line_classifier.h"

#include "ovb/code_unit.h"

#include <new>

namespace ide {
namespace {

Column AdvanceColumn(Column column, wchar_t unit, int tabWidth) {
    return unit == L'\t' ? (column / tabWidth + 1) * tabWidth : column + 1;
}

} // namespace

std::wstring_view TextLine::Text() const {
    if (edited) return ownText.View();
    if (!start) return {};
    const wchar_t* end = this[1].start;
    if (!end || end < start + 2) return {};
    return {start, static_cast<std::size_t>(end - start - 2)};
}

WideString TextLine::CorrectedText() const {
    if (owner) const_cast<TextLine*>(this)->CorrectCase(owner->NumberOf(*this), false);
    return WideString(Text());
}

WideString TextLine::ExpandedText() const {
    const int tabWidth = owner ? owner->tabWidth : 4;
    return CorrectedText().ExpandTabs(static_cast<std::size_t>(tabWidth));
}

Column TextLine::DisplayLength() const { return ColumnOfCharIndex(static_cast<std::int64_t>(Text().size())); }

std::int64_t TextLine::LengthWithBreak() const { return static_cast<std::int64_t>(Text().size()) + 2; }

bool TextLine::IsContinued() const { return Text().ends_with(L" _"); }

std::uint16_t TextLine::Kind(int line, int mode) {
    if (kind == kUnclassified) {
        // A loaded line is read in place, so the classifier may look past its end.
        const wchar_t* text = edited ? ownText.Text() : start;
        if (!text) return 0;
        if (mode == document_kinds::kEndLinesOnly && !StartsWithEnd(text)) return 0;
        kind = LineClassifier(text);
        if (owner) owner->NoteLineKind(line, kind);
    }
    return LanguageKind(kind);
}

std::uint16_t TextLine::LanguageKind(std::uint16_t value) const {
    if (value == kUnclassified || !owner) return value;
    const int statement = value & 0x3FF;
    if (SheetLanguage(owner->sheet()) == OVB_LANGUAGE_NET) return statement == 0x10B ? 0 : value;
    // The blocks that only the .NET dialect has: Try, Using, the accessors, the property forms, Structure, Class,
    // Interface and Module.
    for (const int netOnly : {0x05, 0x06, 0x14, 0x15, 0x91, 0x93, 0x10A, 0x20C, 0x20D, 0x20E}) {
        if (statement == netOnly) return 0;
    }
    return value;
}

WideString TextLine::TextBefore(Column column) const {
    return WideString(Text().substr(0, static_cast<std::size_t>(CharIndexOfColumn(column))));
}

WideString TextLine::TextFrom(Column column) const {
    return WideString(Text().substr(static_cast<std::size_t>(CharIndexOfColumn(column))));
}

std::int64_t TextLine::CharIndexOfColumn(Column column) const {
    const std::wstring_view text = Text();
    const int tabWidth = owner ? owner->tabWidth : 4;
    Column at = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Column next = AdvanceColumn(at, text[i], tabWidth);
        if (column < next) return static_cast<std::int64_t>(i);
        at = next;
    }
    return static_cast<std::int64_t>(text.size());
}

Column TextLine::ColumnOfCharIndex(std::int64_t index) const {
    const std::wstring_view text = Text();
    const int tabWidth = owner ? owner->tabWidth : 4;
    const auto end =
        static_cast<std::size_t>(std::clamp<std::int64_t>(index, 0, static_cast<std::int64_t>(text.size())));
    Column column = 0;
    for (std::size_t i = 0; i < end; ++i) column = AdvanceColumn(column, text[i], tabWidth);
    return column;
}

bool TextLine::Detach() {
    if (edited) return true;
    try {
        ownText = WideString(std::wstring(Text()));
    } catch (const std::bad_alloc&) {
        return false;
    }
    edited = 1;
    if (owner) owner->textStale_ = true;
    return true;
}

void TextLine::SetText(std::wstring_view text) {
    if (owner) owner->SetLineText(owner->NumberOf(*this), text);
}

} // namespace ide

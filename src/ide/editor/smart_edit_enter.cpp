// Enter in the code editor: the new line takes the indentation of the statement above it, one tab deeper after a
// line that opens or continues a block, and a block that was just opened gets its closing line. Every insertion of
// one Enter is linked to the first, so that one Undo takes them back together.
#include "ide/editor/editor_services.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_document.h"
#include "ide/frame/deferred_update.h"
#include "ide/text/line_classifier.h"

#include <cwctype>
#include <string>
#include <string_view>

namespace ide {

namespace {

namespace enter_kind {
constexpr std::uint16_t kProcedure = line_kind::kProcedure;
constexpr std::uint16_t kEnds = line_kind::kEndsBlock;
constexpr std::uint16_t kStarts = line_kind::kStartsBlock;
constexpr std::uint16_t kMiddle = line_kind::kContinuesBlock;
constexpr std::uint16_t kBlockBits = kEnds | kStarts | kMiddle;
constexpr std::uint16_t kProcedureStart = kStarts | kProcedure;
constexpr std::uint16_t kProcedureEnd = kEnds | kProcedure;
// NeedsBlockEnd compares kinds for equality, so bits that may differ between an opener and its
// closer are masked off first. Each mask serves one side of that comparison.
constexpr std::uint16_t kOpenerKind = 0x07FF; // the opener's kind without the variable and public bits
constexpr std::uint16_t kPushedKind = 0x37FF; // an inner opener as it is stacked
constexpr std::uint16_t kClosedKind = 0xFBFF; // an inner closer as it is matched against the stack

// Block kinds whose completion depends on the dialect.
constexpr std::uint16_t kSelectBlock = 4;
constexpr std::uint16_t kTryBlock = 5;
constexpr std::uint16_t kWhileBlock = 7;
// Kinds 22 to 26 continue a block that is already open, so NeedsBlockEnd answers no for them at
// once.
constexpr std::uint16_t kFirstMiddleKind = 22;
constexpr std::uint16_t kLastMiddleKind = 26;
constexpr std::uint16_t kPropertyBlock = 0x90;
constexpr std::uint16_t kReadOnlyPropertyBlock = 0x91;
constexpr std::uint16_t kWriteOnlyPropertyBlock = 0x93;
constexpr int kDotNetLanguage = 2;
constexpr int kMaxOpenBlocks = 20;

// "!" stands for the opener's indentation.
constexpr std::wstring_view kTrySkeleton = L"\r\n!Catch\r\n!Finally";
// The first mark of an accessor skeleton is erased before use. Each later line needs its own mark,
// plus a tab to stand inside the property.
constexpr std::wstring_view kReadOnlySkeleton = L"!Get\r\n\r\n!\tEnd Get";
constexpr std::wstring_view kWriteOnlySkeleton = L"!Set(ByVal Value)\r\n\r\n!\tEnd Set";
constexpr std::wstring_view kDotNetWhileEnd = L"End While";
constexpr std::wstring_view kUnknownBlockEnd = L"???";
} // namespace enter_kind

bool IsEnterBlank(wchar_t unit) { return unit == L' ' || unit == L'\t'; }

// The result is a view into `text`, so the caller copies it or keeps the text alive.
std::wstring_view LeadingIndentOf(std::wstring_view text) {
    std::size_t n = 0;
    while (n < text.size() && IsEnterBlank(text[n])) ++n;
    return text.substr(0, n);
}

std::wstring_view TrimEnterBlanks(std::wstring_view text) {
    while (!text.empty() && IsEnterBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsEnterBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Tabs become blanks up to the next tab stop; columns count from `column` and start again after each line break.
std::wstring ExpandEnterTabs(std::wstring_view text, Column column, int tabWidth) {
    // A width of zero or less counts as 1, which keeps the remainder below from dividing by zero.
    const Column width = tabWidth > 0 ? tabWidth : 1;
    std::wstring expanded;
    for (const wchar_t unit : text) {
        if (unit == L'\t') {
            // With a width of 4, a tab at column 5 gives 4 - 1 = 3 blanks and ends at column 8; a
            // tab already on a stop gives the full 4.
            const Column blanks = width - column % width;
            expanded.append(static_cast<std::size_t>(blanks), L' ');
            column += blanks;
        } else {
            expanded.push_back(unit);
            column = unit == L'\n' ? 0 : column + 1;
        }
    }
    return expanded;
}

std::wstring ReplaceIndentMarks(std::wstring_view text, std::wstring_view indentation) {
    std::wstring result;
    for (const wchar_t unit : text) {
        if (unit == L'!')
            result.append(indentation);
        else
            result.push_back(unit);
    }
    return result;
}

// Returns the index of the first match at or after `from`, or npos. Adding the word's size to the
// index, not subtracting it from the text's, avoids unsigned wrap-around when the text is the
// shorter.
std::size_t FindAsNoCase(std::wstring_view text, std::wstring_view word, std::size_t from) {
    for (std::size_t i = from; i + word.size() <= text.size(); ++i) {
        bool same = true;
        for (std::size_t j = 0; j < word.size() && same; ++j)
            same = std::towlower(text[i + j]) == std::towlower(word[j]);
        if (same) return i;
    }
    return std::wstring_view::npos;
}

// The Get and Set accessors of a property with both, typed after the property's header.
std::wstring BothAccessorsSkeleton(std::wstring_view header) {
    constexpr std::wstring_view as = L" As ";
    // For `Property Item(i As Integer) As String` the first match lies in the parameter list, so a
    // second match is preferred. The type then becomes ` As String` and the accessor reads
    // `Set(ByVal Value As String)`.
    std::size_t at = FindAsNoCase(header, as, 0);
    if (at != std::wstring_view::npos) {
        const std::size_t second = FindAsNoCase(header, as, at + as.size());
        if (second != std::wstring_view::npos) at = second;
    }
    std::wstring value = L"Value";
    std::wstring type;
    if (at != std::wstring_view::npos) {
        std::wstring_view rest = header.substr(at);
        // An array type moves its parentheses to the parameter name: ` As String()` turns into
        // `Value() As String`.
        if (const std::size_t paren = rest.find(L'('); paren != std::wstring_view::npos) {
            value += L"()";
            rest = rest.substr(0, paren);
        }
        while (!rest.empty() && IsEnterBlank(rest.back())) rest.remove_suffix(1);
        type = rest;
    }
    return L"!Get\r\n\r\n!\tEnd Get\r\n!\tSet(ByVal " + value + type + L")\r\n!\tEnd Set";
}

// The closing line of the block opened by the statement above the caret, when the block has none yet, and the body
// line between them.
void CompleteOpenedBlock(TextDocument& document) {
    int opener = document.caretLine - 1;
    while (opener > 1 && document.Line(opener - 1) && document.Line(opener - 1)->IsContinued()) --opener;
    TextLine* openerLine = document.Line(opener);
    if (!openerLine) return;
    const std::uint16_t kind = openerLine->Kind(opener);
    // A line that both starts and ends a block needs no closing line, so the start bit must be set
    // alone.
    if ((kind & (enter_kind::kStarts | enter_kind::kEnds)) != enter_kind::kStarts) return;
    const std::uint16_t block = kind & enter_kind::kOpenerKind;
    const std::wstring header(openerLine->Text());
    const std::wstring indentation(LeadingIndentOf(header));
    // A display column, not a count of units, so that a closing line indented with blanks can
    // match an opener indented with tabs.
    const Column width = openerLine->ColumnOfCharIndex(static_cast<std::int64_t>(indentation.size()));
    if (!document.NeedsBlockEnd(document.caretLine, width, block)) return;

    const int blockIndex = block & 127;
    // The low seven bits are a one-based index into the table: kind 0x90 gives 16 and reads entry
    // 15. Zero or an index past the table gives the placeholder text.
    std::wstring closing(blockIndex == 0 || blockIndex > static_cast<int>(kBlockKindCount)
                             ? enter_kind::kUnknownBlockEnd
                             : BlockEndTable[static_cast<std::size_t>(blockIndex - 1)]);
    // `Case ` carries no tab, so it lines up with its opener; other bodies go one tab deeper.
    std::wstring bodyPrefix = block == enter_kind::kSelectBlock ? L"Case " : L"\t";
    std::wstring skeleton;
    // Taken before the insertion below, which moves the caret.
    int bodyLine = document.caretLine;
    if (SheetLanguage(document.sheet()) == enter_kind::kDotNetLanguage) {
        if (block == enter_kind::kTryBlock) skeleton = enter_kind::kTrySkeleton;
        if (block == enter_kind::kWhileBlock) closing = enter_kind::kDotNetWhileEnd;
        if (block == enter_kind::kPropertyBlock) skeleton = BothAccessorsSkeleton(header);
        if (block == enter_kind::kReadOnlyPropertyBlock) skeleton = enter_kind::kReadOnlySkeleton;
        if (block == enter_kind::kWriteOnlyPropertyBlock) skeleton = enter_kind::kWriteOnlySkeleton;
        if (block == enter_kind::kPropertyBlock || block == enter_kind::kReadOnlyPropertyBlock ||
            block == enter_kind::kWriteOnlyPropertyBlock) {
            // The accessor line is the caret line, which already stands one tab inside the property.
            skeleton.erase(0, 1);
            // With the accessor on the caret line, the body is the empty line after it, two tabs
            // inside the property's own indentation.
            bodyLine = document.caretLine + 1;
            bodyPrefix = L"\t\t";
        }
    }

    const TextLine* caretText = document.Line(document.caretLine);
    // Text carried down by the line break must not end up behind the closing text, so it gets a
    // line of its own after it, at the opener's indentation.
    const bool textFollows = caretText && !TrimEnterBlanks(caretText->TextFrom(document.caretColumn).View()).empty();
    std::wstring inserted = skeleton + L"\r\n!" + closing;
    if (textFollows) inserted += L"\r\n!";
    inserted = ReplaceIndentMarks(inserted, indentation);
    // Expansion starts at the caret's column because the inserted text begins in the middle of a
    // line.
    if (document.tabsAsSpaces) inserted = ExpandEnterTabs(inserted, document.caretColumn, document.tabWidth);
    document.ReplaceSelection(std::wstring_view(inserted), true, true, ScrollMode::Minimal);

    // The prefix goes in at column 0, in front of any indentation the line already has. For an
    // opener indented by one tab the line briefly holds two new tabs and two old ones, and
    // DropBlanksAfterCaret then removes the old pair behind the caret.
    document.MoveCaret(bodyLine, 0, false, false, ScrollMode::None);
    std::wstring body = indentation + bodyPrefix;
    if (document.tabsAsSpaces) body = ExpandEnterTabs(body, 0, document.tabWidth);
    document.ReplaceSelection(std::wstring_view(body), true, true, ScrollMode::Minimal);
}

struct EnterIndent {
    std::wstring indentation;
    bool continuation = false; // the line broken continues a statement: nothing is completed
};

// The indentation of a line broken at (startLine, startColumn): that of the nearest statement above, one tab
// deeper after a line that opens or continues a block.
EnterIndent IndentForEnter(TextDocument& document, int startLine, Column startColumn) {
    std::wstring indentation;
    int indentLine = 0; // the line whose leading blanks were taken
    bool continuation = false;
    bool textAfterCaret = false;
    // Walks up from the broken line until a statement's first line settles the indentation.
    // `indentLine` stays 0 when no such line supplied it.
    for (int n = startLine; n >= 1; --n) {
        TextLine* line = document.Line(n);
        if (!line) break;
        const std::wstring_view text = line->Text();
        const TextLine* above = n >= 2 ? document.Line(n - 1) : nullptr;
        if (!text.empty() && n >= 2 && !(above && above->IsContinued())) {
            if (n != startLine) {
                indentation = LeadingIndentOf(text);
                indentLine = n;
                break;
            }
            // Kept in a named variable because `head` is a view into it.
            const WideString before = line->TextBefore(startColumn);
            const std::wstring_view head = TrimEnterBlanks(before.View());
            // Enter in front of a procedure's header pushes the header down, so the new line gets
            // no indentation.
            if (head.empty() && (line->Kind(n) & enter_kind::kProcedureStart) == enter_kind::kProcedureStart) break;
            // After a trailing ` _` the statement goes on, so no block is completed, and the walk
            // continues upward for the indentation.
            if (head.size() >= 2 && head.ends_with(L" _")) {
                continuation = true;
                continue;
            }
            indentation = LeadingIndentOf(text);
            indentLine = n;
            const WideString after = line->TextFrom(startColumn);
            textAfterCaret = !TrimEnterBlanks(after.View()).empty();
            break;
        }
        const std::uint16_t lineKind = line->Kind(n);
        if (lineKind & enter_kind::kBlockBits) {
            const std::uint16_t block = lineKind & enter_kind::kBlockBits;
            if (block == enter_kind::kStarts || block == enter_kind::kMiddle) indentation = L"\t";
            break;
        }
    }
    if (indentLine != 0) {
        const std::uint16_t block = document.Line(indentLine)->Kind(indentLine) & enter_kind::kBlockBits;
        // When the break falls inside the opener itself, the text moved down is part of that line
        // and not its body, so it stays at the opener's level.
        if ((block == enter_kind::kStarts || block == enter_kind::kMiddle) &&
            !(indentLine == startLine && textAfterCaret))
            indentation += L'\t';
    }
    if (document.tabsAsSpaces) indentation = ExpandEnterTabs(indentation, 0, document.tabWidth);
    return {indentation, continuation};
}

// Blanks pushed down behind the caret, and indentation left over behind a body prefix, go.
void DropBlanksAfterCaret(TextDocument& document) {
    TextLine* line = document.Line(document.caretLine);
    if (!line) return;
    const std::wstring_view text = line->Text();
    const std::int64_t from = line->CharIndexOfColumn(document.caretColumn);
    std::int64_t to = from;
    while (to < static_cast<std::int64_t>(text.size()) && IsEnterBlank(text[static_cast<std::size_t>(to)])) ++to;
    if (to == from) return;
    // Extends the selection from the caret to the first unit that is not blank; the empty
    // replacement that follows deletes it.
    document.MoveCaret(document.caretLine, line->ColumnOfCharIndex(to), true, false, ScrollMode::None);
    document.ReplaceSelection(static_cast<const wchar_t*>(nullptr), false, true, ScrollMode::Minimal);
}

} // namespace

// Enter has three outcomes: outside code it hands the line over for a deferred update unless Ctrl
// is held, without smart editing it is a plain line break, and otherwise it indents and may
// complete a block.
void TextDocument::SmartEnter(bool ctrl) {
    const SheetKind kind = sheet().sheetKind;
    if (kind != SheetKind::Code && !ctrl) {
        const int line = caretLine;
        const Selection selection = OrderedSelection();
        // The selection ends on the line past the last one, so a line break is added there before
        // the caret returns to the line that was entered.
        if (selection.endLine == count() + 1) {
            MoveCaret(selection.endLine, selection.endColumn, false, false, ScrollMode::None);
            ReplaceSelection(std::wstring_view(L"\r\n"), true, false, ScrollMode::Minimal);
        }
        MoveCaret(line, 0, false, false, ScrollMode::Minimal);
        frame().markDeferredUpdate(kind == SheetKind::Immediate ? deferred::ImmediateLine : deferred::WatchValues);
        return;
    }
    if (kind != SheetKind::Code || !frame().smartEditing()) {
        ReplaceSelection(std::wstring_view(L"\r\n"), true, false, ScrollMode::Minimal);
        return;
    }

    // Both positions are read before the replacement, since the indentation depends on the
    // unbroken line and the check below compares with the old start.
    const Selection selection = OrderedSelection();
    const EnterIndent indent = IndentForEnter(*this, selection.startLine, selection.startColumn);
    ReplaceSelection(std::wstring_view(L"\r\n" + indent.indentation), true, false, ScrollMode::Minimal);
    // A break at column 0 only pushes the line down and opens nothing. The caret must also have
    // reached a new line with another above it, because CompleteOpenedBlock looks for the opener
    // there.
    if (!indent.continuation && caretLine >= 2 && selection.startColumn != 0 && caretLine != selection.startLine)
        CompleteOpenedBlock(*this);
    DropBlanksAfterCaret(*this);
}

// Tells whether the block opened above `line` still lacks its end, by reading the lines from
// `line` down. `indentation` is the opener's column and `kind` its masked kind.
bool TextDocument::NeedsBlockEnd(int line, Column indentation, std::uint16_t kind) {
    using namespace enter_kind;
    if (kind >= enter_kind::kFirstMiddleKind && kind <= enter_kind::kLastMiddleKind) return false;
    if (line > count()) return true;
    if (kind & kProcedure) {
        // Procedures do not nest here, so the first procedure line below decides: an end closes
        // this one, while a start means that this one was left open.
        for (int n = line; n <= count(); ++n) {
            TextLine* record = Line(n);
            if (!record) return true;
            const std::uint16_t lineKind = record->Kind(n);
            if (lineKind & kProcedure) return (lineKind & (kStarts | kEnds | kProcedure)) != kProcedureEnd;
        }
        return true;
    }
    // A stack of open kinds with the new block at the bottom. It counts towards the limit of 20,
    // so at most 19 inner blocks are followed before the answer is yes.
    std::uint16_t open[enter_kind::kMaxOpenBlocks + 1] = {kind};
    int depth = 1;
    for (int n = line; n <= count(); ++n) {
        TextLine* record = Line(n);
        if (!record) return true;
        const std::uint16_t lineKind = record->Kind(n);
        const std::uint16_t block = lineKind & (kStarts | kEnds);
        if (block == kStarts) {
            // Another procedure starting before the block was closed proves that the end is
            // missing.
            if ((lineKind & kProcedureStart) == kProcedureStart || depth >= enter_kind::kMaxOpenBlocks) return true;
            open[depth++] = lineKind & kPushedKind;
        } else if (block == kEnds) {
            // A closer that does not fit the innermost open block means that some block in between
            // has no end, and the new one is taken to be it.
            if ((lineKind & kClosedKind) != open[--depth]) return true;
            if (depth == 0) {
                const std::wstring_view text = record->Text();
                std::size_t first = 0;
                while (first < text.size() && IsEnterBlank(text[first])) ++first;
                // The kinds match, but the column decides whose end this is. For a new `If` at
                // column 4 inside an `If` at column 0, an `End If` at column 0 belongs to the
                // outer one, so the new block still needs its own.
                return record->ColumnOfCharIndex(static_cast<std::int64_t>(first)) != indentation;
            }
        }
    }
    return true;
}

} // namespace ide

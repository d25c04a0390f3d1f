// The line store of a document: loading, lazy splitting, and inserting, deleting and replacing whole lines.
//
// A loaded text stays in one block. Lines are cut out of it only as far as somebody asks, in batches that end at a
// line number with its five low bits set, and an unedited line is only a pointer into the block: its end is the next
// record's start minus the CR LF. So the record after the last split line always holds the start of the next unsplit
// one, and the record before a range of deleted lines takes its own copy, since its end moves.

#include "ide/editor/text_document.h"

#include "ide/editor/editor_services.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area.h"
#include "ide/frame/deferred_update.h"
#include "ide/text/line_classifier.h"

#include <new>

namespace ide {
namespace {

constexpr int kFirstCapacity = 31;
constexpr int kSplitBatchBits = 31;

// The first CR LF at or after `from`, or `end`.
const wchar_t* FindLineBreak(const wchar_t* from, const wchar_t* end) {
    // The bound keeps p[1] inside the text. A lone CR or a lone LF is no break and stays part of
    // its line.
    for (const wchar_t* p = from; p + 1 < end; ++p) {
        if (p[0] == L'\r' && p[1] == L'\n') return p;
    }
    return end;
}

std::int64_t CountLineBreaks(std::wstring_view text) {
    std::int64_t breaks = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == L'\r' && text[i + 1] == L'\n') ++breaks, ++i;
    }
    return breaks;
}

} // namespace

TextDocument::TextDocument(EditorServices& frame, Sheet& sheet) : frame_(&frame), sheet_(&sheet) {
    // A width of 0 becomes 1 and a width of 12 becomes 8, so there is always a tab stop to expand
    // to. SetText then builds the empty store that the other methods rely on.
    tabWidth = std::clamp(frame.defaultTabWidth(), 1, 8);
    tabsAsSpaces = frame.defaultTabsAsSpaces();
    SetText({});
}

TextDocument::~TextDocument() = default;

TextArea* TextDocument::GetView() const { return sheet_->view ? TextArea::Of(sheet_->view) : nullptr; }

void TextDocument::SetText(std::wstring_view text) {
    TextArea* view = GetView();
    if (view) view->CancelComposition();
    if (sheet_->sheetKind == SheetKind::Code) frame_->clearSheetObjects(*sheet_);
    sheet_->declarationsEnd = 0;

    try {
        std::wstring stored(text);
        if (!stored.empty() && !stored.ends_with(L"\r\n")) stored += L"\r\n";
        documentText_ = WideString(std::move(stored));
    } catch (const std::bad_alloc&) {
        documentText_ = WideString();
    }
    lines_.assign(kFirstCapacity + 2, TextLine());
    first_ = 0;
    capacity_ = kFirstCapacity;
    split_ = 0;
    starts_.clear();
    startsKnown_ = 0;
    caretLine = anchorLine = 1;
    caretColumn = anchorColumn = 0;
    caretPosition = anchorPosition = 0;
    topLine = 1;
    leftColumn = 0;
    editLine = 0;
    editLineKind = kUnclassified;
    errorFirst = errorLast = 0;
    statementFirst = statementLast = 0;
    declarationsScan = -1;
    breakPoints = 0;

    const std::wstring_view stored = documentText_.View();
    total_ = static_cast<std::int64_t>(stored.size());
    backed_ = static_cast<int>(CountLineBreaks(stored));
    count_ = backed_;
    TextLine& first = Record(1);
    first.owner = this;
    first.start = documentText_.Text();
    textStale_ = false;
    // An empty text has only its end line, number 1. EnsureLine finds nothing to split there and
    // would not mark it as edited, so it is done here.
    if (count_ == 0) {
        first.edited = 1;
        textStale_ = true;
    }

    // The undo records describe the text that has just been replaced.
    ClearSheetUndo(*sheet_);
    if (sheet_->sheetKind == SheetKind::Code) {
        frame_->resetSheetSymbols(*sheet_);
        frame_->resetSheetDirectives(*sheet_);
    }

    if (view) InvalidateRect(view->hwnd(), nullptr, FALSE);
    SetCaret(1, 0, ScrollMode::Minimal);
    UpdateScrollBars(true);
}

// Gives the loaded block itself while nothing has changed. Otherwise it joins the split lines and
// appends the unsplit rest of the block in one piece, so reading the text splits no further lines.
// Running out of memory gives an empty string, which a caller cannot tell from an empty document.
WideString TextDocument::GetText() {
    if (!textStale_) return documentText_;
    std::wstring text;
    try {
        text.reserve(static_cast<std::size_t>(total_) + 1);
        for (int line = 1; line <= split_ && line <= count_; ++line) {
            text += Record(line).Text();
            text += L"\r\n";
        }
        if (split_ < backed_) {
            const wchar_t* rest = Record(split_ + 1).start;
            const wchar_t* end = documentText_.Text() + documentText_.Length();
            text.append(rest, end);
        }
    } catch (const std::bad_alloc&) {
        return WideString();
    }
    return WideString(std::move(text));
}

WideString TextDocument::LinesText(int first, int last) {
    first = std::max(first, 1);
    last = std::min(last, count_);
    if (first > last || !EnsureLine(last)) return WideString();
    std::wstring text;
    try {
        for (int line = first; line <= last; ++line) {
            text += Record(line).Text();
            text += L"\r\n";
        }
    } catch (const std::bad_alloc&) {
        return WideString();
    }
    return WideString(std::move(text));
}

// Doubles the capacity until it exceeds `lines`: from 31, a request for 62 gives 124. Two more
// records are kept, for the unused record 0 and the one after the last line. `capacity_` changes
// only once the resize has succeeded.
bool TextDocument::Grow(int lines) {
    int capacity = capacity_;
    while (capacity <= lines) {
        // Doubling stops here, well before the int could overflow.
        if (capacity > (1 << 29)) return false;
        capacity *= 2;
    }
    try {
        lines_.resize(first_ + static_cast<std::size_t>(capacity) + 2);
    } catch (const std::bad_alloc&) {
        return false;
    }
    capacity_ = capacity;
    return true;
}

// Makes the record of `line` usable, which means that `line` is at most `split_` + 1 when it
// returns true. It may grow the vector, so references to records taken before the call may no
// longer hold.
bool TextDocument::EnsureLine(int line) {
    if (line <= split_) return true;
    if (line > capacity_ && !Grow(line)) return false;
    if (split_ < backed_) {
        const int stop = std::min({backed_, line | kSplitBatchBits, capacity_});
        const wchar_t* end = documentText_.Text() + documentText_.Length();
        while (split_ < stop) {
            TextLine& current = Record(split_ + 1);
            current.owner = this;
            const wchar_t* lineBreak = FindLineBreak(current.start, end);
            TextLine& next = Record(split_ + 2);
            next = TextLine();
            next.owner = this;
            // Without a closing break, FindLineBreak gives `end`, and stepping over two characters
            // would leave the block.
            next.start = lineBreak + 2 <= end ? lineBreak + 2 : end;
            ++split_;
        }
        // The record after the last loaded line is the end line, which has no text in the block.
        if (split_ == backed_) Record(split_ + 1).edited = 1;
    }
    // Lines past the loaded ones are empty edited lines.
    while (split_ + 1 < line) {
        TextLine& next = Record(split_ + 2);
        next = TextLine();
        next.owner = this;
        next.start = Record(split_ + 1).start;
        next.edited = 1;
        textStale_ = true;
        ++split_;
    }
    return true;
}

// Gives null outside 1 to count + 1. The pointer leads into the vector, so use it before anything
// grows the store or inserts or deletes lines.
TextLine* TextDocument::Line(int line) {
    if (line < 1 || line > count_ + 1 || !EnsureLine(line)) return nullptr;
    TextLine& record = Record(line);
    record.owner = this;
    return &record;
}

// Expects a line that EnsureLine has already made usable. The old kind is noted before the text
// changes and the new one after it, so the frame hears of what the line stops declaring as well as
// what it starts to declare.
void TextDocument::SetLineText(int line, std::wstring_view text) {
    TextLine& record = Record(line);
    const auto oldLength = static_cast<std::int64_t>(record.Text().size());
    NoteLineKind(line, record.kind);
    record.kind = kUnclassified;
    record.ownText = WideString(std::wstring(text));
    record.edited = 1;
    textStale_ = true;
    const std::int64_t grown = static_cast<std::int64_t>(record.ownText.Length()) - oldLength;
    total_ += grown;
    // A line that keeps its length, as a change of keyword case does, moves no position.
    if (grown != 0) {
        caretPosition = anchorPosition = 0;
        // The start of this line stays known, since only the lines after it move.
        ForgetStartsFrom(line);
    }
    // A code line is classified at once, so that what it now declares reaches the frame.
    if (sheet_->sheetKind == SheetKind::Code) {
        record.kind = LineClassifier(record.ownText.Text());
        NoteLineKind(line, record.kind);
    }
}

bool TextDocument::InsertLines(int first, int last) {
    const int added = last - first + 1;
    if (added <= 0) return true;
    first = std::max(first, 1);
    if (!EnsureLine(first - 1)) return false;
    if (split_ + added > capacity_ && !Grow(split_ + added)) return false;

    TextLine blank;
    blank.owner = this;
    blank.edited = 1;
    // An unedited line before the gap finds its end through the start of the next record, so the
    // blank lines must take over the start of the line they push down.
    blank.start = first <= split_ + 1 ? Record(first).start : nullptr;
    try {
        lines_.insert(RecordAt(first), static_cast<std::size_t>(added), blank);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // The insertion made the vector longer by `added`. This cuts the surplus from the unused
    // records at its end, as the room for the new lines was made above.
    lines_.resize(first_ + static_cast<std::size_t>(capacity_) + 2);

    for (int* number : {&editLine, &errorFirst, &errorLast, &backed_, &anchorLine, &caretLine}) {
        if (*number >= first) *number += added;
    }
    count_ += added;
    split_ += added;
    total_ += 2 * static_cast<std::int64_t>(added);
    textStale_ = true;
    caretPosition = anchorPosition = 0;
    ForgetStartsFrom(first);
    ScrollRows(first, added);
    return true;
}

// Deletes the lines after clamping the range; an empty range succeeds and changes nothing. The
// steps that can fail come first, before any line number or count is touched.
bool TextDocument::DeleteLines(int first, int last) {
    first = std::max(first, 1);
    last = std::min(last, count_);
    const int removed = last - first + 1;
    if (removed <= 0) return true;
    // The line after the range is needed too: its start marks the end of the last deleted line and
    // the place where any unsplit text goes on.
    if (!EnsureLine(last + 1)) return false;

    if (first > 1) {
        TextLine& before = Record(first - 1);
        before.owner = this;
        if (!before.edited && !before.Detach()) return false;
    }
    textStale_ = true;
    // Must run while the line still has its record and its old number.
    if (editLine >= first && editLine <= last) CommitEditLine();
    if (errorFirst && errorFirst <= last && errorLast >= first) ClearErrorMark();

    for (int* number : {&editLine, &errorFirst, &errorLast, &backed_}) {
        if (*number > last) {
            *number -= removed;
        } else if (*number >= first) {
            // Every line before the range is split, so nothing after it is loaded text any more.
            *number = number == &backed_ ? first - 1 : 0;
        }
    }
    for (auto [line, column] : {std::pair{&caretLine, &caretColumn}, std::pair{&anchorLine, &anchorColumn}}) {
        if (*line > last) {
            *line -= removed;
        } else if (*line >= first) {
            *line = first;
            *column = 0;
        }
    }
    for (int line = first; line <= last; ++line) {
        TextLine& record = Record(line);
        NoteLineKind(line, record.kind);
        if (record.breakPoint) --breakPoints;
        // The length of an unedited line depends on the record after it, so it is taken before any
        // record is removed.
        total_ -= static_cast<std::int64_t>(record.Text().size()) + 2;
    }
    if (first == 1) {
        DropFirstLines(removed);
    } else {
        lines_.erase(RecordAt(first), RecordAt(last + 1));
        lines_.resize(first_ + static_cast<std::size_t>(capacity_) + 2);
    }
    count_ -= removed;
    split_ -= removed;
    caretPosition = anchorPosition = 0;
    ForgetStartsFrom(first);
    ScrollRows(first, -removed);
    return true;
}

// Clears the records to release their text, then moves the origin on instead of shifting the rest.
// With a capacity of 31 and one line dropped at a time, the 32nd drop erases the 32 dead records
// together.
void TextDocument::DropFirstLines(int lines) {
    for (int line = 1; line <= lines; ++line) Record(line) = TextLine();
    first_ += static_cast<std::size_t>(lines);
    lines_.resize(first_ + static_cast<std::size_t>(capacity_) + 2);
    // Once the dropped records outnumber the usable ones they go.
    if (first_ > static_cast<std::size_t>(capacity_)) {
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(first_));
        first_ = 0;
    }
}

void TextDocument::ReplaceLineTexts(std::wstring_view text, int first, int last) {
    ClearSheetUndo(*sheet_);
    first = std::max(first, 1);
    last = std::min(last, count_);
    if (first > last || !EnsureLine(last)) return;
    if (first <= declarationsScan) ForgetDeclarationsEnd();
    std::size_t from = 0;
    for (int line = first; line <= last; ++line) {
        std::size_t lineBreak = text.find(L"\r\n", from);
        if (lineBreak == std::wstring_view::npos) lineBreak = text.size();
        // Once the text is used up, `from` lies past its end, where substr would throw; the clamp
        // yields an empty piece instead.
        SetLineText(line, text.substr(std::min(from, text.size()), lineBreak - std::min(from, text.size())));
        from = lineBreak + 2;
    }
    InvalidateLines(first, last);
}

// Turns a line's kind into work for the frame. The kind of the line being typed in is only stored,
// and CommitEditLine reports it later. Symbols and directives are reset for any code sheet, but
// deferred bits are marked only for the current one.
void TextDocument::NoteLineKind(int line, std::uint16_t kind) {
    if (sheet_->sheetKind != SheetKind::Code) return;
    if (line == editLine) {
        editLineKind = kind;
        return;
    }
    if (kind == kUnclassified) return;
    constexpr std::uint16_t kPlainStatementBits = 0x7C7F;
    // True for a kind with bit 0x8000 or a bit of 0x0380 set.
    if (kind & ~kPlainStatementBits) frame_->resetSheetSymbols(*sheet_);

    std::uint32_t bits = 0;
    if (kind == line_kind::kReferenceDirective) {
        bits = deferred::ReferenceLines;
    } else if (kind == line_kind::kModuleDirective) {
        frame_->resetSheetDirectives(*sheet_);
        bits = deferred::SymbolPass;
    } else if (kind == line_kind::kImports) {
        bits = deferred::DeclarationsTexts | deferred::WithEventsObjects;
    } else if (kind & line_kind::kTypedNames) {
        bits = deferred::ProcedureNames | deferred::SymbolPass;
    }
    if (!bits || !IsCurrentSheet(*sheet_)) return;
    MarkFrame(bits);
}

void TextDocument::MarkFrame(std::uint32_t bits) {
    // Bits are ORed together, so several edits inside one notification ask for the same work once.
    if (notifyDepth) {
        pendingBits |= bits;
    } else {
        frame_->markDeferredUpdate(bits);
    }
}

void TextDocument::CommitEditLine() {
    if (sheet_->sheetKind != SheetKind::Code) return;
    const int line = editLine;
    if (line) {
        if (line <= declarationsScan) ForgetDeclarationsEnd();
        const std::uint16_t kind = editLineKind;
        // Cleared before NoteLineKind is called, which would otherwise store the kind again
        // instead of reporting it.
        editLine = 0;
        editLineKind = kUnclassified;
        if (line <= count_ + 1 && EnsureLine(line)) {
            NoteLineKind(line, kind);
            Record(line).CorrectCase(line, true);
            InvalidateLines(line, line);
            PostRefresh(ScrollMode::None);
        }
    }
    // Runs even when no line was being edited, so a call also brings the sheet's symbols up to
    // date.
    frame_->buildSheetSymbols(*sheet_);
    if (IsCurrentSheet(*sheet_)) frame_->rebuildSheetNameSet(*sheet_);
}

void TextDocument::InvalidateLines(int first, int last) {
    if (TextArea* view = GetView()) view->InvalidateLines(first, last);
}

// A positive `lines` means rows were inserted at `first`, a negative one that rows were deleted.
// Callers update `count_` first, so that the repaint reaches the new end line.
void TextDocument::ScrollRows(int first, int lines) {
    TextArea* view = GetView();
    if (!view) return;
    // Rows that wait to be painted anyway are painted once more rather than moved: a burst of edits, such as a
    // script printing into a pane, then costs one paint instead of a scroll for each edit.
    if (GetUpdateRect(view->hwnd(), nullptr, FALSE)) {
        InvalidateLines(std::max(first, 1), count_ + 1);
        return;
    }
    view->ScrollContent(first, lines, 0);
}

void TextDocument::PostRefresh(ScrollMode mode) {
    if (TextArea* view = GetView()) view->RequestRefresh(mode);
}

} // namespace ide

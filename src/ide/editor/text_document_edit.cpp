// The one change of text: replacing the selection.
//
// The undo step is recorded first, then the line store gets or loses the lines the new text needs, the lines are
// written, and the edit ends on the line where the caret goes, which becomes the line being typed in. A line that
// the edit completed gets its keyword case at once; the line being typed gets it when it is left. The text always
// ends with a CR LF: a last line that an edit leaves empty becomes the end line again, and text typed on the end line
// makes it a line of its own.
//
// An Immediate or Watch pane keeps only so many characters: whole lines go from the top, and since the undo records
// count lines from the top, the undo history goes with them.

#include "ide/editor/text_document.h"

#include "ide/editor/editor_services.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area.h"

#include "base/scope_exit.h"

#include <new>

namespace ide {
namespace {

// The text cut at each CR LF; n line breaks give n + 1 segments.
std::vector<std::wstring_view> SplitAtLineBreaks(std::wstring_view text) {
    std::vector<std::wstring_view> segments;
    std::size_t from = 0;
    for (std::size_t at = text.find(L"\r\n"); at != std::wstring_view::npos; at = text.find(L"\r\n", from)) {
        segments.push_back(text.substr(from, at - from));
        from = at + 2;
    }
    segments.push_back(text.substr(from));
    return segments;
}

std::wstring Joined(std::wstring_view a, std::wstring_view b, std::wstring_view c = {}) {
    std::wstring text;
    text.reserve(a.size() + b.size() + c.size());
    text.append(a).append(b).append(c);
    return text;
}

} // namespace

bool TextDocument::ReplaceSelection(const wchar_t* text, bool newStep, bool linked, ScrollMode mode) {
    return ReplaceSelection(text ? std::wstring_view(text) : std::wstring_view(), newStep, linked, mode);
}

bool TextDocument::ReplaceSelection(std::wstring_view text, bool newStep, bool linked, ScrollMode mode) {
    ++notifyDepth;
    ScopeExit leave([this] {
        if (--notifyDepth == 0 && pendingBits) {
            const std::uint32_t bits = std::exchange(pendingBits, 0);
            frame_->markDeferredUpdate(bits);
        }
    });
    try {
        const Selection selection = OrderedSelection();
        const std::vector<std::wstring_view> segments = SplitAtLineBreaks(text);
        const int breaks = static_cast<int>(segments.size()) - 1;
        const int onEndLine = selection.startLine == count_ + 1 ? 1 : 0;
        const int delta = selection.startLine - selection.endLine + breaks + onEndLine;

        RecordSheetEdit(*sheet_, selection.startLine, selection.endLine - onEndLine, count_, newStep, linked);
        // Asking for the end line makes every line before it valid too.
        const bool known = Line(selection.endLine) != nullptr;
        const WideString prefix = known ? Record(selection.startLine).TextBefore(selection.startColumn) : WideString();
        const WideString suffix = known ? Record(selection.endLine).TextFrom(selection.endColumn) : WideString();
        const bool resized = known && (delta > 0   ? InsertLines(selection.endLine + 1, selection.endLine + delta)
                                       : delta < 0 ? DeleteLines(selection.endLine + delta, selection.endLine - 1)
                                                   : true);
        if (!resized) {
            DropLastUndo(*sheet_);
            MessageBeep(MB_ICONHAND);
            return false;
        }
        if (delta != 0 && selection.startLine <= declarationsScan) ForgetDeclarationsEnd();

        const int last = selection.startLine + breaks;
        if (breaks == 0) {
            SetLineText(last, Joined(prefix.View(), segments[0], suffix.View()));
        } else {
            SetLineText(selection.startLine, Joined(prefix.View(), segments[0]));
            for (int i = 1; i < breaks; ++i)
                SetLineText(selection.startLine + i, segments[static_cast<std::size_t>(i)]);
            SetLineText(last, Joined(segments.back(), suffix.View()));
        }
        const TextLine& lastRecord = Record(last);
        const Column newColumn = lastRecord.ColumnOfCharIndex(static_cast<std::int64_t>(lastRecord.Text().size()) -
                                                              static_cast<std::int64_t>(suffix.Length()));

        if (newColumn > 0 && last > count_) {
            InsertLines(last + 1, last + 1);
        } else if (newColumn == 0 && last == count_ && suffix.IsEmpty()) {
            DeleteLines(last, last);
        }

        for (int line = selection.startLine; line < last; ++line) Record(line).CorrectCase(line, true);
        InvalidateLines(selection.startLine, last);
        if (sheet_->sheetKind == SheetKind::Code && last != editLine) {
            CommitEditLine();
            editLine = last;
        }

        MoveCaret(last, newColumn, false, false, mode);
        if (errorFirst && errorFirst <= last && errorLast >= selection.startLine) ClearErrorMark();
        if (sheet_->sheetKind != SheetKind::Code && textLimit > 0 && total_ > textLimit) TrimToLimit();

        UpdateScrollBars(false);
        if (TextArea* view = GetView()) {
            if (mode != ScrollMode::None) view->scrollDone = false;
            if (view->tipWindow && PosOf(caretLine, caretColumn) < view->callPosition) view->HideParamTip();
        }
        SetSheetModified(*sheet_, true);
        return true;
    } catch (const std::bad_alloc&) {
        MessageBeep(MB_ICONHAND);
        return false;
    }
}

void TextDocument::TrimToLimit() {
    std::int64_t removed = 0;
    int lines = 0;
    while (lines < count_ && total_ - removed > textLimit) {
        const TextLine* record = Line(lines + 1);
        if (!record) return;
        removed += record->LengthWithBreak();
        ++lines;
    }
    if (lines && DeleteLines(1, lines)) ClearSheetUndo(*sheet_);
}

} // namespace ide

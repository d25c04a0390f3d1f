// Keys and characters: what the code editor does with the keys its frame did not take, and how typing and deleting
// change the document. Shift and Ctrl are read with GetKeyState, as the user holds them at the time of the message.

#include "ide/editor/text_area.h"

#include "ide/attach.h"
#include "ide/editor/editor_services.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_window.h"
#include "ide/text/ident_chars.h"

#include <algorithm>

namespace ide {
namespace {

bool KeyHeld(int key) { return GetKeyState(key) < 0; }

bool IsBlankKeyChar(wchar_t ch) { return ch == L' ' || ch == L'\t'; }

// A key sent on to the list window as its own key down and up, wrapped in Ctrl while Ctrl is held.
void SendKeyToList(const TextArea& area, UINT key, bool ctrl) {
    const HWND list = area.listWindow;
    if (ctrl) SendMessageW(list, WM_KEYDOWN, VK_CONTROL, 0);
    SendMessageW(list, WM_KEYDOWN, key, 0);
    SendMessageW(list, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
    if (ctrl) SendMessageW(list, WM_KEYUP, VK_CONTROL, static_cast<LPARAM>(0xC0000001));
}

// The keys the auto-complete list takes first. Answers whether the key was used up.
bool ListKey(TextArea& area, UINT key, bool ctrl) {
    switch (key) {
    case VK_TAB: return true;
    case VK_RETURN: return !area.AcceptListItem() || ctrl;
    case VK_PRIOR:
    case VK_NEXT: SendKeyToList(area, key, ctrl); return true;
    case VK_UP:
    case VK_DOWN:
        if (!ctrl) {
            SendKeyToList(area, key, false);
            return true;
        }
        area.HideList();
        return false;
    case VK_HOME:
    case VK_END:
    case VK_LEFT:
    case VK_RIGHT: area.HideList(); return false;
    default: return false;
    }
}

void PageKey(TextArea& area, int direction, bool extend) {
    TextDocument& document = *area.document;
    const int step = std::max(area.VisibleLines() - 1, 1) * direction;
    document.ScrollTo(document.topLine + step, document.leftColumn);
    document.MoveCaretLines(step, extend);
}

void EndKey(TextArea& area, bool extend, bool ctrl) {
    TextDocument& document = *area.document;
    if (ctrl) {
        document.MoveCaret(document.count() + 1, 0, extend, false, ScrollMode::Minimal);
        return;
    }
    const Selection selection = document.OrderedSelection();
    int line = selection.endLine;
    if (selection.startLine != selection.endLine && selection.endColumn == 0) --line;
    const TextLine* record = document.Line(line);
    document.MoveCaret(line, record ? record->DisplayLength() : 0, extend, false, ScrollMode::Minimal);
}

Column IndentEndColumn(const TextLine& record) {
    const std::wstring_view text = record.Text();
    std::size_t index = 0;
    while (index < text.size() && IsBlankKeyChar(text[index])) ++index;
    return record.ColumnOfCharIndex(static_cast<std::int64_t>(index));
}

void HomeKey(TextArea& area, bool extend, bool ctrl) {
    TextDocument& document = *area.document;
    if (ctrl) {
        document.MoveCaret(1, 0, extend, false, ScrollMode::Minimal);
        return;
    }
    const Selection selection = document.OrderedSelection();
    const TextLine* record = document.Line(selection.startLine);
    const Column indent = record ? IndentEndColumn(*record) : 0;
    const Column target = selection.startColumn == indent ? 0 : indent;
    document.MoveCaret(selection.startLine, target, extend, false, ScrollMode::Minimal);
}

void DeleteKey(TextArea& area, bool backspace, bool ctrl) {
    if (RefuseIfReadOnly(area)) return;
    TextDocument& document = *area.document;
    if (ctrl) document.MoveCaretChars(-1, true, true, ScrollMode::Minimal);
    if (area.listWindow && backspace && document.caretColumn == area.listColumn) {
        const TextLine* record = document.Line(document.caretLine);
        const WideString before = record ? record->TextBefore(document.caretColumn) : WideString();
        WideString trimmed = before;
        trimmed.Trim();
        if (!trimmed.IsEmpty() && IsBlankKeyChar(WideStrLastChar(before))) {
            area.listColumn -= 1;
            area.MoveList();
        }
    }
    document.DeleteChars(backspace);
    area.UpdateListFilter();
}

void InsertKey(TextArea& area) {
    area.insertMode = !area.insertMode;
    if (area.caretCreated) area.CreateCaret(false);
}

// Moves and edits by the key table. Answers whether the key was used.
bool EditingKey(TextArea& area, UINT key, bool shift, bool ctrl) {
    TextDocument& document = *area.document;
    switch (key) {
    case VK_RETURN:
        if (RefuseIfReadOnly(area)) return true;
        document.SmartEnter(ctrl);
        return true;
    case VK_PRIOR:
        if (ctrl) return false;
        PageKey(area, -1, shift);
        return true;
    case VK_NEXT:
        if (!ctrl) PageKey(area, 1, shift);
        return true;
    case VK_END: EndKey(area, shift, ctrl); return true;
    case VK_HOME: HomeKey(area, shift, ctrl); return true;
    case VK_LEFT:
    case VK_RIGHT: document.MoveCaretChars(key == VK_LEFT ? -1 : 1, shift, ctrl, ScrollMode::Minimal); return true;
    case VK_UP:
    case VK_DOWN: {
        const int delta = key == VK_UP ? -1 : 1;
        if (ctrl)
            document.ScrollTo(document.topLine + delta, document.leftColumn);
        else
            document.MoveCaretLines(delta, shift);
        return true;
    }
    case VK_INSERT:
        if (ctrl)
            area.SendMessage(WM_COPY);
        else if (shift)
            area.SendMessage(WM_PASTE);
        else
            InsertKey(area);
        return true;
    case VK_DELETE:
        if (ctrl)
            area.SendMessage(WM_CLEAR);
        else if (shift)
            area.SendMessage(WM_CUT);
        else
            DeleteKey(area, false, false);
        return true;
    case VK_BACK: DeleteKey(area, true, ctrl); return true;
    default: return false;
    }
}

// The display column where the run of blanks that ends at the caret begins.
Column BlanksBeforeCaretStart(const TextLine& record, Column caret) {
    const std::wstring_view text = record.Text();
    auto index = static_cast<std::size_t>(
        std::min<std::int64_t>(record.CharIndexOfColumn(caret), static_cast<std::int64_t>(text.size())));
    while (index > 0 && IsBlankKeyChar(text[index - 1])) --index;
    return record.ColumnOfCharIndex(static_cast<std::int64_t>(index));
}

} // namespace

void AskParentToRun(const TextArea& area, Command command) {
    if (const HWND parent = area.GetParent()) PostMessageW(parent, ToolbarMessage(), static_cast<WPARAM>(command), -1);
}

bool RunCommand(const TextArea& area, Command command) {
    return area.frame->dispatchCommand(static_cast<int>(command), 1);
}

bool TextArea::OnKeyDown(UINT virtualKey) {
    if (!document) return false;
    const bool shift = KeyHeld(VK_SHIFT);
    const bool ctrl = KeyHeld(VK_CONTROL);
    if (listWindow && ListKey(*this, virtualKey, ctrl)) return true;
    return EditingKey(*this, virtualKey, shift, ctrl);
}

bool TextArea::OnChar(wchar_t ch) {
    if ((ch < 32 && ch != L'\t') || ch == 127 || !document) return false;
    if (RefuseIfReadOnly(*this)) return true;
    const bool blank = IsBlankKeyChar(ch);

    if (listWindow) {
        if (IsIdentPart(ch)) {
            document->TypeChar(ch);
        } else if (!blank || !ListSelectedItem(*this).IsEmpty()) {
            const bool typeAfter = AcceptListItem();
            // A Tab only accepts: nothing was typed, so nothing offers itself either.
            if (ch == L'\t') return true;
            if (typeAfter) document->TypeChar(ch);
        } else {
            document->TypeChar(ch);
        }
    } else {
        document->TypeChar(ch);
        if (tipWindow && assignmentMode && !blank) HideParamTip();
    }

    if (listWindow) {
        if (blank && ListSelectedItem(*this).IsEmpty()) {
            if (listColumn + 1 == document->caretColumn) {
                listColumn += 1;
                MoveList();
            } else {
                HideList();
            }
        } else {
            UpdateListFilter();
        }
        return true;
    }

    // Pop-ups that offer themselves while typing.
    if (!blank && std::wstring_view(L".(,=#)").find(ch) == std::wstring_view::npos) return true;
    if (ch == L')') HideParamTip();
    if (ch != L'.' && ParameterInfo(false)) {
        AskParentToRun(*this, Command::ParameterInfo);
        return true;
    }
    if (ch != L')' && CompleteWord(false, false)) AskParentToRun(*this, Command::CompleteWord);
    return true;
}

// Typing and deleting, on the document of whichever view shows it.

void TextDocument::TypeChar(wchar_t ch) {
    const TextArea* view = GetView();
    const bool overwrite = view && !view->insertMode;
    TextLine* record = Line(caretLine);
    if (overwrite && ch != L'\t' && !HasSelection() && record && caretColumn < record->DisplayLength())
        MoveCaretChars(1, true, false, ScrollMode::None);

    if (ch == L'\t' && GetKeyState(VK_SHIFT) < 0) {
        if (caretColumn == 0 || !record) return;
        const Column width = std::max(tabWidth, 1);
        const Column tabStop = caretColumn - ((caretColumn - 1) % width) - 1;
        const Column from = std::max(tabStop, BlanksBeforeCaretStart(*record, caretColumn));
        if (from >= caretColumn) return;
        SetSelection(caretLine, caretColumn, caretLine, from);
        ReplaceSelection(static_cast<const wchar_t*>(nullptr), true, false, ScrollMode::Minimal);
        return;
    }
    if (ch == L'\t' && tabsAsSpaces) {
        const Column width = std::max(tabWidth, 1);
        const std::wstring spaces(static_cast<std::size_t>(width - (caretColumn % width)), L' ');
        ReplaceSelection(std::wstring_view(spaces), false, false, ScrollMode::Minimal);
        return;
    }
    const wchar_t text[2] = {ch, L'\0'};
    ReplaceSelection(std::wstring_view(text, 1), false, false, ScrollMode::Minimal);
}

void TextDocument::DeleteChars(bool backspace) {
    if (!HasSelection()) {
        const TextLine* record = Line(caretLine);
        const Column k = caretColumn;
        bool toTabStop = false;
        if (backspace && record && k > 0) {
            const Column indent = IndentEndColumn(*record);
            toTabStop = indent == k;
        }
        if (toTabStop) {
            const Column width = std::max(tabWidth, 1);
            const Column n = ((k + width - 1) % width) + 1;
            SetSelection(caretLine, k, caretLine, std::max<Column>(k - n, 0));
        } else {
            MoveCaretChars(backspace ? -1 : 1, true, false, ScrollMode::None);
        }
        if (!HasSelection()) return;
    }
    ReplaceSelection(static_cast<const wchar_t*>(nullptr), false, false, ScrollMode::Minimal);
}

} // namespace ide

/*
 * Runs the find and replace dialogs of an editor frame and carries out their searches and
 * replacements in the frame's text area. A command creates the common dialog and pumps messages in
 * its own loop; the dialog reports a button press through OnFindReplaceMessage, which reads the
 * fields, picks a range and searches or replaces. The outcome goes into the frame's
 * FindReplaceState, where the command finds it once the loop ends and decides whether to return or
 * to show the dialog again. That state outlives each dialog, so a repeated search can work from it
 * without one.
 */
#include "ide/dialogs/find_replace.h"

#include "ide/attach.h"
#include "ide/controls/wnd.h"
#include "ide/dialogs/find_search.h"
#include "ide/editor/text_area_client.h"
#include "ide/frame/editor_frame.h"
#include "ide/frame/frame_parts.h"
#include "ide/string_ids.h"

#include "ovb/automation/about.h"
#include "ovb/automation/language.h"
#include "ovb/ide_windows.h"

#include <algorithm>

namespace ide {
namespace {

// The edit fields of the common find and replace dialogs.
constexpr int kFindField = 1152;
constexpr int kReplaceField = 1153;

// 80 bytes is the record's size with 64-bit pointers and handles; a 32-bit build stops here.
static_assert(sizeof(FINDREPLACEW) == 80, "the record the dialogs are given");

// Text that doesn't fit is cut to kFindBufferLength - 1 characters, so there is room for the
// terminator in every case.
void CopyToBuffer(std::array<wchar_t, kFindBufferLength>& buffer, std::wstring_view text) {
    const std::size_t length = std::min(text.size(), buffer.size() - 1);
    std::copy_n(text.data(), length, buffer.data());
    buffer[length] = L'\0';
}

// The view points into the buffer and ends before the first null, so it must not be used after the
// buffer is rewritten.
std::wstring_view BufferText(const std::array<wchar_t, kFindBufferLength>& buffer) {
    return std::wstring_view(buffer.data(), std::find(buffer.begin(), buffer.end(), L'\0') - buffer.begin());
}

// The anchor lies after the caret when a selection was made backwards: anchor 20 and caret 12 give
// {12, 20}.
std::pair<Position, Position> OrderedSelection(HWND editor) {
    const auto [anchor, caret] = TextAreaGetSel(editor);
    return {std::min(anchor, caret), std::max(anchor, caret)};
}

void ShowNotFound(FindReplaceState& state) {
    const WideString text = WideString::LoadResource(static_cast<UINT>(IdeString::SearchStringNotFound));
    FrameMessageBox(state.frame, text.View(), MB_OK | MB_ICONINFORMATION);
}

// The text at the caret starts a new search, unless it spans lines.
void TakeWordAtCaret(FindReplaceState& state) {
    const WideString word = TextAreaGetWordAtCaret(state.frame.windows.editor, true);
    if (word.IsEmpty() || word.View().find_first_of(L"\r\n") != std::wstring_view::npos) return;
    CopyToBuffer(state.findBuffer, word.View());
    // Read back from the buffer rather than taken from the word, so both hold the same text even
    // when the copy was cut short.
    state.findText = WideString(BufferText(state.findBuffer));
}

// The dialog's own loop: it ends when the dialog goes or another window becomes the active one.
void RunDialogLoop(FindReplaceState& state) {
    MSG message;
    while (state.dialog && IsWindow(state.dialog) && GetActiveWindow() == state.dialog) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            // This loop has swallowed the quit message, so it is posted again for the outer
            // message loop to end on.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (got < 0) break;
        if (state.dialog && IsDialogMessageW(state.dialog, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // Reached with a live dialog when another window became active or the loop broke off. The
    // close is sent, not posted, so it is handled while the caller's record still exists.
    if (state.dialog && IsWindow(state.dialog)) SendMessageW(state.dialog, WM_CLOSE, 0, 0);
}

// The dialog keeps pointers to the record and to both buffers while it is open, so the caller's
// record has to outlive the dialog.
bool CreateFindDialog(FindReplaceState& state, FINDREPLACEW& record) {
    EditorFrame& frame = state.frame;
    record = {};
    record.lStructSize = sizeof(FINDREPLACEW);
    record.hwndOwner = frame.windows.frame;
    record.lpstrFindWhat = state.findBuffer.data();
    record.lpstrReplaceWith = state.replaceBuffer.data();
    record.wFindWhatLen = static_cast<WORD>(kFindBufferLength);
    record.wReplaceWithLen = static_cast<WORD>(kFindBufferLength);
    record.lCustData = reinterpret_cast<LPARAM>(&state);
    record.lpfnHook = FindReplaceHook;
    record.Flags = FR_ENABLEHOOK | FR_HIDEWHOLEWORD;
    if (state.matchCase) record.Flags |= FR_MATCHCASE;
    if (state.searchDown) record.Flags |= FR_DOWN;

    const auto [low, high] = OrderedSelection(frame.windows.editor);
    // The selection at opening becomes the range to search. An empty one, with both ends equal, is
    // widened later by ChooseRange.
    state.rangeStart = low;
    state.rangeEnd = high;
    state.searchOnly = true;
    // Preset so that a dialog closed without any action ends the loop in OpenDialog.
    state.result = FindResult::Done;
    state.record = &record;
    state.dialog = state.findOnly ? FindTextW(&record) : ReplaceTextW(&record);
    if (!state.dialog) {
        state.record = nullptr;
        return false;
    }
    const Wnd dialog(state.dialog);
    for (const int field : {kFindField, kReplaceField})
        dialog.SendDlgItemMessage(field, WM_SETFONT, reinterpret_cast<WPARAM>(frame.uiFont()), 0);
    dialog.SetDlgItemText(kFindField, state.findText.Text());
    dialog.SetDlgItemText(kReplaceField, state.replaceText.Text());
    // The hook returns 0 for WM_INITDIALOG, and the common dialog then leaves showing the window
    // to its owner.
    ShowWindow(state.dialog, SW_SHOW);
    TextAreaSetKeepSel(frame.windows.editor, true);
    return true;
}

// Returns false only when the dialog can't be created. A search that fails closes the dialog,
// shows the message and goes round the loop to open a new one; the word at the caret is taken
// before the loop, so it doesn't overwrite what the user typed.
bool OpenDialog(EditorFrame& frame, bool findOnly) {
    if (OA_IgnoreDialogsGet()) return true;
    FindReplaceState& state = FindStateOf(frame);
    if (state.dialog && BringWindowToTop(state.dialog)) return true;
    state.findOnly = findOnly;
    TakeWordAtCaret(state);
    for (;;) {
        FINDREPLACEW record;
        if (!CreateFindDialog(state, record)) return false;
        RunDialogLoop(state);
        // The record dies at the end of this pass, so the state must not keep pointing at it.
        state.dialog = nullptr;
        state.record = nullptr;
        if (state.result == FindResult::Done) return true;
        if (state.result == FindResult::NotFound) ShowNotFound(state);
    }
}

void ReadDialogTexts(FindReplaceState& state) {
    state.findText = WideString(BufferText(state.findBuffer));
    state.replaceText = WideString(BufferText(state.replaceBuffer));
    const Wnd dialog(state.dialog);
    // The fields take precedence over the buffers; a field that the dialog lacks leaves the
    // buffer's text in place.
    if (GetDlgItem(state.dialog, kFindField)) state.findText = dialog.GetDlgItemText(kFindField);
    if (GetDlgItem(state.dialog, kReplaceField)) state.replaceText = dialog.GetDlgItemText(kReplaceField);
}

// Which part of the text an action searches, and whether the occurrence selected now is passed over.
bool ChooseRange(FindReplaceState& state) {
    HWND editor = state.frame.windows.editor;
    bool skipCurrent = !state.findOnly;
    const WideString selected = TextAreaGetSelText(editor);
    // The comparison ignores case even when matchCase is set. A selection equal to the search text
    // counts as an earlier hit, not as a range, so the whole text is searched.
    if (!selected.IsEmpty() && UpperCaseText(selected.View()) == UpperCaseText(state.findText.View())) {
        skipCurrent = true;
        state.rangeStart = 0;
        state.rangeEnd = kRangeToEnd;
    } else if (state.rangeStart == state.rangeEnd) {
        if (state.searchDown)
            state.rangeEnd = kRangeToEnd;
        else
            state.rangeStart = 0;
    }
    return skipCurrent;
}

// Stored positions may exceed the current text, so they are clamped: in 100 characters a range end
// of 120 becomes 100. kRangeToEnd is a marker, hence tested before clamping.
SearchRequest RequestFor(const FindReplaceState& state, std::size_t textLength, bool skipCurrent) {
    const auto [low, high] = OrderedSelection(state.frame.windows.editor);
    const auto clamp = [textLength](Position position) {
        return static_cast<std::size_t>(std::clamp<Position>(position, 0, static_cast<Position>(textLength)));
    };
    SearchRequest request;
    request.selectionStart = clamp(low);
    request.selectionEnd = clamp(high);
    request.rangeStart = clamp(state.rangeStart);
    request.rangeEnd = state.rangeEnd == kRangeToEnd ? textLength : clamp(state.rangeEnd);
    request.down = state.searchDown;
    request.skipCurrent = skipCurrent;
    return request;
}

// Restores the previous cursor in the destructor, so each early return of the function holding it
// does so too.
class WaitCursor {
public:
    WaitCursor() : previous_(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {}
    ~WaitCursor() { SetCursor(previous_); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    HCURSOR previous_;
};

} // namespace

FindReplaceState& FindStateOf(EditorFrame& frame) {
    if (!frame.find) frame.find.reset(new FindReplaceState(frame));
    return *frame.find;
}

void FindReplaceDeleter::operator()(FindReplaceState* state) const { delete state; }

// A hit gives Done in find-only mode, which closes the dialog, and Found in replace mode, which
// keeps it open for the next step.
FindResult FindNextOccurrence(FindReplaceState& state, bool skipCurrent) {
    HWND editor = state.frame.windows.editor;
    const WideString text = TextAreaGetText(editor);
    if (text.IsEmpty()) return FindResult::NotFound;
    const FindMatcher matcher(state.findText.View(), state.matchCase);
    const std::optional<std::size_t> found =
        FindOccurrence(text.View(), matcher, RequestFor(state, text.Length(), skipCurrent));
    if (!found) return FindResult::NotFound;
    const auto start = static_cast<Position>(*found);
    TextAreaSetSel(editor, start, start + static_cast<Position>(matcher.Length()), ScrollMode::Centre);
    return state.findOnly ? FindResult::Done : FindResult::Found;
}

// NotFound here means that no further occurrence follows; a replacement may still have been made.
FindResult ReplaceOccurrence(FindReplaceState& state) {
    HWND editor = state.frame.windows.editor;
    const WideString selected = TextAreaGetSelText(editor);
    // Only a selection that is one whole occurrence is replaced; any other selection just leads to the next one.
    if (IsOccurrence(selected.View(), FindMatcher(state.findText.View(), state.matchCase))) {
        TextAreaReplaceSel(editor, state.replaceText.Text(), ScrollMode::Minimal);
        // Keeps a fixed range end on the same text after the edit: replacing 3 characters with 5
        // moves an end of 50 to 52.
        if (state.rangeEnd != kRangeToEnd)
            state.rangeEnd +=
                static_cast<Position>(state.replaceText.Length()) - static_cast<Position>(selected.Length());
    }
    return FindNextOccurrence(state, false) == FindResult::NotFound ? FindResult::NotFound : FindResult::Found;
}

// Works from the later of selection start and range start, so with a selection at 30 and a range
// of 0 to 100 the first 30 characters stay untouched. The new text is built in full, then put in
// with a single edit.
FindResult ReplaceAllOccurrences(FindReplaceState& state) {
    const WaitCursor wait;
    HWND editor = state.frame.windows.editor;
    const WideString text = TextAreaGetText(editor);
    const SearchRequest request = RequestFor(state, text.Length(), false);
    const std::size_t start = std::max(request.selectionStart, request.rangeStart);
    if (start >= request.rangeEnd) return FindResult::NotFound;
    const ReplaceAllResult replaced =
        ReplaceAllIn(text.View().substr(start, request.rangeEnd - start),
                     FindMatcher(state.findText.View(), state.matchCase), state.replaceText.View());
    if (replaced.count == 0) return FindResult::NotFound;
    const auto from = static_cast<Position>(start);
    TextAreaSetSel(editor, from, from + static_cast<Position>(replaced.replacedLength), ScrollMode::Centre);
    TextAreaReplaceSel(editor, replaced.text.c_str(), ScrollMode::Minimal);
    return FindResult::Done;
}

LRESULT OnFindReplaceMessage(EditorFrame& frame, LPARAM lParam) {
    // Only the record of this frame's own dialog is read; any other sender of the message is ignored.
    if (!frame.find || !frame.find->record || lParam != reinterpret_cast<LPARAM>(frame.find->record)) return 0;
    FindReplaceState& state = *frame.find;
    const FINDREPLACEW* record = state.record;
    const DWORD flags = record->Flags;
    // Clearing the dialog handle is what ends RunDialogLoop.
    if (flags & FR_DIALOGTERM) {
        state.dialog = nullptr;
        state.record = nullptr;
        return 0;
    }
    // Kept in the state because FindAgainCommand repeats the same kind of action. Replace mode
    // always searches down, whatever the flags say.
    state.searchOnly = state.findOnly || (flags & FR_FINDNEXT);
    state.matchCase = (flags & FR_MATCHCASE) != 0;
    state.searchDown = !state.findOnly || (flags & FR_DOWN);
    // The texts must be read before ChooseRange, which compares the selection with findText.
    ReadDialogTexts(state);
    const bool skipCurrent = ChooseRange(state);

    FindResult result;
    if (state.searchOnly)
        result = FindNextOccurrence(state, skipCurrent);
    else if (flags & FR_REPLACEALL)
        result = ReplaceAllOccurrences(state);
    else
        result = ReplaceOccurrence(state);

    // The dialog stays open and moves only if it covers the hit. Done is stored so that closing it
    // later doesn't reopen it.
    if (result == FindResult::Found) {
        PlaceFindDialog(state.dialog, frame.windows.editor, false);
        state.result = FindResult::Done;
        return 0;
    }
    state.result = result;
    // Posted, because the dialog is still in the middle of sending this notification and must not
    // be destroyed until it returns.
    if (state.dialog) PostMessageW(state.dialog, WM_CLOSE, 0, 0);
    return 0;
}

// Without forced, a dialog that doesn't overlap the selection stays where it is. With no editor or
// no selection rectangle it is centred instead.
void PlaceFindDialog(HWND dialog, HWND editor, bool forced) {
    if (!dialog) return;
    RECT lines{};
    if (!editor || !TextAreaGetSelRect(editor, &lines)) {
        Wnd(dialog).CentreOnDesktop();
        return;
    }
    RECT placed{};
    GetWindowRect(dialog, &placed);
    RECT overlap{};
    if (!forced && !IntersectRect(&overlap, &placed, &lines)) return;
    RECT work{};
    OA_GetDesktopRect(&work, dialog);
    const int width = placed.right - placed.left;
    const int height = placed.bottom - placed.top;
    int x = lines.left;
    // The left edge is checked last, so it wins when the dialog is wider than the work area.
    if (x + width > work.right) x = work.right - width;
    if (x < work.left) x = work.left;
    // Above the selection if there is room, otherwise below: with height 200, a selection top of
    // 300 gives y = 100, while a top of 120 puts the dialog at the selection's bottom.
    int y = height <= lines.top ? lines.top - height : lines.bottom;
    if (y + height > work.bottom) y = work.bottom - height;
    MoveWindow(dialog, x, y, width, height, TRUE);
}

bool FindCommand(EditorFrame& frame) { return OpenDialog(frame, true); }

// A read-only editor gets the find dialog instead.
bool ReplaceCommand(EditorFrame& frame) { return OpenDialog(frame, TextAreaIsReadOnly(frame.windows.editor)); }

// Repeats the last action over the whole text without a dialog. After a failed repeat the stored
// NotFound makes the next call open the find dialog, as does an empty search buffer.
bool FindAgainCommand(EditorFrame& frame) {
    if (OA_IgnoreDialogsGet()) return true;
    FindReplaceState& state = FindStateOf(frame);
    if (state.result == FindResult::NotFound || state.findBuffer[0] == L'\0') return FindCommand(frame);
    state.rangeStart = 0;
    state.rangeEnd = kRangeToEnd;
    if (TextAreaIsReadOnly(frame.windows.editor)) state.searchOnly = true;
    const FindResult result = state.searchOnly ? FindNextOccurrence(state, true) : ReplaceOccurrence(state);
    if (result == FindResult::NotFound) {
        ShowNotFound(state);
        state.result = FindResult::NotFound;
    }
    return true;
}

} // namespace ide

// Places the dialog before it is first shown. On WM_INITDIALOG lParam is the record passed at
// creation, whose lCustData carries the state; returning 0 leaves each message to the dialog's
// default handling.
UINT_PTR CALLBACK FindReplaceHook(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        const auto* record = reinterpret_cast<const FINDREPLACEW*>(lParam);
        const auto* state = record ? reinterpret_cast<const ide::FindReplaceState*>(record->lCustData) : nullptr;
        ide::PlaceFindDialog(dialog, state ? state->frame.windows.editor : nullptr, true);
    }
    return 0;
}

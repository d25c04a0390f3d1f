// Find and Replace over the code editor with the system's common find and replace dialogs. A frame keeps one
// `FindReplaceState` for its life, so that Find Again repeats the last search after the dialog has gone.
//
// The dialog is modeless but runs inside a message loop of its own, which ends when the dialog closes or stops being
// the active window; each action of the dialog reaches the frame as the registered "commdlg_FindReplace" message.
#pragma once

#include "ide/editor/text_document.h"
#include "ide/text/wide_string.h"

#include "base/platform.h"

#include <array>

#include <commdlg.h>

namespace ide {

class EditorFrame;

enum class FindResult : int { Done = 0, Found = 1, NotFound = 2 };

inline constexpr Position kRangeToEnd = -1;
inline constexpr std::size_t kFindBufferLength = 80;

class FindReplaceState {
public:
    explicit FindReplaceState(EditorFrame& owner) : frame(owner) {}

    EditorFrame& frame;
    HWND dialog = nullptr;
    Position rangeStart = 0;
    Position rangeEnd = kRangeToEnd;
    bool findOnly = true;
    bool searchOnly = true;
    bool matchCase = false;
    bool searchDown = true;
    FindResult result = FindResult::Done;
    std::array<wchar_t, kFindBufferLength> findBuffer = {};
    std::array<wchar_t, kFindBufferLength> replaceBuffer = {};
    FINDREPLACEW* record = nullptr;
    WideString findText;
    WideString replaceText;
};

// The frame's state, made on first use.
FindReplaceState& FindStateOf(EditorFrame& frame);

// The searches themselves, on the frame's code editor, with the state's texts and flags.
FindResult FindNextOccurrence(FindReplaceState& state, bool skipCurrent);
FindResult ReplaceOccurrence(FindReplaceState& state);
FindResult ReplaceAllOccurrences(FindReplaceState& state);

// The handler of the registered "commdlg_FindReplace" message; lParam is the dialog's record.
LRESULT OnFindReplaceMessage(EditorFrame& frame, LPARAM lParam);

// Moves the dialog off the editor's selected lines; `forced` moves it even when it does not cover them.
void PlaceFindDialog(HWND dialog, HWND editor, bool forced);

} // namespace ide

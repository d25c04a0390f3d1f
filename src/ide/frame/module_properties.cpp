// The Module Properties dialog: the module's name (its VB_Name) and the Instancing of an object or class module.
//
// Like the property pane, the dialog commits when it loses the activation, so that the user may leave it open while
// working in the frame; OK and Cancel only hand the activation back to the frame. Cancel first lets go of the frame,
// so nothing it shows is committed.
#include "ide/attach.h"
#include "ide/editor/sheet.h"
#include "ide/frame/commands.h"
#include "ide/frame/editor_queries.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/module_header.h"
#include "ide/string_ids.h"
#include "ide/text/ident_chars.h"

#include "ovb/ide_windows.h"

#include <string>

namespace ide {
namespace properties_dialog {

// Shows the module's name and Instancing in a modal dialog and writes them back to the frame's
// current sheet. The dialog holds the frame's window handle in DWLP_USER and turns it back into
// the frame for each message; a zero there means the dialog has let go of the frame and can only
// be closed. Initialise fills the controls, FilterName cleans the name while it is typed, and
// Commit stores both values. Forget must run before the activation changes hands, or the
// WM_ACTIVATE that follows would commit again.
constexpr int kNameBox = 180;
constexpr int kInstancingList = 181;
constexpr int kInstancingLabel = 182;
constexpr int kInstancingValues = 6;

EditorFrame* FrameOfDialog(HWND dialog) {
    return EditorFrame::Of(reinterpret_cast<HWND>(GetWindowLongPtrW(dialog, DWLP_USER)));
}

void Forget(HWND dialog) { SetWindowLongPtrW(dialog, DWLP_USER, 0); }

// The buffer has one character more than the reported length for the terminating null, and is then
// cut to what was really copied, since the reported length may be larger than the text.
std::wstring ItemText(HWND dialog, int id) {
    HWND item = GetDlgItem(dialog, id);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(item)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(item, text.data(), static_cast<int>(text.size()))));
    return text;
}

void Initialise(HWND dialog, EditorFrame& frame, Sheet& sheet) {
    std::wstring title = WideString::LoadResource(static_cast<UINT>(IdeString::ModulePropertiesTitle)).Str();
    const std::size_t mark = title.find(L"<NAME>");
    if (mark != std::wstring::npos) title.replace(mark, 6, SheetKindName(sheet, &frame).Str());
    SetWindowTextW(dialog, title.c_str());

    HWND name = GetDlgItem(dialog, kNameBox);
    SendMessageW(name, WM_SETFONT, reinterpret_cast<WPARAM>(frame.look.editorFont), FALSE);
    SetWindowTextW(name, SheetModuleName(sheet).Text());
    HWND list = GetDlgItem(dialog, kInstancingList);
    const bool loaded = IsModuleLoaded(frame, &sheet);
    // A loaded module can be looked at but not changed; Commit makes the same test again before it
    // writes.
    if (loaded) {
        SendMessageW(name, EM_SETREADONLY, TRUE, 0);
        EnableWindow(list, FALSE);
    }
    // A code module has no Instancing, so its list stays hidden and empty. Commit leaves the list
    // out for the same kind.
    if (sheet.moduleKind == ModuleKind::Module) {
        ShowWindow(GetDlgItem(dialog, kInstancingLabel), SW_HIDE);
        ShowWindow(list, SW_HIDE);
        return;
    }
    for (int value = 0; value < kInstancingValues; ++value) {
        // The number shown is one above the stored value: value 0 reads "1 - ...", value 5 reads
        // "6 - ...". The list index equals the stored value, which CB_SETCURSEL here and
        // CB_GETCURSEL in Commit rely on.
        const std::wstring entry =
            std::to_wstring(value + 1) + L" - " +
            WideString::LoadResource(static_cast<UINT>(IdeString::InstancingPrivate) + static_cast<UINT>(value)).Str();
        SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
    }
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(SheetInstancing(sheet)), 0);
}

// What may stand in a name: an identifier start first, identifier parts after it.
std::wstring NameCharacters(std::wstring_view text) {
    std::wstring kept;
    for (wchar_t c : text)
        if (kept.empty() ? IsIdentStart(c) : IsIdentPart(c)) kept += c;
    return kept;
}

// Runs on each EN_CHANGE. Its own SetWindowTextW raises EN_CHANGE once more, and that second pass
// ends at the comparison because filtered text filters to itself.
void FilterName(HWND dialog) {
    HWND box = GetDlgItem(dialog, kNameBox);
    const std::wstring text = ItemText(dialog, kNameBox);
    const std::wstring kept = NameCharacters(text);
    if (kept == text) return;
    DWORD start = 0, end = 0;
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // The caret stays after the same kept characters.
    const auto keptBefore = [&](DWORD at) {
        return static_cast<DWORD>(
            NameCharacters(std::wstring_view(text).substr(0, std::min<std::size_t>(at, text.size()))).size());
    };
    // The caret is moved by filtering the text in front of it: with "a b" and the caret at 3, "ab"
    // is kept and the caret goes to 2.
    const DWORD newStart = keptBefore(start), newEnd = keptBefore(end);
    SetWindowTextW(box, kept.c_str());
    SendMessageW(box, EM_SETSEL, newStart, newEnd);
}

// An empty name box keeps the old name, and a value that has not changed is not written. A list
// without a selection gives CB_ERR, which is negative and so fails the range test.
void Commit(HWND dialog, EditorFrame& frame) {
    Sheet* sheet = frame.sheets.current;
    if (!sheet || IsModuleLoaded(frame, sheet)) return;
    const std::wstring name = ItemText(dialog, kNameBox);
    if (!name.empty() && SheetModuleName(*sheet).Compare(name) != 0) SheetModuleName(*sheet, std::wstring_view(name));
    if (sheet->moduleKind != ModuleKind::Module) {
        const LRESULT chosen = SendDlgItemMessageW(dialog, kInstancingList, CB_GETCURSEL, 0, 0);
        if (chosen >= 0 && chosen < kInstancingValues && chosen != SheetInstancing(*sheet))
            SheetInstancing(*sheet, static_cast<int>(chosen));
    }
}

// The frame window may be a child inside a host's window, and only a top-level window can be
// brought to the foreground.
void BringFrameForward(EditorFrame& frame) {
    HWND top = GetAncestor(frame.windows.frame, GA_ROOT);
    SetForegroundWindow(top);
    BringWindowToTop(top);
}

} // namespace properties_dialog

// Runs the dialog over the frame while counting it in the frame's modal depth.
void RunModuleProperties(EditorFrame& frame) {
    BeginModal(frame);
    DialogBoxParamW(ModuleInstance(), MAKEINTRESOURCEW(140), frame.windows.frame, PropertiesDlgProc,
                    reinterpret_cast<LPARAM>(frame.windows.frame));
    EndModal(frame);
}

} // namespace ide

// WM_CLOSE is handled before the frame is looked up, so the dialog can still be closed after it
// has let go of the frame.
INT_PTR CALLBACK PropertiesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    using namespace ide::properties_dialog;
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        ide::EditorFrame* frame = FrameOfDialog(dialog);
        if (!frame || !frame->sheets.current) {
            Forget(dialog);
            return TRUE;
        }
        Initialise(dialog, *frame, *frame->sheets.current);
        return TRUE;
    }
    if (message == WM_CLOSE) {
        Forget(dialog);
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    ide::EditorFrame* frame = FrameOfDialog(dialog);
    // Reached after a deactivation has committed the values, or when there was no current sheet to
    // show: OK and Cancel then only end the dialog.
    if (!frame) {
        if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL))
            EndDialog(dialog, LOWORD(wParam));
        return FALSE;
    }
    switch (message) {
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case kNameBox:
            if (HIWORD(wParam) == EN_CHANGE) FilterName(dialog);
            return TRUE;
        case IDCANCEL:
            Forget(dialog);
            BringFrameForward(*frame);
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        case IDOK:
            Commit(dialog, *frame);
            Forget(dialog);
            BringFrameForward(*frame);
            EndDialog(dialog, IDOK);
            return TRUE;
        default: return FALSE;
        }
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            Commit(dialog, *frame);
            Forget(dialog);
        }
        // FALSE lets the dialog manager do its own work on activation as well.
        return FALSE;
    default: return FALSE;
    }
}

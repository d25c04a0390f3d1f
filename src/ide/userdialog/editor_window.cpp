// The UserDialog editor dialog: its children and layout, its commands and keys, and writing the block back.
#include "ide/attach.h"

#include <commctrl.h>
#include <windowsx.h>
#include "ide/controls/status_bar.h"
#include "ide/controls/wnd.h"
#include "ide/controls/toolbar.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/frame/editor_frame.h"
#include "ide/frame/frame_keys.h"
#include "ide/frame/frame_parts.h"
#include "ide/string_ids.h"
#include "ide/userdialog/dialog_text.h"
#include "ide/userdialog/user_dialog_window.h"

#include "ovb/automation/language.h"
#include "ovb/ide_windows.h"

#include <algorithm>
#include <vector>

namespace ide {

namespace {

// Width of the tool palette on the left. The dialog area starts at this x, and Layout keeps that
// left edge when the window is resized.
constexpr int kPaletteWidth = 58;
constexpr int kBarHeight = 28;

// Each list is passed to the toolbar without a count, so the closing 0 marks its end and must stay
// last. Except for separators, the numbers are the ids that come back through DialogEditorCommand
// when a button is pressed.
constexpr std::uint16_t kPaletteButtons[] = {401, 404, 402, 403, 405, 406, 407, 408, 409, 415, 411, 412, 410, 414, 0};
constexpr std::uint16_t kCommandButtons[] = {450,
                                             kToolbarSeparator,
                                             451,
                                             kToolbarSeparator,
                                             452,
                                             453,
                                             454,
                                             455,
                                             kToolbarSeparator,
                                             456,
                                             457,
                                             kToolbarSeparator,
                                             459,
                                             458,
                                             kToolbarSeparator,
                                             460,
                                             kToolbarSeparator,
                                             461,
                                             kToolbarSeparator,
                                             393,
                                             0};

// Null until WM_INITDIALOG has stored the editor, and null again once it is freed.
// EditorDialogProc relies on this to ignore messages that arrive outside the editor's lifetime.
UserDialogEditor* EditorOfDialog(HWND window) {
    return reinterpret_cast<UserDialogEditor*>(GetWindowLongPtrW(window, DWLP_USER));
}

HWND Child(const UserDialogEditor& editor, int id) { return GetDlgItem(editor.window, id); }

void SendToolbar(HWND bar, ToolbarMessageId message, WPARAM wParam, LPARAM lParam) {
    if (bar) SendMessageW(bar, static_cast<UINT>(message), wParam, lParam);
}

std::vector<WideString> CodeLinesOf(HWND codeEditor) {
    std::vector<WideString> lines;
    if (!codeEditor) return lines;
    const int count = TextAreaLineCount(codeEditor);
    // A negative count turned into size_t would ask for a huge reservation, hence the clamp to 0.
    // The loop below then simply does not run.
    lines.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int line = 1; line <= count; ++line) lines.push_back(TextAreaGetLine(codeEditor, line));
    return lines;
}

int CaretLineOf(HWND codeEditor) { return codeEditor ? std::max(1, TextAreaCaretLine(codeEditor)) : 1; }

// A dialog takes one OK and one Cancel button, so each palette button is enabled only while its
// count is 0. The counts must therefore be right before this runs, which is why ReadBlockNow
// recounts them.
void UpdateToolStates(UserDialogEditor& editor) {
    HWND palette = Child(editor, dlgchild::Palette);
    SendToolbar(palette, ToolbarMessageId::Enable, tool::OkButton, editor.okCount == 0);
    SendToolbar(palette, ToolbarMessageId::Enable, tool::CancelButton, editor.cancelCount == 0);
}

// Called after a change of selection or order. Delete and Cut need a real item, not the dialog
// itself. The move buttons also need a neighbour on that side, so the first item cannot move up
// and the last cannot move down.
void UpdateCommandStates(UserDialogEditor& editor) {
    HWND bar = Child(editor, dlgchild::CommandBar);
    const Grab* item = editor.selected;
    const bool isItem = item && !item->IsDialog();
    SendToolbar(bar, ToolbarMessageId::Enable, dlgcmd::Delete, isItem);
    SendToolbar(bar, ToolbarMessageId::Enable, dlgcmd::Cut, isItem);
    SendToolbar(bar, ToolbarMessageId::Enable, dlgcmd::MoveDown, isItem && NextDialogItem(editor, item));
    SendToolbar(bar, ToolbarMessageId::Enable, dlgcmd::MoveUp, isItem && PreviousDialogItem(editor, item));
    UpdateToolStates(editor);
}

// Stacks the command bar, then the status bar, and below them the palette with the dialog area to
// its right. With a status height of 20 and a client height of 400, the palette starts at 49 and
// is 351 high.
void Layout(UserDialogEditor& editor, int width, int height) {
    HWND status = Child(editor, dlgchild::Status);
    const int s =
        status ? static_cast<int>(SendMessageW(status, static_cast<UINT>(StatusBarMessage::GetHeight), 0, 0)) : 0;
    if (HWND bar = Child(editor, dlgchild::CommandBar)) MoveWindow(bar, 0, 0, width, kBarHeight, TRUE);
    if (status) MoveWindow(status, 0, kBarHeight, width, s, TRUE);
    if (HWND palette = Child(editor, dlgchild::Palette))
        MoveWindow(palette, 0, s + kBarHeight + 1, kPaletteWidth, std::max(0, height - s - kBarHeight - 1), TRUE);
    // The selection window covers the whole client area, toolbars included, so it is resized with
    // the window and not with the dialog area.
    if (HWND select = Child(editor, dlgchild::Select)) MoveWindow(select, 0, 0, width, height, TRUE);
    if (HWND area = Child(editor, dlgchild::DialogArea)) {
        // The area keeps its top left corner and only its right and bottom edges follow the
        // window. Its screen rectangle is mapped to client coordinates first, because MoveWindow
        // on a child expects those.
        RECT r{};
        GetWindowRect(area, &r);
        MapWindowPoints(nullptr, editor.window, reinterpret_cast<POINT*>(&r), 2);
        MoveWindow(area, r.left, r.top, std::max<LONG>(0, width - r.left), std::max<LONG>(0, height - r.top), TRUE);
    }
}

// Makes the window just large enough for the previewed dialog and for its own toolbars, then
// centres it. The larger need wins in each direction: a preview ending at x = 300 beside a command
// bar 420 wide gives max(310, 425) = 425. Run it after the preview has been placed, since it
// measures the preview's window.
void SizeToDialog(UserDialogEditor& editor) {
    HWND view = DialogView(editor);
    HWND area = Child(editor, dlgchild::DialogArea);
    HWND status = Child(editor, dlgchild::Status);
    if (!view || !area) return;
    RECT r{};
    GetWindowRect(view, &r);
    MapWindowPoints(nullptr, editor.window, reinterpret_cast<POINT*>(&r), 2);
    const int s =
        status ? static_cast<int>(SendMessageW(status, static_cast<UINT>(StatusBarMessage::GetHeight), 0, 0)) : 0;
    const int barWidth = static_cast<int>(
        SendMessageW(Child(editor, dlgchild::CommandBar), static_cast<UINT>(ToolbarMessageId::GetWidth), 0, 0));
    const int paletteHeight = static_cast<int>(
        SendMessageW(Child(editor, dlgchild::Palette), static_cast<UINT>(ToolbarMessageId::GetHeight), 0, 0));
    const int width = std::max<int>(r.right + 10, barWidth + 5);
    const int height = std::max<int>(r.bottom + 10, paletteHeight + s + 34);
    // The size worked out so far is that of the client area, while SetWindowPos takes the outer
    // size, so the frame is added.
    const SIZE frame = Wnd(editor.window).GetFrameSize();
    SetWindowPos(editor.window, nullptr, 0, 0, width + frame.cx, height + frame.cy, SWP_NOZORDER | SWP_NOMOVE);
    Wnd(editor.window).CentreOnDesktop();
}

// Builds the tooltip, both toolbars, the status bar, the dialog area and the selection window.
// False means a needed window could not be made. A missing tooltip window is not treated as a
// failure.
bool CreateChildren(UserDialogEditor& editor) {
    HINSTANCE module = ModuleInstance();
    HWND window = editor.window;
    editor.tooltip = CreateWindowExW(0, L"tooltips_class32", nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                     CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr, module, nullptr);
    // Static, so the button strips are loaded once and shared by later openings of the editor. The
    // test for a null strip lets a failed load be tried again next time.
    static ToolbarButtons paletteButtons{kPaletteButtons, nullptr};
    static ToolbarButtons commandButtons{kCommandButtons, nullptr};
    if (!paletteButtons.strip) paletteButtons.strip = LoadBitmapW(module, MAKEINTRESOURCEW(110));
    if (!commandButtons.strip) commandButtons.strip = LoadBitmapW(module, MAKEINTRESOURCEW(111));
    HWND palette = CreateWindowExW(
        0, L"OrvalexToolbar.9", L"", WS_CHILD | WS_VISIBLE | kToolbarActOnPress | kToolbarFixedTips, 0, 0,
        kPaletteWidth, 300, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(dlgchild::Palette)), module, nullptr);
    HWND bar = CreateWindowExW(0, L"OrvalexToolbar.9", L"", WS_CHILD | WS_VISIBLE | kToolbarFlat | kToolbarFixedTips, 0,
                               0, 400, kBarHeight, window,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(dlgchild::CommandBar)), module, nullptr);
    HWND status = CreateWindowExW(0, L"OrvalexStatusbar.9", L"", WS_CHILD | WS_VISIBLE, 0, 0, 400, 20, window,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(dlgchild::Status)), module, nullptr);
    if (!palette || !bar || !status) return false;
    SendToolbar(palette, ToolbarMessageId::SetButtons, 0, reinterpret_cast<LPARAM>(&paletteButtons));
    SendToolbar(palette, ToolbarMessageId::SetWrapWidth, 0, 60);
    // FALSE means not up, that is, pressed: the editor starts with the selection tool active.
    // SetEditorTool uses the same message to move the pressed state between buttons.
    SendToolbar(palette, ToolbarMessageId::SetUp, tool::Select, FALSE);
    SendToolbar(bar, ToolbarMessageId::SetButtons, 0, reinterpret_cast<LPARAM>(&commandButtons));
    SendToolbar(bar, ToolbarMessageId::Show, dlgcmd::Undo, FALSE);
    SendToolbar(palette, ToolbarMessageId::SetTooltips, reinterpret_cast<WPARAM>(editor.tooltip), 0);
    SendToolbar(bar, ToolbarMessageId::SetTooltips, reinterpret_cast<WPARAM>(editor.tooltip), 0);
    // This is the font that InitDialogEditor gave the window just before. It has to reach the
    // status bar before the height is asked for below, as the dialog area is placed under the
    // status bar by that height.
    const WPARAM font = SendMessageW(window, WM_GETFONT, 0, 0);
    SendMessageW(status, WM_SETFONT, font, FALSE);
    const int s = static_cast<int>(SendMessageW(status, static_cast<UINT>(StatusBarMessage::GetHeight), 0, 0));
    HWND area =
        CreateWindowExW(0, kGrabClass.name, L"", WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | WS_CLIPCHILDREN,
                        kPaletteWidth, s + kBarHeight, 400, 300, window,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(dlgchild::DialogArea)), module, nullptr);
    HWND select =
        CreateWindowExW(WS_EX_TRANSPARENT, kSelectClass.name, L"", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, window,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(dlgchild::Select)), module, nullptr);
    return area && select;
}

void ShowStatusText(UserDialogEditor& editor, const WideString& text) {
    if (HWND status = Child(editor, dlgchild::Status)) SetWindowTextW(status, text.Text());
}

// Everything but the items' windows: these go with the dialog preview.
void DestroyItems(UserDialogEditor& editor) {
    for (auto& item : editor.items) item->frame = item->preview = nullptr;
    editor.items.clear();
}

// Sets up the window and the dialog itself, but not its items. Those are read later by
// ReadBlockNow, after the first WM_PAINT. The order matters: the font is set before the children
// are made, and the dialog area must exist before the dialog is attached to it. On false the
// caller frees the editor.
bool InitDialogEditor(UserDialogEditor& editor, const UserDialogEditorArgs& args) {
    editor.frame = args.frame;
    editor.owner = args.owner;
    editor.codeEditor = args.codeEditor;
    HWND window = editor.window;
    if (HWND top = args.owner ? GetAncestor(args.owner, GA_ROOT) : nullptr) {
        // Borrows both icons from the top-level window that owns the editor. A size for which that
        // window reports no icon is left alone.
        for (const WPARAM size : {static_cast<WPARAM>(ICON_BIG), static_cast<WPARAM>(ICON_SMALL)}) {
            const LRESULT icon = SendMessageW(top, WM_GETICON, size, 0);
            if (icon) SendMessageW(window, WM_SETICON, size, icon);
        }
    }
    if (editor.frame && editor.frame->look.dialogFont)
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(editor.frame->look.dialogFont), FALSE);
    if (editor.frame && editor.frame->sheets.current) editor.dotNet = SheetLanguage(*editor.frame->sheets.current) == 2;
    // Posted, so it is handled only after initialisation is over. If a step below fails, the
    // editor pointer has been cleared by then and the message does nothing.
    PostMessageW(window, dlgmsg::InstallHook, 0, 0);
    if (!CreateChildren(editor)) return false;
    DialogGrab& dialog = *editor.dialog;
    if (!AttachDialogItem(editor, dialog, Child(editor, dlgchild::DialogArea), false)) return false;
    const std::vector<WideString> lines = CodeLinesOf(editor.codeEditor);
    FindDialogBlock(editor, lines, CaretLineOf(editor.codeEditor));
    // Finding the block or preparing a new dialog is not an edit by the user, so closing straight
    // away must not ask whether to save.
    editor.dirty = false;
    RefreshPreview(editor, dialog);
    UpdateWindowPos(editor, dialog);
    SizeToDialog(editor);
    SetFocus(Child(editor, dlgchild::DialogArea));
    SelectDialogItem(editor, &dialog);
    return true;
}

// Second half of opening: reads the items, gives them their windows, then restores the selection.
// The items must be attached before SyncZOrder and SelectDialogItem, which work on items that are
// already on show. Runs once, from the message that WM_PAINT posts.
void ReadBlockNow(UserDialogEditor& editor) {
    const std::vector<WideString> lines = CodeLinesOf(editor.codeEditor);
    const bool ended = ReadDialogBlock(editor, lines, CaretLineOf(editor.codeEditor));
    for (auto& item : editor.items) AttachDialogItem(editor, *item, nullptr, false);
    // Reading counted the OK and Cancel buttons once; attaching them counted them again.
    editor.okCount = editor.cancelCount = 0;
    for (const auto& item : editor.items) {
        if (item->IsOkButton()) ++editor.okCount;
        if (item->IsCancelButton()) ++editor.cancelCount;
    }
    SyncZOrder(editor);
    UpdateWindowPos(editor, *editor.dialog);
    SizeToDialog(editor);
    Grab* selected = editor.selected;
    // SelectDialogItem repaints only when the selection changes. Reading has already set the
    // selected item, so it is cleared here to make the call count as a change.
    editor.selected = nullptr;
    SelectDialogItem(editor, selected);
    editor.dirty = false;
    // Without a closing line there is no range to replace, so the editor says so and closes. A
    // Begin line with expressions is only announced: editing goes on, and CanWriteDialogBlock
    // decides at save time.
    if (!ended) {
        Wnd(editor.window)
            .MessageBoxRes(static_cast<UINT>(IdeString::DialogBlockNotClosed), nullptr, MB_OK | MB_ICONEXCLAMATION);
        EndDialog(editor.window, IDCANCEL);
    } else if (editor.dialog->hasExpressions) {
        Wnd(editor.window)
            .MessageBoxRes(static_cast<UINT>(IdeString::DialogLineHasExpressions), nullptr, MB_OK | MB_ICONINFORMATION);
    }
}

// Replaces the block's lines in the code editor with the text built from the items. False means
// nothing was written, and CloseEditor then keeps the editor open so that the work is not lost.
// The skeleton question comes after the block is in place, and the answer does not affect the
// result.
bool WriteBackDialogBlock(UserDialogEditor& editor) {
    if (!editor.codeEditor) return false;
    if (!CanWriteDialogBlock(editor)) {
        const IdeString message =
            editor.notEditable ? IdeString::DialogBlockNotClosed : IdeString::DialogLineHasExpressions;
        Wnd(editor.window).MessageBoxRes(static_cast<UINT>(message), nullptr, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    WideString text = WriteDialogBlock(editor);
    const int lineCount = TextAreaLineCount(editor.codeEditor);
    // Character position where a line starts. A line past the last one maps to the end of the
    // text, so a block that reaches the last line still gets a valid end.
    const auto indexOf = [&](int line) {
        if (line > lineCount) return static_cast<Position>(TextAreaGetText(editor.codeEditor).Length());
        return TextAreaLineIndex(editor.codeEditor, line);
    };
    Position a = indexOf(editor.blockFirstLine);
    const Position b = indexOf(editor.blockLastLine + 1);
    if (a == b) {
        std::wstring tail = L"\tDim dlg As ";
        tail += editor.dialog->typeName.View();
        tail += L"\r\n\tDialog dlg\r\n";
        // A dialog added after the last line, which has no line break, starts on a line of its own.
        if (editor.blockFirstLine > lineCount && a > 0) {
            text.Insert(L"\r\n", 0);
        }
        text.Append(tail);
    }
    if (a < 0) a = 0;
    TextAreaSetSel(editor.codeEditor, a, b, ScrollMode::Minimal);
    TextAreaReplaceSel(editor.codeEditor, text.Text(), ScrollMode::Minimal);
    DialogGrab& dialog = *editor.dialog;
    // The dialog names a function that was not found in the text, so the user is offered a
    // skeleton for it.
    if (!dialog.functionName.IsEmpty() && !dialog.functionInText) {
        const int answer =
            Wnd(editor.window)
                .MessageBoxRes(static_cast<UINT>(IdeString::AskCreateSkeleton), nullptr, MB_YESNO | MB_ICONQUESTION);
        if (answer == IDYES) {
            const WideString skeleton = DialogFunctionSkeleton(dialog.functionName, editor.dotNet);
            // The skeleton goes after all the existing text, so it cannot land inside the
            // procedure that holds the dialog block.
            TextAreaCaretToEnd(editor.codeEditor);
            TextAreaReplaceSel(editor.codeEditor, skeleton.Text(), ScrollMode::Minimal);
        }
    }
    return true;
}

// Ends the editor, writing first if there are changes. With save set, the question is skipped and
// counts as answered Yes. Cancel, or a write that fails, returns with the editor still open. No
// closes at once and leaves the code and its caret alone. An unchanged dialog writes nothing but
// still moves the caret.
void CloseEditor(UserDialogEditor& editor, bool save) {
    if (editor.propertyPane) SetWindowLongPtrW(editor.propertyPane, DWLP_USER, 0);
    if (editor.dirty) {
        UINT flags = MB_ICONQUESTION | MB_YESNOCANCEL;
        const int answer =
            save ? IDYES
                 : Wnd(editor.window).MessageBoxRes(static_cast<UINT>(IdeString::AskSaveDialog), nullptr, flags);
        if (answer == IDCANCEL) return;
        if (answer == IDYES && !WriteBackDialogBlock(editor)) return;
        if (answer == IDNO) {
            EndDialog(editor.window, IDCANCEL);
            return;
        }
    }
    if (editor.codeEditor) {
        const Grab* item = editor.selected;
        const int offset = DialogItemLineOffset(editor, item);
        TextAreaSetCaret(editor.codeEditor, editor.blockFirstLine + offset, 0, ScrollMode::Minimal);
    }
    editor.selected = nullptr;
    EndDialog(editor.window, IDOK);
}

// Removes the selected item and selects the one before it, or the dialog when there is none. The
// dialog itself cannot be deleted.
void DeleteSelected(UserDialogEditor& editor) {
    Grab* item = editor.selected;
    if (!item || item->IsDialog()) return;
    if (item->frame) ShowWindow(item->frame, SW_HIDE);
    Grab* previous = PreviousDialogItem(editor, item);
    // The selection has to move off the item before it is forgotten and freed, or editor.selected
    // would point at a destroyed object.
    SelectDialogItem(editor, previous ? previous : static_cast<Grab*>(editor.dialog.get()));
    ForgetItem(editor, *item);
    DestroyItemWindows(*item);
    // Ownership comes back here, so the item stays alive to the end of the function and its kept
    // lines can still be read below.
    std::unique_ptr<Grab> removed = editor.RemoveItem(item);
    // The lines kept in front of the item stay in the block, now in front of the next item.
    if (removed && (!removed->keptLines.IsEmpty() || !removed->keptAfterGroup.IsEmpty())) {
        WideString kept = removed->keptLines;
        kept.Append(removed->keptAfterGroup);
        // The position right after the previous item, which is where the item that followed the
        // removed one now sits.
        const int index = editor.IndexOf(previous) + 1;
        if (Grab* next = editor.ItemAt(index)) {
            // The removed item's lines go first, to keep the order they had in the code. The count
            // moves along with the text: 2 kept lines plus 1 after the group, added to a next item
            // that had 1, give it 4.
            kept.Append(next->keptLines);
            next->keptLines = kept;
            next->keptLineCount += removed->keptLineCount + removed->keptAfterGroupCount;
        } else {
            // The last item was removed, so there is no next item to carry the lines. They join
            // the pending ones, in front of those already there.
            kept.Append(editor.pendingKeptLines);
            editor.pendingKeptLines = kept;
            editor.pendingKeptCount += removed->keptLineCount + removed->keptAfterGroupCount;
        }
    }
    editor.dirty = true;
    UpdateCommandStates(editor);
    InvalidateSelection(editor);
}

// Puts the selection on the clipboard as code: the whole block for the dialog, one statement with
// its comment for an item. Paste reads both forms. The result tells Cut whether the item may be
// removed.
bool CopySelected(UserDialogEditor& editor) {
    Grab* item = editor.selected;
    if (!item) return false;
    WideString text;
    if (item->IsDialog()) {
        text = WriteDialogBlock(editor);
    } else {
        // Building a statement can use the editor's current option group as working state, so the
        // group is put back afterwards and copying leaves the editor as it was.
        const WideString saved = editor.currentOptionGroup;
        text = item->GetStatementText(editor);
        text.Append(item->GetCommentText());
        text.Append(L"\r\n");
        editor.currentOptionGroup = saved;
    }
    return Wnd(editor.window).SetClipboardText(text.View()) != 0;
}

// Reads clipboard text as code. A Begin line replaces the whole dialog, and the items after it are
// appended in order. Without one, items are inserted after the selected item, or at the front when
// the dialog or nothing is selected. Lines that make no item are skipped.
void Paste(UserDialogEditor& editor) {
    WideString text;
    if (!Wnd(editor.window).GetClipboardText(text) || text.IsEmpty()) return;
    std::vector<WideString> lines;
    std::size_t start = 0;
    // Lines end in CR LF, or in a bare line feed when another program put the text there.
    while (start < text.Length()) {
        const std::size_t end = text.FindChar(L'\n', start);
        WideString line = text.Mid(start, end == kNoIndex ? kNoIndex : end - start);
        // The split is at the line feed, so a CR LF text leaves a carriage return at the end of
        // each line, which would otherwise become part of the statement.
        if (!line.IsEmpty() && line.CharAt(line.Length() - 1) == L'\r') line.Truncate(line.Length() - 1);
        lines.push_back(std::move(line));
        if (end == kNoIndex) break;
        start = end + 1;
    }
    bool beginMode = false;
    Grab* after = editor.selected && !editor.selected->IsDialog() ? editor.selected : nullptr;
    // An OptionGroup line among the pasted ones sets this for the option buttons after it. It is
    // cleared before and after the loop, so that no group leaks in from earlier work or out into
    // later work.
    editor.currentOptionGroup = WideString();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::wstring statement = lines[i].Str();
        // Joins continued lines into one statement by dropping the underscore and adding the next
        // line. The space before the underscore stays, so the words on either side do not run
        // together. A continuation on the very last line has nothing to join and is left as it is.
        while (LineContinues(WideString(statement)) && i + 1 < lines.size()) {
            statement.pop_back();
            statement += lines[++i].View();
        }
        const WideString line(std::move(statement));
        if (FirstWord(line).CompareNoCase(L"Begin") == 0) {
            // As in deletion, the selection leaves the items before they are destroyed. The
            // insertion point is reset below for the same reason, as it may point at one of them.
            SelectDialogItem(editor, editor.dialog.get());
            for (auto& item : editor.items) {
                ForgetItem(editor, *item);
                DestroyItemWindows(*item);
            }
            editor.items.clear();
            editor.pendingKeptLines = WideString();
            editor.pendingKeptCount = 0;
            after = nullptr;
            editor.dialog->ParseBeginLine(editor, line);
            RefreshPreview(editor, *editor.dialog);
            UpdateWindowPos(editor, *editor.dialog);
            beginMode = true;
            editor.dirty = true;
            continue;
        }
        std::unique_ptr<Grab> item = MakeItemFromStatement(editor, line);
        if (!item) continue;
        Grab& made = *item;
        const int index = beginMode ? static_cast<int>(editor.items.size()) : after ? editor.IndexOf(after) + 1 : 0;
        editor.InsertItem(index, std::move(item));
        if (!beginMode) {
            // An item added to an existing dialog may lie exactly over its original or share its
            // field name, so both are adjusted. A pasted whole dialog skips this and keeps its
            // positions and names as written.
            OffsetOverlappingItem(editor, made);
            MakeFieldNameUnique(editor, made);
            if (made.Class() == GrabClass::OptionButton) {
                const Grab* next = NextDialogItem(editor, &made);
                // A pasted option button joins the group around it: that of the item before it, or
                // else that of the item after it. If neither has a group, it keeps the one it was
                // read with.
                const WideString& group = after && !after->optionGroup.IsEmpty() ? after->optionGroup
                                          : next                                 ? next->optionGroup
                                                                                 : WideString();
                if (!group.IsEmpty()) made.optionGroup = group;
            }
        }
        // The item is already in the list when it is attached, so a failure has to take it out
        // again. RemoveItem hands back ownership that nobody keeps, which frees the item, so made
        // must not be used after that.
        if (!AttachDialogItem(editor, made, nullptr, false)) {
            DestroyItemWindows(made);
            editor.RemoveItem(&made);
            continue;
        }
        // The next pasted item goes after this one, so several items keep the order they had on
        // the clipboard.
        after = &made;
        editor.dirty = true;
        SelectDialogItem(editor, &made);
    }
    editor.currentOptionGroup = WideString();
    SyncZOrder(editor);
    SizeToDialog(editor);
    UpdateCommandStates(editor);
    InvalidateSelection(editor);
    SetEditorStatus(editor, -1);
}

// The item and the members of its option group move together past the neighbour (or the neighbour's group).
void MoveInOrder(UserDialogEditor& editor, bool down) {
    Grab* item = editor.selected;
    if (!item || item->IsDialog()) return;
    const auto grouped = [](const Grab* a, const Grab* b) {
        return a && b && a->Class() == GrabClass::OptionButton && b->Class() == GrabClass::OptionButton &&
               !a->optionGroup.IsEmpty() && a->optionGroup == b->optionGroup;
    };
    // First and last widen from the selected item to its whole run of neighbours in the same
    // option group. Any other item, or an option button without a group, moves alone.
    int first = editor.IndexOf(item), last = first;
    while (first > 0 && grouped(editor.ItemAt(first - 1), item)) --first;
    while (grouped(editor.ItemAt(last + 1), item)) ++last;
    const int count = static_cast<int>(editor.items.size());
    // There is nothing to move past: the run already touches the end of the list in that
    // direction.
    if (down ? last + 1 >= count : first == 0) return;
    int neighbourFirst = down ? last + 1 : first - 1, neighbourLast = neighbourFirst;
    Grab* neighbour = editor.ItemAt(neighbourFirst);
    while (neighbourFirst > 0 && grouped(editor.ItemAt(neighbourFirst - 1), neighbour) && !down) --neighbourFirst;
    while (grouped(editor.ItemAt(neighbourLast + 1), neighbour) && down) ++neighbourLast;
    auto begin = editor.items.begin();
    if (down) {
        // Swaps the run with its neighbour while both keep their inner order. For A, B, C, D with
        // B and C grouped, first is 1, last is 2 and the neighbour is 3, so the list becomes A, D,
        // B, C.
        std::rotate(begin + first, begin + last + 1, begin + neighbourLast + 1);
    } else {
        // The same swap upwards: with B and C grouped in A, B, C, D, the neighbour is 0 and the
        // list becomes B, C, A, D.
        std::rotate(begin + neighbourFirst, begin + first, begin + last + 1);
    }
    SyncZOrder(editor);
    editor.dirty = true;
    UpdateCommandStates(editor);
    SetEditorStatus(editor, -1);
}

// The first item of the next (or previous) control: an option group counts as one.
Grab* NextControl(UserDialogEditor& editor, Grab* item, bool forward) {
    Grab* next = nullptr;
    if (!item || item->IsDialog()) {
        if (forward) return FirstDialogItem(editor);
        next = LastDialogItem(editor);
    } else {
        const auto sameGroup = [&](const Grab* other) {
            return other && item->Class() == GrabClass::OptionButton && other->Class() == GrabClass::OptionButton &&
                   !item->optionGroup.IsEmpty() && other->optionGroup == item->optionGroup;
        };
        next = item;
        do next = forward ? NextDialogItem(editor, next) : PreviousDialogItem(editor, next);
        while (next && sameGroup(next));
    }
    if (!next) return editor.dialog.get();
    // Going backwards meets a group at its last member, so from C the loop above stops at B2.
    // Walking on to B1 makes both directions land on the same item of a group.
    if (!forward) {
        // The first member of the group reached.
        while (Grab* before = PreviousDialogItem(editor, next)) {
            if (!(next->Class() == GrabClass::OptionButton && before->Class() == GrabClass::OptionButton &&
                  !next->optionGroup.IsEmpty() && before->optionGroup == next->optionGroup))
                break;
            next = before;
        }
    }
    return next;
}

// Handles the messages of a running editor. TRUE tells the dialog manager that a message is done.
// WM_PAINT and WM_ACTIVATE return FALSE because they only hook in extra work and still need the
// default handling.
INT_PTR EditorMessage(UserDialogEditor& editor, UINT message, WPARAM wParam, LPARAM lParam) {
    // The toolbar's message number is obtained at run time. The test against 0 keeps WM_NULL,
    // which is 0, from being taken for it if there is no number.
    if (message == ToolbarMessage() && ToolbarMessage() != 0) {
        if (lParam == -1) {
            DialogEditorCommand(editor, static_cast<int>(wParam));
        } else if (lParam == 0) {
            // The id is widened as a signed 16-bit value, so 0xFFFF becomes -1, which makes
            // SetEditorStatus show the selected item again.
            SetEditorStatus(editor, static_cast<int>(static_cast<std::int16_t>(LOWORD(wParam))));
        }
        return TRUE;
    }
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        // Control notifications carry the control's window in lParam and are ignored here.
        // IDCANCEL is let through either way, so closing works however it is sent.
        if (lParam == 0 || id == IDCANCEL) DialogEditorCommand(editor, id);
        return TRUE;
    }
    case dlgmsg::InstallHook:
        if (editor.frame) InstallKeyboardHook(*editor.frame, true);
        return TRUE;
    case dlgmsg::ShowStatus: SetEditorStatus(editor, static_cast<int>(wParam)); return TRUE;
    case dlgmsg::ReadBlock: ReadBlockNow(editor); return TRUE;
    case WM_PAINT:
        // The flag is cleared before posting, so later paints do not read the block again. Posting
        // lets this paint finish first, and the items are then read outside the paint handling.
        if (editor.readPending) {
            editor.readPending = false;
            PostMessageW(editor.window, dlgmsg::ReadBlock, 0, 0);
        }
        return FALSE;
    case WM_ACTIVATE:
        // The keyboard hook is in place only while this window is active, so keys typed in other
        // windows are not taken by the editor.
        if (editor.frame) InstallKeyboardHook(*editor.frame, LOWORD(wParam) != WA_INACTIVE);
        return FALSE;
    case WM_SIZE: Layout(editor, LOWORD(lParam), HIWORD(lParam)); return TRUE;
    // For this message the dialog procedure returns the brush itself instead of TRUE. System
    // colour brushes are owned by the system and must not be deleted.
    case WM_CTLCOLORDLG: return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_CLOSE: DialogEditorCommand(editor, IDCANCEL); return TRUE;
    default: return FALSE;
    }
}

} // namespace

// The way to change the selection so that the frames, buttons and status text all follow. A null
// item means no selection. Buttons and status are refreshed even when the item is unchanged,
// because its neighbours or its position may have changed.
void SelectDialogItem(UserDialogEditor& editor, Grab* item) {
    if (item != editor.selected) {
        ResetLastClick();
        editor.selected = item;
        InvalidateSelection(editor);
        if (editor.window) UpdateWindow(editor.window);
    }
    if (!editor.window) return;
    UpdateCommandStates(editor);
    SetEditorStatus(editor, -1);
}

// Shows the selected item's description for -1, and otherwise the help string with that id. Such a
// string may hold a second part after a line feed, and only the part in front of it is shown.
void SetEditorStatus(UserDialogEditor& editor, int id) {
    if (id == -1) {
        ShowStatusText(editor, ItemStatusText(editor, editor.selected, true));
        return;
    }
    WideString text = WideString::LoadResource(static_cast<UINT>(id), L"");
    const std::size_t lineFeed = text.FindChar(L'\n');
    if (lineFeed != kNoIndex) text.Truncate(lineFeed);
    ShowStatusText(editor, text);
}

void SetEditorTool(UserDialogEditor& editor, int id) {
    HWND palette = Child(editor, dlgchild::Palette);
    // The old button is released before the new one is pressed, so one tool at a time looks
    // active. The press below is sent even for the same tool, which sets the button down whatever
    // state a click left it in.
    if (editor.tool != id) SendToolbar(palette, ToolbarMessageId::SetUp, static_cast<WPARAM>(editor.tool), TRUE);
    editor.tool = id;
    SendToolbar(palette, ToolbarMessageId::SetUp, static_cast<WPARAM>(id), FALSE);
}

// Single entry point for toolbar buttons, keys and WM_COMMAND. Picking a tool leaves that tool
// active, and every other command that does not close the editor ends by going back to the
// selection tool.
void DialogEditorCommand(UserDialogEditor& editor, int id) {
    bool keepTool = false;
    switch (id) {
    case dlgcmd::FrameHelp:
    case dlgcmd::Help:
        if (editor.frame) DispatchCommand(*editor.frame, dlgcmd::Help, true);
        break;
    case dlgcmd::Properties: ShowPropertyPane(editor); break;
    case dlgcmd::Undo:
        Wnd(editor.window).MessageBoxRes(static_cast<UINT>(IdeString::NotImplemented), nullptr, MB_OK);
        break;
    case dlgcmd::Delete: DeleteSelected(editor); break;
    case dlgcmd::Cut:
        // The item is deleted only if the copy reached the clipboard, since otherwise it would be
        // lost. The dialog can be copied but not cut.
        if (editor.selected && !editor.selected->IsDialog() && CopySelected(editor)) DeleteSelected(editor);
        break;
    case dlgcmd::Copy: CopySelected(editor); break;
    case dlgcmd::Paste: Paste(editor); break;
    case dlgcmd::MoveDown:
    case dlgcmd::MoveUp: MoveInOrder(editor, id == dlgcmd::MoveDown); break;
    case dlgcmd::SelectPrevious:
    case dlgcmd::SelectNext: {
        Grab* item = editor.selected;
        Grab* next = id == dlgcmd::SelectNext
                         ? (item && !item->IsDialog() ? NextDialogItem(editor, item) : FirstDialogItem(editor))
                         : (item && !item->IsDialog() ? PreviousDialogItem(editor, item) : LastDialogItem(editor));
        SelectDialogItem(editor, next ? next : static_cast<Grab*>(editor.dialog.get()));
        break;
    }
    case dlgcmd::GridSettings:
        DialogBoxParamW(ModuleInstance(), MAKEINTRESOURCEW(kGridSettingsResource), editor.window, GridSettingsProc,
                        reinterpret_cast<LPARAM>(&editor));
        break;
    // Both closing commands return here, so no toolbar update follows once the dialog may have
    // been told to end.
    case dlgcmd::SaveAndExit: CloseEditor(editor, true); return;
    case IDCANCEL: CloseEditor(editor, false); return;
    default:
        SetEditorStatus(editor, id);
        // The tool ids form one unbroken range, which this test depends on. An id outside it only
        // has its help text shown.
        if (id >= tool::Select && id <= tool::MultiListBox) {
            SetEditorTool(editor, id);
            keepTool = true;
        }
        break;
    }
    if (!keepTool) SetEditorTool(editor, tool::Select);
}

void EditorKey(UserDialogEditor& editor, int key) {
    // Virtual key codes fit in 8 bits, so the modifier flags sit above them and one switch covers
    // both: Ctrl+V is 0x56 | 0x200 = 0x256. A combination that is not listed does nothing.
    constexpr int kShift = 0x100, kCtrl = 0x200;
    Grab* item = editor.selected;
    const auto inGroup = [&](Grab* other) {
        return other && item && item->Class() == GrabClass::OptionButton && other->Class() == GrabClass::OptionButton &&
               !item->optionGroup.IsEmpty() && other->optionGroup == item->optionGroup;
    };
    switch (key) {
    case VK_TAB: SelectDialogItem(editor, NextControl(editor, item, true)); break;
    case VK_TAB | kShift: SelectDialogItem(editor, NextControl(editor, item, false)); break;
    case VK_RETURN: DialogEditorCommand(editor, dlgcmd::Properties); break;
    case VK_ESCAPE: SendMessageW(editor.window, WM_COMMAND, IDCANCEL, 0); break;
    case VK_HOME:
        if (Grab* first = FirstDialogItem(editor)) SelectDialogItem(editor, first);
        break;
    case VK_END:
        if (Grab* last = LastDialogItem(editor)) SelectDialogItem(editor, last);
        break;
    case VK_LEFT:
    case VK_UP:
        // Arrow keys move only between buttons of one option group, and stop at its ends. Tab is
        // what leaves the group.
        if (Grab* previous = PreviousDialogItem(editor, item); inGroup(previous)) SelectDialogItem(editor, previous);
        break;
    case VK_RIGHT:
    case VK_DOWN:
        if (Grab* next = NextDialogItem(editor, item); inGroup(next)) SelectDialogItem(editor, next);
        break;
    case VK_DELETE: DialogEditorCommand(editor, dlgcmd::Delete); break;
    case VK_INSERT | kShift:
    case 'V' | kCtrl: DialogEditorCommand(editor, dlgcmd::Paste); break;
    case VK_DELETE | kShift:
    case 'X' | kCtrl: DialogEditorCommand(editor, dlgcmd::Cut); break;
    case VK_INSERT | kCtrl:
    case 'C' | kCtrl: DialogEditorCommand(editor, dlgcmd::Copy); break;
    case VK_UP | kCtrl: DialogEditorCommand(editor, dlgcmd::MoveDown); break;
    case VK_DOWN | kCtrl: DialogEditorCommand(editor, dlgcmd::MoveUp); break;
    case 'G' | kCtrl: DialogEditorCommand(editor, dlgcmd::GridSettings); break;
    default: break;
    }
}

INT_PTR RunUserDialogEditor(EditorFrame* frame, HWND owner, HWND codeEditor) {
    // The arguments can live on the stack because DialogBoxParamW returns only after the dialog
    // has closed, and initialisation copies the fields out of them.
    UserDialogEditorArgs args{frame, owner, codeEditor};
    return DialogBoxParamW(ModuleInstance(), MAKEINTRESOURCEW(kEditorDialogResource), owner, DlgEditProc,
                           reinterpret_cast<LPARAM>(&args));
}

bool EditUserDialog(EditorFrame& frame) {
    if (OA_IgnoreDialogsGet() || !frame.windows.editor) return false;
    // DialogBoxParamW gives 0 or -1 when the dialog could not be run, and both IDOK and IDCANCEL
    // are above 0. True therefore means the editor was opened and closed, not that anything was
    // saved.
    return RunUserDialogEditor(&frame, frame.windows.frame, frame.windows.editor) > 0;
}

bool RunUserDialogEditor(EditorFrame& frame) { return EditUserDialog(frame); }

// Owns the editor object: it is created on WM_INITDIALOG, kept in the window's DWLP_USER slot, and
// freed on WM_NCDESTROY. Messages outside that span find a null pointer and get the default
// handling.
INT_PTR EditorDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        const auto* args = reinterpret_cast<const UserDialogEditorArgs*>(lParam);
        auto* editor = new (std::nothrow) UserDialogEditor();
        if (!editor) return FALSE;
        // The window handle must be set before InitDialogEditor, which finds and creates the child
        // windows through it.
        editor->window = window;
        SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(editor));
        if (!InitDialogEditor(*editor, args ? *args : UserDialogEditorArgs{})) {
            SetWindowLongPtrW(window, DWLP_USER, 0);
            DestroyItems(*editor);
            delete editor;
        }
        // FALSE because the focus has already been set during initialisation. TRUE would make the
        // dialog manager move it to the first control.
        return FALSE;
    }
    UserDialogEditor* editor = EditorOfDialog(window);
    if (!editor) return FALSE;
    // The last message a window gets, when its child windows are already gone. That makes it the
    // place to free the editor: nothing can send to it any more. The pointer is cleared first, and
    // the keyboard hook is removed while the frame can still be reached through the editor.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, DWLP_USER, 0);
        if (editor->frame) InstallKeyboardHook(*editor->frame, false);
        DestroyItems(*editor);
        delete editor;
        return FALSE;
    }
    return EditorMessage(*editor, message, wParam, lParam);
}

} // namespace ide

INT_PTR CALLBACK DlgEditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ide::EditorDialogProc(window, message, wParam, lParam);
}

// The property pane of the selected item and the grid settings dialog.
#include "ide/attach.h"
#include "ide/controls/wnd.h"
#include "ide/string_ids.h"
#include "ide/userdialog/user_dialog_window.h"

#include "ovb/ide_windows.h"

#include <algorithm>
#include <vector>

namespace ide {

namespace {

namespace pane {
inline constexpr int Left = 130;
inline constexpr int Top = 131;
inline constexpr int Width = 132;
inline constexpr int Height = 133;
inline constexpr int Array = 134;
inline constexpr int Caption = 135;
inline constexpr int Quoted = 136;
inline constexpr int Field = 137;
inline constexpr int Function = 138;
inline constexpr int Group = 139;
inline constexpr int Options = 140;
inline constexpr int Centred = 141;
inline constexpr int Comment = 142;
inline constexpr int Next = 144;
inline constexpr int Previous = 145;
} // namespace pane

namespace grid {
inline constexpr int Show = 160;
inline constexpr int Snap = 161;
inline constexpr int X = 162;
inline constexpr int Y = 163;
} // namespace grid

constexpr UINT kPictureTypes[] = {0, 3, 16, 19};

wchar_t pendingTyped = 0;

UserDialogEditor* PaneEditor(HWND pane) {
    return reinterpret_cast<UserDialogEditor*>(GetWindowLongPtrW(pane, DWLP_USER));
}

// Shows or hides a field and the label in front of it in the template.
void ShowField(HWND pane, int id, bool show) {
    HWND field = GetDlgItem(pane, id);
    if (!field) return;
    ShowWindow(field, show ? SW_SHOW : SW_HIDE);
    HWND label = GetWindow(field, GW_HWNDPREV);
    if (label && GetDlgCtrlID(label) == -1) ShowWindow(label, show ? SW_SHOW : SW_HIDE);
}

void SetNumber(HWND pane, int id, int value) { SetDlgItemInt(pane, id, static_cast<UINT>(value), TRUE); }
int GetNumber(HWND pane, int id, int fallback) {
    BOOL ok = FALSE;
    const int value = static_cast<int>(GetDlgItemInt(pane, id, &ok, TRUE));
    return ok ? value : fallback;
}

WideString Res(IdeString id) { return WideString::LoadResource(static_cast<UINT>(id)); }

std::vector<WideString> OptionTexts(const Grab& item) {
    const WideString sorted = Res(IdeString::Sorted);
    const auto with = [](const WideString& a, const WideString& b) {
        WideString text = a;
        text.Append(L", ");
        text.Append(b);
        return text;
    };
    switch (item.Class()) {
    case GrabClass::Text: return {Res(IdeString::AlignLeft), Res(IdeString::AlignRight), Res(IdeString::AlignCenter)};
    case GrabClass::TextBox:
        return {Res(IdeString::SingleLine), Res(IdeString::MultipleLines), Res(IdeString::MultipleLinesLocked),
                Res(IdeString::Password)};
    case GrabClass::Picture:
        return {Res(IdeString::PictureFile), Res(IdeString::PictureClipboard), Res(IdeString::PictureFileWithError),
                Res(IdeString::PictureClipboardWithError)};
    case GrabClass::CheckBox:
        return {Res(IdeString::TwoState), Res(IdeString::ThreeState), Res(IdeString::ThreeStateAuto)};
    case GrabClass::ComboBox: return {L"TextBox", with(L"TextBox", sorted)};
    case GrabClass::DropListBox: return {L"ListBox", L"TextBox", with(L"ListBox", sorted), with(L"TextBox", sorted)};
    case GrabClass::ListBox:
    case GrabClass::MultiListBox: {
        const WideString scrolling = Res(IdeString::Scrolling);
        return {L"ListBox", with(L"ListBox", scrolling), with(L"ListBox", sorted),
                with(with(L"ListBox", scrolling), sorted)};
    }
    default: return {};
    }
}

int OptionIndex(const Grab& item) {
    switch (item.Class()) {
    case GrabClass::Picture:
        for (int i = 0; i < 4; ++i)
            if (kPictureTypes[i] == item.option) return i;
        return 0;
    case GrabClass::ComboBox: return item.option & kStyleSorted ? 1 : 0;
    default: return static_cast<int>(item.option);
    }
}

std::uint32_t OptionFromIndex(const Grab& item, int index) {
    switch (item.Class()) {
    case GrabClass::Picture: return kPictureTypes[std::clamp(index, 0, 3)];
    case GrabClass::ComboBox: return index == 1 ? kStyleSorted : 0;
    default: return static_cast<std::uint32_t>(std::max(index, 0));
    }
}

void FillPane(HWND pane, UserDialogEditor& editor) {
    Grab* item = editor.selected;
    if (!item) return;
    WideString title = Res(IdeString::EditItemProperties);
    title.Replace(L"<NAME>", item->GetKeyword());
    SetWindowTextW(pane, title.Text());
    const bool isDialog = item->IsDialog();
    const auto* dialog = isDialog ? static_cast<const DialogGrab*>(item) : nullptr;
    SetNumber(pane, pane::Left, isDialog ? dialog->left : item->x);
    SetNumber(pane, pane::Top, isDialog ? dialog->top : item->y);
    SetNumber(pane, pane::Width, item->width);
    SetNumber(pane, pane::Height, item->height);
    const bool positioned = !isDialog || !dialog->centred;
    EnableWindow(GetDlgItem(pane, pane::Left), positioned);
    EnableWindow(GetDlgItem(pane, pane::Top), positioned);
    SetDlgItemTextW(pane, pane::Caption, item->caption.Text());
    CheckDlgButton(pane, pane::Quoted, item->quoted ? BST_CHECKED : BST_UNCHECKED);
    ShowField(pane, pane::Caption, item->HasCaption());
    ShowField(pane, pane::Quoted, item->HasCaption());
    SetDlgItemTextW(pane, pane::Field, item->fieldName.Text());
    SetDlgItemTextW(pane, pane::Comment, item->comment.Text());
    ShowField(pane, pane::Field, !isDialog);
    ShowField(pane, pane::Function, isDialog);
    ShowField(pane, pane::Centred, isDialog);
    if (isDialog) {
        SetDlgItemTextW(pane, pane::Function, dialog->functionName.Text());
        CheckDlgButton(pane, pane::Centred, dialog->centred ? BST_CHECKED : BST_UNCHECKED);
    }
    ShowField(pane, pane::Array, item->HasListArray());
    SetDlgItemTextW(pane, pane::Array, item->listArray.Text());
    const std::vector<WideString> options = OptionTexts(*item);
    HWND list = GetDlgItem(pane, pane::Options);
    SendMessageW(list, CB_RESETCONTENT, 0, 0);
    for (const WideString& text : options) SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.Text()));
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(OptionIndex(*item)), 0);
    ShowField(pane, pane::Options, !options.empty());
    const bool option = item->Class() == GrabClass::OptionButton;
    ShowField(pane, pane::Group, option);
    if (option) {
        HWND groups = GetDlgItem(pane, pane::Group);
        SendMessageW(groups, CB_RESETCONTENT, 0, 0);
        for (const auto& each : editor.items) {
            if (each->optionGroup.IsEmpty()) continue;
            if (SendMessageW(groups, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                             reinterpret_cast<LPARAM>(each->optionGroup.Text())) == CB_ERR)
                SendMessageW(groups, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(each->optionGroup.Text()));
        }
        SetDlgItemTextW(pane, pane::Group, item->optionGroup.Text());
    }
}

// A new group name: another group's name moves the button into that group, else the group is renamed.
void ChangeGroup(UserDialogEditor& editor, Grab& item, const WideString& group) {
    if (group.IsEmpty() || group == item.optionGroup) return;
    const WideString old = item.optionGroup;
    int firstIndex = -1, lastIndex = -1;
    for (int i = 0; i < static_cast<int>(editor.items.size()); ++i) {
        const Grab* each = editor.ItemAt(i);
        if (each == &item || each->optionGroup != group) continue;
        if (firstIndex < 0) firstIndex = i;
        if (lastIndex < 0 || lastIndex == i - 1) lastIndex = i;
    }
    if (firstIndex < 0) {
        for (auto& each : editor.items)
            if (each->optionGroup == old) each->optionGroup = group;
        item.optionGroup = group;
    } else {
        const int own = editor.IndexOf(&item);
        std::unique_ptr<Grab> moved = editor.RemoveItem(&item);
        const int target = firstIndex > own ? firstIndex - 1 : lastIndex + 1;
        editor.InsertItem(target, std::move(moved));
        item.optionGroup = group;
        SyncZOrder(editor);
    }
    editor.dirty = true;
}

void ReadPane(HWND pane, UserDialogEditor& editor) {
    Grab* item = editor.selected;
    if (!item) return;
    const bool isDialog = item->IsDialog();
    auto* dialog = isDialog ? static_cast<DialogGrab*>(item) : nullptr;
    if (isDialog) {
        const bool centred = IsDlgButtonChecked(pane, pane::Centred) == BST_CHECKED;
        const int left = centred ? 0 : std::max(0, GetNumber(pane, pane::Left, dialog->left));
        const int top = centred ? 0 : std::max(0, GetNumber(pane, pane::Top, dialog->top));
        if (centred != (dialog->centred != 0) || left != dialog->left || top != dialog->top) editor.dirty = true;
        dialog->centred = centred ? 1 : 0;
        dialog->left = left;
        dialog->top = top;
        const WideString function = CleanIdentifier(Wnd(pane).GetDlgItemText(pane::Function));
        if (function != dialog->functionName) {
            dialog->functionName = function;
            dialog->functionInText = 0;
            editor.dirty = true;
        }
    }
    ItemRect rect{isDialog ? 0 : std::max(0, GetNumber(pane, pane::Left, item->x)),
                  isDialog ? 0 : std::max(0, GetNumber(pane, pane::Top, item->y)),
                  std::max(editor.gridX, GetNumber(pane, pane::Width, item->width)),
                  std::max(editor.gridY, GetNumber(pane, pane::Height, item->height))};
    if (isDialog) {
        for (const auto& each : editor.items) {
            rect.width = std::max(rect.width, each->x + each->width);
            rect.height = std::max(rect.height, each->y + each->height);
        }
    }
    MoveDialogItem(editor, *item, rect);
    if (item->HasCaption()) {
        const WideString caption = Wnd(pane).GetDlgItemText(pane::Caption);
        const std::uint32_t quoted = IsDlgButtonChecked(pane, pane::Quoted) == BST_CHECKED ? 1 : 0;
        std::wstring before, after;
        AppendCaptionText(before, item->caption, item->quoted);
        AppendCaptionText(after, caption, quoted);
        if (before != after) {
            item->caption = caption;
            item->quoted = quoted;
            editor.dirty = true;
        }
    }
    if (!isDialog) {
        const WideString field = CleanIdentifier(Wnd(pane).GetDlgItemText(pane::Field));
        if (field != item->fieldName) {
            item->fieldName = field;
            editor.dirty = true;
        }
    }
    const WideString comment = Wnd(pane).GetDlgItemText(pane::Comment);
    if (comment != item->comment) {
        item->comment = comment;
        editor.dirty = true;
    }
    if (item->HasListArray()) {
        const WideString array = CleanIdentifier(Wnd(pane).GetDlgItemText(pane::Array));
        if (!array.IsEmpty() && array != item->listArray) {
            item->listArray = array;
            editor.dirty = true;
        }
    }
    if (!OptionTexts(*item).empty()) {
        const int index = static_cast<int>(SendDlgItemMessageW(pane, pane::Options, CB_GETCURSEL, 0, 0));
        if (index >= 0) {
            const std::uint32_t option = OptionFromIndex(*item, index);
            if (option != item->option) {
                item->option = option;
                editor.dirty = true;
                RecreatePreview(editor, *item);
            }
        }
    }
    if (item->Class() == GrabClass::OptionButton)
        ChangeGroup(editor, *item, CleanIdentifier(Wnd(pane).GetDlgItemText(pane::Group)));
    if (isDialog) {
        SetWindowTextW(item->preview, item->caption.Text());
    } else {
        RefreshPreview(editor, *item);
    }
    UpdateWindowPos(editor, *item);
    SetEditorStatus(editor, -1);
}

INT_PTR PaneProc(HWND pane, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        SetWindowLongPtrW(pane, DWLP_USER, lParam);
        auto& editor = *reinterpret_cast<UserDialogEditor*>(lParam);
        const WPARAM font = SendMessageW(editor.window, WM_GETFONT, 0, 0);
        for (const int id : {pane::Caption, pane::Field, pane::Comment})
            SendDlgItemMessageW(pane, id, WM_SETFONT, font, 0);
        FillPane(pane, editor);
        return TRUE;
    }
    case WM_COMMAND: {
        UserDialogEditor* editor = PaneEditor(pane);
        if (!editor) return FALSE;
        switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL: SetActiveWindow(editor->window); return TRUE;
        case pane::Centred: {
            // A dialog that is no longer centred takes a position: its fields open for it.
            const bool positioned = IsDlgButtonChecked(pane, pane::Centred) != BST_CHECKED;
            EnableWindow(GetDlgItem(pane, pane::Left), positioned);
            EnableWindow(GetDlgItem(pane, pane::Top), positioned);
            return TRUE;
        }
        case pane::Next:
        case pane::Previous: {
            ReadPane(pane, *editor);
            Grab* item = editor->selected;
            Grab* next = LOWORD(wParam) == pane::Next
                             ? (item->IsDialog() ? FirstDialogItem(*editor) : NextDialogItem(*editor, item))
                             : (item->IsDialog() ? LastDialogItem(*editor) : PreviousDialogItem(*editor, item));
            SelectDialogItem(*editor, next ? next : static_cast<Grab*>(editor->dialog.get()));
            FillPane(pane, *editor);
            return TRUE;
        }
        default: return FALSE;
        }
    }
    case dlgmsg::FocusCaption: {
        const int id = IsWindowVisible(GetDlgItem(pane, pane::Caption)) ? pane::Caption : pane::Field;
        HWND field = GetDlgItem(pane, id);
        SetFocus(field);
        SendMessageW(field, EM_SETSEL, 0, -1);
        if (wParam) SendMessageW(field, WM_CHAR, wParam, 0);
        return TRUE;
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (UserDialogEditor* editor = PaneEditor(pane)) {
                ReadPane(pane, *editor);
                SetWindowLongPtrW(pane, DWLP_USER, 0);
            }
        }
        return FALSE;
    default: return FALSE;
    }
}

INT_PTR GridProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        const auto& editor = *reinterpret_cast<UserDialogEditor*>(lParam);
        CheckDlgButton(dialog, grid::Show, editor.showGrid ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(dialog, grid::Snap, editor.snap ? BST_CHECKED : BST_UNCHECKED);
        SetNumber(dialog, grid::X, editor.gridX);
        SetNumber(dialog, grid::Y, editor.gridY);
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            auto* editor = reinterpret_cast<UserDialogEditor*>(GetWindowLongPtrW(dialog, DWLP_USER));
            if (editor) {
                const bool show = IsDlgButtonChecked(dialog, grid::Show) == BST_CHECKED;
                const bool snap = IsDlgButtonChecked(dialog, grid::Snap) == BST_CHECKED;
                const int oldX = editor->gridX, oldY = editor->gridY;
                editor->SetGrid(GetNumber(dialog, grid::X, oldX), GetNumber(dialog, grid::Y, oldY));
                // The grid is written into the Begin Dialog line's comment: a change is a change of the block.
                if (show != editor->showGrid || snap != editor->snap || oldX != editor->gridX || oldY != editor->gridY)
                    editor->dirty = true;
                editor->showGrid = show;
                editor->snap = snap;
                InvalidateSelection(*editor);
                SetEditorStatus(*editor, -1);
            }
        }
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}

} // namespace

void ShowPropertyPane(UserDialogEditor& editor) {
    if (editor.propertyPane) {
        BringWindowToTop(editor.propertyPane);
        return;
    }
    HWND pane = CreateDialogParamW(ModuleInstance(), MAKEINTRESOURCEW(kPropertyPaneResource), editor.window,
                                   PropDlgProc, reinterpret_cast<LPARAM>(&editor));
    if (!pane) return;
    editor.propertyPane = pane;
    ShowWindow(pane, SW_SHOW);
    // A character typed on the dialog area goes into the pane's first text field.
    if (pendingTyped) PostMessageW(pane, dlgmsg::FocusCaption, pendingTyped, 0);
    pendingTyped = 0;
    MSG msg;
    while (GetWindowLongPtrW(pane, DWLP_USER) != 0) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got <= 0) {
            // The application is quitting: the loops outside this one must see it too.
            if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (IsDialogMessageW(pane, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    editor.propertyPane = nullptr;
    DestroyWindow(pane);
    InvalidateSelection(editor);
    UpdateWindow(editor.window);
}

void EditorTypedChar(UserDialogEditor& editor, wchar_t typed) {
    pendingTyped = typed;
    ShowPropertyPane(editor);
}

INT_PTR CALLBACK PropertyPaneProc(HWND pane, UINT message, WPARAM wParam, LPARAM lParam) {
    return PaneProc(pane, message, wParam, lParam);
}
INT_PTR CALLBACK GridSettingsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return GridProc(dialog, message, wParam, lParam);
}

} // namespace ide

INT_PTR CALLBACK PropDlgProc(HWND pane, UINT message, WPARAM wParam, LPARAM lParam) {
    return ide::PaneProc(pane, message, wParam, lParam);
}
INT_PTR CALLBACK GridSettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return ide::GridProc(dialog, message, wParam, lParam);
}

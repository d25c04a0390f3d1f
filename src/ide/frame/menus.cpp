// The frame's menus: the menu bar, the host's pop-up menu and the context menus, each tailored to the frame's
// features before it is shown, with the recent files and the open sheets listed, and the check marks and greyed
// items taken from the command bits. A pop-up is known by the command of its first item.
#include "ide/controls/toolbar.h"
#include "ide/controls/wnd.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/editor/text_area_messages.h"
#include "ide/frame/commands.h"
#include "ide/frame/frame_keys.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/host_sink.h"
#include "ide/frame/frame_state.h"
#include "ide/frame/frame_window.h"
#include "ide/string_ids.h"

#include "ide/attach.h"
#include "ovb/automation.h"

#include <string>

namespace ide {
namespace {

// Loads menus from resources, cuts them down to what the frame's features allow, and runs the
// pop-up ones. TailorMenuBar goes through a bar's pop-ups and TailorPopup adapts each one, calling
// FillRecentEntries or FillSheetEntries where a list belongs; OnInitMenuPopup refills those lists
// whenever such a pop-up opens. The context and toolbar menus first offer the command to the host,
// then refresh the command states, load, tailor, track and destroy their menu. Many steps address
// items by position, so the order of deletions matters throughout.
constexpr int kMenuBarResource = 101;
constexpr int kToolbarMenu = 99;
constexpr int kHostPopupMenu = 97;
constexpr int kFrameAccelerators = 98;
constexpr int kEditorMenu = 102;
constexpr int kLoadedEditorMenu = 103;
constexpr int kFrameMenu = 104;
constexpr int kFixedWindowItems = 5; // the Window pop-up's own items before the sheet entries
constexpr int kMinRecentHost = 4;    // a File pop-up this short has no room for recent files
constexpr int kMaxEntries = 9;
constexpr UINT kNotFound = 0xFFFFFFFF;

int Id(Command command) { return static_cast<int>(command); }

// GetMenuItemID yields -1 for an item that opens a pop-up, so such an item matches no command.
int ItemId(HMENU menu, int position) { return static_cast<int>(GetMenuItemID(menu, position)); }

// A position that cannot be queried counts as no separator.
bool IsSeparator(HMENU menu, int position) {
    MENUITEMINFOW info{sizeof info, MIIM_FTYPE};
    return GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info) && (info.fType & MFT_SEPARATOR);
}

// Looks at this menu level alone and returns -1 when the command is not there, which
// DeleteMenuGroup takes as nothing to delete.
int PositionOf(HMENU menu, int id) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        if (!GetSubMenu(menu, i) && ItemId(menu, i) == id) return i;
    }
    return -1;
}

void DeleteCommand(HMENU menu, Command command) { DeleteMenu(menu, static_cast<UINT>(command), MF_BYCOMMAND); }

// Number 3 with caption "Main" gives "&3 Main", so the digit is the mnemonic; an empty caption
// gives just "&3".
WideString EntryText(int number, std::wstring_view caption) {
    std::wstring text = L"&" + std::to_wstring(number);
    if (!caption.empty()) {
        text += L" ";
        text += caption;
    }
    return WideString(std::move(text));
}

bool InsertItem(HMENU menu, int position, UINT flags, int id, const wchar_t* text) {
    return InsertMenuW(menu, static_cast<UINT>(position), MF_BYPOSITION | flags, static_cast<UINT_PTR>(id), text) != 0;
}

// Runs over command numbers instead of menu items: Windows looks an id up in nested pop-ups too,
// and a number the menu lacks has no effect. One call therefore covers a whole menu tree.
void EnableAndCheck(EditorFrame& frame, HMENU menu, int first) {
    for (int id = first; id <= kLastCommand; ++id) {
        EnableMenuItem(menu, static_cast<UINT>(id),
                       MF_BYCOMMAND | (IsCommandEnabled(frame, id) ? MF_ENABLED : MF_GRAYED));
        CheckMenuItem(menu, static_cast<UINT>(id),
                      MF_BYCOMMAND | (CommandChecked(frame, id) ? MF_CHECKED : MF_UNCHECKED));
    }
}

void TailorPopupAt(EditorFrame& frame, HMENU bar, int position, bool accelerators) {
    if (HMENU popup = GetSubMenu(bar, position)) TailorPopup(frame, popup, accelerators, false);
}

// The menu runs with the status help of the menu filter, its commands going to the code editor.
bool TrackMenu(EditorFrame& frame, HMENU popup, POINT clientPoint) {
    // The states come from the command bits as they are, which is why both callers run
    // UpdateCommandStates beforehand.
    EnableAndCheck(frame, popup, kFirstCommand);
    ClientToScreen(frame.windows.frame, &clientPoint);
    // The target window receives the chosen command, so a frame without an editor has to take it
    // itself.
    HWND target = frame.windows.editor ? frame.windows.editor : frame.windows.frame;
    const bool keepsFilter = IsTopLevel(frame); // a top-level frame has it with its keyboard hook
    SetMenuFilterHook(frame.windows.frame, true);
    // Without a return-command flag the result tells whether the menu could be shown, not which
    // item was picked.
    const BOOL shown = TrackPopupMenu(popup, TPM_RIGHTBUTTON, clientPoint.x, clientPoint.y, 0, target, nullptr);
    if (!keepsFilter) SetMenuFilterHook(frame.windows.frame, false);
    return shown != FALSE;
}

// A right click in the editor or the Immediate pane first moves the caret there, unless it lands on a selection.
void ClickBeforeMenu(EditorFrame& frame, POINT point) {
    // A point inside the frame but on no child yields the frame window itself, and a point outside
    // yields null; null gives id 0.
    HWND child = ChildWindowFromPointEx(frame.windows.frame, point, CWP_SKIPINVISIBLE);
    const int id = child ? GetDlgCtrlID(child) : 0;
    POINT inChild = point;
    MapWindowPoints(frame.windows.frame, child, &inChild, 1);
    // A whole click: the press, then the release that ends the selection it began.
    auto clickAt = [&] {
        SendMessageW(child, tam::ClickAt, static_cast<WPARAM>(inChild.x), static_cast<LPARAM>(inChild.y));
        // The release is sent when the press made the child capture the mouse; without it the
        // child would stay in its selecting state.
        if (GetCapture() == child) SendMessageW(child, WM_LBUTTONUP, 0, LParamFromPoint(inChild));
    };
    if (id == child::Immediate) {
        if (!TextAreaHasSelection(child)) clickAt();
    } else if (id == child::Editor) {
        // An existing selection normally survives the right click. While a module is loaded, a
        // selection that equals the text of the caret line is given up and the caret moves to the
        // clicked point.
        const bool selection = TextAreaHasSelection(child);
        if (!selection) {
            clickAt();
        } else if (IsModuleLoaded(frame, nullptr)) {
            if (TextAreaGetSelText(child) == TextAreaGetCaretLineText(child)) clickAt();
        }
    } else if (id >= child::Watch && id <= child::Loaded) {
        SetFocus(child);
    }
}

} // namespace

// The language resources are tried first and the module's own menu is the fallback. The caller
// owns the result and must destroy it, unless it hands the menu to a window.
HMENU LoadFrameMenu(int id) {
    HINSTANCE resources = OA_NlsGetInstance();
    HMENU menu = resources ? LoadMenuW(resources, MAKEINTRESOURCEW(id)) : nullptr;
    return menu ? menu : LoadMenuW(ModuleInstance(), MAKEINTRESOURCEW(id));
}

// A group is the run of items between two separators, found from any command in it. In A, bar, B,
// C, bar, D the command B gives first 2 and end 4; first then steps back to 1, positions 3 to 1
// are deleted, and A, bar, D remain. For A, first is 0, so the bar behind it goes instead. Either
// way no doubled or leading bar is left.
bool DeleteMenuGroup(HMENU menu, int id) {
    const int at = PositionOf(menu, id);
    if (at < 0) return false;
    const int count = GetMenuItemCount(menu);
    int first = at;
    while (first > 0 && !IsSeparator(menu, first - 1)) --first;
    int end = at + 1; // one past the group
    while (end < count && !IsSeparator(menu, end)) ++end;
    if (first > 0) {
        --first; // the separator before the group goes with it
    } else if (end < count) {
        ++end; // the first group takes the separator after it
    }
    // Deleting from the back keeps the lower positions valid.
    for (int i = end - 1; i >= first; --i) DeleteMenu(menu, static_cast<UINT>(i), MF_BYPOSITION);
    return true;
}

// The pop-up is recognised by its first command, so a menu resource that starts with another item
// passes through unchanged. With all true the lists are filled with numbered entries without
// names, as the menu description needs them.
void TailorPopup(EditorFrame& frame, HMENU popup, bool accelerators, bool all) {
    if (!popup || GetMenuItemCount(popup) <= 0) return;
    const bool sheetTabs = HasFeature(frame, feature::SheetTabs);
    switch (static_cast<Command>(ItemId(popup, 0))) {
    case Command::New:
        // The second item is deleted by position, so this has to come before the deletions below,
        // which can shift items.
        if (frame.settings.comboMode != 2) DeleteMenu(popup, 1, MF_BYPOSITION);
        if (!sheetTabs) {
            DeleteCommand(popup, Command::Close);
            DeleteCommand(popup, Command::SaveAll);
        }
        FillRecentEntries(frame, popup, accelerators, all);
        break;
    case Command::Undo: {
        if (frame.settings.comboMode != 2) DeleteCommand(popup, Command::EditModuleProperties);
        // Insight kinds 0 and 1 are checked separately: with one of them present the other's
        // command goes, and with neither the whole group around CompleteWord goes, separator
        // included.
        const bool list = TextAreaHasInsight(frame.windows.editor, 0);
        const bool tip = TextAreaHasInsight(frame.windows.editor, 1);
        if (list && !tip) DeleteCommand(popup, Command::ParameterInfo);
        if (tip && !list) DeleteCommand(popup, Command::CompleteWord);
        if (!list && !tip) DeleteMenuGroup(popup, Id(Command::CompleteWord));
        break;
    }
    case Command::StartResume:
        if (!IsDesignModeVisible(frame)) DeleteMenuGroup(popup, Id(Command::ToggleDesignMode));
        break;
    case Command::OpenAllUsesModules:
        DeleteMenuGroup(popup, Id(Command::More));
        FillSheetEntries(frame, popup, accelerators, all);
        break;
    case Command::Project:
        // This removes the very item the pop-up is recognised by, so a second call would not take
        // this branch again.
        DeleteCommand(popup, Command::Project);
        DeleteCommand(popup, Command::Properties);
        break;
    default: break;
    }
}

void TailorPopup(EditorFrame& frame, HMENU menu, bool accelerators) { TailorPopup(frame, menu, accelerators, false); }

HMENU LoadFramePopupMenu(EditorFrame& frame) {
    HMENU menu = LoadFrameMenu(kHostPopupMenu);
    // The host's pop-up menu is laid out like a bar with its movable pop-ups at 4 and 6; false
    // leaves the Exit group alone. The caller takes over the menu.
    if (menu) TailorMenuBar(frame, menu, false, 4, 6);
    return menu;
}

HACCEL LoadFrameAccelerators(EditorFrame&) {
    HINSTANCE resources = OA_NlsGetInstance();
    HACCEL table = resources ? LoadAcceleratorsW(resources, MAKEINTRESOURCEW(kFrameAccelerators)) : nullptr;
    return table ? table : LoadAcceleratorsW(ModuleInstance(), MAKEINTRESOURCEW(kFrameAccelerators));
}

// Works from the highest position down, because deleting a pop-up shifts those behind it. With
// first 3 and second 5 the order is 6, 5, 4, 3, 2, 1 and finally 0; had 5 been deleted first, the
// pop-up at 6 would be looked for in the wrong place.
void TailorMenuBar(EditorFrame& frame, HMENU bar, bool withExit, int first, int second) {
    TailorPopupAt(frame, bar, second + 1, true);
    if (HasFeature(frame, feature::SheetTabs))
        TailorPopupAt(frame, bar, second, true);
    else
        DeleteMenu(bar, static_cast<UINT>(second), MF_BYPOSITION);
    for (int position : {first + 1, first, 2, 1}) TailorPopupAt(frame, bar, position, true);
    // Pop-up 0 is dealt with last, since its removal renumbers the entire bar.
    if (!HasFeature(frame, feature::FileCommands)) {
        DeleteMenu(bar, 0, MF_BYPOSITION);
        return;
    }
    HMENU file = GetSubMenu(bar, 0);
    TailorPopup(frame, file, true, false);
    // Exit stays in a top-level frame that quits on close. Passing withExit as false skips the
    // removal altogether, so the name stands for permission to remove the group.
    const bool keepsExit = frame.state.kind == FrameKind::TopLevel && HasFeature(frame, feature::QuitOnClose);
    if (withExit && !keepsExit && file) DeleteMenuGroup(file, Id(Command::Exit));
}

// May be called again on a menu it has filled: the old entries and their separator are taken out
// before the new ones go in.
void FillRecentEntries(EditorFrame& frame, HMENU file, bool, bool all) {
    if (!all && !HasFeature(frame, feature::FileCommands)) return;
    int count = GetMenuItemCount(file);
    if (count <= kMinRecentHost) return;
    int place = -1;
    for (int i = count - 1; i >= 0; --i) {
        const int id = ItemId(file, i);
        if (id < Id(Command::Recent1) || id > Id(Command::Recent9)) continue;
        DeleteMenu(file, static_cast<UINT>(i), MF_BYPOSITION);
        // The loop runs downwards, so place ends as the position of the first old entry.
        place = i;
    }
    // The separator goes as well, because a new one is inserted at the end when there are entries.
    if (place > 0 && IsSeparator(file, place - 1)) DeleteMenu(file, static_cast<UINT>(--place), MF_BYPOSITION);
    count = GetMenuItemCount(file);
    // On a first filling the entries go in front of the separator before Exit: with 8 items ending
    // in a separator and Exit, place is 6. Without Exit as the last item they go to the end.
    if (place < 0) place = (count >= 2 && ItemId(file, count - 1) == Id(Command::Exit)) ? count - 2 : count;
    const int shown = all ? kMaxEntries : frame.settings.recentCount;
    int inserted = 0;
    for (int slot = 0; slot < shown && slot < kMaxEntries; ++slot) {
        const WideString& name = frame.settings.recentFiles[static_cast<std::size_t>(slot)];
        if (!all && name.IsEmpty()) continue;
        const WideString caption = all ? WideString() : ModuleCaption(frame, name.View());
        const WideString text = EntryText(inserted + 1, caption.View());
        // The command follows the slot while the visible number follows the inserted entries. With
        // slots 0 and 2 filled and slot 1 empty, the menu shows &1 for Recent1 and &2 for Recent1
        // + 2, so the command still leads back to the right slot.
        if (InsertItem(file, place + inserted, MF_STRING, Id(Command::Recent1) + slot, text.Text())) ++inserted;
    }
    // Inserted last and at the same place, it pushes the entries down by one; an empty list gets
    // no separator.
    if (inserted) InsertItem(file, place, MF_SEPARATOR, 0, nullptr);
}

// Does nothing when the host manages the sheets, even with all true. Otherwise it cuts the menu
// back to its fixed items and appends up to nine entries; sheets beyond the ninth are not listed.
void FillSheetEntries(EditorFrame& frame, HMENU window, bool accelerators, bool all) {
    if (HasFeature(frame, feature::HostSheets)) return;
    if (!all && !HasFeature(frame, feature::SheetTabs)) return;
    for (int i = GetMenuItemCount(window) - 1; i >= kFixedWindowItems; --i)
        DeleteMenu(window, static_cast<UINT>(i), MF_BYPOSITION);
    const Sheet* sheet = all ? nullptr : frame.sheets.first;
    for (int n = 1; n <= kMaxEntries && (all || sheet); ++n) {
        // Building a std::wstring copies the characters while the temporaries behind the views
        // still exist, that is, before the statement ends.
        std::wstring text(EntryText(n, sheet ? ModuleCaption(frame, sheet->name.View()).View() : L"").View());
        if (sheet && sheet->modified) text += L" *";
        // The second sheet, named "Main" and modified, becomes "&2 Main *" followed by a tab and
        // "Ctrl+2".
        if (accelerators) text += L"\tCtrl+" + std::to_wstring(n);
        const UINT checked = sheet && sheet == frame.sheets.current ? MF_CHECKED : MF_UNCHECKED;
        // By position, the value 0xFFFFFFFF makes Windows append the item.
        InsertMenuW(window, kNotFound, MF_BYPOSITION | MF_STRING | checked,
                    static_cast<UINT_PTR>(Id(Command::ShowSheet1) + n - 1), text.c_str());
        if (sheet) sheet = sheet->next;
    }
}

void OnInitMenuPopup(EditorFrame& frame, HMENU menu, WPARAM, LPARAM lParam) {
    // A nonzero high word marks the window's system menu, which must not be touched.
    if (HIWORD(lParam) || !menu || GetMenuItemCount(menu) <= 0) return;
    const int first = ItemId(menu, 0);
    if (first == Id(Command::New)) FillRecentEntries(frame, menu, true, false);
    if (first == Id(Command::OpenAllUsesModules)) FillSheetEntries(frame, menu, true, false);
}

void EditorFrame::onInitMenuPopup(HMENU menu, WPARAM wParam, LPARAM lParam) {
    OnInitMenuPopup(*this, menu, wParam, lParam);
}

// If loading fails the frame keeps its present bar.
void ReloadMenuBar(EditorFrame& frame) {
    HMENU menu = LoadFrameMenu(kMenuBarResource);
    if (!menu) return;
    TailorMenuBar(frame, menu, true, 3, 5);
    HMENU old = GetMenu(frame.windows.frame);
    SetMenu(frame.windows.frame, menu);
    DrawMenuBar(frame.windows.frame);
    // SetMenu replaces the old bar without destroying it, so it is freed here, after the window
    // has let go of it.
    if (old) DestroyMenu(old);
}

void UpdateMenuStates(EditorFrame& frame, HMENU menu) {
    if (!menu) return;
    CatchUpCommandStates(frame);
    // Without the file commands the range starts at Undo, and lower command numbers keep whatever
    // state the menu has.
    EnableAndCheck(frame, menu, HasFeature(frame, feature::FileCommands) ? kFirstCommand : Id(Command::Undo));
}

// A null point means the menu was asked for by keyboard; it then opens near the frame's top left
// corner. True is returned when the host took the command over or when the menu was shown.
bool ShowContextMenuAt(EditorFrame& frame, const POINT* clientPoint, bool offer) {
    const std::uint32_t number = clientPoint ? host_command::ContextMenuAtPoint : host_command::KeyboardContextMenu;
    if (OfferCommandToHost(frame, static_cast<int>(number), offer ? 1 : 0)) return true;
    SetFocus(frame.windows.frame);
    const bool embedded = HasFeature(frame, feature::Embedded);
    // This click can move the caret or change the selection, so it has to come before the command
    // states are refreshed.
    if (clientPoint && embedded) ClickBeforeMenu(frame, *clientPoint);
    const POINT at = clientPoint ? *clientPoint : POINT{2, 2};
    UpdateCommandStates(frame);
    HMENU menu = nullptr;
    HMENU popup = nullptr;
    if (!embedded) {
        menu = LoadFrameMenu(kFrameMenu);
        popup = menu ? GetSubMenu(menu, 0) : nullptr;
        if (popup) {
            // The single pop-up of this resource holds the frame's pop-ups as its items, so it is
            // tailored like a menu bar.
            TailorMenuBar(frame, popup, true, 3, 5);
            // Tailoring may have deleted the File pop-up and moved another to position 0; checking
            // for New prevents cutting a group from the wrong menu. Here Exit goes even where the
            // menu bar would keep it.
            if (HMENU file = GetSubMenu(popup, 0); file && ItemId(file, 0) == Id(Command::New))
                DeleteMenuGroup(file, Id(Command::Exit));
        }
    } else {
        menu = LoadFrameMenu(IsModuleLoaded(frame, nullptr) ? kLoadedEditorMenu : kEditorMenu);
        popup = menu ? GetSubMenu(menu, 0) : nullptr;
        if (popup && !HasFeature(frame, feature::SheetTabs)) {
            DeleteMenu(popup, 0, MF_BYPOSITION);
            // The same position again: after the first deletion the former second item has moved
            // up to 0.
            DeleteMenu(popup, 0, MF_BYPOSITION);
        } else if (popup) {
            TailorPopupAt(frame, popup, 0, true);
        }
    }
    const bool shown = popup && TrackMenu(frame, popup, at);
    // Destroying the loaded menu frees its pop-up too, so this has to wait until tracking is over.
    if (menu) DestroyMenu(menu);
    return shown;
}

void ShowContextMenu(EditorFrame& frame, const POINT* clientPoint) { ShowContextMenuAt(frame, clientPoint, true); }

bool ShowToolbarMenu(EditorFrame& frame, bool offer) {
    if (OfferCommandToHost(frame, static_cast<int>(host_command::NewButtonDropDown), offer ? 1 : 0)) return true;
    POINT at{0, 0};
    HWND toolbar = Child(frame, child::Toolbar);
    RECT button{};
    // A result of 0 means the rectangle was filled in, and the menu opens under the button.
    // Otherwise it opens at the toolbar's own corner, or at the frame's when there is no toolbar.
    if (toolbar && SendMessageW(toolbar, static_cast<UINT>(ToolbarMessageId::GetButtonRect),
                                static_cast<WPARAM>(Command::NewButton), reinterpret_cast<LPARAM>(&button)) == 0) {
        at = {button.left, button.bottom};
    }
    if (toolbar) MapWindowPoints(toolbar, frame.windows.frame, &at, 1);
    UpdateCommandStates(frame);
    HMENU menu = LoadFrameMenu(kToolbarMenu);
    HMENU popup = menu ? GetSubMenu(menu, 0) : nullptr;
    // Outside event mode an item for New is put on top, with its text from the string resources.
    if (popup && !IsEventMode(frame)) {
        const WideString text = LoadFrameString(frame, static_cast<UINT>(IdeString::NewMacroItem));
        InsertItem(popup, 0, MF_STRING, Id(Command::New), text.Text());
    }
    const bool shown = popup && TrackMenu(frame, popup, at);
    if (menu) DestroyMenu(menu);
    return shown;
}

} // namespace ide

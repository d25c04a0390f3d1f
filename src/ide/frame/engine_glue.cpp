// The small operations between the frame's windows and the engine: check marks, commands by host number, design
// mode, the read-only state of the code editor, the editor font, and which child has the focus.
#include "ide/controls/drawing.h"
#include "ide/controls/fancy_combo.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/frame/command_handlers.h"
#include "ide/frame/commands.h"
#include "ide/frame/deferred_update.h"
#include "ide/debugger/debugger_client.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/host_sink.h"
#include "ide/frame/frame_state.h"
#include "ide/frame/frame_window.h"
#include "ide/string_ids.h"

#include "base/bstr.h"
#include "ovb/automation.h"
#include "ovb/code_unit.h"

#include <algorithm>
#include <optional>
#include <string>

namespace ide {
namespace {

constexpr int kFocusNotice = 15;
constexpr std::uint32_t kLastHostTableNumber = 89;   // 90 to 92 name the commands that never run
constexpr std::uint32_t kAnyHostNumber = 0xFFFFFFFF; // -1: always available
constexpr int kPaneTabsSetFont = 1025;
constexpr int kSheetTabsSetFont = 1027;
constexpr int kImmediateTabStop = 16;
constexpr int kOwnCharsetListPoints = 10;

int CheckedPane(EditorFrame& frame) { return PaneAreaVisible(frame) ? CurrentPane(frame) : 0; }

bool RunSpecialNumber(EditorFrame& frame, std::uint32_t number) {
    switch (number) {
    case host_command::InsertUsesLine: return InsertUsesLine(frame);
    case host_command::QuickInfoTip: return ShowQuickInfoTip(frame);
    case host_command::BringToFront: frame.bringToTop(); return true;
    case host_command::KeyboardContextMenu: return ShowContextMenuAt(frame, nullptr, false);
    case host_command::RunTimeError: return ShowErrorReport(frame, false);
    case host_command::NewButtonDropDown: return ShowToolbarMenu(frame, false);
    case host_command::ContextMenuAtPoint: {
        POINT point{};
        GetCursorPos(&point);
        ScreenToClient(frame.windows.frame, &point);
        return ShowContextMenuAt(frame, &point, false);
    }
    default: return false;
    }
}

bool IsSpecialNumber(std::uint32_t number) {
    switch (number) {
    case host_command::InsertUsesLine:
    case host_command::QuickInfoTip:
    case host_command::BringToFront:
    case host_command::KeyboardContextMenu:
    case host_command::RunTimeError:
    case host_command::NewButtonDropDown:
    case host_command::ContextMenuAtPoint: return true;
    default: return false;
    }
}

// The list fonts of the tab bars, the lists and the status bar follow the editor font's character set.
void SetListFonts(EditorFrame& frame, HFONT editorFont) {
    LOGFONTW font{};
    GetObjectW(editorFont, sizeof font, &font);
    const BYTE system = OA_NlsGetCharSet();
    const BYTE charset = font.lfCharSet ? font.lfCharSet : system;
    WideString setting;
    if (charset == system || charset <= 1) {
        setting = WideString::LoadResource(static_cast<UINT>(IdeString::DialogFont), L"8:MS Sans Serif");
    } else {
        setting = WideString(std::to_wstring(kOwnCharsetListPoints) + L":" + font.lfFaceName);
    }
    HFONT normal = CreateUiFont(setting.Text(), false, false, charset);
    HFONT bold = CreateUiFont(setting.Text(), true, false, charset);
    if (!normal || !bold) {
        if (normal) DeleteObject(normal);
        if (bold) DeleteObject(bold);
        return;
    }
    if (HWND tabs = Child(frame, child::PaneTabs))
        SendMessageW(tabs, kPaneTabsSetFont, reinterpret_cast<WPARAM>(normal), reinterpret_cast<LPARAM>(bold));
    if (HWND tabs = Child(frame, child::SheetTabs))
        SendMessageW(tabs, kSheetTabsSetFont, reinterpret_cast<WPARAM>(normal), reinterpret_cast<LPARAM>(bold));
    for (int id : {child::ObjectList, child::ProcedureList, child::StatusBar}) {
        if (HWND window = Child(frame, id)) SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(normal), TRUE);
    }
    if (frame.look.dialogFont) DeleteObject(frame.look.dialogFont);
    if (frame.look.dialogBoldFont) DeleteObject(frame.look.dialogBoldFont);
    frame.look.dialogFont = normal;
    frame.look.dialogBoldFont = bold;
}

constexpr std::uint32_t kKeptByHost = 3;

} // namespace

WideString SheetHeaderText(EditorFrame& frame, Sheet& sheet) {
    const bool refresh = sheet.headerRefreshRequested;
    sheet.headerRefreshRequested = false;
    if (!refresh || sheet.objectModuleState != kKeptByHost) return sheet.headerText;
    const std::wstring_view header = sheet.headerText.View();
    const std::size_t offset = std::min<std::size_t>(static_cast<std::size_t>(sheet.headerOffset), header.size());
    // Only an answer the host gave replaces the header: a missing member or a failed call keeps it.
    const std::optional<WideString> answer = HostObjectModuleText(frame, sheet.name.View(), header.substr(offset));
    if (answer && !answer->IsEmpty()) {
        const std::wstring refreshed = std::wstring(header.substr(0, offset)) + answer->Str();
        ParseModuleHeader(sheet, refreshed);
        sheet.objectModuleState = kKeptByHost;
    }
    return sheet.headerText;
}

bool CommandChecked(EditorFrame& frame, int id) {
    if (id < static_cast<int>(Command::TabAsSpaces) || id > static_cast<int>(Command::Properties)) return false;
    const Command command = static_cast<Command>(id);
    switch (command) {
    case Command::TabAsSpaces: return frame.settings.tabsAsSpaces;
    case Command::Macro: return frame.state.focusChild == child::Editor;
    case Command::Immediate: return CheckedPane(frame) == child::Immediate;
    case Command::Watch: return CheckedPane(frame) == child::Watch;
    case Command::Stack: return CheckedPane(frame) == child::Stack;
    case Command::Loaded: return CheckedPane(frame) == child::Loaded;
    case Command::ToggleToolbar: return HasFeature(frame, feature::Toolbar);
    case Command::ToggleStatusBar: return HasFeature(frame, feature::StatusBar);
    case Command::ToggleEditButtons: return HasFeature(frame, feature::EditButtons);
    case Command::ToggleSplit: return HasFeature(frame, feature::Split);
    case Command::NoLists: return frame.settings.comboMode == 0;
    case Command::ProcListOnly: return frame.settings.comboMode == 1;
    case Command::BothLists: return frame.settings.comboMode == 2;
    case Command::ToggleDesignMode: return IsDesignMode(frame);
    case Command::Project: return frame.state.focusChild == 111;
    case Command::Properties: return frame.state.focusChild == 112;
    default: break;
    }
    if (id >= static_cast<int>(Command::TabWidth1) && id <= static_cast<int>(Command::TabWidth8))
        return frame.settings.tabWidth == id - static_cast<int>(Command::TabWidth1) + 1;
    if (id >= static_cast<int>(Command::ShowSheet1) && id <= static_cast<int>(Command::ShowSheet9)) {
        int number = 1;
        for (const Sheet* sheet = frame.sheets.first; sheet && sheet != frame.sheets.current; sheet = sheet->next)
            ++number;
        return frame.sheets.current && number == id - static_cast<int>(Command::ShowSheet1) + 1;
    }
    return false;
}

LRESULT RunHostCommand(EditorFrame& frame, std::uint32_t number, bool run) {
    if (number == kAnyHostNumber) return 1;
    if (IsSpecialNumber(number)) return !run || RunSpecialNumber(frame, number) ? 1 : 0;
    if (number > kLastHostTableNumber) return 0;
    UpdateCommandStates(frame);
    const int command = CommandOfHostNumber(number);
    if (run) return command != 0 && DispatchCommand(frame, command, false) ? 1 : 0;
    return command == 0 || IsCommandEnabled(frame, command) ? 1 : 0;
}

bool SetDesignMode(EditorFrame& frame, bool on) {
    if (frame.state.remote || !frame.link.unit) return false;
    if (IsDesignMode(frame) != on) CU_DesignModePut(frame.link.unit, on ? VARIANT_TRUE : VARIANT_FALSE);
    if (IsDesignMode(frame) != on) return false;
    MarkDeferredUpdate(frame, deferred::CommandStates);
    return true;
}

void SetEditorReadOnly(EditorFrame& frame, bool readOnly) {
    frame.state.readOnly = readOnly;
    const bool locked = frame.state.remote || readOnly || IsModuleLoaded(frame, nullptr);
    if (frame.windows.editor && TextAreaIsReadOnly(frame.windows.editor) != locked)
        TextAreaSetReadOnly(frame.windows.editor, locked);
    const LONG style = GetWindowLongW(frame.windows.frame, GWL_STYLE);
    const LONG wanted =
        locked ? (style | static_cast<LONG>(feature::ReadOnly)) : (style & ~static_cast<LONG>(feature::ReadOnly));
    if (wanted != style) SetWindowLongW(frame.windows.frame, GWL_STYLE, wanted);
}

bool IsEngineRunning(EditorFrame& frame) {
    const bool active = frame.state.remote ? frame.remote.active : frame.link.unit && CU_IsActive(frame.link.unit);
    return active || (IsEventModeLoaded(frame) && !IsStopped(frame));
}

bool IsModuleLoaded(EditorFrame& frame, Sheet* sheet) {
    if (frame.state.remote) return (sheet && sheet != frame.sheets.current) || frame.remote.moduleLoaded;
    if (!sheet) sheet = frame.sheets.current;
    return frame.link.unit && sheet && CU_IsMacroW(frame.link.unit, sheet->name.Text()) != 0;
}

void SetEditorFont(EditorFrame& frame, HFONT font, bool redraw, bool owned) {
    if (font && font != frame.look.editorFont) {
        SetListFonts(frame, font);
        for (int id = child::Immediate; id <= child::Loaded; ++id) {
            if (HWND pane = Child(frame, id)) SendMessageW(pane, WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
        }
        if (frame.look.editorFont && frame.look.editorFontOwned) DeleteObject(frame.look.editorFont);
        frame.look.editorFont = font;
        frame.look.editorFontOwned = owned;
        MarkDeferredUpdate(frame, deferred::Layout);
    }
    if (frame.windows.editor)
        SendMessageW(frame.windows.editor, WM_SETFONT, reinterpret_cast<WPARAM>(frame.look.editorFont), redraw);
    if (HWND immediate = Child(frame, child::Immediate)) {
        int stop = kImmediateTabStop;
        SendMessageW(immediate, EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
    }
}

void SetFocusedPane(EditorFrame& frame, int id) {
    if (frame.state.focusChild == id) return;
    frame.state.focusChild = id;
    if (id >= child::Immediate && id <= child::Loaded) ShowPane(frame, id, false);
    if (frame.link.unit) HandleFrameNotification(frame, kFocusNotice);
}

} // namespace ide

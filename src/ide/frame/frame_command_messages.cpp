// The frame messages about commands: running one, the texts and states a host shows for them, its menus, status
// texts, the version, and closing the frame.

#include "ide/frame/frame_message_handlers.h"

#include "ide/frame/frame_keys.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_state.h"
#include "ide/frame/frame_window.h"
#include "ide/frame/sheet_manager.h"

#include "ovb/automation/about.h"
#include "ovb/automation/language.h"
#include "ovb/code_unit.h"
#include "ovb/ide.h"

#include <cstdio>

namespace ide::frame_message {
namespace {

int CommandForHostNumber(WPARAM number) {
    return number < 93 ? CommandOfHostNumber(static_cast<std::uint32_t>(number)) : 0;
}

} // namespace

// Commands and status.
LRESULT RunCommand(EditorFrame& f, WPARAM, LPARAM l) { return Flag(DispatchCommand(f, static_cast<int>(l), true)); }

LRESULT StatusText(EditorFrame& f, WPARAM w, LPARAM l) {
    if (w == 0)
        ShowStatusMessage(f, TextIn(f, l).View(), false);
    else
        ShowStatusText(f, static_cast<int>(w), false);
    return 0;
}

LRESULT IsAccelerator(EditorFrame& f, WPARAM w, LPARAM) {
    f.state.kind = FrameKind::Embedded;
    return Flag(FrameKeyHandler(f, 0, static_cast<int>(w)));
}

LRESULT GetVersion(EditorFrame& f, WPARAM w, LPARAM l) {
    const wchar_t* version = OA_VersionW();
    return TextOut(f, version ? version : L"", w, l);
}

LRESULT GetVersionText(EditorFrame& f, WPARAM w, LPARAM l) {
    std::wstring version;
    if (f.link.unit) {
        const WideString full = BstrText(CU_VersionW(f.link.unit));
        version = std::wstring(full.View().substr(0, full.View().find(L'/')));
    }
    wchar_t language[16];
    std::swprintf(language, std::size(language), L"%03X", static_cast<unsigned>(OA_NlsGetLangID()));
    return TextOut(f, L"v" + version + L" [" + language + L"]", w, l);
}

LRESULT Changed(EditorFrame& f, WPARAM, LPARAM) {
    if (f.link.unit) HandleFrameNotification(f, 15);
    if (HWND parent = GetParent(f.windows.frame))
        PostMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(f.windows.frame), EN_CHANGE),
                     reinterpret_cast<LPARAM>(f.windows.frame));
    return 0;
}

// Closing.
LRESULT CloseControl(EditorFrame& f, WPARAM w, LPARAM) {
    switch (w) {
    case 0:
        if (!StopCodeUnit(f)) return -1;
        return Done(CloseAllSheets(f));
    case 1: return SendMessageW(f.windows.frame, WM_CLOSE, 1, 0);
    case 2:
        if (f.link.unit) CU_RemoveExtensionsW(f.link.unit, L"{Disconnect}");
        ClearHostSink(f);
        DisconnectCodeUnit(f);
        return 0;
    default: return 0;
    }
}

LRESULT QueryClose(EditorFrame& f, WPARAM, LPARAM l) {
    if (!IsTopLevel(f)) return 1;
    if (!StopCodeUnit(f)) return 1;
    if (!CloseAllSheetsAsking(f, l ? 0 : 1, false)) return 1;
    return SendMessageW(f.windows.frame, WM_CLOSE, 0, 0);
}

LRESULT CloseLater(EditorFrame& f, WPARAM w, LPARAM) {
    if (StopCodeUnit(f)) {
        if (w == 1)
            PostMessageW(f.windows.frame, FRM_CLOSECONTROL, 1, 0);
        else
            PostMessageW(f.windows.frame, WM_CLOSE, 0, 0);
    }
    return 0;
}

// Commands and menus for the host.
LRESULT HostCommand(EditorFrame& f, WPARAM w, LPARAM l) {
    return RunHostCommand(f, static_cast<std::uint32_t>(w), l != 0);
}

LRESULT GetCommandCaption(EditorFrame& f, WPARAM w, LPARAM l) {
    return TextOut(f, StatusTextForId(f, CommandForHostNumber(w)).View(), 256, l);
}

LRESULT GetCommandDescription(EditorFrame& f, WPARAM w, LPARAM l) {
    return TextOut(f, LoadFrameStringPart(f, CommandForHostNumber(w)).View(), 256, l);
}

LRESULT GetCommandChecked(EditorFrame& f, WPARAM w, LPARAM) { return Flag(CommandChecked(f, CommandForHostNumber(w))); }

LRESULT GetCommandText(EditorFrame& f, WPARAM w, LPARAM l) {
    return TextOut(f, StatusTextForId(f, static_cast<int>(w)).View(), 256, l);
}

LRESULT LoadPopupMenu(EditorFrame& f, WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(LoadFramePopupMenu(f)); }

LRESULT LoadAccelerators(EditorFrame& f, WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(LoadFrameAccelerators(f)); }

LRESULT PruneMenu(EditorFrame& f, WPARAM w, LPARAM l) {
    TailorPopup(f, reinterpret_cast<HMENU>(w), l != 0);
    return 0;
}

LRESULT UpdateMenu(EditorFrame& f, WPARAM w, LPARAM) {
    UpdateMenuStates(f, reinterpret_cast<HMENU>(w));
    return 0;
}

LRESULT GetMenuDescription(EditorFrame& f, WPARAM w, LPARAM l) {
    return TextOut(f, MenuDescriptionText(f).View(), w, l);
}

LRESULT GetModuleCaption(EditorFrame& f, WPARAM w, LPARAM l) {
    const WideString name = TextIn(f, l);
    TextOut(f, ModuleCaption(f, name.View()).View(), w, l);
    return 0;
}

LRESULT MessageBoxMessage(EditorFrame& f, WPARAM, LPARAM l) {
    ShowResourceMessage(f, static_cast<UINT>(l));
    return 0;
}

LRESULT Query(EditorFrame& f, WPARAM, LPARAM l) {
    const LONGLONG before = FrameSpecial(f, 22, 0);
    IDispatch* result = RunQueryCommand(f, TextIn(f, l).View());
    RenewTemplateIfLanguageChanged(f, before);
    return reinterpret_cast<LRESULT>(result);
}

} // namespace ide::frame_message

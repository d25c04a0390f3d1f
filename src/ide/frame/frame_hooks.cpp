// The two thread hooks of the frame. F1 must reach the frame from whichever pane has the focus, and the status bar
// should describe the menu item under the mouse; neither arrives as a message to the frame, so a keyboard hook and
// a message filter catch them. There is one of each per process, for the frame that took the focus last.

#include "ide/attach.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_keys.h"
#include "ide/frame/frame_window.h"

#include "ovb/ide.h"

namespace ide {
namespace {

constexpr int kLanguageHelp = 388;
constexpr int kTopicHelp = 389;
constexpr LPARAM kRunCommand = -1;
constexpr WPARAM kNoItem = static_cast<WPARAM>(-1);

HHOOK keyboardHook = nullptr;
HWND keyboardFrame = nullptr;
HHOOK menuHook = nullptr;
HWND menuFrame = nullptr;

struct EditMenuCommand {
    UINT item;
    int command;
};
// The items of the standard edit context menu, as the frame's commands.
constexpr EditMenuCommand kEditMenuCommands[] = {
    {768, 323}, {769, 324}, {770, 325}, {771, 326}, {772, 321}, {1025, 328},
};

WPARAM MenuItemCommand(UINT item, UINT flags) {
    if (flags == 0xFFFF || (flags & (MF_POPUP | MF_SEPARATOR))) return kNoItem;
    if (flags & MF_SYSMENU) return item & ~0xFu;
    for (const EditMenuCommand& entry : kEditMenuCommands)
        if (entry.item == item) return static_cast<WPARAM>(entry.command);
    return item;
}

} // namespace

void InstallKeyboardHook(EditorFrame& frame, bool install) {
    if (keyboardHook) UnhookWindowsHookEx(keyboardHook);
    keyboardHook = nullptr;
    keyboardFrame = nullptr;
    if (install) {
        keyboardHook = SetWindowsHookExW(WH_KEYBOARD, KeyboardHookFunc, nullptr, GetCurrentThreadId());
        if (keyboardHook) keyboardFrame = frame.windows.frame;
    }
    if (!(FrameStyle(frame) & WS_CHILD)) SetMenuFilterHook(frame.windows.frame, install);
}

void ForgetFrameHooks(HWND frameWindow) {
    if (keyboardFrame == frameWindow) {
        if (keyboardHook) UnhookWindowsHookEx(keyboardHook);
        keyboardHook = nullptr;
        keyboardFrame = nullptr;
    }
    if (menuFrame == frameWindow) SetMenuFilterHook(frameWindow, false);
}

void SetMenuFilterHook(HWND frameWindow, bool on) {
    if (on && menuHook && menuFrame == frameWindow) return;
    if (menuHook) UnhookWindowsHookEx(menuHook);
    menuHook = nullptr;
    menuFrame = nullptr;
    if (!on) return;
    menuHook = SetWindowsHookExW(WH_MSGFILTER, MsgFilterFunc, nullptr, GetCurrentThreadId());
    if (menuHook) menuFrame = frameWindow;
}

// The menu loop sends WM_MENUSELECT to the frame without passing it through the message filter, so the frame shows
// the highlighted item's text itself as well.
void ShowMenuItemStatus(EditorFrame& frame, WPARAM menuSelect) {
    const WPARAM id = MenuItemCommand(LOWORD(menuSelect), HIWORD(menuSelect));
    ShowStatusText(frame, id == kNoItem ? -1 : static_cast<int>(id), false);
}

} // namespace ide

LRESULT CALLBACK KeyboardHookFunc(int code, WPARAM wParam, LPARAM lParam) {
    using namespace ide;
    if (code == HC_ACTION && wParam == VK_F1) {
        const bool keyUp = (lParam & 0x80000000) != 0;
        if (keyUp || GetKeyState(VK_MENU) < 0 || GetKeyState(VK_CONTROL) < 0) return 1;
        if (!keyboardFrame || !IsWindowVisible(keyboardFrame)) return 1;
        const int command = GetKeyState(VK_SHIFT) < 0 ? kLanguageHelp : kTopicHelp;
        PostMessageW(keyboardFrame, ToolbarMessage(), command, kRunCommand);
        return 1;
    }
    return CallNextHookEx(keyboardHook, code, wParam, lParam);
}

LRESULT CALLBACK MsgFilterFunc(int code, WPARAM wParam, LPARAM lParam) {
    using namespace ide;
    if (code == MSGF_MENU && lParam) {
        const MSG* message = reinterpret_cast<const MSG*>(lParam);
        if (message->message == WM_MENUSELECT && menuFrame) {
            const WPARAM id = MenuItemCommand(LOWORD(message->wParam), HIWORD(message->wParam));
            PostMessageW(menuFrame, FRM_STATUSTEXT, id, 0);
        }
    }
    return CallNextHookEx(menuHook, code, wParam, lParam);
}

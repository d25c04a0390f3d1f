// The key tables and the frame's key handling. A recognised key posts the toolbar message with its command, which
// runs it through the dispatcher as a menu or a button would.

#include "ide/frame/frame_keys.h"

#include "ide/attach.h"
#include "ide/controls/window_layer.h"
#include "ide/controls/wnd.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_window.h"
#include "ide/string_ids.h"

#include "ovb/code_unit.h"

#include <span>

namespace ide {
namespace {

struct KeyBinding {
    std::uint16_t command;
    std::uint16_t key;
};

constexpr std::uint16_t Ctrl(int key) { return static_cast<std::uint16_t>(key | kCtrlKey); }
constexpr std::uint16_t Shift(int key) { return static_cast<std::uint16_t>(key | kShiftKey); }

constexpr KeyBinding kEditingKeys[] = {
    {321, VK_BACK | kAltKey}, {323, Ctrl(VK_DELETE)},  {324, Ctrl(VK_INSERT)}, {325, Shift(VK_INSERT)},
    {321, Ctrl('Z')},         {322, Ctrl('Y')},        {323, Ctrl('X')},       {324, Ctrl('C')},
    {325, Ctrl('V')},         {327, Shift(Ctrl('Y'))}, {324, Ctrl(VK_CANCEL)}, {335, Ctrl(VK_SPACE)},
    {336, Ctrl('I')},
};

constexpr KeyBinding kFileKeys[] = {
    {300, Ctrl('N')},
    {304, Ctrl('O')},
    {306, Ctrl('S')},
    {309, Ctrl('P')},
};

constexpr KeyBinding kIdeKeys[] = {
    {332, Ctrl('F')},    {333, Ctrl('R')},   {334, VK_F3},     {340, Ctrl('A')}, {341, Ctrl('E')},
    {342, Ctrl('W')},    {343, Ctrl('T')},   {344, Ctrl('L')}, {361, VK_F5},     {365, VK_F8},
    {366, Shift(VK_F8)}, {367, Ctrl(VK_F8)}, {368, VK_F7},     {369, VK_F9},     {370, Shift(Ctrl(VK_F9))},
    {371, Shift(VK_F9)}, {372, Ctrl(VK_F9)}, {378, Ctrl('1')}, {379, Ctrl('2')}, {380, Ctrl('3')},
    {381, Ctrl('4')},    {382, Ctrl('5')},   {383, Ctrl('6')}, {384, Ctrl('7')}, {385, Ctrl('8')},
    {386, Ctrl('9')},
};

constexpr KeyBinding kDebuggingKeys[] = {
    {362, VK_ESCAPE},
};

constexpr int kIndentCommand = 329;
constexpr int kOutdentCommand = 330;
constexpr int kEndCommand = 363;
constexpr int kDesignModeCommand = 364;
constexpr int kParameterInfoCommand = 336;

bool KeyLookup(EditorFrame& frame, UINT message, int keyCode, std::span<const KeyBinding> table, bool beep) {
    for (const KeyBinding& binding : table) {
        if (binding.key != keyCode) continue;
        if (message == 0 || message == WM_CHAR || message == WM_SYSCHAR) return true;
        CatchUpCommandStates(frame);
        if (!IsCommandEnabled(frame, binding.command)) {
            if (beep) MessageBeep(MB_ICONASTERISK);
            return true;
        }
        PostMessageW(frame.windows.frame, ToolbarMessage(), binding.command, -1);
        if (binding.command == kParameterInfoCommand) frame.state.swallowNextChar = true;
        return true;
    }
    return false;
}

bool FileKeysApply(const EditorFrame& frame) {
    return HasFeature(frame, feature::FileCommands) && frame.state.kind == FrameKind::TopLevel;
}

bool IsModifierOnly(int virtualKey) {
    switch (virtualKey) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_CAPITAL:
    case VK_NUMLOCK: return true;
    default: return false;
    }
}

bool FocusChildReadOnly(const EditorFrame& frame) {
    HWND focus = FocusedChild(frame);
    return focus && TextAreaIsReadOnly(focus);
}

void AskToEndForEditing(EditorFrame& frame) {
    if (!frame.state.remote && !frame.state.readOnly) {
        const int answer =
            Wnd(frame.windows.frame)
                .MessageBoxRes(static_cast<UINT>(IdeString::AskEndToEdit), nullptr, MB_YESNO | MB_ICONQUESTION);
        if (answer != IDYES) return;
        DispatchCommand(frame, kEndCommand, true);
        if (IsModuleLoaded(frame, nullptr) && !(frame.link.unit && CU_DesignMode(frame.link.unit)))
            DispatchCommand(frame, kDesignModeCommand, true);
        return;
    }
    ShowStatusText(frame, static_cast<int>(IdeString::ModuleReadOnly), true);
}

bool IsTabKey(int keyCode) { return (keyCode & 0xFF) == VK_TAB && !(keyCode & kAltKey); }

} // namespace

int KeyCodeNow(int virtualKey) {
    int code = virtualKey & 0xFF;
    if (GetKeyState(VK_SHIFT) < 0) code |= kShiftKey;
    if (GetKeyState(VK_CONTROL) < 0) code |= kCtrlKey;
    if (GetKeyState(VK_MENU) < 0) code |= kAltKey;
    return code;
}

bool FrameKeyHandler(EditorFrame& frame, UINT message, int keyCode) {
    if (message == WM_CHAR && frame.state.swallowNextChar) {
        frame.state.swallowNextChar = false;
        return true;
    }
    const int virtualKey = keyCode & 0xFF;
    if (message != WM_CHAR && message != WM_SYSCHAR && IsModifierOnly(virtualKey)) return false;
    if (message == WM_CHAR || message == WM_SYSCHAR) {
        // A character that follows a recognised key is swallowed; Esc as a character always is.
        if (virtualKey == VK_ESCAPE) return true;
    }
    if (KeyLookup(frame, message, keyCode, kEditingKeys, true)) return true;
    const bool esc = keyCode == VK_ESCAPE;
    if (frame.state.kind != FrameKind::Embedded || esc) {
        if (FileKeysApply(frame) && KeyLookup(frame, message, keyCode, kFileKeys, true)) return true;
        if (KeyLookup(frame, message, keyCode, kIdeKeys, true)) return true;
        if (IsModuleLoaded(frame, nullptr) && KeyLookup(frame, message, keyCode, kDebuggingKeys, false)) return true;
    }
    if (keyCode == Shift(VK_F10) && message != WM_CHAR && message != WM_SYSCHAR) {
        if (message != 0) ShowContextMenu(frame, nullptr);
        return true;
    }
    if (message == 0) return false;
    if (FocusChildReadOnly(frame) && FocusedChild(frame) == frame.windows.editor &&
        (message == WM_CHAR || (message == WM_KEYDOWN && virtualKey == VK_DELETE && keyCode == VK_DELETE))) {
        AskToEndForEditing(frame);
        return true;
    }
    if (HasFeature(frame, feature::SheetTabs) && frame.state.kind == FrameKind::TopLevel && message == WM_KEYDOWN &&
        (keyCode == Ctrl(VK_TAB) || keyCode == Shift(Ctrl(VK_TAB)))) {
        ShowNextSheet(frame, !(keyCode & kShiftKey));
        return true;
    }
    if (IsTabKey(keyCode) && frame.state.focusChild == child::Editor && frame.windows.editor) {
        const bool selection = TextAreaHasSelection(frame.windows.editor);
        if (message == WM_KEYDOWN) return selection || keyCode == VK_TAB;
        if (message == WM_CHAR && selection) {
            DispatchCommand(frame, (keyCode & kShiftKey) ? kOutdentCommand : kIndentCommand, true);
            return true;
        }
    }
    return false;
}

LRESULT OnFrameKey(EditorFrame& frame, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYUP || message == WM_SYSKEYUP) {
        if (wParam == VK_APPS) ShowContextMenu(frame, nullptr);
        return PassInputBack(frame, message, wParam, lParam);
    }
    int keyCode;
    if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
        keyCode = KeyCodeNow(static_cast<int>(wParam));
        frame.state.lastKey = keyCode;
    } else {
        // A character is matched against the key that made it.
        keyCode = frame.state.lastKey;
        if (wParam == VK_ESCAPE) keyCode = VK_ESCAPE;
    }
    if (FrameKeyHandler(frame, message, keyCode)) return 0;
    return PassInputBack(frame, message, wParam, lParam);
}

int AcceleratorOf(EditorFrame& frame, int command) {
    auto find = [&](std::span<const KeyBinding> table) -> int {
        for (const KeyBinding& binding : table) {
            if (binding.command != command) continue;
            const int key = binding.key;
            int value = key & 0xFF;
            if (key & kShiftKey) value |= 0x10000;
            if (key & kCtrlKey) value |= 0x20000;
            if (key & kAltKey) value |= 0x40000;
            return value;
        }
        return 0;
    };
    if (int key = find(kEditingKeys)) return key;
    if (FileKeysApply(frame))
        if (int key = find(kFileKeys)) return key;
    if (int key = find(kIdeKeys)) return key;
    if (IsModuleLoaded(frame, nullptr))
        if (int key = find(kDebuggingKeys)) return key;
    return 0;
}

LRESULT PassInputBack(EditorFrame& frame, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = frame.windows.frame;
    HWND source = ForwardingMark();
    const bool mouse = message >= WM_MOUSEFIRST && message <= WM_MOUSELAST;
    if (!source || source == window || !IsChild(window, source)) {
        // The frame's own input: keys go on to the focus child, which handles what we hand it.
        HWND focus = mouse ? nullptr : FocusedChild(frame);
        if (!focus) return DefWindowProcW(window, message, wParam, lParam);
        HWND previous = Wnd(focus).EnterForwarding();
        const LRESULT result = SendMessageW(focus, message, wParam, lParam);
        Wnd::LeaveForwarding(previous);
        return result;
    }
    if (mouse) {
        POINT point = PointFromLParam(lParam);
        MapWindowPoints(window, source, &point, 1);
        lParam = LParamFromPoint(point);
    }
    return SendMessageW(source, message, wParam, lParam);
}

bool PumpMessages(HWND dialog) {
    MSG message;
    for (int i = 0; i < 100 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        if (dialog && IsDialogMessageW(dialog, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

} // namespace ide

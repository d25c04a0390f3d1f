#include "builtins/sendkeys/player.h"

#include "base/com_object.h"
#include "base/handle.h"
#include "base/this_module.h"
#include "builtins/sendkeys/key_events.h"
#include "engine/core/attach.h"
#include "engine/core/errors.h"
#include "engine/core/locks.h"
#include "engine/core/services.h"
#include "engine/links/dialog_link.h"
#include "ovb/window_procedures.h"

#include <array>
#include <atomic>

namespace {

constexpr UINT kDefaultDoubleClickTime = 550;
constexpr UINT kDoubleClickMargin = 250;
constexpr UINT kLongestInputPause = 10;
constexpr std::int64_t kAbsoluteRange = 0x10000;

// The milliseconds to let pass before the event.
UINT DelayBefore(const KeyEvent& event) {
    POINT cursor{};
    if (!event.opensDoubleClick || !GetCursorPos(&cursor)) return 0;
    RECT nearCursor{cursor.x, cursor.y, cursor.x, cursor.y};
    InflateRect(&nearCursor, GetSystemMetrics(SM_CXDOUBLECLK) / 2, GetSystemMetrics(SM_CYDOUBLECLK) / 2);
    if (!PtInRect(&nearCursor, event.position())) return 0;
    return GetProfileIntW(L"windows", L"DoubleClickSpeed", kDefaultDoubleClickTime) + kDoubleClickMargin;
}

// The journal hook and what it has still to play.
struct Journal {
    UniqueHandle<HHOOK, UnhookWindowsHookEx> hook;
    std::vector<KeyEvent> events;
    size_t next = 0;
    EVENTMSG current{};
    UINT delay = 0;
};

// Guards the two below. The thread that installs the journal hook holds it for as long as that plays.
CriticalSection sendKeysLock;
Journal journal;
POINT lastPosition{};
// That thread, or 0.
std::atomic<DWORD> journalThread = 0;

// False when no event is left.
bool OV_SendKeysNextEvent() {
    if (journal.next == journal.events.size()) return false;
    const KeyEvent& event = journal.events[journal.next++];
    journal.current = {event.message, event.paramL, event.paramH, GetTickCount(), nullptr};
    journal.delay = DelayBefore(event);
    return true;
}

bool StartJournal(const std::vector<KeyEvent>& events) {
    journal = {};
    journal.events = events;
    OV_SendKeysNextEvent();
    journal.hook.reset(SetWindowsHookExW(WH_JOURNALPLAYBACK, OV_JrnlPlayBackHook, ThisModule(), 0));
    if (!journal.hook) return false;
    sendKeysLock.lock();
    OV_LockModule(true);
    journalThread = GetCurrentThreadId();
    return true;
}

// False when the unit stops running first.
bool AwaitJournal(OV_CodeImp& unit) {
    while (OV_SendKeysActive()) {
        if (!OV_WaitWhileRunning(unit)) return false;
    }
    return true;
}

INPUT KeyboardInput(const KeyEvent& event) {
    const BYTE key = LOBYTE(event.paramL);
    INPUT input{.type = INPUT_KEYBOARD};
    input.ki = {.wVk = key, .wScan = HIBYTE(event.paramL)};
    if ((key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE) {
        input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
    }
    if (event.message == WM_KEYUP || event.message == WM_SYSKEYUP) input.ki.dwFlags |= KEYEVENTF_KEYUP;
    return input;
}

DWORD MouseAction(UINT message) {
    switch (message) {
    case WM_LBUTTONDOWN: return MOUSEEVENTF_LEFTDOWN;
    case WM_LBUTTONUP: return MOUSEEVENTF_LEFTUP;
    case WM_RBUTTONDOWN: return MOUSEEVENTF_RIGHTDOWN;
    case WM_RBUTTONUP: return MOUSEEVENTF_RIGHTUP;
    case WM_MBUTTONDOWN: return MOUSEEVENTF_MIDDLEDOWN;
    case WM_MBUTTONUP: return MOUSEEVENTF_MIDDLEUP;
    default: return MOUSEEVENTF_MOVE;
    }
}

// Rounds up, because the system rounds down on the way back to pixels.
WORD ToAbsolute(LONG pixel, int originMetric, int extentMetric) {
    const int extent = std::max(GetSystemMetrics(extentMetric), 1);
    return static_cast<WORD>(((pixel - GetSystemMetrics(originMetric)) * kAbsoluteRange + extent - 1) / extent);
}

INPUT MouseInput(const KeyEvent& event) {
    INPUT input{.type = INPUT_MOUSE};
    input.mi = {.dx = ToAbsolute(event.position().x, SM_XVIRTUALSCREEN, SM_CXVIRTUALSCREEN),
                .dy = ToAbsolute(event.position().y, SM_YVIRTUALSCREEN, SM_CYVIRTUALSCREEN),
                .dwFlags = MouseAction(event.message) | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK};
    return input;
}

Error PlayAsInput(OV_CodeImp& unit, const std::vector<KeyEvent>& events, bool wait) {
    const auto send = reinterpret_cast<decltype(&SendInput)>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "SendInput")));
    if (!send) return Error::KeysHookFailed;
    for (const KeyEvent& event : events) {
        const UINT delay = DelayBefore(event);
        INPUT input = event.iskey() ? KeyboardInput(event) : MouseInput(event);
        if (!send(1, &input, sizeof input)) continue;
        if (delay)
            OV_WaitTicks(unit, std::min(delay, kLongestInputPause));
        else if (wait)
            OV_DoEvents(unit);
    }
    return Error::None;
}

// Keys that the user still holds must not combine with those that are played.
void ForgetHeldKeys() {
    std::array<BYTE, kKeyMask + 1> state{};
    if (!GetKeyboardState(state.data())) return;
    for (BYTE& key : state) key &= ~kKeyIsDown;
    SetKeyboardState(state.data());
}

Error Play(OV_CodeImp& unit, std::wstring_view keys, bool wait) {
    ForgetHeldKeys();
    KeyQueue queue;
    const Error error = OV_SendKeysParse(keys, GetKeyState(VK_CAPITAL) & 1, lastPosition, queue);
    if (error != Error::None || queue.codes.empty()) return error;

    const std::vector<KeyEvent> events = GenerateKeyEvents(queue);
    if (OV_OsVersion6 || !StartJournal(events)) return PlayAsInput(unit, events, wait);
    if (wait) AwaitJournal(unit);
    return Error::None;
}

} // namespace

bool OV_SendKeys(OV_CodeImp& unit, std::wstring_view keys, bool wait) {
    OV_Lock turn(sendKeysLock);
    if (!AwaitJournal(unit)) return false;
    const Error error = Play(unit, keys, wait);
    turn.unlock();
    if (error != Error::None) OV_RaiseError(error);
    return true;
}

bool OV_SendKeysActive() { return journalThread != 0; }

void OV_SendKeysStop() {
    if (journalThread != GetCurrentThreadId()) return;
    journal = {};
    journalThread = 0;
    sendKeysLock.unlock();
    OV_LockModule(false);
}

LRESULT CALLBACK OV_JrnlPlayBackHook(int code, WPARAM wParam, LPARAM lParam) {
    switch (code) {
    case HC_GETNEXT: *reinterpret_cast<EVENTMSG*>(lParam) = journal.current; return std::exchange(journal.delay, 0);
    case HC_SKIP:
        if (!OV_SendKeysNextEvent()) OV_SendKeysStop();
        return 0;
    case HC_SYSMODALON: OV_SendKeysStop(); break;
    default: break;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

/*
 * Puts an editor into a visible host window and lets tests drive it in two ways: by messages sent
 * straight to it, or by real keystrokes that pass through the system's input queue. Sent messages
 * are handled before the call returns, while posted work waits until pump or drain takes it from
 * the queue. The host procedure counts change notices in a map keyed by window, which the
 * destructor clears. Key presses set the thread's keyboard state around the messages and reset it
 * afterwards, so held modifiers do not leak into the next key.
 */
#include "host/ide/editor/textarea/editor_window.h"

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr wchar_t kHostClass[] = L"TextAreaTestHost";

// The window procedure is a plain function that gets only a window handle, so the counts are kept
// here by handle and not in the EditorWindow object.
std::map<HWND, int>& ChangeNotices() {
    static std::map<HWND, int> notices;
    return notices;
}

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A control's notice carries its code in the high word of wParam. The first notice for a
    // window creates its entry at 0 and then counts it.
    if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE) ++ChangeNotices()[window];
    return DefWindowProcW(window, message, wParam, lParam);
}

void RegisterHostClass() {
    // The static's initializer runs once in the process, so later windows reuse the class; it is
    // not unregistered when a window closes.
    static const bool registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = HostProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kHostClass;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        return RegisterClassW(&windowClass) != 0;
    }();
    (void)registered;
}

// Writes the calling thread's key table, which GetKeyState reads; 0x80 is the bit for a key that
// is down. The general and the left-hand key are set together, and the other keys keep the state
// just read.
void SetModifiers(unsigned modifiers) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    const auto set = [&](int key, bool down) { state[key] = down ? 0x80 : 0; };
    set(VK_SHIFT, modifiers & kShift);
    set(VK_LSHIFT, modifiers & kShift);
    set(VK_CONTROL, modifiers & kCtrl);
    set(VK_LCONTROL, modifiers & kCtrl);
    SetKeyboardState(state);
}

} // namespace

EditorWindow::EditorWindow(int width, int height, DWORD style) {
    RegisterHostClass();
    host_.reset(CreateWindowExW(0, kHostClass, L"Editor host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 20,
                                20, width + 40, height + 60, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
    // The frame takes part of the host's size, so the editor is fitted to the client area that is
    // left.
    RECT client{};
    GetClientRect(host_.get(), &client);
    editor_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"OrvalexTextArea.9", L"",
                              WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | style, 0, 0, client.right,
                              client.bottom, host_.get(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditorId)),
                              GetModuleHandleW(L"ovb9_64.dll"), nullptr);
    EXPECT_NE(editor_, nullptr);
    SetForegroundWindow(host_.get());
    SetFocus(editor_);
    pump();
}

EditorWindow::~EditorWindow() {
    SetModifiers(kNoModifier);
    // Windows can give a destroyed window's handle to a new one, which would then start with the
    // old count. The entry is erased while host_ still knows the handle.
    ChangeNotices().erase(host_.get());
    host_.reset();
    pump();
}

LRESULT EditorWindow::send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendMessageW(editor_, message, wParam, lParam);
}

void EditorWindow::setText(const wchar_t* text) const { send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }

std::wstring EditorWindow::text() const {
    const auto length = static_cast<std::size_t>(send(WM_GETTEXTLENGTH));
    std::wstring text(length + 1, L'\0');
    text.resize(static_cast<std::size_t>(send(WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

int EditorWindow::lineCount() const { return static_cast<int>(send(EM_GETLINECOUNT)); }

std::pair<DWORD, DWORD> EditorWindow::selection() const {
    DWORD anchor = 0, caret = 0;
    send(EM_GETSEL, reinterpret_cast<WPARAM>(&anchor), reinterpret_cast<LPARAM>(&caret));
    return {anchor, caret};
}

void EditorWindow::select(DWORD anchor, DWORD caret) const { send(EM_SETSEL, anchor, caret); }

std::wstring EditorWindow::line(int number) const {
    wchar_t buffer[1024] = {};
    buffer[0] = static_cast<wchar_t>(std::size(buffer));
    // Turns the 1-based number into the message's 0-based line. Passing 0 gives -1, which the
    // editor takes as the caret's line.
    const LRESULT copied = send(EM_GETLINE, static_cast<WPARAM>(number - 1), reinterpret_cast<LPARAM>(buffer));
    return std::wstring(buffer, static_cast<std::size_t>(copied));
}

void EditorWindow::type(std::wstring_view characters) const {
    for (wchar_t ch : characters) send(WM_CHAR, ch, 1);
}

void EditorWindow::key(UINT virtualKey, unsigned modifiers) const {
    SetModifiers(modifiers);
    send(WM_KEYDOWN, virtualKey, 1);
    send(WM_KEYUP, virtualKey, static_cast<LPARAM>(0xC0000001));
    SetModifiers(kNoModifier);
}

void EditorWindow::typeAsUser(std::wstring_view letters) const {
    SetForegroundWindow(host_.get());
    SetFocus(editor_);
    const std::wstring before = text();
    for (wchar_t letter : letters) {
        // The low byte is the virtual key and the high byte the Shift state, which is not used
        // here, so the letters must be ones typed without Shift.
        const SHORT scan = VkKeyScanW(letter);
        INPUT keys[2] = {};
        for (INPUT& input : keys) {
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = static_cast<WORD>(LOBYTE(scan));
        }
        keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, keys, sizeof(INPUT));
    }
    // Input arrives some time after SendInput returns, so the text is polled until it has grown by
    // the number of letters. It may grow by more: an a on the end line after x adds 3 characters,
    // as a break comes with it. After 5 seconds the wait ends without a failure, and the caller's
    // checks have to notice.
    const DWORD deadline = GetTickCount() + 5000;
    while (text().size() < before.size() + letters.size() && GetTickCount() < deadline) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(10);
    }
}

void EditorWindow::pump() const {
    const DWORD deadline = GetTickCount() + 2000;
    MSG message;
    while (GetTickCount() < deadline && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

std::vector<MSG> EditorWindow::drain() const {
    std::vector<MSG> taken;
    MSG message;
    // The filter leaves out paint messages, which PM_REMOVE does not take off the queue while a
    // region is invalid, and real input.
    while (taken.size() < 100000 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE))
        taken.push_back(message);
    // Dispatched only after the queue was taken, so messages that the handlers post are not in the
    // answer but wait for the next pump.
    for (MSG& posted : taken) DispatchMessageW(&posted);
    return taken;
}

int EditorWindow::changeNotices() const {
    const auto found = ChangeNotices().find(host_.get());
    return found == ChangeNotices().end() ? 0 : found->second;
}

std::wstring EditorWindow::selectedText() const {
    const auto [anchor, caret] = selection();
    const std::wstring all = text();
    // The anchor lies behind the caret in a backward selection: 8 and 2 give 6 characters from 2.
    const DWORD from = std::min(anchor, caret), to = std::max(anchor, caret);
    return all.substr(from, to - from);
}

std::wstring ClipboardText() {
    std::wstring text;
    if (!OpenClipboard(nullptr)) return text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            // Copied while the block is locked; the block belongs to the clipboard and is not
            // freed here.
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void SetClipboard(const std::wstring& text) {
    if (!OpenClipboard(nullptr)) return;
    EmptyClipboard();
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    if (block) {
        std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t*>(GlobalLock(block)));
        GlobalUnlock(block);
        // On success the system owns the block, so it is freed only when the call fails.
        if (!SetClipboardData(CF_UNICODETEXT, block)) GlobalFree(block);
    }
    CloseClipboard();
}

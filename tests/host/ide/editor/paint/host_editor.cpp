/*
 * Creates a hidden host window with an editor as its child and drives that editor by sent
 * messages, so a call returns after the editor has handled them. Typing and key presses then empty
 * the queue, which lets work the editor posted to itself finish before a test looks at the result.
 * The readers ask the editor each time and keep no copy. The destructor takes the windows down
 * before it unregisters their class.
 */
#include "host/ide/editor/paint/host_editor.h"

namespace paint_host {

namespace {

constexpr const wchar_t* kHostClass = L"PaintingHost";

LRESULT CALLBACK HostWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= WM_KEYFIRST && message <= WM_KEYLAST)
        if (const HWND child = GetWindow(window, GW_CHILD)) return SendMessageW(child, message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

HostEditor::HostEditor(int width, int height) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = HostWindow;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kHostClass;
    RegisterClassW(&windowClass);
    parent_ = CreateWindowExW(0, kHostClass, L"Host", WS_OVERLAPPEDWINDOW, 0, 0, width + 40, height + 60, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    // The class belongs to the engine's module.
    area_ = CreateWindowExW(0, L"OrvalexTextArea.9", L"", WS_CHILD | WS_VISIBLE, 0, 0, width, height, parent_,
                            reinterpret_cast<HMENU>(1), GetModuleHandleW(L"ovb9_64.dll"), nullptr);
}

HostEditor::~HostEditor() {
    DestroyWindow(parent_);
    Pump();
    UnregisterClassW(kHostClass, GetModuleHandleW(nullptr));
}

void HostEditor::type(const std::wstring& characters) const {
    for (const wchar_t ch : characters) SendMessageW(area_, WM_CHAR, ch, 1);
    Pump();
}

void HostEditor::press(UINT virtualKey) const {
    SendMessageW(area_, WM_KEYDOWN, virtualKey, 1);
    // The bits of a real key release: repeat count 1, with bit 30 for a key that was down and bit
    // 31 for its going up.
    SendMessageW(area_, WM_KEYUP, virtualKey, 0xC0000001);
    Pump();
}

std::wstring HostEditor::text() const {
    std::wstring text(static_cast<std::size_t>(SendMessageW(area_, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(SendMessageW(area_, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

std::wstring HostEditor::line(int zeroBased) const {
    wchar_t buffer[512] = {};
    // EM_GETLINE reads the buffer's capacity from its first unit, so this must be set before the
    // call. The message adds no closing null, which is why the string is built from the returned
    // length.
    buffer[0] = static_cast<wchar_t>(std::size(buffer));
    const auto length =
        SendMessageW(area_, EM_GETLINE, static_cast<WPARAM>(zeroBased), reinterpret_cast<LPARAM>(buffer));
    return std::wstring(buffer, static_cast<std::size_t>(length));
}

} // namespace paint_host

/*
 * Builds a visible host window with the code editor as its child, and gives tests calls that send
 * messages to the editor and work off the thread's queue. The constructor attaches the IDE,
 * registers the host class and publishes the window's services before the editor is created, so a
 * lookup during creation already finds them. The services go through one pointer shared by the
 * program, so only one AreaWindow should be alive at a time.
 */
#include "unit/ide/editor/textarea/area_fixture.h"

#include "ide/attach.h"
#include "ide/editor/text_area_messages.h"

#include <gtest/gtest.h>

namespace area_test {
namespace {

constexpr wchar_t kHostClass[] = L"TextAreaUnitHost";

// Set by the constructor and null again after the destructor; Lookup ignores its window and
// answers this for each one.
RecordingServices* current = nullptr;

ide::EditorServices* Lookup(HWND) { return current; }

void RegisterHost() {
    static const bool registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kHostClass;
        return RegisterClassW(&windowClass) != 0;
    }();
    (void)registered;
}

} // namespace

void AttachIde() {
    static const bool attached = ide::IdeAttach(GetModuleHandleW(nullptr));
    ASSERT_TRUE(attached);
}

AreaWindow::AreaWindow(int width, int height, DWORD style) {
    AttachIde();
    RegisterHost();
    current = &services;
    ide::SetServicesLookup(Lookup);
    host_.reset(CreateWindowExW(0, kHostClass, L"Unit host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, width + 30,
                                height + 50, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
    RECT client{};
    GetClientRect(host_.get(), &client);
    editor_ =
        CreateWindowExW(0, L"OrvalexTextArea.9", L"", WS_CHILD | WS_VISIBLE | style, 0, 0, width, height, host_.get(),
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(102)), GetModuleHandleW(nullptr), nullptr);
    EXPECT_NE(editor_, nullptr);
    EXPECT_NE(ide::TextArea::Of(editor_), nullptr);
    SetForegroundWindow(host_.get());
    SetFocus(editor_);
    pump();
}

// Destroying the host destroys the editor with it. The sheets go only afterwards, because the
// editor was handed raw pointers to them.
AreaWindow::~AreaWindow() {
    host_.reset();
    pump();
    sheets_.clear();
    ide::SetServicesLookup(nullptr);
    current = nullptr;
}

LRESULT AreaWindow::send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendMessageW(editor_, message, wParam, lParam);
}

void AreaWindow::setText(const wchar_t* text) const { send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }

std::wstring AreaWindow::text() const {
    // WM_GETTEXT counts the terminator in the buffer size but not in its answer, hence one more
    // here and the resize after it.
    const auto length = static_cast<std::size_t>(send(WM_GETTEXTLENGTH));
    std::wstring text(length + 1, L'\0');
    text.resize(static_cast<std::size_t>(send(WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

void AreaWindow::pump() const {
    // The time limit keeps a window that goes on producing messages from hanging the test.
    const DWORD deadline = GetTickCount() + 2000;
    MSG message;
    while (GetTickCount() < deadline && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

std::vector<MSG> AreaWindow::drain() const {
    std::vector<MSG> taken;
    MSG message;
    // All messages are taken before one is dispatched, so those that the handlers post stay queued
    // for the next call.
    while (taken.size() < 100000 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE))
        taken.push_back(message);
    for (MSG& posted : taken) DispatchMessageW(&posted);
    return taken;
}

ide::Sheet& AreaWindow::showSheet(ide::SheetKind kind) {
    sheets_.push_back(std::make_unique<ide::Sheet>(services, head_, tail_, kind));
    send(ide::tam::SetSheet, 0, reinterpret_cast<LPARAM>(sheets_.back().get()));
    return *sheets_.back();
}

} // namespace area_test

#include "host/dialogs/test_user.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kTickMilliseconds = 10;

TestUser* currentUser = nullptr;

} // namespace

TestUser::TestUser() : timer_(SetTimer(nullptr, 0, kTickMilliseconds, tick)) { currentUser = this; }

TestUser::~TestUser() {
    KillTimer(nullptr, timer_);
    currentUser = nullptr;
    EXPECT_EQ(steps_.size(), 0u) << "A dialog that the test waited for never came.";
}

void CALLBACK TestUser::tick(HWND, UINT, UINT_PTR, DWORD) {
    if (!currentUser || currentUser->steps_.empty()) return;
    const HWND dialog = VisibleDialog(currentUser->steps_.front().title);
    if (!dialog) return;
    const Action action = std::move(currentUser->steps_.front().action);
    currentUser->steps_.pop_front();
    action(dialog);
}

HWND VisibleDialog(const std::wstring& title) {
    HWND window = nullptr;
    while ((window = FindWindowExW(nullptr, window, nullptr, title.c_str()))) {
        if (!IsWindowVisible(window) || GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) continue;
        const HWND inner = FindWindowExW(window, nullptr, L"#32770", nullptr);
        return inner ? inner : window;
    }
    return nullptr;
}

std::wstring TextOf(HWND window) {
    wchar_t text[256] = {};
    GetWindowTextW(window, text, std::size(text));
    return text;
}

void Notify(HWND dialog, int id, WORD notification) {
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, notification), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

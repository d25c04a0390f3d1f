// The printing progress dialog and the printer's abort procedure as the DLL exports them.
#include "host/support/test_host.h"

#include "ovb/ide_windows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PrintProgressHost : public HostTest {};

std::wstring ItemText(HWND dialog, int id) {
    wchar_t text[128] = {};
    GetDlgItemTextW(dialog, id, text, 128);
    return text;
}

TEST_F(PrintProgressHost, CancelInTheSendingDialogStopsTheJob) {
    HMODULE library = GetModuleHandleW(L"ovb9_64.dll");
    ASSERT_NE(library, nullptr);
    EXPECT_NE(GetProcAddress(library, "FindReplaceHook"), nullptr);
    EXPECT_FALSE(AbortFunc(nullptr, SP_ERROR));

    HWND dialog = CreateDialogParamW(library, MAKEINTRESOURCEW(300), nullptr, AbortDlgProc, 0);
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDCANCEL));
    // The static texts around the file name: "Sending", the name, "to print spooler.".
    HWND child = GetWindow(dialog, GW_CHILD);
    std::wstring texts;
    for (; child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t text[64] = {};
        GetWindowTextW(child, text, 64);
        texts += std::wstring(text) + L"|";
    }
    EXPECT_EQ(texts, L"Sending||to print spooler.|Cancel|");
    EXPECT_EQ(ItemText(dialog, 100), L"");
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_FALSE(AbortFunc(nullptr, 0));
    DestroyWindow(dialog);
}

} // namespace

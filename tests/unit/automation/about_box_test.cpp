#include "base/platform.h"
#include "ovb/automation.h"
#include "resources/about_ids.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::wstring> shownTexts;

std::wstring TextOf(HWND window) {
    wchar_t text[100] = L"";
    GetWindowTextW(window, text, std::size(text));
    return text;
}

BOOL CALLBACK ReadAndCancel(HWND window, LPARAM) {
    if (!GetDlgItem(window, IDC_ABOUT_VERSION)) return TRUE;
    shownTexts = {TextOf(window)};
    for (const int id : {IDC_ABOUT_TITLE, IDC_ABOUT_VERSION, IDC_ABOUT_LANGUAGE})
        shownTexts.push_back(TextOf(GetDlgItem(window, id)));
    PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
    return FALSE;
}

TEST(AutomationAboutBox, ShowsTheVersionAndTheLanguageUntilCancelled) {
    OA_NlsSetLangID(1031);
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR, DWORD) {
        EnumThreadWindows(GetCurrentThreadId(), ReadAndCancel, 0);
    });
    EXPECT_FALSE(OA_OrvalexAboutBoxA(nullptr, "My Host", 0));
    KillTimer(nullptr, timer);
    OA_NlsSetLangID(OA_LANGUAGE_UNSET);
    EXPECT_EQ(shownTexts, (std::vector<std::wstring>{L"About My Host", L"My Host", L"Version 9.30.101 [407/400] 1400",
                                                     L"Localized with unit_tests.exe"}));
}

TEST(AutomationAboutBox, ClosesItselfWithOk) { EXPECT_TRUE(OA_OrvalexAboutBoxW(nullptr, L"My Host", 150)); }

TEST(AutomationAboutBox, TheVersionIsOneConstantText) {
    EXPECT_STREQ(OA_VersionA(), "OVB9_32.DLL v9.0.00");
    EXPECT_EQ(OA_VersionA(), OA_VersionA());
    EXPECT_STREQ(OA_VersionW(), L"OVB9_32.DLL v9.0.00");
}

} // namespace

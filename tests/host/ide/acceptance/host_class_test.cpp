// A host that registers a window class of its own around the frame's window procedure, as the exported procedure
// lets it.
#include "host/ide/debugger/host_objects.h"

#include "ovb/automation/language.h"
#include "ovb/ide.h"
#include "ovb/ide_windows.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using debugger_host::Pump;

// The language lock is taken by every living frame; a thread of its own starts with it free.
TEST(HostFrameClass, AClassWithoutRoomForTheFrameCreatesNoFrameAndHoldsNothing) {
    std::thread([] {
        constexpr LANGID kEnglish = 0x409;
        WNDCLASSW own{};
        own.lpfnWndProc = ExtraWindowProc;
        own.hInstance = GetModuleHandleW(nullptr);
        own.lpszClassName = L"HostFrameWithoutBytes";
        ASSERT_NE(RegisterClassW(&own), 0);
        HWND window = CreateWindowExW(0, own.lpszClassName, L"", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                                      own.hInstance, nullptr);
        EXPECT_EQ(window, nullptr); // there is nowhere to keep the frame
        if (window) DestroyWindow(window);
        Pump(200);
        EXPECT_TRUE(OV_NlsSetLangID(kEnglish)); // no frame was left behind holding the lock
        EXPECT_TRUE(OV_NlsSetLangID(OA_LANGUAGE_UNSET));
        UnregisterClassW(own.lpszClassName, own.hInstance);
    }).join();
}

// A class of the host's own name with the frame's 16 bytes: a frame lives in it, edits, runs and closes.
TEST(HostFrameClass, AFrameLivesInAClassOfTheHostsOwnName) {
    WNDCLASSW own{};
    own.lpfnWndProc = ExtraWindowProc;
    own.hInstance = GetModuleHandleW(nullptr);
    own.cbWndExtra = 16;
    own.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    own.lpszClassName = L"HostFrameOfItsOwn";
    ASSERT_NE(RegisterClassW(&own), 0);
    HWND frame = CreateWindowExW(0, own.lpszClassName, L"", 0x00CF4003, 10, 10, 700, 500, nullptr, nullptr,
                                 own.hInstance, nullptr);
    ASSERT_NE(frame, nullptr);
    ShowWindow(frame, SW_SHOWNORMAL);
    Pump(500);
    SendMessageW(frame, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Sub Main\r\n\tDebug.Print \"own\"\r\nEnd Sub\r\n"));
    Pump(300);
    SendMessageW(frame, FRM_RUNCOMMAND, 0, OVB_COMMAND_StartResume);
    EXPECT_TRUE(debugger_host::PumpUntil(
        [&] { return debugger_host::WindowText(GetDlgItem(frame, 102)).find(L"own") != std::wstring::npos; }));
    HWND editor = GetDlgItem(frame, 106);
    SetFocus(editor);
    SendMessageW(editor, EM_SETSEL, 0, 0);
    PostMessageW(editor, WM_CHAR, L'z', 1);
    Pump(300);
    wchar_t first[2] = {};
    SendMessageW(frame, FRM_GETEDITORTEXT, 2, reinterpret_cast<LPARAM>(first));
    EXPECT_STREQ(first, L"z");
    SendMessageW(frame, FRM_CLOSECONTROL, 2, 0);
    DestroyWindow(frame);
    Pump(200);
    UnregisterClassW(own.lpszClassName, own.hInstance);
}

} // namespace

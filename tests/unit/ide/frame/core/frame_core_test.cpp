// Which executables are debugging hosts, and how a thread's host record counts its references.
#include "ide/frame/frame_window.h"
#include "ide/frame/lib_info.h"
#include "unit/ide/controls/ide_attached.h"

#include "ovb/ide.h"

#include <gtest/gtest.h>

namespace {

TEST(DebugHostPath, NamesTheTwoDebuggingHostsOnly) {
    const struct {
        const wchar_t* path;
        bool debugHost;
    } cases[] = {
        {L"C:\\tools\\OVDWIN64.EXE", true},  {L"C:\\tools\\ovdwin.exe", true},
        {L"C:\\tools\\ovdcon64.exe", true},  {L"C:\\tools\\ovdwin.com", false},
        {L"C:\\tools\\xovdwin.exe", false},  {L"ovdwin.exe", false},
        {L"C:\\tools\\ovdwin32.exe", false}, {L".exe", false},
        {L"C:\\a\\host.exe", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ide::IsDebugHostPath(c.path), c.debugHost) << c.path;
}

TEST(LibInfo, LivesUntilEveryNamedCallIsMatchedByAnEmptyOne) {
    EnsureIdeAttached();
    const HICON fallback = ide::LibInfoLargeIcon();
    const HICON mine = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
    ASSERT_NE(mine, fallback);

    // Without a record an empty name does nothing.
    QE_SetLibInfoW(L"", mine, nullptr, nullptr);
    EXPECT_EQ(ide::LibInfoLargeIcon(), fallback);

    QE_SetLibInfoW(L"Host", mine, nullptr, nullptr);
    QE_SetLibInfoW(L"Host", mine, nullptr, nullptr);
    EXPECT_EQ(ide::LibInfoName(), L"Host");
    EXPECT_EQ(ide::LibInfoLargeIcon(), mine);

    QE_SetLibInfoW(nullptr, mine, nullptr, nullptr); // two references, one dropped: the record stays
    EXPECT_EQ(ide::LibInfoLargeIcon(), mine);
    EXPECT_EQ(ide::LibInfoName(), L"");
    QE_SetLibInfoW(nullptr, mine, nullptr, nullptr); // the last one: the defaults again
    EXPECT_EQ(ide::LibInfoLargeIcon(), fallback);
}

} // namespace

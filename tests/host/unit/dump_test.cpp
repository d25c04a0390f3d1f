// The diagnostic dump: on request, and as the report of a crash.
#include "host/support/test_host.h"
#include "support/files.h"

#include <shlobj.h>

namespace {

using Dumps = HostTest;

// The name has room for a single digit after the two zeros: index 0 gives OVB9-000.TXT. The
// function holds for 0 to 9.
std::wstring DumpPath(int index) {
    wchar_t folder[MAX_PATH] = L"";
    SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, 0, folder);
    return std::wstring(folder) + L"\\Kestova\\Orvalex Basic (x64)\\OVB9-00" + std::to_wstring(index) + L".TXT";
}

// Takes the bytes as UTF-16 and keeps the byte order mark as the first character, so a check of
// how a dump starts has to include it. An odd last byte is dropped by the division.
std::wstring ReadDump(int index) {
    const std::string bytes = ReadBytes(DumpPath(index));
    return {reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t)};
}

// Each search starts where the last match began, not where it ended, so two equal parts in a row
// would both match one place. Callers put a different part between repeats. A failed ASSERT leaves
// this helper but not the test that called it.
void ExpectInOrder(const std::wstring& dump, std::initializer_list<std::wstring> parts) {
    size_t at = 0;
    for (const std::wstring& part : parts) {
        at = dump.find(part, at);
        ASSERT_NE(at, dump.npos) << part;
    }
}

TEST_F(Dumps, ARequestedDumpHasEverySectionAndPushesTheFormerOneBack) {
    TestHost host;
    // Stop leaves the script paused, so that the evaluations have a run to work in and the dump
    // has a caller to list.
    host.run(L"Sub Main\nStop\nEnd Sub\n");
    // The text behind the asterisks, with its space, becomes the title in the dump's first line.
    Take(CU_EvaluateW(host.unit(), L"call *** first", 0));
    Take(CU_EvaluateW(host.unit(), L"call *** second", 0));
    EXPECT_TRUE(host->output.ends_with(L"( second) has been appended to this file:\n" + DumpPath(0) + L"\n"))
        << host->output;

    const std::wstring dump = ReadDump(0);
    EXPECT_TRUE(dump.starts_with(L"\uFEFFUser Generated Dump ( second)\r\n"));
    ExpectInOrder(dump, {L"\nLocal Time: ", L"\nVersion: Orvalex Basic (v", L"\nThreadId=0x", L"\nExecutionState:",
                         L"\n  Caller: 1", L"\nValueStack: (none)", L"\nMacroObjectStack:", L"\nExecStack:",
                         L"\nCodeImp: ", L"\n  ThreadInfo:", L"\nParse:", L"\nProjects:", L"\nTypes:",
                         L"\nProcessor State:\r\nno exception", L"\nEnd-Of-Dump\r\n"});
    EXPECT_EQ(dump.find(L"EXCEPTION="), dump.npos);
    // The newest dump takes index 0, and the one before it moves to index 1.
    EXPECT_TRUE(ReadDump(1).starts_with(L"\uFEFFUser Generated Dump ( first)"));
}

// Each option's field stands at its place among the unit's fields, with the value that the option's setting stores.
TEST_F(Dumps, TheUnitsFieldsShowEachOptionAsItWasSet) {
    TestHost host;
    // The script splits the list at its bars and sets one option for each part. The stored value
    // is not always 0 or 1: EarlyBindingOptimized Off stores -1, and StoreUTF-8 On stores 2 in
    // storeunicode_.
    host.run(
        L"Sub Main\n"
        L"For Each f In Split(\"BrowseModules On|DlgValueIsListIndex Off|HideInterfaces On|ExtensionInConst On|\" & _\n"
        L"    \"EarlyBindingOptimized Off|CoroutineSameThread Off|Default=OVB-COM On|ExtensionCache Off|\" & _\n"
        L"    \"ResolveGlobalsFirst Off|StoreUTF-8 On|StrLocalized On|IgnoreBadRefError On\", \"|\")\n"
        L"    Format 0, \"$Feature \" & f\n"
        L"Next\n"
        L"Stop\n"
        L"End Sub\n");
    Take(CU_EvaluateW(host.unit(), L"call *** options", 0));
    const std::wstring dump = ReadDump(0);
    // The line break and the indent are part of the search, so that a longer name with the same
    // ending does not match.
    const size_t from = dump.find(L"\r\n  browsemodules_=");
    const size_t to = dump.find(L"\r\n  types_.len=");
    ASSERT_NE(from, dump.npos);
    ASSERT_NE(to, dump.npos);
    // The whole stretch is compared at once, so a field that is added, moved or renamed between
    // these two ends fails the test too.
    EXPECT_EQ(dump.substr(from, to - from),
              L"\r\n  browsemodules_=1\r\n  dlgvalueislistindex_=0\r\n  hideinterfaces_=1"
              L"\r\n  extensioninconst_=1\r\n  earlybindingoptimized_=-1"
              L"\r\n  coroutinesamethread_=0\r\n  crashdump_=1\r\n  valuestack_.crashlimit_=0"
              L"\r\n  applanguage_=1\r\n  defaultlanguage_=1\r\n  language_=0"
              L"\r\n  extensioncache_=0\r\n  resolveglobalsfirst_=0\r\n  storeunicode_=2"
              L"\r\n  strlocalized_=1\r\n  ignorebadreferror_=1\r\n  syntaxcheck_=0"
              L"\r\n  userextension_=0\r\n  trace_=0\r\n  tracedepth_=0\r\n  keywords_=1"
              L"\r\n  usemacrositebreaks_=1\r\n  synchronized_=0");
}

TEST_F(Dumps, ACrashReportHasTheStackAndAMiniDumpAndLeavesTheProcessSound) {
    TestHost host;
    // The script causes an access violation on purpose, and the line after it must still run.
    EXPECT_EQ(host.run(L"Sub Main\nFormat 0, \"AccessViolation\"\nDebug.Print \"alive\"\nEnd Sub\n"), L"alive\n");
    // "MDMP", with which a mini-dump begins, is "TURN" and a "U" in Base64.
    ExpectInOrder(ReadDump(0), {L"\nExceptionCode=0xc0000005", L"\nAttempt to read memory at address 0x", L"\nrax=",
                                L"\nrip=", L"\nTypes:", L"\nmini-dump succeeded", L" [ovb9_64]", L" [host_tests]",
                                L"Start-Mini-Dump*************\r\nTURNU", L"End-Mini-Dump", L"\nEnd-Of-Dump"});
    // An intact heap shows that the report did no damage to memory that the process goes on using.
    EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, nullptr));
}

// The calls below the crash ran as fast code, and each is in the report with its line.
TEST_F(Dumps, ACrashReportListsEveryCallOfFastCode) {
    TestHost host;
    // Down(3) calls itself with 2, 1 and 0, and the crash comes at 0. That makes four calls of
    // Down and one of Main, hence five callers. The result is still 3, one for each level above
    // the last.
    EXPECT_EQ(host.run(L"Function Down(ByVal n As Long) As Long\nIf n > 0 Then\nDown = Down(n - 1) + 1\nElse\n"
                       L"Format 0, \"AccessViolation\"\nEnd If\nEnd Function\n"
                       L"Sub Main\nDebug.Print CStr(Down(3))\nEnd Sub\n"),
              L"3\n");
    const std::wstring dump = ReadDump(0);
    // Only the part before the value stack is searched, because the names may turn up again in
    // later sections.
    const std::wstring calls = dump.substr(0, dump.find(L"\nValueStack:"));
    ExpectInOrder(calls, {L"\nExecutionState:", L"\n  Caller: 1", L"Down", L"\n  Caller: 2", L"Down", L"\n  Caller: 3",
                          L"Down", L"\n  Caller: 4", L"Down", L"\n  Caller: 5", L"Main"});
    EXPECT_EQ(calls.find(L"\n  Caller: 6"), calls.npos);
    EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, nullptr));
}

} // namespace

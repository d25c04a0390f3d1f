// The example host, run as a user runs it.
#include "base/handle.h"
#include "base/this_module.h"
#include "support/files.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace {

// What one finished run left behind. Both texts are the contents of the redirect files, so tests
// compare encoded bytes such as "\xE2\x82\xAC" and exact line ends.
struct Outcome {
    DWORD exitCode = 0;
    std::string output;
    std::string errors;
};

// The TRUE in the attributes marks the handle as inheritable; without it the child could not write
// through it. CREATE_ALWAYS empties the file, so a second run in the same test starts afresh.
// FILE_SHARE_READ matters because run reads the files back while its own write handles are still
// open.
Handle CreateInheritable(const wchar_t* path) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    return Handle(CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS, 0, nullptr));
}

class Ovbrun : public testing::Test {
protected:
    // Starts ovbrun.exe from the folder that holds ModulePath(nullptr). The child gets no folder
    // of its own and so shares the test's working folder, where bare names such as absent.bas are
    // looked up.
    static Outcome run(const std::wstring& arguments) {
        constexpr DWORD kTimeLimitMilliseconds = 20'000;
        const std::wstring self = ModulePath(nullptr);
        // The quotes keep a path with blanks together as the program name. With "--help" the line
        // ends in \ovbrun.exe" --help.
        std::wstring command = L'"' + self.substr(0, self.rfind(L'\\')) + L"\\ovbrun.exe\" " + arguments;
        const Handle output = CreateInheritable(L"stdout.txt"), errors = CreateInheritable(L"stderr.txt");
        STARTUPINFOW startup{.cb = sizeof startup,
                             .dwFlags = STARTF_USESTDHANDLES,
                             .hStdOutput = output.get(),
                             .hStdError = errors.get()};
        PROCESS_INFORMATION child{};
        // CreateProcessW may write into the command line, hence a mutable string. The TRUE passes
        // on the inheritable handles. An ASSERT would not compile here, since run returns a value.
        EXPECT_TRUE(
            CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &child));
        const Handle process(child.hProcess), thread(child.hThread);
        // A child still running after 20 seconds is ended with WAIT_TIMEOUT, 258, as its exit
        // code, which differs from the 0, 1 and 2 that the tests expect.
        if (WaitForSingleObject(process.get(), kTimeLimitMilliseconds) != WAIT_OBJECT_0)
            TerminateProcess(process.get(), WAIT_TIMEOUT);
        // Read only after the wait, when a child that ended by itself has written its whole
        // output.
        Outcome outcome{.output = ReadBytes(L"stdout.txt"), .errors = ReadBytes(L"stderr.txt")};
        GetExitCodeProcess(process.get(), &outcome.exitCode);
        return outcome;
    }

    ScratchFolder scratch_;
};

// Three exit codes are kept apart: 2 for no file, 0 for help, 1 for a file that is not there. Help
// goes to the standard output, the complaint to the error output.
TEST_F(Ovbrun, ExplainsItsUsageAndAMissingFile) {
    EXPECT_EQ(run(L"").exitCode, 2u);
    const Outcome help = run(L"--help");
    EXPECT_EQ(help.exitCode, 0u);
    EXPECT_TRUE(help.output.starts_with("usage: ovbrun FILE")) << help.output;
    const Outcome missing = run(L"absent.bas");
    EXPECT_EQ(missing.exitCode, 1u);
    EXPECT_EQ(missing.errors, "ovbrun: absent.bas: no such file\n");
}

// The blank in the folder name tests the quoting, and the second module has a UTF-8 mark and CR LF
// where the first has neither.
TEST_F(Ovbrun, PassesArgumentsFindsModulesBesideTheFileAndPrintsUtf8) {
    CreateDirectoryW(L"my scripts", nullptr);
    WriteBytes(L"my scripts\\main.bas", "'#Uses \"euro.bas\"\nSub Main\nDebug.Print Command & Euro()\nEnd Sub\n");
    WriteBytes(L"my scripts\\euro.bas", "\xEF\xBB\xBF"
                                        "Function Euro()\r\nEuro = \"\xE2\x82\xAC\"\r\nEnd Function\r\n");
    const Outcome outcome = run(L"\"my scripts\\main.bas\" one 2");
    EXPECT_EQ(outcome.output, "one 2\xE2\x82\xAC\n");
    EXPECT_EQ(outcome.errors, "");
    EXPECT_EQ(outcome.exitCode, 0u);
}

// Little-endian UTF-16 made by adding a zero byte to each character: "A" becomes FF FE 41 00. This
// holds for ASCII text only.
std::string Utf16WithMark(std::string_view text) {
    std::string bytes = "\xFF\xFE";
    for (const char character : text) bytes += {character, '\0'};
    return bytes;
}

TEST_F(Ovbrun, ReadsEveryEncodingAndLooksInTheWorkingFolderFirst) {
    CreateDirectoryW(L"s", nullptr);
    WriteBytes(L"s\\main.bas",
               Utf16WithMark("'#Uses \"a.bas\"\r'#Uses \"b.bas\"\rSub Main\rDebug.Print A() & B()\rEnd Sub\r"));
    // Two modules answer to a.bas, and "here" in the output shows that the working folder wins.
    // b.bas lies only beside the script, so the search must go on to there.
    WriteBytes(L"a.bas", "Function A()\nA = \"here \"\nEnd Function\n");
    WriteBytes(L"s\\a.bas", "Function A()\nA = \"beside \"\nEnd Function\n");
    WriteBytes(L"s\\b.bas", "Function B()\r\nB = \"caf\xE9\"\r\nEnd Function\r\n");
    const Outcome outcome = run(L"s\\main.bas");
    EXPECT_EQ(outcome.output, "here caf\xC3\xA9\n");
    EXPECT_EQ(outcome.errors, "");
    EXPECT_EQ(outcome.exitCode, 0u);
}

// The script sees the failed check as a nonzero result, while the error output stays empty and the
// exit code 0.
TEST_F(Ovbrun, AFailedMacroCheckIsNoError) {
    WriteBytes(L"broken.bas", "Sub Main\nx = (1 +\nEnd Sub\n");
    WriteBytes(L"check.bas", "Sub Main\nDebug.Print CStr(MacroCheck(\"broken.bas\") <> 0)\nEnd Sub\n");
    const Outcome outcome = run(L"check.bas");
    EXPECT_EQ(outcome.output, "True\n");
    EXPECT_EQ(outcome.errors, "");
    EXPECT_EQ(outcome.exitCode, 0u);
}

TEST_F(Ovbrun, AScriptGivenByItsBareNameKnowsItsFolder) {
    WriteBytes(L"here.bas", "Sub Main\nDebug.Print CStr(MacroDir = CurDir)\nEnd Sub\n");
    EXPECT_EQ(run(L"here.bas").output, "True\n");
}

TEST_F(Ovbrun, ReportsErrorsWithFileAndLine) {
    for (const std::string line : {"x = 1 + * 2", "x = 1 \\ x"}) {
        WriteBytes(L"bad.bas", "Sub Main\nDim x As Long\n" + line + "\nEnd Sub\n");
        const Outcome outcome = run(L"bad.bas");
        EXPECT_EQ(outcome.exitCode, 1u);
        EXPECT_TRUE(outcome.errors.starts_with("bad.bas:3: ")) << outcome.errors;
        EXPECT_NE(outcome.errors.find('\n' + line + '\n'), std::string::npos) << outcome.errors;
    }
}

TEST_F(Ovbrun, ReportsEveryErrorOfARunThatGoesOnAfterOne) {
    // An error in a terminator is reported and the run goes on; an error after it must be reported as well.
    WriteBytes(L"fragile.cls", "VERSION 1.0 CLASS\nBEGIN\n  MultiUse = -1\nEND\nAttribute VB_Name = \"Fragile\"\n"
                               "Private Sub Class_Terminate()\nErr.Raise 9\nEnd Sub\n");
    WriteBytes(L"main.bas", "'#Uses \"fragile.cls\"\nSub Main\nDim o As Fragile, x As Long\nSet o = New Fragile\n"
                            "Set o = Nothing\nDebug.Print \"on\"\nx = 1 \\ x\nDebug.Print \"not here\"\nEnd Sub\n");
    const Outcome outcome = run(L"main.bas");
    EXPECT_EQ(outcome.output, "on\n");
    EXPECT_EQ(outcome.exitCode, 1u);
    EXPECT_TRUE(outcome.errors.starts_with("fragile.cls:7: (9) ")) << outcome.errors;
    EXPECT_NE(outcome.errors.find("main.bas:7: (10061) Divide by zero.\nx = 1 \\ x\n"), std::string::npos)
        << outcome.errors;
}

TEST_F(Ovbrun, RunsTheNetDialectAndReportsAnExceptionThatNobodyCatches) {
    WriteBytes(L"net.bas", "'#Language \"OVB.NET\"\nSub Main\nDim o As Object = 5\no += 2\nDebug.Print(o.ToString())\n"
                           "Throw New InvalidOperationException(\"no way out\")\nEnd Sub\n");
    const Outcome outcome = run(L"net.bas");
    EXPECT_EQ(outcome.output, "7\n");
    EXPECT_EQ(outcome.exitCode, 1u);
    EXPECT_TRUE(outcome.errors.starts_with("net.bas:6: ")) << outcome.errors;
    EXPECT_NE(outcome.errors.find("no way out"), std::string::npos) << outcome.errors;
}

} // namespace

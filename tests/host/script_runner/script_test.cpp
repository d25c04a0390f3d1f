// Makes a test of every script under tests/scripts/.
#include "base/text_conversion.h"
#include "host/script_runner/expectations.h"
#include "host/support/test_host.h"
#include "support/files.h"
#include "support/scratch_folder.h"
#include "support/source_folder.h"

#include <algorithm>

namespace {

struct Script {
    std::wstring folder;
    std::wstring fileName;
    Expectations expected;
};

std::string Describe(const ReportedError& error) {
    return ToUtf8(error.module + L':' + std::to_wstring(error.lineNumber) + L": " + NumberedDescription(error) +
                  L"\n    " + error.line);
}

// Past the end the word has no quotes, which tells a missing line from an empty one, shown as "".
std::string QuotedLine(const std::vector<std::wstring>& lines, size_t index) {
    return index < lines.size() ? '"' + ToUtf8(lines[index]) + '"' : "nothing";
}

// Made by the factory in RegisterScripts instead of a TEST macro, so one class serves every script
// file.
class ScriptTest : public HostTest {
public:
    explicit ScriptTest(const Script& script) : script_(script) {}

private:
    void TestBody() override {
        run();
#ifndef NDEBUG
        // The second pass would mostly repeat the same failures. The variable is removed
        // afterwards because later tests run in the same process.
        if (HasFailure()) return;
        SCOPED_TRACE("with the general nodes alone");
        SetEnvironmentVariableW(L"OVB_GENERAL_NODES_ONLY", L"1");
        run();
        SetEnvironmentVariableW(L"OVB_GENERAL_NODES_ONLY", nullptr);
#endif
    }

    void run() const {
        const ScratchFolder scratch;
        const NetStandIn standIn;
        TestHost host;
        host->moduleFolder = script_.folder;
        // A script ends at its first error, also where the run would wait for a debugger.
        host->onDoEvents = [&host] {
            if (!host->errors.empty() && CU_IsStopped(host.unit())) CU_HaltAll(host.unit());
        };

        // The quotes keep a file name with blanks apart from the arguments, as in "a b.bas" one 2.
        std::wstring request = L'"' + script_.fileName + L'"';
        if (!script_.expected.arguments.empty()) request += L' ' + script_.expected.arguments;
        const bool started = CU_RunFileW(host.unit(), request.c_str());
        // A script that does not compile may fail to start, provided that it reports why;
        // checkError then decides whether that error was wanted.
        EXPECT_TRUE(started || !host->errors.empty()) << "The script neither started nor reported an error.";
        runPastStops(host);
        host.close();

        checkError(host->errors);
        checkOutput(SplitLines(host->output));
    }

    // Lets a script go on after each stop and records the stop as an output line, so a script can
    // expect "<stopped>" like any other text. The cap of 100 ends a script that stops in an
    // endless loop.
    static void runPastStops(TestHost& host) {
        constexpr int kMaxStops = 100;
        for (int stops = 0; stops < kMaxStops && host->errors.empty() && CU_IsStopped(host.unit()); ++stops) {
            host->output += L"<stopped>\n";
            CU_Continue(host.unit());
            CU_Run(host.unit(), 0);
        }
    }

    void checkError(const std::vector<ReportedError>& errors) const {
        const std::optional<ExpectedError>& expected = script_.expected.error;
        // With an expected error the first reported one must match it, and later ones are not
        // looked at. Without one there must be no error.
        if (expected ? !errors.empty() && expected->matches(errors.front(), script_.fileName) : errors.empty()) return;
        const std::string wanted =
            expected ? "line " + std::to_string(expected->lineNumber) + ": " + ToUtf8(expected->text) : "no error";
        ADD_FAILURE() << "expected " << wanted << "\n     got "
                      << (errors.empty() ? "no error" : Describe(errors.front()));
    }

    void checkOutput(const std::vector<std::wstring>& printed) const {
        const std::vector<std::wstring>& expected = script_.expected.output;
        // Past the end of the shorter list every line differs, and the first says it all.
        const size_t count = std::min(printed.size(), expected.size()) + (printed.size() != expected.size());
        std::string differences;
        for (size_t i = 0; i < count; ++i) {
            const std::string wanted = QuotedLine(expected, i), got = QuotedLine(printed, i);
            if (wanted != got)
                differences += "output line " + std::to_string(i + 1) + ": expected " + wanted + ", got " + got + '\n';
        }
        if (!differences.empty()) ADD_FAILURE() << differences;
    }

    Script script_;
};

// Returns how many scripts there are in and below `folder`. Each is named by its path, without the extension.
int RegisterScripts(const std::wstring& folder, const std::string& prefix) {
    constexpr std::string_view kExtension = ".bas";
    int count = 0;
    for (const FolderEntry& entry : ListFolder(folder)) {
        const std::wstring path = folder + L'\\' + entry.name;
        // Only the test's name is changed; the path above keeps its dashes. "a-b\c.bas" becomes
        // the test a_b/c.
        std::string name = prefix + ToUtf8(entry.name);
        // In a filter a dash starts the exclusions.
        std::replace(name.begin(), name.end(), '-', '_');
        if (entry.isFolder) count += RegisterScripts(path, name + '/');
        // Also keeps out a folder whose own name ends in .bas, which has just been searched.
        if (entry.isFolder || !name.ends_with(kExtension)) continue;

        const Script script{folder, entry.name, ParseExpectations(ReadBytes(path))};
        // Modules that only serve other scripts have no expectations and are not counted.
        if (!script.expected.isTest()) continue;
        name.resize(name.size() - kExtension.size());
        // The lambda holds its own copy of the script, since it is called long after this loop has
        // ended. Its return type tells gtest the fixture class, which must be the same throughout
        // a suite.
        testing::RegisterTest("Scripts", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                              [script]() -> ScriptTest* { return new ScriptTest(script); });
        ++count;
    }
    return count;
}

// Initialised before main, which is what gets the scripts registered before gtest runs its tests.
const int scriptCount = RegisterScripts(SourceFolder() + L"\\tests\\scripts", "");

// With a wrong folder no script test would exist, and without this check the run would pass in
// silence.
TEST(ScriptRunner, FindsTheScripts) { EXPECT_GT(scriptCount, 0) << "Set OVB_SOURCE_DIR to the repository's root."; }

// Mixes CR LF, a lone CR and LF. Of the two blanks before the 5 only one is dropped, the blank
// after it goes, and a marker with no text expects an empty line.
TEST(ScriptRunner, ReadsExpectedOutputWithItsLeadingBlanks) {
    const Expectations expected = ParseExpectations("x ' expect:  5 \r\n' expect:\r' args: a b\n' expect: last");
    EXPECT_EQ(expected.output, (std::vector<std::wstring>{L" 5", L"", L"last"}));
    EXPECT_EQ(expected.arguments, L"a b");
    EXPECT_FALSE(ParseExpectations("Sub Helper\nEnd Sub\n").isTest());
}

TEST(ScriptRunner, AcceptsAnErrorOnlyWithTheRightTextAndPlace) {
    const ReportedError error{
        .number = 10062, .description = L"(10062) Overflow.", .module = L"a.bas", .lineNumber = 2};
    const std::pair<const char*, bool> cases[] = {
        {"\n' error: (10062) Overflow.", true}, {"\n' error: (10062)", true},    {"\n' error: Overflow.", true},
        {"' error at 2: (10062)", true},        {"' error at *: (10062)", true}, {"' error at a.bas:2: (10062)", true},
        {"' error: (10062) Overflow.", false},  {"\n' error: (1006)", false},    {"\n' error: (10062) Over", false},
        {"' error at b.bas:2: (10062)", false}, {"' error at *: (5)", false},    {"\n' error:", false},
    };
    for (const auto& [source, accepted] : cases) {
        EXPECT_EQ(ParseExpectations(source).error->matches(error, L"a.bas"), accepted) << source;
    }
}

} // namespace

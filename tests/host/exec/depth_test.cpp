// Script calls use no native stack, but parsing, source text, direct evaluation, dumps and teardown recurse as deep as
// the script's own nesting. On a thread with a small stack each of these must end in a result or an ordinary error.
#include "host/support/test_host.h"

#include <cctype>
#include <string>

namespace {

constexpr int kDepth = 100'000;

// Wine's heap checks make each free cost as much as the live blocks, so a long chain of objects takes minutes to
// release under them. The checked build runs these tests twice: with the heap checks at small sizes, and without them
// at full size.
bool HeapChecked() {
    wchar_t channels[512];
    const DWORD length = GetEnvironmentVariableW(L"WINEDEBUG", channels, 512);
    return length > 0 && length < 512 && std::wstring_view(channels, length).find(L"heap") != std::wstring_view::npos;
}

const bool kHeapChecked = HeapChecked();
const int kChainLength = kHeapChecked ? 5'000 : 100'000;
// An array is nested in the one above it through a by-reference element, so its depth is bounded by the deepest
// script recursion (32,766 calls), not by copying.
const int kArrayDepth = kHeapChecked ? 1'000 : 30'000;
// Each frame of a deep recursion holds a resource whose disposal the end of the run must reach, one at a time.
const int kUsingDepth = kHeapChecked ? 1'000 : 20'000;

// Nests an array kArrayDepth deep in v, each level inside element 0 of the one above.
const std::wstring kNest = L"Sub Nest(v, ByVal n As Long)\nIf n = 0 Then Exit Sub\nv = Array(Empty)\nNest v(0), n - 1\n"
                           L"End Sub\nFunction DepthOf(v) As Long\nIf IsArray(v) Then DepthOf = 1 + DepthOf(v(0))\n"
                           L"End Function\n";

std::wstring Repeated(const std::wstring& text, int count) {
    std::wstring result;
    result.reserve(text.size() * count);
    for (int i = 0; i < count; ++i) result += text;
    return result;
}

// Runs `work` on a thread of its own with 1 MB of stack.
template <class Work> void OnSmallStack(Work work) {
    constexpr SIZE_T kStackBytes = 1 << 20;
    const auto run = [](void* argument) -> DWORD {
        OleInitialize(nullptr);
        (*static_cast<Work*>(argument))();
        OleUninitialize();
        return 0;
    };
    const HANDLE thread = CreateThread(nullptr, kStackBytes, run, &work, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    ASSERT_NE(thread, nullptr);
    WaitForSingleObject(thread, INFINITE);
    DWORD status = 0;
    GetExitCodeThread(thread, &status);
    CloseHandle(thread);
    EXPECT_EQ(status, 0u);
}

struct DeepCase {
    const char* name;
    std::map<std::wstring, std::wstring> modules; // the first is run
    std::wstring expected;                        // what it prints, unless it reports an error
};

std::wstring Main(const std::wstring& body) { return L"Sub Main\n" + body + L"End Sub\n"; }

std::wstring Class(const std::wstring& name, const std::wstring& body) {
    return L"VERSION 1.0 CLASS\nBEGIN\nEND\nAttribute VB_Name = \"" + name + L"\"\n" + body;
}

std::vector<DeepCase> DeepCases() {
    return {
        {"parentheses",
         {{L"a.bas",
           Main(L"x = " + Repeated(L"(", kDepth) + L"1" + Repeated(L")", kDepth) + L"\nDebug.Print CStr(x)\n")}},
         L"1\n"},
        {"unary operators",
         {{L"a.bas", Main(L"x = " + Repeated(L"- ", kDepth) + L"1\nDebug.Print CStr(x)\n")}},
         L"1\n"},
        {"Not", {{L"a.bas", Main(L"x = " + Repeated(L"Not ", kDepth) + L"0\nDebug.Print CStr(x)\n")}}, L"0\n"},
        {"If blocks",
         {{L"a.bas",
           Main(Repeated(L"If x = 0 Then\n", kDepth) + L"Debug.Print \"1\"\n" + Repeated(L"End If\n", kDepth))}},
         L"1\n"},
        {"terms", {{L"a.bas", Main(L"x = 0" + Repeated(L" + 1", kDepth) + L"\nDebug.Print CStr(x)\n")}}, L"100000\n"},
        {"Eval of itself",
         {{L"a.bas", L"Function F()\nF = Eval(\"F()\")\nEnd Function\n" +
                         Main(L"On Error Resume Next\nx = F()\nDebug.Print CStr(Err.Number = 10062)\n")}},
         L"True\n"},
        {"chain of objects",
         {{L"a.bas", L"'#Uses \"node.cls\"\n" +
                         Main(L"Dim head As Node, n As Node\nFor i = 1 To " + std::to_wstring(kChainLength) +
                              L"\nSet n = New Node\nSet n.Link = head\n"
                              L"Set head = n\nNext\nSet n = Nothing\nSet head = Nothing\nDebug.Print \"freed\"\n")},
          {L"node.cls", Class(L"Node", L"Public Link As Node\n")}},
         L"freed\n"},
        {"chain left to the end",
         {{L"a.bas", L"'#Uses \"node.cls\"\nDim head As Node\n" +
                         Main(L"Dim n As Node\nFor i = 1 To " + std::to_wstring(kChainLength) +
                              L"\nSet n = New Node\nSet n.Link = head\n"
                              L"Set head = n\nNext\nDebug.Print \"built\"\n")},
          {L"node.cls", Class(L"Node", L"Public Link As Node\n")}},
         L"built\n"},
        {"array in itself",
         {{L"a.bas", kNest + Main(L"Nest v, " + std::to_wstring(kArrayDepth) +
                                  L"\nDebug.Print CStr(DepthOf(v))\nv = Empty\nDebug.Print \"freed\"\n")}},
         std::to_wstring(kArrayDepth) + L"\nfreed\n"},
        {"End from a Dispose",
         {{L"a.bas", L"'#Language \"OVB.NET\"\n'#Uses \"ender.cls\"\n"
                     L"Sub Nest(ByVal depth As Integer)\nUsing resource As New Ender\nresource.Depth = depth\n"
                     L"If depth = " +
                         std::to_wstring(kUsingDepth) + L" Then End\nNest(depth + 1)\nEnd Using\nEnd Sub\n" +
                         Main(L"Nest(1)\nDebug.Print(\"not reached\")\n")},
          {L"ender.cls",
           Class(L"Ender", L"'#Language \"OVB.NET\"\nPublic Depth As Integer\n"
                           L"Public Sub Dispose()\nDebug.Print(\"disposed \" & CStr(Depth))\nEnd\nEnd Sub\n")}},
         L"disposed " + std::to_wstring(kUsingDepth) + L"\n"},
        {"modules in a ring",
         {{L"a.bas", L"'#Uses \"b.bas\"\n" + Main(L"Debug.Print CStr(FromB())\n") +
                         L"Function FromA()\nFromA = 1\nEnd Function\n"},
          {L"b.bas", L"'#Uses \"a.bas\"\nFunction FromB()\nFromB = FromA() + 1\nEnd Function\n"}},
         L"2\n"},
        {"event that raises itself",
         {{L"a.bas", L"'#Uses \"echo.cls\"\nDim WithEvents e As Echo\n" +
                         Main(L"Set e = New Echo\ne.Ring\nDebug.Print \"rang\"\n") +
                         L"Sub e_Rung()\ne.Ring\nEnd Sub\n"},
          {L"echo.cls", Class(L"Echo", L"Public Event Rung()\nSub Ring()\nRaiseEvent Rung()\nEnd Sub\n")}},
         L""},
    };
}

using DepthTest = HostTest;

// One test for each case, for each may take seconds in the checked build.
class DeepScript : public HostTest, public testing::WithParamInterface<DeepCase> {};

TEST_P(DeepScript, EndsInAResultOrAnOrdinaryError) {
    const DeepCase& deep = GetParam();
    OnSmallStack([&] {
        TestHost host;
        // The work is long, not endless: the budget only catches a hang.
        host->deadline = GetTickCount64() + 120'000;
        host->modules = deep.modules;
        CU_RunFileW(host.unit(), deep.modules.begin()->first.c_str());
        CU_HaltAll(host.unit());
        if (host->errors.empty()) {
            EXPECT_EQ(host->output, deep.expected);
        } else {
            EXPECT_NE(host->errors.front().number, 0);
        }
        // The unit is still usable.
        EXPECT_EQ(host.run(L"Sub Main\nDebug.Print \"7\"\nEnd Sub\n"), L"7\n");
    });
}

std::string NameOf(const testing::TestParamInfo<DeepCase>& info) {
    std::string name = info.param.name;
    for (char& character : name) {
        if (!std::isalnum(static_cast<unsigned char>(character))) character = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Nested, DeepScript, testing::ValuesIn(DeepCases()), NameOf);

TEST_F(DepthTest, DeepValuesAndExpressionsCanBeEvaluatedAndDumped) {
    OnSmallStack([&] {
        TestHost host;
        host.run(kNest + Main(L"Nest v, " + std::to_wstring(kArrayDepth) + L"\nStop\nv = Empty\n"));
        ASSERT_TRUE(CU_IsStopped(host.unit()));
        const std::wstring deep = Repeated(L"(", kDepth) + L"2" + Repeated(L")", kDepth);
        const std::wstring value = Take(CU_EvaluateW(host.unit(), deep.c_str(), 0));
        EXPECT_TRUE(value == L"2" || CU_ErrorNumber(host.unit()) != 0) << value.substr(0, 200);
        Take(CU_EvaluateW(host.unit(), L"v", 0));
        Take(CU_EvaluateW(host.unit(), L"call *** deep", 0));
        EXPECT_NE(host->output.find(L"( deep) has been appended"), std::wstring::npos) << host->output.substr(0, 400);
        CU_Continue(host.unit());
        CU_Run(host.unit(), 0);
    });
}

} // namespace

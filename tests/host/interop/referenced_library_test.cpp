// Calls to the classes of a referenced library: how they are checked, and which way they take.
#include "base/this_module.h"
#include "host/support/probe_server.h"
#include "host/support/test_host.h"

namespace {

class ReferencedLibrary : public HostTest {
protected:
    static std::wstring program(const std::wstring& body) {
        return L"'#Reference {}" + ModulePath(nullptr) +
               L"\nSub Main\nDim g As New Gadget, p As ProbeClass, n As Long, s As String, v\n" + body + L"\nEnd Sub\n";
    }

    std::wstring run(const std::wstring& body, ComPtr<IDispatch> gadget = NewGadget()) {
        const ServedClass served(kGadgetClass, std::move(gadget));
        const std::wstring output = host.run(program(body));
        for (const ReportedError& error : host->errors) ADD_FAILURE() << testing::PrintToString(error.line);
        return output;
    }

    // Each case compiles alone; `early` leaves the members their calls through the function table.
    static void expectRefusedWhileCompiling(std::initializer_list<std::pair<const wchar_t*, long>> cases, bool early) {
        for (const auto& [line, number] : cases) {
            TestHost fresh;
            VARIANT_BOOL set = VARIANT_FALSE;
            if (!early) fresh.unit()->AddExtensionEx(Bstr(L"$Feature EarlyBindingAllowed 0").get(), nullptr, &set);
            fresh.run(program(line));
            ASSERT_EQ(fresh->errors.size(), 1u) << line;
            EXPECT_EQ(fresh->errors.front().number, number) << line;
        }
    }

    TestHost host;
};

TEST_F(ReferencedLibrary, EveryKindOfArgumentAndResultArrives) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {LR"(g.Scalars(200, 1.5, -3, 2.25, 7.125, True, "t", 9))", L"200 1.5 -3 2.25 7.125 -1 t 9 "},
        {L"g.Scalars(v, v, v, v, v, v, v, n)", L"5 5 5 5 5 -1 5 4 "},
        {L"g.Defaults", L"7 x 2 ? "},
        {L"g.Defaults(1, , Shade_Dark)", L"1 x 1 ? "},
        {LR"(g.Defaults(any:=3, text:="q"))", L"7 q 2 3 "},
        {LR"(g.List(1) & g.List(2, "a", n))", L"1 2 a 4 "},
        {L"g.Count(4)(3) & TypeName(g.Count(1))", L"3Long()"},
        {L"g.Half(5) * 2 & TypeName(g.Half(1))", L"5Single"},
        // These two have no place in a direct call, and go through Invoke.
        {L"g.Locale(n)", L"4 "},
        {L"g.Gauge.Successor(41)", L"42"},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(run(L"n = 4: v = 5\nDebug.Print CStr(" + std::wstring(expression) + L")"),
                  expected + std::wstring(L"\n"));
}

TEST_F(ReferencedLibrary, OutputParametersAndPropertiesAreWritten) {
    EXPECT_EQ(run(LR"(
        s = "a"
        g.Fill s, v, p
        Debug.Print s & v * 2 & TypeName(p)
        g.Cell(1) = 4: g.Cell(1) += 3
        Set g.Cell(2) = p
        Debug.Print g.Cell(1) & TypeName(g.Cell(2)) & TypeName(g.Cell(-2))
        g.Gauge = 4: g.Gauge.Level += 1: p = p * 2
        Debug.Print CStr(g.Gauge))"),
              L"a!5Probe\n7EmptyProbe\n10\n");
}

TEST_F(ReferencedLibrary, ALibrarysRecordTravelsAsArgumentResultVariantAndElement) {
    EXPECT_EQ(run(LR"(
        Dim here As Spot, before As Spot, spots(1) As Spot
        here.x = 1: here.label = "L"
        before = g.Move(here)
        Debug.Print here.x & before.x & before.label
        v = here
        g.Move v
        Debug.Print TypeName(v) & v.x & here.x
        spots(1) = v
        g.Cell(1) = spots
        Debug.Print g.Cell(1)(1).label & g.Move(spots(1)).x & spots(1).x)"),
              L"21L\nSpot32\nL34\n");
}

TEST_F(ReferencedLibrary, AnObjectOfAnotherProcessIsCalledThroughInvoke) {
    EXPECT_EQ(run(LR"(
        g.Cell(1) = 4: g.Cell(1) += 3
        Debug.Print g.List(1, "a", g.Cell(1)) & g.Defaults(, "q"))",
                  NewDistantGadget()),
              L"invoked 1 a 7 7 q 2 ? \n");
}

// Unoptimised early binding takes every object for one of this process, and calls even a proxy directly.
TEST_F(ReferencedLibrary, UnoptimisedEarlyBindingCallsAnObjectOfAnotherProcessDirectly) {
    VARIANT_BOOL set = VARIANT_FALSE;
    host.unit()->AddExtensionEx(Bstr(L"$Feature EarlyBindingOptimized 0").get(), nullptr, &set);
    ASSERT_TRUE(set);
    EXPECT_EQ(run(L"Debug.Print g.List(1, \"a\")", NewDistantGadget()), L"1 a \n");
}

TEST_F(ReferencedLibrary, ACallIsCheckedWhileItIsCompiled) {
    expectRefusedWhileCompiling({{L"g.Nope", 10550},
                                 {L"v = g.Locale(1, 2, 3)", 10019},
                                 {L"v = p.Successor()", 10627},
                                 {L"v = p.Successor(nope:=1)", 10628},
                                 {L"v = g.Defaults(any:=1, any:=2)", 10629},
                                 {L"v = g.Locale(s)", 10081}},
                                true);
}

// The checks that only the type information can make, where no member of the function table stands for it.
TEST_F(ReferencedLibrary, ACallThroughInvokeIsCheckedAgainstTheTypeInformation) {
    expectRefusedWhileCompiling({{L"g.Gauge", 10559},
                                 {L"v = g.Gauge(1)", 10019},
                                 {L"v = g.Defaults(1, s, 2, 4, 5)", 10019},
                                 {L"v = g.Defaults(1, s, s)", 10083},
                                 {L"v = g.Defaults(any:=1, any:=2)", 10629},
                                 {L"v = g.Defaults(nope:=1)", 10628}},
                                false);
}

// The members of an enumeration that .NET exported go by the rest of their names too, whether or not the unit caches
// them under those.
TEST_F(ReferencedLibrary, AnExportedEnumerationsMembersHaveShortNames) {
    for (const wchar_t* setting : {L"1", L"0"}) {
        SCOPED_TRACE(testing::PrintToString(setting));
        TestHost fresh;
        VARIANT_BOOL done = VARIANT_FALSE;
        fresh.unit()->AddExtensionEx(Bstr(L"$Feature ShortNetEnumNames " + std::wstring(setting)).get(), nullptr,
                                     &done);
        ASSERT_TRUE(done);
        EXPECT_EQ(fresh.run(program(L"Debug.Print Fast & Pace_Slow & ProbeLib.Slow & Pace.Pace_Fast & IsEmpty(Dark)")),
                  L"2112True\n");
        EXPECT_TRUE(fresh->errors.empty());
    }
}

} // namespace

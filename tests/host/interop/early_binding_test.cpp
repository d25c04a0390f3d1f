// Calls of a type library's members through the function table, and the library's records, enums and aliases.
#include "base/this_module.h"
#include "host/support/probe_server.h"
#include "host/support/shapes_server.h"
#include "host/support/test_host.h"

namespace {

class EarlyBinding : public HostTest {
protected:
    // Runs `body` with the object in `s`.
    std::wstring run(const std::wstring& body, const std::wstring& declarations = L"") {
        const ServedClass served(NewShapes(invoked));
        const std::wstring output =
            host.run(L"'#Reference {}" + ModulePath(nullptr) + L"\n'#Language \"OVB-COM\"\n" + declarations +
                     L"\nSub Main\nDim s As IShapes\nSet s = " + served.creation() + L"\n" + body + L"\nEnd Sub\n");
        for (const ReportedError& error : host->errors)
            ADD_FAILURE() << testing::PrintToString(error.line + L": " + error.description);
        return output;
    }

    std::vector<UINT> invoked;
    TestHost host;
};

TEST_F(EarlyBinding, PassesEveryKindOfArgumentAndResult) {
    EXPECT_EQ(run(LR"(
        Dim n As Integer, v, count As Tally
        n = 200: v = "0.25": count = 5
        Debug.Print CStr(s.Sum(n, 0.5, v, -3, 10.125, #1/1/1900#, True))
        Debug.Print s.Scaled(count) & " " & s.Scaled(factor:=2, number:=4) & " " & s.Scaled(1, , "x")
        Debug.Print s.Count() & s.Count(1, "two", n)
        Debug.Print s.Other(Light) & s.Other(Shade.Dark) & (s.Itself.Itself Is s) & s.Squares(4)(3))"),
              L"208.875\n15 8 1003\n03\n12True9\n");
    EXPECT_EQ(invoked, std::vector<UINT>());
}

TEST_F(EarlyBinding, WhenItIsNotAllowedEveryCallGoesThroughInvoke) {
    VARIANT_BOOL set = VARIANT_FALSE;
    host.unit()->AddExtensionEx(Bstr(L"$Feature EarlyBindingAllowed 0").get(), nullptr, &set);
    ASSERT_TRUE(set);
    EXPECT_EQ(run(L"Debug.Print s.Scaled(2, 4) & s.Other(Light)"), L"81\n");
    EXPECT_EQ(invoked, (std::vector<UINT>{2, 1}));
}

TEST_F(EarlyBinding, ChangesVariablesButNoConstant) {
    EXPECT_EQ(run(LR"(
        Const fixed = "c"
        Dim text As String, padded As String * 3, v, list(1), held
        text = "a": padded = "b": held = "h"
        s.Change text, v
        s.Change padded, list(1)
        s.Change held, 0
        s.Change fixed, v
        Debug.Print text & v & "[" & padded & "]" & list(1) & held & fixed)"),
              L"a+7[b  ]7h+c\n");
}

TEST_F(EarlyBinding, ReadsAndWritesPropertiesAndTheDefaultValue) {
    EXPECT_EQ(run(LR"(
        Dim v, n As Long
        v = 12: n = 1
        s.Caption = v
        s.Caption &= "a"
        v = s
        s = v & "b"
        s.Slot(1) = n
        s.Slot(n) += 4
        Set s.Slot(2) = s
        Debug.Print s.Caption & " " & s.Slot(1) & " " & (s.Slot(-2) Is s)
        s.Slot(-2) = Empty
        On Error Resume Next
        Set s = Nothing
        s.Slot(1) = 2
        Debug.Print CStr(Err.Number))"),
              L"12ab 5 True\n10094\n");
    EXPECT_EQ(invoked, std::vector<UINT>());
}

TEST_F(EarlyBinding, LibraryRecordsHaveTheLibrarysLayout) {
    EXPECT_EQ(
        run(LR"(
        Dim first As Sample, second As Sample, v, bytes(23) As Byte
        first = s.NewSample
        v = first
        second = v
        s.Revise second
        s.Revise v
        Debug.Print first.Label & second.Label & second.Rank & second.Extra & v.Note & first.Marks(2) & " " & LenB(first)
        Debug.Print s.NewSample.Note & TypeName(v)
        Copy bytes(0), second, 24
        Debug.Print bytes(0) & " " & bytes(16))",
            LR"(Declare Sub Copy Lib "kernel32" Alias "RtlMoveMemory" (a As Byte, b As Sample, ByVal n As Long))"),
        L"labelnote62extralabel30 72\nnoteSample\n1 62\n");
}

TEST_F(EarlyBinding, AMemberWithADecimalIsInvoked) {
    EXPECT_EQ(run(L"Debug.Print s.Negated(1.5) & TypeName(s.Negated(2))"), L"-1.5Decimal\n");
}

// Such an argument has no interface of its own to call through.
TEST_F(EarlyBinding, AnObjectInAVariantIsInvoked) {
    EXPECT_EQ(run(L"Dim v\nSet v = s\nUse v", LR"(
        Sub Use(s As IShapes)
            s.Caption = "late"
            Debug.Print s.Caption & s.Scaled(2, 4, 0)
            On Error Resume Next
            s.Count 1, 2, 3, 4
        End Sub)"),
              L"late1008\n");
    EXPECT_EQ(invoked, (std::vector<UINT>{1, 0, 3, 4}));
}

TEST_F(EarlyBinding, AVariantParameterCannotLeaveAnotherKindOfObjectBehind) {
    EXPECT_EQ(run(L"Exchange s\nDebug.Print s Is Nothing", LR"(
        Sub Exchange(v)
            Set v = CreateObject("Scripting.Dictionary")
        End Sub)"),
              L"True\n");
}

// An extension's members and its default value go through the function table, unless early binding is turned off.
TEST_F(EarlyBinding, ReachesTheMembersOfAnExtension) {
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "allowed" : "not allowed");
        TestHost unit;
        std::vector<UINT> calls;
        VARIANT_BOOL done = VARIANT_FALSE;
        if (!allowed) unit.unit()->AddExtensionEx(Bstr(L"$Feature EarlyBindingAllowed 0").get(), nullptr, &done);
        unit.unit()->AddExtensionEx(Bstr(L"-Shapes.").get(), NewShapes(calls).get(), &done);
        ASSERT_TRUE(done);
        EXPECT_EQ(
            unit.run(L"Sub Main\nDim v\nShapes.Caption = \"c\"\nDebug.Print Shapes.Caption & Shapes.Sum(1, 2, 3, 4, 5, "
                     L"6, 0)\nShapes = \"d\"\nv = Shapes\nDebug.Print v\nEnd Sub"),
            L"c21\nd\n");
        EXPECT_TRUE(unit->errors.empty());
        EXPECT_EQ(calls, (allowed ? std::vector<UINT>() : std::vector<UINT>{1, 0, 7, 1, 0}));
    }
}

TEST_F(EarlyBinding, AScriptEnginesObjectIsInvoked) {
    int invoked = 0;
    VARIANT_BOOL done = VARIANT_FALSE;
    host.unit()->AddExtensionEx(Bstr(L"-Script.").get(), NewScriptObject(invoked).get(), &done);
    ASSERT_TRUE(done);
    EXPECT_EQ(host.run(L"Sub Main\nDebug.Print Script.Twice(4)\nEnd Sub"), L" 8\n");
    EXPECT_TRUE(host->errors.empty());
    EXPECT_EQ(invoked, 1);
}

} // namespace

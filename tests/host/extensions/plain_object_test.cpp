// A host without a type library: its object is a table of functions and a method-definition text.
#include "host/support/test_host.h"
#include "support/plain_object.h"

namespace {

using PlainExtension = HostTest;

TEST_F(PlainExtension, AScriptCallsItsMembersAndTrapsItsErrors) {
    // The functions stand in the order of the members in the text. Name takes two of them, a
    // getter and then a setter, and the members after it take one each.
    PlainObject object(
        OA_CreateTypeW(L"=Thing|Name$ = N$|Item(i&) As Variant|Bump ByRef n&|Twice#(x#)|Fail|"),
        [](PlainObject* self) { return Bstr(self->text).detach(); },
        [](PlainObject* self, BSTR name) { self->text = name; },
        [](PlainObject*, VARIANT* result, LONG index) { *result = Variant(index * 2).detach(); },
        [](PlainObject*, LONG* number) { ++*number; }, [](PlainObject*, double x) { return 2 * x; },
        [](PlainObject*) { OA_RaiseErrorW(1000, L"Thing", L"It failed.", nullptr, 0); });
    TestHost host;
    ASSERT_TRUE(CU_AddExtensionW(host.unit(), L"Thing.", object.dispatch()));
    // The same object is added a second time, and the script below calls Bump and Twice without
    // naming Thing.
    ASSERT_TRUE(CU_AddExtensionW(host.unit(), L"", object.dispatch()));
    // Three calls of Bump, through Thing, by bare name and through held, take n from 0 to 3.
    // held(21) reaches Item and gives 42.
    EXPECT_EQ(host.run(LR"(Sub Main
        Dim n As Long, held As Object
        Thing.Name = "first"
        Thing.Bump n
        Bump n
        Set held = Thing
        held.Bump n
        Debug.Print Thing.Name & n & "," & held(21) & "," & Twice(1.5) & "," & TypeName(held)
        On Error Resume Next
        CallByName held, "Fail", vbMethod
        Debug.Print Err.Number & Err.Source & Err.Description
    End Sub)"),
              L"first3,42,3,Thing\n1000ThingIt failed.\n");
    for (const ReportedError& error : host->errors) ADD_FAILURE() << error.description << error.line;
}

} // namespace

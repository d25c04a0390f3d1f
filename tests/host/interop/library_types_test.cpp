// Variables whose class comes from a type library.
#include "base/this_module.h"
#include "host/support/probe_server.h"
#include "host/support/test_host.h"

namespace {

class LibraryTypes : public HostTest {
protected:
    const std::wstring scripting = L"{420B2830-E718-11CF-893D-00A0C9054228}#1.0#0#scrrun.dll";
    TestHost host;
};

TEST_F(LibraryTypes, AClassAndItsDefaultInterfaceAreInterchangeable) {
    EXPECT_EQ(host.run(L"'#Reference " + scripting + LR"(
        Sub Main
            Dim byClass As New Dictionary, byInterface As IDictionary
            Set byInterface = byClass
            byInterface("k") = 1
            Set byClass = byInterface
            Debug.Print byClass.Count & (TypeOf byClass Is IDictionary) & (TypeOf byClass Is TextStream)
        End Sub)"),
              L"1TrueFalse\n");

    host.run(L"'#Reference " + scripting + L"\nSub Main\nDim d As Dictionary, t As TextStream\nSet d = t\nEnd Sub");
    ASSERT_EQ(host->errors.size(), 1u);
    EXPECT_EQ(host->errors[0].number, 10080);
}

TEST_F(LibraryTypes, TheHostsHookSeesEachNewObjectAndCanRefuseIt) {
    const auto hook = MakeComObject<ScriptedServer>();
    int seen = 0;
    hook->add(L"Created", [&](const ScriptedServer::Call& call) {
        EXPECT_EQ(call.parameters.rgvarg[0].vt, VT_DISPATCH);
        return ++seen == 1 ? S_OK : E_FAIL;
    });
    ASSERT_TRUE(CU_AddExtensionW(host.unit(), scripting.c_str(), nullptr));
    ASSERT_TRUE(CU_AddExtensionW(host.unit(), L"^Dictionary.Created", hook.get()));

    EXPECT_EQ(host.run(LR"(
        Sub Main
            Dim first As New Dictionary, second As New Dictionary
            Debug.Print CStr(first.Count)
            On Error Resume Next
            second.RemoveAll
            Debug.Print CStr(Err.Number)
        End Sub)"),
              L"0\n10092\n");
    EXPECT_EQ(seen, 2);
}

TEST_F(LibraryTypes, AWithEventsVariableTracesItsSource) {
    constexpr int kTraceScopes = 0x40;
    std::wstring trace;
    host->overrides[OVB_CALLBACK_DEBUG_TRACE] = [&](DISPPARAMS& arguments, VARIANT*) {
        trace.append(arguments.rgvarg[0].bstrVal).append(L"\n");
    };
    CU_Special(host.unit(), OVB_SPECIAL_SET_TRACE, kTraceScopes);
    host.run(L"'#Reference {}" + ModulePath(nullptr) + L"\nDim WithEvents p As ProbeClass\nSub Main\nEnd Sub");
    CU_Special(host.unit(), OVB_SPECIAL_SET_TRACE, 0);

    std::size_t position = 0;
    for (const wchar_t* expected : {L"*DimWithEvents ", L".p\n", L"Source.TypeInfo.UUID={5D0C7A10-",
                                    L"Source.TypeInfo.Name=ProbeEvents", L"*DimWithEvents_Initialize ", L"Handlers="}) {
        position = trace.find(expected, position);
        ASSERT_NE(position, std::wstring::npos) << testing::PrintToString(expected) << testing::PrintToString(trace);
    }
}

} // namespace

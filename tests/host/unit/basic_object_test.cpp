// The objects through which others call into the language: the built-in routines, and script delegates for .NET.
#include "base/type_desc.h"
#include "host/handlers/dispatch_client.h"
#include "host/support/probe_server.h"

namespace {

class BasicObjectTest : public HostTest {
protected:
    TestHost host;
    ComPtr<IDispatch> basic = ComPtr<IDispatch>::adopt(CU_EvaluateObjectW(host.unit(), L"OVB", 0));
};

TEST_F(BasicObjectTest, CallsRoutinesAndReportsTheirErrors) {
    const Variant list = InvokeNamed(basic.get(), L"Array", {Variant(1), Variant(L"x")}).result;
    const struct {
        const wchar_t* routine;
        std::vector<Variant> arguments;
        const wchar_t* result;
        WORD error = 0;
    } calls[] = {
        {L"InStr", {Variant(L"abc"), Variant(L"c")}, L"3"},
        {L"Left", {Variant(123), Variant(L"2")}, L"12"},
        {L"Left", {Variant(L"abc")}, nullptr, 10019},
        {L"Left", {Variant(L"abc"), Variant(-1)}, nullptr, 10620},
        {L"Eval", {Variant(L"1 / 0")}, nullptr, 10061},
        {L"Join", {list, Variant(L"-")}, L"1-x"},
        {L"Choose", {Variant(2), Variant(5), Variant(6)}, L"6"},
        {L"CallByName", {Variant(NewProbe().get()), Variant(L"Successor"), Variant(1), Variant(4)}, L"5"},
    };
    for (const auto& call : calls) {
        const Outcome outcome = InvokeNamed(basic.get(), call.routine, call.arguments);
        EXPECT_EQ(outcome.code, call.error) << call.routine;
        if (call.result) EXPECT_EQ(outcome.text(), call.result);
    }
}

TEST_F(BasicObjectTest, RefusesWhatIsNoCallOfARoutine) {
    constexpr DISPID kInStr = 334, kWait = 415;
    DISPID id = 0;
    EXPECT_EQ(FindIds(basic.get(), {L"Abs"}, &id), DISP_E_MEMBERNOTFOUND);
    ASSERT_EQ(FindIds(basic.get(), {L"InStr"}, &id), S_OK);
    EXPECT_EQ(id, kInStr);
    EXPECT_EQ(InvokeMember(basic.get(), kInStr, std::vector(4, Variant(1))).status, DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(InvokeMember(basic.get(), kInStr, {Variant(1)}, DISPATCH_PROPERTYPUT).status, DISP_E_TYPEMISMATCH);

    Variant seconds(5);
    DISPPARAMS arguments{&seconds, nullptr, 1, 0};
    ExcepInfo exception;
    basic->Invoke(kWait, IID_NULL, kEnglishUS, DISPATCH_METHOD, &arguments, nullptr, &exception, nullptr);
    EXPECT_EQ(exception.wCode, 10525);

    const auto support = basic.as<ISupportErrorInfo>();
    ASSERT_TRUE(support);
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_IDispatch), S_OK);
    ComPtr<ITypeInfo> info;
    ASSERT_EQ(basic->GetTypeInfo(0, kEnglishUS, info.put()), S_OK);
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(TypeAttr(info.get())->guid), S_FALSE);

    host.close();
    EXPECT_EQ(InvokeMember(basic.get(), kInStr, {Variant(1), Variant(1)}).code, 10202);
}

// A host that calls Err sees what a script's late-bound call would see.
TEST_F(BasicObjectTest, ErrRaisesForItsCallerAndOtherwiseOnlyHoldsValues) {
    const ComPtr<IDispatch> err = ComPtr<IDispatch>::adopt(CU_EvaluateObjectW(host.unit(), L"Err", 0));
    ASSERT_TRUE(err);
    const auto raise = [&](long number) {
        return InvokeNamed(err.get(), L"Raise", {Variant(number), Variant(L"here"), Variant(L"said")}, DISPATCH_METHOD);
    };
    const Outcome plain = raise(5);
    EXPECT_EQ(plain.status, DISP_E_EXCEPTION);
    EXPECT_EQ(plain.scode, static_cast<SCODE>(0x800A0005));
    EXPECT_EQ(plain.description, L"said");
    EXPECT_EQ(raise(0x41234).scode, static_cast<SCODE>(0x80041234));
    EXPECT_EQ(raise(0).status, S_OK);

    const struct {
        const wchar_t* name;
        Variant value;
        const wchar_t *text, *cleared;
    } values[] = {
        {L"Number", Variant(5), L"5", L"0"},      {L"Description", Variant(L"d"), L"d", L""},
        {L"Source", Variant(L"s"), L"s", L""},    {L"HelpFile", Variant(L"h.chm"), L"h.chm", L""},
        {L"HelpContext", Variant(4), L"4", L"0"},
    };
    for (const auto& property : values) {
        EXPECT_EQ(InvokeNamed(err.get(), property.name, {property.value}, DISPATCH_PROPERTYPUT).status, S_OK);
        EXPECT_EQ(InvokeNamed(err.get(), property.name).text(), property.text);
    }
    EXPECT_EQ(CU_ErrorNumber(host.unit()), 0) << "Setting the number raises nothing.";
    EXPECT_EQ(InvokeNamed(err.get(), L"Clear", {}, DISPATCH_METHOD).status, S_OK);
    for (const auto& property : values) EXPECT_EQ(InvokeNamed(err.get(), property.name).text(), property.cleared);
}

using ComCallbackTest = HostTest;

TEST_F(ComCallbackTest, PassesArgumentsInAndAnErrorOut) {
    const NetStandIn standIn;
    TestHost host;
    // An error in a delegate is the host's to handle first, like that of any event.
    host->onNotify = [&](int code) {
        if (code == OVB_NOTIFY_HANDLE_ERROR) CU_Continue(host.unit());
    };
    EXPECT_EQ(host.run(LR"('#Language "OVB.NET"
Sub Handle(ByVal sender As Object, ByVal e As EventArgs)
    If sender = 0 Then Err.Raise(1234, "s", "boom")
    Debug.Print("from " & sender)
End Sub
Sub Main
    Dim handler As Object = New EventHandler(AddressOf Handle)
    handler.DynamicInvoke(7, EventArgs.Empty)
    Try
        handler.DynamicInvoke(0, EventArgs.Empty)
    Catch failure As Exception
        Debug.Print(Left(failure.Message, 4))
    End Try
End Sub)"),
              L"from 7\nboom\n");
}

} // namespace

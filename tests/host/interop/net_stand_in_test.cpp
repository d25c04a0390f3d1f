#include "base/com_result.h"
#include "base/safe_array.h"
#include "host/handlers/dispatch_client.h"
#include "host/support/probe_server.h"
#include "host/support/test_host.h"

namespace {

constexpr CLSID kLoaderClass = {0x97E9FEBC, 0x6A82, 0x4AEA, {0x9F, 0x58, 0xB9, 0x4A, 0x09, 0x97, 0x09, 0x98}};

template <class Function> Function ShimExport(const char* name) {
    static const HMODULE library = LoadLibraryW(L"ovb9_netshim.dll");
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

bool StandInIsIdle() { return ShimExport<LPFNCANUNLOADNOW>("DllCanUnloadNow")() == S_OK; }

ComPtr<_NetUtil> NewHelper() {
    ComPtr<IClassFactory> factory;
    ComPtr<_ComUtil2> loader;
    ComPtr<IDispatch> helper;
    ShimExport<LPFNGETCLASSOBJECT>("DllGetClassObject")(kLoaderClass, IID_IClassFactory, factory.putVoid());
    factory->CreateInstance(nullptr, __uuidof(_ComUtil2), loader.putVoid());
    loader->CreateNetUtil(nullptr, helper.put());
    return helper.as<_NetUtil>();
}

// Goes through the start, and does nothing else.
class ClaimingHelper final : public DispatchObject<_NetUtil> {
public:
    ClaimingHelper(std::wstring version, bool compatible) : version_(std::move(version)), compatible_(compatible) {}

    STDMETHODIMP get_Version(BSTR* result) override { return StoreResult(*result, version_); }
    STDMETHODIMP CompatibilityCheck(BSTR, VARIANT_BOOL* result) override { return StoreResult(*result, compatible_); }
    STDMETHODIMP AttachCallback(ComCallback* attached) override {
        callback = attached;
        return S_OK;
    }

    STDMETHODIMP Cleanup() override {
        ++cleanups;
        return S_OK;
    }

    ComPtr<ComCallback> callback;
    int cleanups = 0;

#define UNANSWERED(name, ...)                                                                                          \
    STDMETHODIMP name(__VA_ARGS__) override { return E_NOTIMPL; }
    UNANSWERED(CreateBox, _Box**)
    UNANSWERED(CreateCOMException, LONG, BSTR, BSTR, BSTR, LONG, _Box**)
    UNANSWERED(CreateNetContext, _NetContext*, _NetContext**)
    UNANSWERED(CookieFromVT, LONG, LONGLONG*)
    UNANSWERED(NetTypeFromVT, LONG, _Box**)
    UNANSWERED(NetTypeName, LONG, BSTR*)
    UNANSWERED(NetTypeResolve, _NetContext*, BSTR, _NetType**, LONG*)
    UNANSWERED(RaiseError, _Box*)
    UNANSWERED(BoxCast, _Box*, short, LONG, _Box**)
    UNANSWERED(BoxIsAVT, _Box*, LONG, VARIANT_BOOL*)
    UNANSWERED(NetTypeIsAVT, _NetType*, LONG, VARIANT_BOOL*)
    UNANSWERED(BoxInvokeMember, _Box*, LONG, BSTR, short, SAFEARRAY**, SAFEARRAY*, _Box**, _Box**)
    UNANSWERED(Validate, LONG, BSTR, short, SAFEARRAY*, SAFEARRAY*, LONG*)
    UNANSWERED(GAC, BSTR, BSTR*)
    UNANSWERED(GetAssemblyName, BSTR, BSTR*)
    UNANSWERED(LoadAssembly, BSTR, IDispatch**)
    UNANSWERED(LoadAssemblyFile, BSTR, IDispatch**)
    UNANSWERED(ReferenceMatch, BSTR, BSTR, VARIANT_BOOL*)
    UNANSWERED(ReferenceBetter, BSTR, BSTR, VARIANT_BOOL*)
    UNANSWERED(RedimArray, _Box**, LONG, SAFEARRAY*, _Box**)
    UNANSWERED(AddRemoveHandler, _Box*, BSTR, _Box*, VARIANT_BOOL)
    UNANSWERED(ManageNetDelegates, _Box**, LONG, LONGLONG, _Box**)
    UNANSWERED(ManageNetDelegates2, _Box**, _Box*, BSTR, LONGLONG, _Box**)
    UNANSWERED(ReleaseNetDelegates, _Box*)
    UNANSWERED(BoxFormat, _Box*, BSTR, BSTR*)
#undef UNANSWERED

private:
    std::wstring version_;
    bool compatible_;
};

// The stand-in's helper, with a record of what the engine asks of it. Members called "Bump" and "Item" are answered
// here: Bump leaves a new box with the value plus one in the place of each argument.
class RecordingHelper final : public DispatchObject<_NetUtil, ISupportErrorInfo> {
public:
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID) override { return S_OK; }

    STDMETHODIMP BoxInvokeMember(_Box* box, LONG type, BSTR member, short kind, SAFEARRAY** arguments, SAFEARRAY* names,
                                 _Box** exception, _Box** result) override {
        const std::wstring name(BstrView(member));
        if (name != L"Bump" && name != L"Item") {
            if (name == L"Message") calls.push_back(L"invoke Message " + std::to_wstring(static_cast<WORD>(kind)));
            return inner_->BoxInvokeMember(box, type, member, kind, arguments, names, exception, result);
        }
        std::wstring line = L"invoke " + name + L" " + std::to_wstring(kind);
        for (_Box* argument : SafeArrayAccess<_Box*>(*arguments)) {
            Variant value, text;
            argument->GetValue(value.put());
            VariantChangeType(text.put(), value.get(), 0, VT_BSTR);
            line += L" " + std::wstring(BstrView(text.bstrVal));
        }
        calls.push_back(line);
        if (name == L"Bump") {
            for (_Box*& argument : SafeArrayAccess<_Box*>(*arguments)) {
                Variant value;
                argument->GetValue(value.put());
                argument->Release();
                inner_->CreateBox(&argument);
                argument->SetValue(Variant(value.lVal + 1));
            }
        }
        return inner_->CreateBox(result);
    }
    STDMETHODIMP NetTypeFromVT(LONG type, _Box** result) override {
        calls.push_back(L"type " + std::to_wstring(static_cast<unsigned long>(type) >> 20));
        return inner_->NetTypeFromVT(type, result);
    }
    STDMETHODIMP AddRemoveHandler(_Box* source, BSTR event, _Box* handler, VARIANT_BOOL add) override {
        calls.push_back(L"handler " + std::wstring(BstrView(event)) + L" " + std::to_wstring(add) +
                        (handler == lastDelegate_ ? L" made" : L" other"));
        return inner_->AddRemoveHandler(source, event, handler, add);
    }
    STDMETHODIMP ManageNetDelegates2(_Box** slot, _Box* source, BSTR event, LONGLONG cookie, _Box** result) override {
        calls.push_back(L"delegate " + std::wstring(BstrView(event)) + (cookie ? L" cookie" : L" none"));
        const HRESULT status = inner_->ManageNetDelegates2(slot, source, event, cookie, result);
        lastDelegate_ = *result;
        return status;
    }
    STDMETHODIMP ReleaseNetDelegates(_Box* box) override {
        calls.push_back(L"release");
        return inner_->ReleaseNetDelegates(box);
    }

#define FORWARDED(name, parameters, arguments)                                                                         \
    STDMETHODIMP name parameters override { return inner_->name arguments; }
    FORWARDED(get_Version, (BSTR * a), (a))
    FORWARDED(CompatibilityCheck, (BSTR a, VARIANT_BOOL* b), (a, b))
    FORWARDED(AttachCallback, (ComCallback * a), (a))
    FORWARDED(CreateBox, (_Box * *a), (a))
    FORWARDED(CreateCOMException, (LONG a, BSTR b, BSTR c, BSTR d, LONG e, _Box** f), (a, b, c, d, e, f))
    FORWARDED(CreateNetContext, (_NetContext * a, _NetContext** b), (a, b))
    FORWARDED(CookieFromVT, (LONG a, LONGLONG* b), (a, b))
    FORWARDED(NetTypeName, (LONG a, BSTR* b), (a, b))
    FORWARDED(NetTypeResolve, (_NetContext * a, BSTR b, _NetType** c, LONG* d), (a, b, c, d))
    FORWARDED(RaiseError, (_Box * a), (a))
    FORWARDED(BoxCast, (_Box * a, short b, LONG c, _Box** d), (a, b, c, d))
    FORWARDED(BoxIsAVT, (_Box * a, LONG b, VARIANT_BOOL* c), (a, b, c))
    FORWARDED(NetTypeIsAVT, (_NetType * a, LONG b, VARIANT_BOOL* c), (a, b, c))
    FORWARDED(Validate, (LONG a, BSTR b, short c, SAFEARRAY* d, SAFEARRAY* e, LONG* f), (a, b, c, d, e, f))
    FORWARDED(GAC, (BSTR a, BSTR* b), (a, b))
    FORWARDED(GetAssemblyName, (BSTR a, BSTR* b), (a, b))
    FORWARDED(LoadAssembly, (BSTR a, IDispatch** b), (a, b))
    FORWARDED(LoadAssemblyFile, (BSTR a, IDispatch** b), (a, b))
    FORWARDED(ReferenceMatch, (BSTR a, BSTR b, VARIANT_BOOL* c), (a, b, c))
    FORWARDED(ReferenceBetter, (BSTR a, BSTR b, VARIANT_BOOL* c), (a, b, c))
    FORWARDED(RedimArray, (_Box * *a, LONG b, SAFEARRAY* c, _Box** d), (a, b, c, d))
    FORWARDED(ManageNetDelegates, (_Box * *a, LONG b, LONGLONG c, _Box** d), (a, b, c, d))
    FORWARDED(BoxFormat, (_Box * a, BSTR b, BSTR* c), (a, b, c))
    FORWARDED(Cleanup, (), ())
#undef FORWARDED

    std::vector<std::wstring> calls;

private:
    ComPtr<_NetUtil> inner_ = NewHelper();
    _Box* lastDelegate_ = nullptr;
};

using NetHelper = HostTest;

TEST_F(NetHelper, MustBeRecentEnoughAndCompatible) {
    const std::tuple<const wchar_t*, bool, bool> cases[] = {
        {L"2.9.30.53", true, true}, {L"2.9.29.999", true, false}, {L"2.9.30.53", false, false}};
    for (const auto& [version, compatible, accepted] : cases) {
        SCOPED_TRACE(testing::PrintToString(version));
        const auto helper = MakeComObject<ClaimingHelper>(version, compatible);
        TestHost host(helper->unknown());
        EXPECT_EQ(CU_Special(host.unit(), OVB_SPECIAL_GET_NET_AVAILABLE, 0) != 0, accepted);
        EXPECT_TRUE(host->errors.empty());
        if (accepted) host.close();
        EXPECT_EQ(helper->referenceCount(), 1u);
    }
}

TEST_F(NetHelper, IsNeededToMakeTheDialectTheDefault) {
    for (const bool available : {false, true}) {
        TestHost host(available ? NewHelper().get() : nullptr);
        host.run(L"Sub Main\nDebug.Print Format$(0, \"$Feature Default=OVB.NET On\")\nEnd Sub");
        EXPECT_EQ(host.run(L"Sub Main\nDim n As Integer\nDebug.Print CStr(VarType(n))\nEnd Sub"),
                  available ? L"3\n" : L"2\n");
        if (!available) continue;
        // Without its keyword the default dialect runs nothing.
        CU_BlockedKeywordsPutW(host.unit(), L"OVB.NET");
        EXPECT_EQ(host.run(L"Sub Main\nDebug.Print \"ran\"\nEnd Sub"), L"");
        ASSERT_EQ(host->errors.size(), 1u);
        EXPECT_EQ(host->errors[0].number, 10540);
    }
}

TEST_F(NetHelper, AnErrorThatGetsNoExceptionPassesThroughTryAndIsNotLost) {
    const auto helper = MakeComObject<ClaimingHelper>(L"2.9.30.53", true);
    {
        TestHost host(helper->unknown());
        EXPECT_EQ(host.run(LR"('#Language "OVB.NET"
Sub Main
    On Error GoTo Handler
    Try
        Err.Raise(5)
    Catch
        Debug.Print("caught")
    Finally
        Debug.Print("finally")
    End Try
    Debug.Print("lost")
    Exit Sub
Handler:
    Debug.Print(CStr(Err.Number))
End Sub)"),
                  L"finally\n5\n");
        EXPECT_TRUE(host->errors.empty());
        host.close();
    }
    EXPECT_EQ(helper->referenceCount(), 1u);
}

TEST_F(NetHelper, CleansUpWhenAsked) {
    const auto helper = MakeComObject<ClaimingHelper>(L"2.9.30.53", true);
    TestHost host(helper->unknown());
    EXPECT_EQ(CU_Special(host.unit(), OVB_SPECIAL_GET_NET_UTIL, 0),
              reinterpret_cast<std::int64_t>(static_cast<_NetUtil*>(helper.get())));
    host.run(L"Sub Main\nDebug.Print Format$(0, \"$Feature DotNetCleanup Off\")\nEnd Sub");
    EXPECT_EQ(helper->cleanups, 0);
    host.run(L"Sub Main\nDebug.Print Format$(0, \"$Feature DotNetCleanup On\")\nEnd Sub");
    EXPECT_EQ(helper->cleanups, 1);
}

TEST_F(NetHelper, ConnectsHandlersToAComServer) {
    const ServedClass probe(NewProbe());
    TestHost host(NewHelper().get());
    EXPECT_EQ(host.run(LR"('#Language "OVB.NET"
Sub Report(ByVal level As Integer)
    Debug.Print("changed " & level)
End Sub
Sub Main
    Dim probe As Object = )" +
                       probe.creation() + LR"(
    AddHandler probe.Changed, AddressOf Report
    probe.Level = 4
    RemoveHandler probe.Changed, AddressOf Report
    probe.Level = 5
End Sub)"),
              L"changed 4\n");
    EXPECT_TRUE(host->errors.empty());
}

TEST_F(NetHelper, CanBeHandedInAndNoBoxOutlivesTheUnit) {
    TestHost host(NewHelper().get());
    EXPECT_EQ(host.run(LR"('#Language "OVB.NET"
Dim kept() As Object = {New Exception("kept"), TimeSpan.Zero}
Sub Handle(ByVal sender As Object, ByVal e As EventArgs)
End Sub
Sub Main
    Static handler As New EventHandler(AddressOf Handle)
    Debug.Print(kept(0).Message)
    Try
        Throw kept(0)
    Finally
        Debug.Print("finally")
    End Try
End Sub)"),
              L"kept\nfinally\n");
    EXPECT_FALSE(StandInIsIdle());
    host.close();
    EXPECT_TRUE(StandInIsIdle());
}

TEST_F(NetHelper, ListsTheNamesThatItKnows) {
    constexpr long kNamespaces = 1, kTypes = 2, kMembers = 3, kShared = 256;
    const NetStandIn standIn;
    const TestHost host;
    const auto names = [&](long flags, const wchar_t* prefix, const wchar_t* imports = L"") {
        return L"\n" + Take(CU_MacroNetNamesW(host.unit(), L"", flags, prefix, imports));
    };
    constexpr auto kAbsent = std::wstring::npos;
    EXPECT_NE(names(kNamespaces, L"").find(L"\nSystem O\r\n"), kAbsent);
    EXPECT_NE(names(kTypes, L"System").find(L"\nTimeSpan J\r\n"), kAbsent);
    EXPECT_EQ(names(kTypes, L"").find(L"\nIOException H\r\n"), kAbsent);
    EXPECT_NE(names(kTypes, L"", L"System.IO\r\n").find(L"\nIOException H\r\n"), kAbsent);
    EXPECT_NE(names(kMembers, L"String").find(L"\nLength B\r\n"), kAbsent);
    EXPECT_EQ(names(kMembers | kShared, L"String").find(L"\nLength B\r\n"), kAbsent);
}

TEST_F(NetHelper, AnswersByNameAndRefusesOtherAssemblies) {
    const ComPtr<_NetUtil> helper = NewHelper();
    Bstr name(L"LoadAssembly");
    DISPID member = DISPID_UNKNOWN;
    ASSERT_EQ(helper->GetIDsOfNames(IID_NULL, name.address(), 1, 0, &member), S_OK);
    EXPECT_EQ(member, 18);

    ComPtr<IDispatch> assembly;
    EXPECT_EQ(helper->LoadAssembly(Bstr(L"mscorlib, Version=2.0.0.0").get(), assembly.put()), S_OK);
    EXPECT_TRUE(FAILED(helper->LoadAssembly(Bstr(L"System.Xml").get(), assembly.put())));
    ComPtr<IErrorInfo> error;
    ASSERT_EQ(GetErrorInfo(0, error.put()), S_OK);
    Bstr description;
    error->GetDescription(description.put());
    EXPECT_NE(description.view().find(L"System.Xml"), std::wstring_view::npos);
}

TEST_F(NetHelper, GetsADelegatesResultAndChangedArgumentsBackInItsBoxes) {
    const auto helper = MakeComObject<ClaimingHelper>(L"2.9.30.53", true);
    TestHost host(helper->unknown());
    host->modules[L"m"] = LR"('#Language "OVB-COM"
Delegate Function Operation(x As Long) As Long
Function Raised(x As Long) As Long
    x = x + 1
    Raised = x * 10
End Function
Function Chosen() As Operation
    Set Chosen = AddressOf Raised
End Function)";
    const auto module = ComPtr<IDispatch>::adopt(CU_MacroW(host.unit(), L"m", VARIANT_FALSE));
    ASSERT_TRUE(module && helper->callback);
    const Variant delegate = InvokeNamed(module.get(), L"Chosen").result;

    const ComPtr<_NetUtil> boxMaker = NewHelper();
    const SafeArray arguments(SafeArrayCreateVector(VT_DISPATCH, 0, 1));
    SAFEARRAY* array = arguments.get();
    _Box*& argument = *static_cast<_Box**>(array->pvData);
    ComPtr<_Box> result;
    boxMaker->CreateBox(&argument);
    boxMaker->CreateBox(result.put());
    argument->SetValue(Variant(1L));
    const auto cookie = reinterpret_cast<LONGLONG>(delegate.pdispVal);
    ASSERT_EQ(helper->callback->ComDelegateInvoke(cookie, &array, result.address()), S_OK);

    Variant value;
    argument->GetValue(value.put());
    EXPECT_EQ(value.lVal, 2);
    result->GetValue(value.put());
    EXPECT_EQ(value.lVal, 20);
}

TEST_F(NetHelper, IsAskedForWhatTheScriptDoes) {
    const ServedClass probe(NewProbe());
    const auto helper = MakeComObject<RecordingHelper>();
    {
        TestHost host(helper->unknown());
        EXPECT_EQ(host.run(LR"('#Language "OVB.NET"
Enum Shade
    Dark
End Enum
Structure Spot
    Public X As Integer
End Structure
Sub Report(ByVal level As Integer)
End Sub
Sub Main
    Dim o As Object = New Exception("told")
    Dim x As Integer = 1, y As Integer = 1
    o.Bump(x, y + 0)
    Debug.Print(x & " " & y)
    o.Item(1) = 5
    Debug.Print(CallByName(o, "Message", vbGet))
    Debug.Print((GetType(Shade) Is Nothing) & " " & (GetType(Spot) Is Nothing) & " " & GetType(Integer).Name)
    Dim probe As Object = )" +
                           probe.creation() + LR"(
    AddHandler probe.Changed, AddressOf Report
    RemoveHandler probe.Changed, AddressOf Report
End Sub)"),
                  L"2 1\ntold\nTrue True Int32\n");
        for (const ReportedError& error : host->errors)
            ADD_FAILURE() << testing::PrintToString(error.line + L": " + error.description);
        const std::vector<std::wstring> expected = {
            L"invoke Bump 0 1 1",
            L"invoke Item 2 5 1",
            L"invoke Message " + std::to_wstring(0x8002),
            L"type 1",
            L"delegate Changed cookie",
            L"handler Changed -1 made",
            L"delegate Changed cookie",
            L"handler Changed 0 made",
        };
        auto calls = helper->calls;
        std::erase(calls, L"release");
        EXPECT_EQ(calls, expected);

        // A delegate that never became a .NET one has nothing to release.
        helper->calls.clear();
        EXPECT_EQ(host.run(LR"('#Language "OVB-COM"
Delegate Function Operation(x As Long) As Long
Function Twice(x As Long) As Long
    Twice = 2 * x
End Function
Sub Main
    Dim op As Operation
    Set op = AddressOf Twice
    Debug.Print CStr(op(4))
    Set op = Nothing
End Sub)"),
                  L"8\n");
        EXPECT_EQ(helper->calls, std::vector<std::wstring>());
    }
    EXPECT_EQ(helper->referenceCount(), 1u);
}

} // namespace

#include "base/this_module.h"
#include "host/support/probe_server.h"
#include "host/support/test_host.h"

namespace {

using Call = ScriptedServer::Call;

class LateBinding : public HostTest {
protected:
    // Runs `body` with errors trapped and the object in `o`. `Outcome` prints the error's number and clears it.
    std::wstring run(ComPtr<IUnknown> object, const std::wstring& body, const std::wstring& declarations = L"") {
        const ServedClass served(std::move(object));
        const std::wstring output = host.run(declarations +
                                             L"\nSub Outcome\nDebug.Print CStr(Err.Number)\nErr.Clear\nEnd Sub\n"
                                             L"Sub Main\nDim o As Object, x\nSet o = " +
                                             served.creation() + L"\nOn Error Resume Next\n" + body + L"\nEnd Sub\n");
        for (const ReportedError& error : host->errors) ADD_FAILURE() << testing::PrintToString(error.description);
        return output;
    }

    TestHost host;
    ComPtr<ScriptedServer> server = MakeComObject<ScriptedServer>();
};

ScriptedServer::Member Property(Variant& held) {
    return [&held](const Call& call) {
        if (call.flags & DISPATCH_PROPERTYPUT) return held.copyFrom(call.parameters.rgvarg[0]);
        return VariantCopy(&call.result, &held);
    };
}

TEST_F(LateBinding, PassesVariablesElementsAndEmbeddedArraysByReference) {
    EXPECT_EQ(run(NewProbe(), LR"(
        Dim n As Long, a(1) As Long, r As Row
        n = 3: a(1) = 5: r.cells(0) = 1: r.cells(2) = 8
        o.Twice n
        o.Twice n + 0
        o.Twice a(1)
        Debug.Print TypeName(o) & " " & n & " " & a(1)
        Debug.Print CStr(o.Total(r.cells))
        Debug.Print CStr(r.cells(2))
        Outcome)",
                  L"Type Row\ncells(2) As Long\nEnd Type"),
              L"Probe 6 10\n9\n0\n0\n");
}

TEST_F(LateBinding, NumbersTheMismatchedArgumentFromTheLeftUpToNine) {
    server->add(L"Refuse", [](const Call& call) {
        call.badArgument = call.parameters.rgvarg[call.parameters.cArgs - 1].iVal;
        return DISP_E_TYPEMISMATCH;
    });
    EXPECT_EQ(run(server, LR"(
        o.Refuse 1, 2, 3, 4
        Outcome
        o.Refuse 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12
        Outcome
        CallByName o, "Refuse", vbMethod, 0, 2
        Outcome)"),
              L"10083\n10080\n10082\n");
}

TEST_F(LateBinding, TurnsEveryFailureIntoOneError) {
    server->add(L"Answer", [](const Call& call) { return call.parameters.rgvarg[0].lVal; });
    server->add(L"Raise", [](const Call& call) {
        call.exception.scode = call.parameters.rgvarg[0].lVal;
        return DISP_E_EXCEPTION;
    });
    server->add(L"Defer", [](const Call& call) {
        call.exception.pfnDeferredFillIn = [](EXCEPINFO* exception) {
            exception->wCode = 1234;
            exception->bstrSource = Bstr(L"Server").detach();
            exception->bstrDescription = Bstr(L"Told late.").detach();
            return S_OK;
        };
        return DISP_E_EXCEPTION;
    });
    EXPECT_EQ(run(server, LR"(
        o.Answer 1&
        Outcome
        o.Answer &H8002000B
        Outcome
        o.Answer &H8002000A
        Outcome
        o.Raise &H8002000E
        Outcome
        o.Raise &H800A0006
        Outcome
        o.Raise 0&
        Outcome
        CallByName o, "Raise", vbMethod, 0&
        Outcome
        o.Defer
        Debug.Print Err.Number & " " & Err.Source & " " & Err.Description)"),
              L"10090\n10098\n10062\n10097\n6\n10090\n10090\n1234 Server Told late.\n");
}

TEST_F(LateBinding, AFailedCallIsDescribedByTheSystemsTextOfItsStatus) {
    server->add(L"Answer", [](const Call& call) { return call.parameters.rgvarg[0].lVal; });
    const std::wstring output = run(server, L"o.Answer &H80070005\nDebug.Print Err.Number & \"|\" & Err.Description");
    const std::wstring start = L"10090|ActiveX Automation error. '";
    ASSERT_TRUE(output.starts_with(start) && output.ends_with(L"'\n")) << output;
    const std::wstring text = output.substr(start.size(), output.size() - start.size() - 2);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find_first_of(L"\r\n\t"), text.npos) << text;
    EXPECT_NE(text.back(), L' ') << text;
}

TEST_F(LateBinding, FindsADefaultMemberByItsName) {
    Variant held(7);
    server->add(L"_DefaultProperty_", Property(held));
    EXPECT_EQ(run(server, L"x = o\nDebug.Print CStr(x)\no = 9&\nOutcome"), L"7\n0\n");
    EXPECT_EQ(held.lVal, 9);
}

TEST_F(LateBinding, CompoundAssignmentKeepsTheTypeOfItsResult) {
    Variant held(100000.5);
    server->add(L"Amount", Property(held));
    EXPECT_EQ(run(server, L"o.Amount += 1\nOutcome"), L"0\n");
    EXPECT_EQ(held.vt, VT_R8);
    EXPECT_EQ(held.dblVal, 100001.5);
}

TEST_F(LateBinding, HandsRefusedArgumentsOnToWhatTheMemberYields) {
    const ComPtr<IDispatch> cell = NewProbe();
    const auto cells = MakeComObject<ScriptedServer>();
    cells->add(DISPID_VALUE, L"Item", [&](const Call& call) {
        if (call.flags & DISPATCH_PROPERTYPUT) return DISP_E_TYPEMISMATCH;
        call.result = Variant(cell.get()).detach();
        return call.parameters.cArgs == 1 ? S_OK : DISP_E_BADPARAMCOUNT;
    });
    server->add(L"Cells", [&](const Call& call) {
        if (call.parameters.cArgs != 0) return DISP_E_BADPARAMCOUNT;
        call.result = Variant(static_cast<IDispatch*>(cells.get())).detach();
        return S_OK;
    });
    EXPECT_EQ(run(server, L"o.Cells(3) = 42\nOutcome\nDebug.Print CStr(o.Cells(3).Level)\no.Cells 3\nOutcome"),
              L"0\n42\n10097\n");
}

// The .NET dialect never assigns to the default member of what a member yields, so a refused store is an error.
TEST_F(LateBinding, InTheNetDialectARefusedIndexedStoreIsAnError) {
    const NetStandIn net;
    TestHost netHost;
    Variant held(7);
    const auto cells = MakeComObject<ScriptedServer>();
    cells->add(DISPID_VALUE, L"Item", Property(held));
    int stores = 0;
    server->add(L"Cells", [&](const Call& call) {
        if (!(call.flags & DISPATCH_PROPERTYGET)) return ++stores, DISP_E_TYPEMISMATCH;
        call.result = Variant(static_cast<IDispatch*>(cells.get())).detach();
        return S_OK;
    });
    const ServedClass served(server);
    EXPECT_EQ(netHost.run(L"'#Language \"OVB.NET\"\nSub Main\nDim o As Object = " + served.creation() +
                          L"\nOn Error Resume Next\no.Cells(3) = 42\nDebug.Print(CStr(Err.Number))\nEnd Sub\n"),
              L"10080\n");
    EXPECT_EQ(stores, 1);
    EXPECT_EQ(held.lVal, 7);
}

TEST_F(LateBinding, CallByNamePassesAnOmittedArgumentAsMissingAndNeedsAValueToAssign) {
    std::vector<VARTYPE> types;
    server->add(L"Take", [&](const Call& call) {
        for (const VARIANT& argument : std::span(call.parameters.rgvarg, call.parameters.cArgs))
            types.push_back(argument.vt);
        return S_OK;
    });
    EXPECT_EQ(run(server, LR"(
        CallByName o, "Take", vbMethod, 1.5, , "last"
        Outcome
        CallByName o, "Take", vbLet
        Outcome)"),
              L"0\n10090\n");
    EXPECT_EQ(types, (std::vector<VARTYPE>{VT_BSTR, VT_ERROR, VT_R8}));
}

// Without type information an object is only an Object.
TEST_F(LateBinding, AnObjectWithoutTypeInformationIsNamedObject) {
    EXPECT_EQ(run(server, L"Debug.Print TypeName(o)\nOutcome"), L"Object\n0\n");
}

TEST_F(LateBinding, InTheNetDialectAStoreIsSentWithBothPutFlags) {
    const NetStandIn net;
    TestHost netHost;
    std::vector<WORD> flags;
    server->add(L"Amount", [&](const Call& call) {
        flags.push_back(call.flags);
        return S_OK;
    });
    const ServedClass served(server);
    EXPECT_EQ(netHost.run(L"'#Language \"OVB.NET\"\nSub Main\nDim o As Object = " + served.creation() +
                          L"\nOn Error Resume Next\no.Amount = 42\nDebug.Print(CStr(Err.Number))\nEnd Sub\n"),
              L"0\n");
    EXPECT_EQ(flags, std::vector<WORD>{DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF});
}

// Like a .NET collection whose own interface has no _NewEnum: its IEnumerable face, the object given to Face, has one.
class ManagedCollection final : public ScriptedServer {
public:
    ManagedCollection() {
        add(L"Face", [this](const Call& call) {
            const VARIANT& face = call.parameters.rgvarg[0];
            enumerable_ = face.vt & VT_BYREF ? *face.ppdispVal : face.pdispVal;
            return S_OK;
        });
    }

private:
    void* findInterface(REFIID iid) override {
        static constexpr IID kEnumerable = {
            0x496B0ABE, 0xCDEE, 0x11D3, {0x88, 0xE8, 0x00, 0x90, 0x27, 0x54, 0xC4, 0x3A}};
        return iid == kEnumerable ? enumerable_.get() : ScriptedServer::findInterface(iid);
    }

    ComPtr<IDispatch> enumerable_;
};

TEST_F(LateBinding, ACollectionWithoutNewEnumIsWalkedThroughItsEnumerableInterface) {
    EXPECT_EQ(run(MakeComObject<ManagedCollection>(), LR"(
        For Each x In o
        Next
        Outcome
        Dim d As Object
        Set d = CreateObject("Scripting.Dictionary")
        d.Add "a", 1
        d.Add "b", 2
        o.Face d
        For Each x In o
            Debug.Print x
        Next
        Outcome
        o.Face Nothing)"),
              L"10090\na\nb\n0\n");
}

// Like a proxy: its marshaler is not the free-threaded one.
class DistantServer final : public ScriptedServer {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** result) override {
        if (iid != IID_IMarshal) return ScriptedServer::QueryInterface(iid, result);
        return CoGetStandardMarshal(IID_IDispatch, unknown(), MSHCTX_INPROC, nullptr, MSHLFLAGS_NORMAL,
                                    reinterpret_cast<IMarshal**>(result));
    }
};

struct ArrivedArray {
    VARTYPE type;
    bool hasDescriptor;
    ULONG elementSize;
    USHORT features;
    GUID interfaceId;
    bool operator==(const ArrivedArray&) const = default;
};

ScriptedServer::Member RecordArray(std::vector<ArrivedArray>& arrived) {
    return [&arrived](const Call& call) {
        const VARIANT& argument = call.parameters.rgvarg[0];
        SAFEARRAY* array = argument.vt & VT_BYREF ? *argument.pparray : argument.parray;
        ArrivedArray seen{argument.vt, array != nullptr, 0, 0, GUID_NULL};
        if (array) {
            seen.elementSize = array->cbElements;
            seen.features = array->fFeatures & (FADF_VARIANT | FADF_DISPATCH | FADF_HAVEIID);
            SafeArrayGetIID(array, &seen.interfaceId);
        }
        arrived.push_back(seen);
        return S_OK;
    };
}

TEST_F(LateBinding, AnArrayArrivesWithItsElementsDescribed) {
    constexpr GUID kShapes = {0x5D0C7A10, 0x61B4, 0x4E0B, {0x9C, 0x57, 0x2F, 0x1A, 0x8E, 0x6B, 0x3C, 0x11}};
    std::vector<ArrivedArray> arrived;
    server->add(L"Look", RecordArray(arrived));
    EXPECT_EQ(run(server,
                  L"Dim shapes(1) As IShapes, cells(2), none() As Long\no.Look shapes\no.Look cells\n"
                  L"o.Look none\nOutcome",
                  L"'#Reference {}" + ModulePath(nullptr)),
              L"0\n");
    constexpr VARTYPE kByReference = VT_ARRAY | VT_BYREF;
    EXPECT_EQ(arrived, (std::vector<ArrivedArray>{
                           {kByReference | VT_DISPATCH, true, 8, FADF_DISPATCH | FADF_HAVEIID, kShapes},
                           {kByReference | VT_VARIANT, true, 24, FADF_VARIANT, GUID_NULL},
                           {kByReference | VT_I4, false, 0, 0, GUID_NULL},
                       }));
}

// An object of another process is given an empty array where the script has none yet.
TEST_F(LateBinding, ADistantObjectGetsAnEmptyArrayForOneNotYetDimensioned) {
    std::vector<ArrivedArray> arrived;
    const auto distant = MakeComObject<DistantServer>();
    distant->add(L"Look", RecordArray(arrived));
    EXPECT_EQ(run(distant, L"Dim none() As Long\no.Look none\nOutcome"), L"0\n");
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_EQ(arrived[0].type, VT_ARRAY | VT_BYREF | VT_I4);
    EXPECT_TRUE(arrived[0].hasDescriptor);
}

class BrokenEnumerator final : public ComObject<IEnumVARIANT> {
    STDMETHODIMP Next(ULONG, VARIANT*, ULONG*) override { return E_FAIL; }
    STDMETHODIMP Skip(ULONG) override { return E_FAIL; }
    STDMETHODIMP Reset() override { return E_FAIL; }
    STDMETHODIMP Clone(IEnumVARIANT**) override { return E_FAIL; }
};

TEST_F(LateBinding, AFailingEnumeratorIsAnErrorAndNotTheEnd) {
    server->add(DISPID_NEWENUM, L"_NewEnum", [](const Call& call) {
        call.result = Variant(MakeComObject<BrokenEnumerator>()->unknown()).detach();
        return S_OK;
    });
    EXPECT_EQ(run(server, L"On Error GoTo Failed\nFor Each x In o\nNext\nFailed:\nOutcome"), L"10090\n");
}

TEST_F(LateBinding, AClassWithoutIDispatchCannotBeCreated) {
    const ServedClass served(MakeComObject<BrokenEnumerator>());
    EXPECT_EQ(run(server, L"Set x = " + served.creation() + L"\nOutcome"), L"10090\n");
}

class Document final : public ComObject<IPersistFile> {
public:
    explicit Document(ComPtr<IDispatch> face) : face_(std::move(face)) {}

    STDMETHODIMP Load(LPCOLESTR path, DWORD) override { return path == std::wstring_view(L"good") ? S_OK : E_FAIL; }
    STDMETHODIMP GetClassID(CLSID*) override { return E_NOTIMPL; }
    STDMETHODIMP IsDirty() override { return S_FALSE; }
    STDMETHODIMP Save(LPCOLESTR, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP SaveCompleted(LPCOLESTR) override { return E_NOTIMPL; }
    STDMETHODIMP GetCurFile(LPOLESTR*) override { return E_NOTIMPL; }

private:
    void* findInterface(REFIID iid) override {
        return iid == IID_IDispatch ? face_.get() : ComObject::findInterface(iid);
    }

    ComPtr<IDispatch> face_;
};

TEST_F(LateBinding, GetObjectLoadsAFileIntoANewObjectOfTheClass) {
    const ServedClass served(kProbeClass, MakeComObject<Document>(NewProbe()));
    EXPECT_EQ(run(server, LR"(
        Const Id = "{5D0C7A10-61B4-4E0B-9C57-2F1A8E6B3C03}"
        Debug.Print TypeName(GetObject("good", Id)) & TypeName(GetObject("", Id))
        Set x = GetObject("bad", Id)
        Outcome)"),
              L"ProbeProbe\n10093\n");
}

TEST_F(LateBinding, GetObjectWithoutAPathFindsTheRunningObjectOfTheClass) {
    CLSID id{};
    ASSERT_EQ(CoCreateGuid(&id), S_OK);
    wchar_t text[40];
    StringFromGUID2(id, text, std::size(text));
    const std::wstring running = L"GetObject(, \"" + std::wstring(text) + L"\")";
    const std::wstring lookup = L"Set x = " + running + L"\nOutcome\n";
    const ComPtr<IDispatch> probe = NewProbe();
    DWORD cookie = 0;
    ASSERT_EQ(RegisterActiveObject(probe.get(), id, ACTIVEOBJECT_STRONG, &cookie), S_OK);
    EXPECT_EQ(run(server, lookup + L"x.Level = 3\nDebug.Print TypeName(x) & " + running + L".Level"), L"0\nProbe3\n");
    RevokeActiveObject(cookie, nullptr);
    EXPECT_EQ(run(server, lookup), L"10096\n");
}

// A file's moniker finds the object that has the file open, as the running objects list it.
TEST_F(LateBinding, GetObjectWithOnlyAPathBindsTheFilesMoniker) {
    const std::wstring path = L"C:\\opened.probe";
    ComPtr<IMoniker> moniker;
    ComPtr<IRunningObjectTable> running;
    ASSERT_EQ(CreateFileMoniker(path.c_str(), moniker.put()), S_OK);
    ASSERT_EQ(GetRunningObjectTable(0, running.put()), S_OK);
    const ComPtr<IDispatch> probe = NewProbe();
    DWORD cookie = 0;
    ASSERT_EQ(running->Register(ROTFLAGS_REGISTRATIONKEEPSALIVE, probe.get(), moniker.get(), &cookie), S_OK);
    EXPECT_EQ(
        run(server, L"Set x = GetObject(\"" + path + L"\")\nOutcome\nx.Level = 2\nDebug.Print TypeName(x) & x.Level"),
        L"0\nProbe2\n");
    running->Revoke(cookie);
    DISPPARAMS none{};
    Variant level;
    ASSERT_EQ(probe->Invoke(DISPID_VALUE, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, level.put(), nullptr, nullptr),
              S_OK);
    EXPECT_EQ(level.lVal, 2);
}

TEST_F(LateBinding, ATypedVariableHearsEventsAndReadsErrorInformation) {
    EXPECT_EQ(run(NewProbe(), LR"(
        Set p = o
        p.Level = 4
        p.Fail &H800A0006
        Debug.Print Err.Number & " " & Err.Source & " " & Err.Description
        Err.Clear
        p.Fail &H80020005
        Outcome
        Set p = Nothing
        o.Level = 5)",
                  L"'#Reference {}" + ModulePath(nullptr) + LR"(
        Dim WithEvents p As ProbeClass
        Sub p_Changed(ByVal level As Long)
            Debug.Print "changed " & level
        End Sub)"),
              L"changed 4\n6 Probe Asked to fail.\n10080\n");
}

} // namespace

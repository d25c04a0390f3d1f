#include "base/this_module.h"
#include "base/variant.h"
#include "host/support/probe_server.h"
#include "host/support/test_host.h"

namespace {

ComPtr<IDispatch> Create(const wchar_t* progId) {
    CLSID id;
    ComPtr<IDispatch> object;
    CLSIDFromProgID(progId, &id);
    CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, object.putVoid());
    return object;
}

class Extensions : public HostTest {
protected:
    void TearDown() override {
        for (const ReportedError& error : host->errors)
            ADD_FAILURE() << testing::PrintToString(error.description + L" " + error.line);
    }

    bool add(const wchar_t* text, IDispatch* object = nullptr) {
        VARIANT_BOOL added = VARIANT_FALSE;
        host.unit()->AddExtensionEx(Bstr(text).get(), object, &added);
        return added;
    }
    bool remove(const wchar_t* text) {
        VARIANT_BOOL removed = VARIANT_FALSE;
        host.unit()->RemoveExtensions(Bstr(text).get(), &removed);
        return removed;
    }
    std::wstring run(const std::wstring& body) { return host.run(L"Sub Main\r\n" + body + L"\r\nEnd Sub\r\n"); }

    ComPtr<IDispatch> dictionary = Create(L"Scripting.Dictionary");
    TestHost host;
};

TEST_F(Extensions, AnObjectGoesByItsNameAndAGlobalOneByItsPrefix) {
    ASSERT_TRUE(add(L"-Table.", dictionary.get()));
    ASSERT_TRUE(add(L"-My", dictionary.get()));
    EXPECT_EQ(run(L"Table.Add \"a\", 7: MyAdd \"b\", 8\r\n"
                  L"Debug.Print Table(\"b\") & MyCount & TypeName(Table) & IsEmpty(Count)"),
              L"82IDictionaryTrue\n");
}

TEST_F(Extensions, TheDefaultFormBringsConstantsAndTheTypesThatMembersYield) {
    ASSERT_TRUE(add(L"", Create(L"Scripting.FileSystemObject").get()));
    EXPECT_EQ(run(L"Dim f As Folder\r\nSet f = GetFolder(\"C:\\windows\")\r\nDebug.Print LCase(f.Name) & ForAppending"),
              L"windows8\n");
}

// Typeface yields a type of the system's OLE library, which no reference names.
TEST_F(Extensions, TheTypesThatMembersYieldMayComeFromAnotherLibrary) {
    ASSERT_TRUE(add(L"", NewGadget().get()));
    EXPECT_EQ(run(L"Dim f As IFontDisp\r\nDebug.Print TypeName(f) & VarType(f)\r\n"
                  L"Set f = CreateObject(\"StdFont\")\r\nf.Bold = True\r\nDebug.Print TypeName(f) & f.Bold"),
              L"Nothing9\nFontTrue\n");
    host.run(L"Sub Main\r\nDim p As IPictureDisp\r\nEnd Sub\r\n");
    ASSERT_EQ(host->errors.size(), 1u);
    EXPECT_EQ(host->errors.front().line, L"Dim p As IPictureDisp");
    host->errors.clear();
}

TEST_F(Extensions, ACoclassIsCreatedOnFirstUseAndAgainAfterItsRelease) {
    ASSERT_TRUE(add(L"(Dictionary{420B2830-E718-11CF-893D-00A0C9054228}#1.0#0)Bag."));
    const std::wstring body = L"Bag.Add Bag.Count, 0: Debug.Print CStr(Bag.Count)";
    EXPECT_EQ(run(body), L"1\n");
    EXPECT_EQ(run(body), L"2\n");
    EXPECT_TRUE(remove(L"|{}"));
    EXPECT_EQ(run(body), L"1\n");
}

TEST_F(Extensions, OneForAModuleWaitsForItAndIsSeenByNoOther) {
    ASSERT_TRUE(add(L"C:\\own.bas|-Table.", dictionary.get()));
    host->modules[L"C:\\own.bas"] = L"Sub Main\r\nDebug.Print TypeName(Table)\r\nEnd Sub";
    ASSERT_TRUE(CU_RunFileW(host.unit(), L"C:\\own.bas"));
    EXPECT_EQ(host->output, L"IDictionary\n");
    EXPECT_EQ(run(L"Debug.Print TypeName(Table)"), L"Empty\n");
    EXPECT_FALSE(remove(L"C:\\own.bas|what"));
    EXPECT_TRUE(remove(L"C:\\own.bas|"));
    EXPECT_EQ(dictionary.get()->AddRef(), 2u);
    dictionary.get()->Release();
}

TEST_F(Extensions, EventsReachTheProceduresWithTheHandlerPrefix) {
    const struct {
        const wchar_t* text;
        const wchar_t* level;
        const wchar_t* handler;
    } cases[] = {
        {L"{WithEvents}Meter", L"Meter.Level", L"Meter_Changed"},
        {L"{WithEvents}-Meter_*", L"Meter", L"Meter_Changed"},
        {L"-Heard:Meter.", L"Meter.Level", L"Heard_Changed"},
        {L"-:", L"Level", L"Changed"},
    };
    for (const auto& [text, level, handler] : cases) {
        ASSERT_TRUE(add(text, NewProbe().get())) << text;
        EXPECT_EQ(host.run(L"Sub Main\n" + std::wstring(level) + L" = 3\nEnd Sub\nSub " + handler +
                           L"(ByVal n As Long)\nDebug.Print CStr(n)\nEnd Sub"),
                  L"3\n")
            << text;
        ASSERT_TRUE(remove(L""));
    }
}

TEST_F(Extensions, EachInstanceOfAnObjectModuleHearsItsOwnObject) {
    const std::wstring meter = L"{WithEvents}C:\\panel.obm|-Meter";
    host->overrides[OVB_CALLBACK_NEW_MACRO_INSTANCE] = [&](DISPPARAMS&, VARIANT* result) {
        EXPECT_TRUE(add(meter.c_str(), NewProbe().get()));
        *result = Variant(dictionary.get()).detach();
    };
    host->overrides[OVB_CALLBACK_PARSE_MACRO_PROPERTIES] = [&](DISPPARAMS&, VARIANT* result) {
        *result = Variant(add(meter.c_str(), NewProbe().get())).detach();
    };
    host->modules[L"C:\\panel.obm"] = LR"(VERSION 1.0 OBJECT
        Attribute VB_Name = "Panel"
        Public Title As String
        Public Sub Raise()
            Meter.Level += 1
        End Sub
        Sub Meter_Changed(ByVal level As Long)
            Debug.Print Title & level
        End Sub)";
    EXPECT_EQ(host.run(LR"('#Uses "C:\panel.obm"
        Sub Main
            Dim a As New Panel, b As New Panel
            a.Title = "a": b.Title = "b"
            a.Raise: a.Raise: b.Raise
        End Sub)"),
              L"a1\na2\nb1\n");
}

TEST_F(Extensions, AnInstanceWhoseObjectTheHostRefusesIsNotMade) {
    const std::wstring meter = L"{WithEvents}C:\\panel.obm|-Meter";
    int asked = 0;
    host->overrides[OVB_CALLBACK_NEW_MACRO_INSTANCE] = [&](DISPPARAMS&, VARIANT* result) {
        if (++asked > 1) return;
        EXPECT_TRUE(add(meter.c_str(), NewProbe().get()));
        *result = Variant(dictionary.get()).detach();
    };
    host->overrides[OVB_CALLBACK_PARSE_MACRO_PROPERTIES] = [&](DISPPARAMS&, VARIANT* result) {
        *result = Variant(add(meter.c_str(), NewProbe().get())).detach();
    };
    host->modules[L"C:\\panel.obm"] = L"VERSION 1.0 OBJECT\nAttribute VB_Name = \"Panel\"\nPublic Title As String";
    EXPECT_EQ(host.run(LR"('#Uses "C:\panel.obm"
        Sub Main
            Dim a As Panel, b As Panel
            Set a = New Panel
            On Error Resume Next
            Set b = New Panel
            Debug.Print Err.Number; b Is Nothing; a Is Nothing
        End Sub)"),
              L" 10637TrueFalse\n");
    EXPECT_EQ(asked, 2);
}

TEST_F(Extensions, ALibraryBringsTheMembersOfItsApplicationObjects) {
    const ServedClass served(kGadgetClass, NewGadget());
    const auto application = MakeComObject<ScriptedServer>();
    application->add(L"_AppObject_", [&](const ScriptedServer::Call& call) {
        call.result = Variant(dictionary.get()).detach();
        return S_OK;
    });
    ASSERT_TRUE(add((L"{}" + ModulePath(nullptr)).c_str(), application.get()));
    EXPECT_EQ(run(L"Add Half(8), 0\nDebug.Print Exists(ProbeLib.Half(8))"), L"True\n");
}

TEST_F(Extensions, RemovalSparesTheEnginesOwn) {
    ASSERT_TRUE(add(L"-Table.", dictionary.get()));
    EXPECT_EQ(run(L"Debug.Print TypeName(Table)"), L"IDictionary\n");
    EXPECT_TRUE(remove(L""));
    EXPECT_EQ(run(L"Debug.Print TypeName(Table) & Err.Number & vbLong"), L"Empty03\n");
}

TEST_F(Extensions, ProjectsCannotReferToEachOtherInARing) {
    ASSERT_TRUE(add(L"Base>-Table.", dictionary.get()));
    EXPECT_TRUE(add(L"Top>Base"));
    EXPECT_FALSE(add(L"Base>Top"));
    EXPECT_FALSE(add(L"Top>Nowhere"));
}

TEST_F(Extensions, FeatureTextsSetOptions) {
    EXPECT_FALSE(add(L"$Feature NoSuchOption 1"));
    EXPECT_TRUE(add(L"$Feature IgnoreBadRefError 1"));
    EXPECT_EQ(host.run(L"'#Reference {bad}\r\nSub Main\r\nDebug.Print \"ran\"\r\nEnd Sub"), L"ran\n");
    // The doubled form sets only what nobody has set yet.
    EXPECT_TRUE(add(L"$Feature ResolveGlobalsFirst 0"));
    EXPECT_TRUE(add(L"$$Feature ResolveGlobalsFirst 1"));
    EXPECT_EQ(CU_Special(host.unit(), OVB_SPECIAL_GET_RESOLVE_GLOBALS_FIRST, 0), 0);
}

TEST_F(Extensions, ABrowserGetsATypeAndALibraryForEachName) {
    ASSERT_TRUE(add(L"{}", dictionary.get()));
    Variant types;
    Bstr text;
    host.unit()->get_ExtensionTypes(nullptr, types.put(), text.put());
    using namespace std::string_view_literals;
    EXPECT_NE(text.view().find(L"\0Scripting.Dictionary\0"sv), std::wstring::npos);
    EXPECT_NE(text.view().find(L"\0~Scripting.IOMode\0"sv), std::wstring::npos);
    ASSERT_EQ(types.vt, VT_ARRAY | VT_UNKNOWN);
    EXPECT_EQ(types.parray->rgsabound[0].cElements, 2 * std::ranges::count(text.view(), L'\0'));
}

// A module of another code unit is a COM object like any other to this one.
TEST_F(Extensions, AModuleOfAnotherUnitIsCalledThroughItsInterface) {
    TestHost other;
    other->modules[L"C:\\m.bas"] =
        L"Public Count As Long\r\nFunction Twice(n)\r\nCount = Count + 1\r\nTwice = 2 * n\r\n"
        L"End Function\r\n";
    const auto module = ComPtr<IDispatch>::adopt(CU_MacroW(other.unit(), L"C:\\m.bas", VARIANT_FALSE));
    ASSERT_TRUE(module);
    ASSERT_TRUE(add(L"-Other.", module.get()));
    EXPECT_EQ(run(L"Debug.Print Other.Twice(4) & Other.Twice(5) & Other.Count"), L"8102\n");
    EXPECT_TRUE(other->errors.empty());
}

} // namespace

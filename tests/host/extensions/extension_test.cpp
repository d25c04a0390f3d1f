#include "base/variant.h"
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

} // namespace

/*
 * Loads small class modules into a unit and checks the COM type information that the unit makes
 * for them. The fixture stores the Widget source under its name, loads it and keeps the ITypeInfo2
 * that get_ExtensionTypeEx returns. From that one object the tests go out to the containing
 * library and its entries, and down to single functions and parameters. One test unloads the
 * module while the object is still held, and another loads a second class beside the first.
 */
#include "base/type_desc.h"
#include "host/support/test_host.h"

namespace {

constexpr wchar_t kName[] = L"C:\\widget.cls";
constexpr wchar_t kWidget[] =
    L"VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1\r\nEND\r\n"
    L"Attribute VB_Name = \"Widget\"\r\n"
    L"Public Event Moved(ByVal x As Long)\r\n"
    L"Public Enum Shade\r\nDark = 3\r\nEnd Enum\r\n"
    L"Public Sub Move(Optional x, Optional y As Long = 4)\r\n"
    L"Attribute Other.VB_Description = \"Moves it\"\r\nattribute Move.vb_helpid = 12\r\nEnd Sub\r\n"
    L"Private Sub Hidden()\r\nEnd Sub\r\n"
    L"Public Property Get Size() As Long\r\nEnd Property\r\n"
    L"Public Property Let Size(ByVal n As Long)\r\nEnd Property\r\n";

std::wstring NameOf(ITypeInfo* info) {
    Bstr name;
    info->GetDocumentation(MEMBERID_NIL, name.put(), nullptr, nullptr, nullptr);
    return name.str();
}

class ModuleTypeInfo : public HostTest {
protected:
    void SetUp() override {
        host->modules[kName] = kWidget;
        ASSERT_TRUE(CU_LoadW(host.unit(), kName));
        ComPtr<IUnknown> type;
        host.unit()->get_ExtensionTypeEx(Bstr(kName).get(), -1, type.put());
        info = type.as<ITypeInfo2>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use info without
        // checking it again.
        ASSERT_TRUE(info);
    }

    TestHost host;
    ComPtr<ITypeInfo2> info;
};

TEST_F(ModuleTypeInfo, TheLibraryListsEventsTypesInterfaceAndCoclass) {
    ComPtr<ITypeLib> library;
    UINT index = 0;
    ASSERT_EQ(info->GetContainingTypeLib(library.put(), &index), S_OK);
    // The index is the place of _Widget in the list below: events 0, enum 1, interface 2, coclass
    // 3.
    EXPECT_EQ(index, 2u);
    std::wstring names;
    ComPtr<ITypeInfo> entry;
    for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
        ASSERT_EQ(library->GetTypeInfo(i, entry.put()), S_OK);
        names += NameOf(entry.get()) + L" ";
    }
    EXPECT_EQ(names, L"__Widget Shade _Widget Widget ");

    // After the loop entry still holds the last type, the coclass Widget, whose implemented type 1
    // is the event interface.
    HREFTYPE reference = 0;
    ComPtr<ITypeInfo> events;
    ASSERT_EQ(entry->GetRefTypeOfImplType(1, &reference), S_OK);
    EXPECT_EQ(reference, static_cast<HREFTYPE>(-2));
    ASSERT_EQ(entry->GetRefTypeInfo(reference, events.put()), S_OK);
    EXPECT_EQ(NameOf(events.get()), L"__Widget");
}

TEST_F(ModuleTypeInfo, PublicProceduresAreDescribed) {
    // Move and the two halves of Size make three; the Private Hidden and the event are not
    // counted.
    EXPECT_EQ(TypeAttr(info.get())->cFuncs, 3);
    const FuncDesc move(info.get(), 0), size(info.get(), 1);
    ASSERT_TRUE(move && size);
    EXPECT_EQ(move->cParams, 2);
    // Both parameters are Optional, yet this count is 0: the last one is a Long with a default,
    // and its own flags say so.
    EXPECT_EQ(move->cParamsOpt, 0);
    const PARAMDESC& last = move->lprgelemdescParam[1].paramdesc;
    // This must be fatal, because pparamdescex points to a default value just when
    // PARAMFLAG_FHASDEFAULT is set.
    ASSERT_EQ(last.wParamFlags, PARAMFLAG_FOPT | PARAMFLAG_FHASDEFAULT);
    EXPECT_EQ(last.pparamdescex->varDefaultValue.lVal, 4);

    Bstr description;
    DWORD helpContext = 0;
    ASSERT_EQ(info->GetDocumentation(move->memid, nullptr, description.put(), &helpContext, nullptr), S_OK);
    // The attribute line names Other, but it stands in the body of Move and so describes Move.
    EXPECT_EQ(description.str(), L"Moves it");
    EXPECT_EQ(helpContext, 12u);

    UINT index = 0;
    // Get and Let share one member id, so the invoke kind selects the function: Let is at 2.
    // Asking for both kinds fits two functions and is ambiguous.
    EXPECT_EQ(info->GetFuncIndexOfMemId(size->memid, INVOKE_PROPERTYPUT, &index), S_OK);
    EXPECT_EQ(index, 2u);
    const auto both = static_cast<INVOKEKIND>(INVOKE_PROPERTYGET | INVOKE_PROPERTYPUT);
    EXPECT_EQ(info->GetFuncIndexOfMemId(size->memid, both, &index), TYPE_E_AMBIGUOUSNAME);
}

TEST_F(ModuleTypeInfo, ItFailsOnceTheModuleIsGoneAndANewOneIsMadeForItsReturn) {
    ASSERT_TRUE(CU_UnloadW(host.unit(), kName));
    EXPECT_EQ(TypeAttr(info.get()).status(), E_FAIL);
    EXPECT_EQ(info->GetAllCustData(nullptr), E_FAIL);

    ASSERT_TRUE(CU_LoadW(host.unit(), kName));
    ComPtr<IUnknown> type;
    host.unit()->get_ExtensionTypeEx(Bstr(kName).get(), -1, type.put());
    const auto again = type.as<ITypeInfo2>();
    ASSERT_TRUE(again);
    // The fixture still holds the old object, so its address can't have been reused and the
    // comparison means something.
    EXPECT_NE(again.get(), info.get());
    EXPECT_EQ(NameOf(again.get()), L"_Widget");
    EXPECT_EQ(TypeAttr(info.get()).status(), E_FAIL);
}

TEST_F(ModuleTypeInfo, AClassWithoutEventsHasNoEventInterface) {
    constexpr wchar_t kPlain[] = L"C:\\plain.cls";
    host->modules[kPlain] = L"VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1\r\nEND\r\n"
                            L"Attribute VB_Name = \"Plain\"\r\n"
                            L"Public Type Point\r\nX As Long\r\nEnd Type\r\n"
                            L"Public Enum Tone\r\nLow\r\nEnd Enum\r\n"
                            L"Public Sub Join(ByVal first As Long, ParamArray rest())\r\nEnd Sub\r\n";
    ASSERT_TRUE(CU_LoadW(host.unit(), kPlain));
    ComPtr<IUnknown> type;
    host.unit()->get_ExtensionTypeEx(Bstr(kPlain).get(), -1, type.put());
    const auto plain = type.as<ITypeInfo>();
    ASSERT_TRUE(plain);
    ComPtr<ITypeLib> library;
    UINT index = 0;
    ASSERT_EQ(plain->GetContainingTypeLib(library.put(), &index), S_OK);
    EXPECT_EQ(library->GetTypeInfoCount(), 4u);
    std::wstring names;
    ComPtr<ITypeInfo> entry;
    for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
        ASSERT_EQ(library->GetTypeInfo(i, entry.put()), S_OK);
        names += NameOf(entry.get()) + L" ";
    }
    EXPECT_EQ(names, L"Point Tone _Plain Plain ");

    const FuncDesc join(plain.get(), 0);
    ASSERT_TRUE(join);
    EXPECT_EQ(join->cParams, 2);
    // In a FUNCDESC, -1 marks a last parameter that takes a variable number of arguments; cParams
    // still counts it.
    EXPECT_EQ(join->cParamsOpt, -1);
}

} // namespace

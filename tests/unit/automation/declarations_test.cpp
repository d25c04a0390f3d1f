#include "base/com_ptr.h"
#include "base/variant.h"
#include "ovb/automation.h"

#include <gtest/gtest.h>

namespace {

std::wstring Take(BSTR text) { return text ? Bstr::adopt(text).str() : L"(null)"; }

std::wstring Declaration(const ComPtr<ITypeInfo>& type, UINT index, UINT style, OaTypeNameProc adjust = nullptr) {
    return Take(OA_GetTypeDescW(type.get(), index, style, false, adjust, nullptr));
}

ComPtr<ITypeInfo> OpenShare() {
    constexpr GUID kGuid = {0xB20ABCC2, 0x3858, 0x11D6, {0x8F, 0x7F, 0x00, 0x00, 0x86, 0x1E, 0xF0, 0x1D}};
    return ComPtr<ITypeInfo>::adopt(OA_LoadType(ComPtr<ITypeLib>::adopt(OA_LoadLib(nullptr)).get(), kGuid));
}

ELEMDESC Item(VARTYPE type, USHORT flags = 0, TYPEDESC* inner = nullptr) { return {{{inner}, type}, {{0, flags}}}; }

// A library in memory with the interface IWidget, which the class Widget exposes after its events.
class AutomationDeclarations : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(CreateTypeLib2(SYS_WIN64, L"unsaved.tlb", library_.put()), S_OK);
        members_ = create(L"IWidget", TKIND_INTERFACE);
        const auto coclass = create(L"Widget", TKIND_COCLASS);
        coclass->AddImplType(0, reference(*coclass, create(L"Events", TKIND_INTERFACE).as<ITypeInfo>()));
        coclass->AddImplType(1, reference(*coclass, members_.as<ITypeInfo>()));
        coclass->SetImplTypeFlags(0, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE);
        coclass->SetImplTypeFlags(1, IMPLTYPEFLAG_FDEFAULT);
        widget_ = coclass.as<ITypeInfo>();
    }

    ComPtr<ICreateTypeInfo> create(const wchar_t* name, TYPEKIND kind) {
        ComPtr<ICreateTypeInfo> type;
        GUID guid;
        library_->CreateTypeInfo(const_cast<LPOLESTR>(name), kind, type.put());
        CoCreateGuid(&guid);
        type->SetGuid(guid);
        return type;
    }

    static HREFTYPE reference(ICreateTypeInfo& from, const ComPtr<ITypeInfo>& to) {
        HREFTYPE handle = 0;
        EXPECT_EQ(from.AddRefTypeInfo(to.get(), &handle), S_OK);
        return handle;
    }

    void add(MEMBERID id, INVOKEKIND kind, std::vector<const wchar_t*> names, std::vector<ELEMDESC> parameters,
             SHORT optional = 0, WORD flags = 0) {
        FUNCDESC function{id,
                          nullptr,
                          parameters.data(),
                          FUNC_PUREVIRTUAL,
                          kind,
                          CC_STDCALL,
                          static_cast<SHORT>(parameters.size()),
                          optional,
                          0,
                          0,
                          Item(VT_HRESULT),
                          flags};
        EXPECT_EQ(members_->AddFuncDesc(count_, &function), S_OK);
        EXPECT_EQ(members_->SetFuncAndParamNames(count_++, const_cast<LPOLESTR*>(names.data()), names.size()), S_OK);
    }

    ComPtr<ICreateTypeLib2> library_;
    ComPtr<ICreateTypeInfo> members_;
    ComPtr<ITypeInfo> widget_;
    UINT count_ = 0;
    TYPEDESC long_{{}, VT_I4};
    TYPEDESC string_{{}, VT_BSTR};
};

TEST_F(AutomationDeclarations, FunctionsReadAsBasic) {
    constexpr USHORT kResult = PARAMFLAG_FOUT | PARAMFLAG_FRETVAL;
    TYPEDESC strings{{&string_}, VT_SAFEARRAY};
    add(2, INVOKE_PROPERTYGET, {L"Count"}, {Item(VT_PTR, kResult, &long_)});
    add(2, INVOKE_PROPERTYPUT, {L"Count"}, {Item(VT_I4)});
    add(5, INVOKE_FUNC, {L"Format", L"Index", L"Fmt"}, {Item(VT_I4), Item(VT_VARIANT), Item(VT_PTR, kResult, &string_)},
        1);
    add(6, INVOKE_FUNC, {L"Move", L"x"}, {Item(VT_PTR, 0, &long_), Item(VT_UI2)}, 0, FUNCFLAG_FHIDDEN);
    add(7, INVOKE_FUNC, {L"Log", L"Args"}, {Item(VT_PTR, 0, &strings)}, -1);
    TYPEDESC longs{{&long_}, VT_SAFEARRAY};
    add(8, INVOKE_FUNC, {L"Sum", L"a"}, {Item(VT_PTR, 0, &longs)});

    EXPECT_EQ(Declaration(widget_, 0, OA_STYLE_COM), L"0x00000002:Count As Long=>");
    EXPECT_EQ(Declaration(widget_, 0, OA_STYLE_NET), L"0x00000002:Count As Integer=>");
    EXPECT_EQ(Declaration(widget_, 2, OA_STYLE_COM),
              L"0x00000005:Format(ByVal Index As Long, Optional ByVal Fmt As Variant) As String");
    EXPECT_EQ(Declaration(widget_, 3, OA_STYLE_CLASSIC), L"0x00000006:_Move x As Long, ByVal Param02 As Integer");
    EXPECT_EQ(Declaration(widget_, 3, OA_STYLE_NET), L"0x00000006:_Move ByRef x As Integer, ByVal Param02 As UShort");
    EXPECT_EQ(Declaration(widget_, 4, OA_STYLE_COM), L"0x00000007:Log ParamArray Args() As String");
    EXPECT_EQ(Declaration(widget_, 5, OA_STYLE_COM), L"0x00000008:Sum a() As Long");
    EXPECT_EQ(Declaration(widget_, 6, OA_STYLE_COM), L"(null)");
    EXPECT_EQ(Take(OA_GetDispatchNamesW(widget_.get(), L".")), L".Count .Count .Format .Log .Sum ");

    const auto binder = ComPtr<ITypeComp>::adopt(OA_GetComp(members_.as<ITypeInfo>().get()));
    EXPECT_EQ(Take(OA_GetCompDescW(binder.get(), L"count", OA_STYLE_COM, false, nullptr, nullptr)),
              L"0x00000002:Count As Long=>\r\n0x00000002:Count() As Long=<");
}

TEST_F(AutomationDeclarations, UserTypesAndDefaultsAreNamed) {
    TYPEDESC self{{.hreftype = reference(*members_, members_.as<ITypeInfo>())}, VT_USERDEFINED};
    const Variant quote(L"a\"\t");
    PARAMDESCEX defaults[] = {{sizeof(PARAMDESCEX), Variant(2)}, {sizeof(PARAMDESCEX), quote}};
    constexpr USHORT kDefaulted = PARAMFLAG_FOPT | PARAMFLAG_FHASDEFAULT;
    const ELEMDESC share{{{.hreftype = reference(*members_, OpenShare())}, VT_USERDEFINED},
                         {.paramdesc = {&defaults[0], kDefaulted}}};
    const ELEMDESC text{string_, {.paramdesc = {&defaults[1], kDefaulted}}};
    add(1, INVOKE_FUNC, {L"Open", L"w", L"s", L"t"}, {Item(VT_PTR, 0, &self), share, text});

    const auto qualify = [](ITypeLib*, BSTR* name, void*) {
        OA_SysReAllocString(name, (L"Lib." + std::wstring(*name)).c_str());
    };
    EXPECT_EQ(Declaration(widget_, 0, OA_STYLE_NET, qualify),
              L"0x00000001:Open ByVal w As Lib.Widget, Optional ByVal s As Lib.OpenShare : LockRead, "
              L"Optional ByVal t As String : \"a\"\"?\"");
}

TEST_F(AutomationDeclarations, VariablesShowTheirBoundsAndValues) {
    const auto record = create(L"Row", TKIND_RECORD);
    ARRAYDESC cells{long_, 1, {{10, 1}}};
    VARDESC field{4, nullptr, {}, {{{.lpadesc = &cells}, VT_CARRAY}, {}}, 0, VAR_PERINSTANCE};
    ASSERT_EQ(record->AddVarDesc(0, &field), S_OK);
    record->SetVarName(0, const_cast<LPOLESTR>(L"a"));
    ARRAYDESC fromZero{long_, 1, {{10, 0}}};
    VARDESC second{5, nullptr, {}, {{{.lpadesc = &fromZero}, VT_CARRAY}, {}}, 0, VAR_PERINSTANCE};
    ASSERT_EQ(record->AddVarDesc(1, &second), S_OK);
    record->SetVarName(1, const_cast<LPOLESTR>(L"b"));
    EXPECT_EQ(Declaration(record.as<ITypeInfo>(), 0, OA_STYLE_COM),
              L"0x00000004:a(1 To 10) As Long=NewValue(1 To 10) As Long");
    EXPECT_EQ(Declaration(record.as<ITypeInfo>(), 1, OA_STYLE_COM), L"0x00000005:b(9) As Long=NewValue(9) As Long");

    EXPECT_TRUE(Declaration(OpenShare(), 3, OA_STYLE_COM).ends_with(L":OpenShare_LockRead As Long=[Const]2"));
    EXPECT_TRUE(Declaration(OpenShare(), 3, OA_STYLE_NET).ends_with(L":LockRead As Integer=[Const]2"));
}

TEST_F(AutomationDeclarations, AClassStandsForItsDefaultInterfaceAndBack) {
    const auto events = create(L"Unexposed", TKIND_INTERFACE).as<ITypeInfo>();
    const auto alias = create(L"Number", TKIND_ALIAS);
    alias->SetTypeDescAlias(&long_);
    const auto guidOf = [](ITypeInfo* type) {
        TYPEATTR* attributes = nullptr;
        if (!type || FAILED(type->GetTypeAttr(&attributes))) return GUID{};
        const GUID guid = attributes->guid;
        type->ReleaseTypeAttr(attributes);
        return guid;
    };
    const auto interfaceType = members_.as<ITypeInfo>();
    const auto behind = ComPtr<ITypeInfo>::adopt(OA_GetDispatchType(widget_.get()));
    EXPECT_EQ(guidOf(behind.get()), guidOf(interfaceType.get())) << "the default interface, not the events";
    EXPECT_FALSE(ComPtr<ITypeInfo>::adopt(OA_GetDispatchType(alias.as<ITypeInfo>().get())));

    const auto coclass = ComPtr<ITypeInfo>::adopt(OA_GetCoclassType(interfaceType.get()));
    EXPECT_EQ(Take(OA_GetDispatchNameW(coclass.get(), MEMBERID_NIL)), L"Widget");
    EXPECT_EQ(ComPtr<ITypeInfo>::adopt(OA_GetCoclassType(events.get())), events);

    const auto dispatch = ComPtr<IDispatch>::adopt(OA_CreateDispatch(interfaceType.get(), nullptr, nullptr, nullptr));
    ComPtr<IUnknown> asked;
    EXPECT_EQ(dispatch->QueryInterface(guidOf(interfaceType.get()), asked.putVoid()), S_OK);
    EXPECT_EQ(dispatch->QueryInterface(guidOf(events.get()), asked.putVoid()), E_NOINTERFACE);
}

} // namespace

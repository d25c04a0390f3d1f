#include "base/bstr.h"
#include "base/this_module.h"
#include "base/type_desc.h"
#include "base/type_library.h"
#include "engine/core/error_codes.h"
#include "engine/core/string_ids.h"
#include "ovb/interfaces.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

DISPID IdOf(ITypeInfo& info, std::wstring name) {
    LPOLESTR names[] = {name.data()};
    DISPID id = DISPID_UNKNOWN;
    info.GetIDsOfNames(names, 1, &id);
    return id;
}

ComPtr<ITypeInfo> VtableSide(ITypeInfo& dual) {
    HREFTYPE reference = 0;
    ComPtr<ITypeInfo> side;
    if (SUCCEEDED(dual.GetRefTypeOfImplType(-1, &reference))) dual.GetRefTypeInfo(reference, side.put());
    return side;
}

std::optional<long> ConstantNamed(const wchar_t* name) {
    ComPtr<ITypeLib> library = OwnTypeLibrary();
    for (UINT type = 0; type < library->GetTypeInfoCount(); ++type) {
        ComPtr<ITypeInfo> info;
        library->GetTypeInfo(type, info.put());
        TypeAttr attributes(info.get());
        if (attributes->typekind != TKIND_ENUM) continue;
        for (UINT index = 0; index < attributes->cVars; ++index) {
            VarDesc constant(info.get(), index);
            if (constant->memid == IdOf(*info, name) && constant->lpvarValue->vt == VT_I4)
                return constant->lpvarValue->lVal;
        }
    }
    return std::nullopt;
}

template <class Id> std::wstring TableText(Id id) {
    wchar_t text[256] = {};
    LoadStringW(ThisModule(), static_cast<UINT>(id), text, 256);
    return text;
}

} // namespace

TEST(TypeLibrary, NamesItselfAndItsClass) {
    ComPtr<ITypeLib> library = OwnTypeLibrary();
    ASSERT_TRUE(library);
    Bstr name;
    library->GetDocumentation(-1, name.put(), nullptr, nullptr, nullptr);
    EXPECT_STREQ(name.get(), L"OrvalexBasicCodeUnitLib");

    ComPtr<ITypeInfo> unit = OwnTypeInfo(CLSID_CodeUnit);
    ASSERT_TRUE(unit);
    EXPECT_EQ(IdOf(*unit, L"RunThis"), 80);
    ComPtr<ITypeInfo> handler = OwnTypeInfo(__uuidof(_Handler));
    ASSERT_TRUE(handler);
    EXPECT_EQ(IdOf(*handler, L"ProcName"), 9);
    EXPECT_EQ(IdOf(*handler, L"EvaluateByRefPA"), 13);
}

TEST(TypeLibrary, LastMemberOfEachInterfaceHasItsSlotAndId) {
    const struct {
        const IID& iid;
        const wchar_t* member;
        int slot;
        DISPID id;
    } cases[] = {
        {IID__CodeUnit, L"CreateBox", 109, 89}, {IID__CallBack, L"GetTarget", 23, 17},
        {IID__Handlers, L"Index", 11, 3},       {IID__Result, L"_NewEnum", 15, DISPID_NEWENUM},
        {IID_ErrObject, L"Raise", 19, 7},       {IID_ComCallback, L"ComDelegateInvoke", 7, 1},
        {IID__NetUtil, L"Cleanup", 35, 28},     {IID__Box, L"ThrowException", 32, 26},
        {IID__NetType, L"Validate", 14, 8},     {IID__NetContext, L"NetNames", 10, 4},
        {IID__Delegate, L"Invoke", 7, 0x10000}, {IID__ComUtil2, L"LoadNetUtilAssembly", 9, 2},
        {IID__IAutoFill, L"Item", 15, 7},       {IID__IAutoParm, L"Data", 12, 6},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::PrintToString(row.member));
        ComPtr<ITypeInfo> dual = OwnTypeInfo(row.iid);
        ASSERT_TRUE(dual);
        FuncDesc inherited(dual.get(), 0);
        ASSERT_TRUE(inherited);
        EXPECT_EQ(inherited->memid, IdOf(*dual, L"QueryInterface"));
        ComPtr<ITypeInfo> side = VtableSide(*dual);
        ASSERT_TRUE(side);
        FuncDesc last(side.get(), TypeAttr(side.get())->cFuncs - 1);
        EXPECT_EQ(last->oVft / static_cast<int>(sizeof(void*)), row.slot);
        EXPECT_EQ(last->memid, row.id);
        EXPECT_EQ(IdOf(*side, row.member), row.id);
    }
}

TEST(TypeLibrary, BasicObjectNumbersItsMembersByToken) {
    constexpr GUID kBasicObject = {0xB20ABCE2, 0x3858, 0x11D6, {0x8F, 0x7F, 0x00, 0x00, 0x86, 0x1E, 0xF0, 0x1D}};
    ComPtr<ITypeInfo> info = OwnTypeInfo(kBasicObject);
    ASSERT_TRUE(info);
    EXPECT_EQ(TypeAttr(info.get())->cFuncs, 219);
    EXPECT_EQ(IdOf(*info, L"InStr"), 334);
    EXPECT_EQ(IdOf(*info, L"CHuge_"), 49);
}

TEST(TypeLibrary, ConstantsKeepSignAndSize) {
    ASSERT_TRUE(OwnTypeLibrary());
    EXPECT_EQ(ConstantNamed(L"vbYes"), 6);
    EXPECT_EQ(ConstantNamed(L"vbWhite"), 0xFFFFFF);
    EXPECT_EQ(ConstantNamed(L"vbObjectError"), -2147221504);
    EXPECT_EQ(ConstantNamed(L"OpenShare_Default"), -1);
    EXPECT_EQ(ConstantNamed(L"OV_idToken"), 474);
}

TEST(StringTable, HoldsBothListsWithQuotesAndBlanksIntact) {
    EXPECT_EQ(TableText(StringId::ResourceVersion), L"9.1.14#00");
    EXPECT_EQ(TableText(Error::InvalidUses), L"Invalid '#Uses \"module\" comment.");
    EXPECT_EQ(TableText(Error::Expecting), L"Expecting ");
}

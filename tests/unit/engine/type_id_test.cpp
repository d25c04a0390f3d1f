#include "engine/core/type_id.h"

#include "engine/core/strings.h"

#include <gtest/gtest.h>

namespace {

constexpr TypeId kColor{TypeKind::Enum, 5};
constexpr TypeId kPoint{TypeKind::Record, 6};
constexpr TypeId kRect{TypeKind::Record, 7};
constexpr TypeId kShape{TypeKind::Object, 8};

constexpr TypeId ArrayOf(TypeId element, int rank) { return element.withrank(rank); }

TEST(TypeId, CompatibleAndAccepts) {
    using T = TypeId;
    struct Case {
        TypeId target, source;
        bool compatible, accepts;
    };
    const Case cases[] = {
        {ArrayOf(T::Int32, 1), ArrayOf(T::Int32, -1), true, true},
        {ArrayOf(T::Int32, T::kAnyRank), ArrayOf(T::Int32, 3), true, true},
        {ArrayOf(T::Int32, 1), ArrayOf(T::Int32, 2), false, false},
        {ArrayOf(T::Int32, T::kAnyRank), T::Int32, false, false},
        {ArrayOf(T::Int32, -1), ArrayOf(T::Int16, -1), false, false},
        {kColor, T::Int32, true, true},
        {kColor, T::Double, false, true},
        {T::UInt8, T::Date, false, true},
        {T::String, T::Int32, false, false},
        {T::Int32, T::String, false, false},
        {T::fixedstring(4), T::String, false, true},
        {T::Int32, T::Variant, false, true},
        {T::Variant, kPoint, false, true},
        {kPoint, kRect, false, false},
        {T::String, kPoint, false, false},
        {T::Object, kShape, false, true},
        {kShape, T::Object, false, true},
        {kShape, T::Variant, false, true},
        {T::Int32, kShape, false, false},
        {T::Variant, ArrayOf(T::Double, 2), false, true},
        {T::Object, ArrayOf(T::Double, 2), false, false},
        {T::String, ArrayOf(T::UInt8, -1), false, true},
        {T::String, ArrayOf(T::UInt8, 2), false, false},
        {ArrayOf(T::UInt8, T::kAnyRank), T::String, false, true},
        {ArrayOf(T::Int32, -1), T::Variant, false, true},
        {ArrayOf(T::fixedstring(4), -1), T::Variant, false, false},
        {T::Int32, T::AnyArray, false, false},
        {T::Variant, T::TimeSpan, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.target.bits() << " from " << c.source.bits());
        EXPECT_EQ(TypeId::compatible(c.target, c.source), c.compatible);
        EXPECT_EQ(TypeId::accepts(c.target, c.source), c.accepts);
    }
}

TEST(TypeId, NamesAndSuffixesFollowTheDialect) {
    struct Case {
        TypeId type;
        const wchar_t *com, *net;
        wchar_t comSuffix, netSuffix;
    };
    const Case cases[] = {
        {TypeId::Int16, L"Integer", L"Short", L'%', 0}, {TypeId::Int32, L"Long", L"Integer", L'&', L'%'},
        {TypeId::Int64, L"Huge_", L"Long", 0, L'&'},    {TypeId::CurrencyAlias, L"Currency", L"Decimal", L'@', L'@'},
        {TypeId::Variant, L"Variant", L"Object", 0, 0}, {TypeId::Null, L"Null", L"DBNull", 0, 0},
        {TypeId::Char, L"Char", L"Char", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.type.name(Language::Com), c.com);
        EXPECT_EQ(c.type.name(Language::Net), c.net);
        EXPECT_EQ(c.type.suffixchar(Language::Com), c.comSuffix) << c.com;
        EXPECT_EQ(c.type.suffixchar(Language::Net), c.netSuffix) << c.net;
    }
    EXPECT_EQ(TypeId::Char.name(Language::Classic), L"String");

    OV_WStrBuf text;
    TypeId::fixedstring(16).unparse(text);
    ArrayOf(TypeId::Int32, 3).unparserank(text);
    ArrayOf(TypeId::Int32, -3).unparserank(text);
    TypeId().unparse(text);
    EXPECT_STREQ(text.cstr(), L"String * 16(,,)()Any");
}

TEST(TypeId, ArrayVartypeTakesItsRankFromTheArray) {
    SAFEARRAY array{.cDims = 2};
    EXPECT_EQ(TypeId::fromvartype(VT_ARRAY | VT_I4, &array), ArrayOf(TypeId::Int32, -2));
    array.fFeatures = FADF_FIXEDSIZE;
    EXPECT_EQ(TypeId::fromvartype(VT_ARRAY | VT_BYREF | VT_INT, &array), ArrayOf(TypeId::Int32, 2));
    EXPECT_EQ(TypeId::fromvartype(VT_ARRAY | VT_BSTR), ArrayOf(TypeId::String, TypeId::kAnyRank));
    EXPECT_EQ(TypeId::fromvartype(VT_ARRAY | VT_LPSTR, &array), TypeId::Empty);

    EXPECT_EQ(ArrayOf(kColor, 1).vartype(), VT_ARRAY | VT_I4);
    EXPECT_EQ(TypeId::Char.vartype(), VT_UI2);
}

TEST(TypeId, FixedStringHasTwoLayouts) {
    constexpr TypeId type = TypeId::fixedstring(5);
    EXPECT_EQ(type.size(), 10u);
    EXPECT_EQ(type.externalsize(), 5u);
    EXPECT_EQ(type.alignment(), 2u);
    EXPECT_EQ(type.externalalignment(), 1u);
}

TEST(TypeId, ClearedDecimalKeepsItsVartype) {
    DECIMAL number;
    std::memset(&number, 0xFF, sizeof number);
    TypeId::Decimal.clear(&number);
    const DECIMAL expected{.wReserved = VT_DECIMAL};
    EXPECT_EQ(std::memcmp(&number, &expected, sizeof number), 0);
}

TEST(TypeId, AssigningAnObjectToItsOnlyHolderKeepsItAlive) {
    struct Counted : IUnknown {
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
        ULONG STDMETHODCALLTYPE AddRef() override { return ++count; }
        ULONG STDMETHODCALLTYPE Release() override {
            lowest = std::min(lowest, --count);
            return count;
        }
        ULONG count = 1, lowest = 1;
    } object;
    IUnknown* slot = &object;
    TypeId::Unknown.assign(&slot, &slot);
    EXPECT_EQ(object.count, 1u);
    EXPECT_EQ(object.lowest, 1u);
}

} // namespace

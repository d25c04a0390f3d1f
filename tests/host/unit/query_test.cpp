/*
 * Sends text queries to a unit and checks the results by the number of their keys and by the value
 * under a key. The fixture gives each test a host of its own, and both helpers go through that
 * host's unit. A setting made by one query is read back by a second query or by CU_Special, so the
 * calls within a test depend on their order.
 */
#include "base/variant.h"
#include "host/support/test_host.h"

namespace {

class QueryTest : public HostTest {
protected:
    ComPtr<_Result> query(const wchar_t* text) { return ComPtr<_Result>::adopt(CU_QueryW(host.unit(), text, nullptr)); }

    // A query without a result and a key that is not found both leave the value empty.
    Variant item(const wchar_t* text, const wchar_t* key) {
        Variant value;
        if (const auto result = query(text)) result->get_Item(Variant(key), &value);
        return value;
    }

    TestHost host;
};

TEST_F(QueryTest, GivesAResultOnlyWhenThereAreKeysOrItIsAskedTo) {
    // The value -1 tells a missing result from a result without keys.
    constexpr short kNoResult = -1;
    // An unknown command gives no result, but a plus sign in front asks for one anyway, here with
    // a single key. An unknown feature or a value that is neither on nor off gives none.
    const std::pair<const wchar_t*, short> counts[] = {
        {nullptr, 2},
        {L"features", 26},
        {L"?Feature", 4},
        {L"GetStack 0", 2},
        {L"GetSystemInfo", 7},
        {L"nope", kNoResult},
        {L"+nope", 1},
        {L"Feature Nope", kNoResult},
        {L"Feature BrowseModules maybe", kNoResult},
    };
    for (const auto& [text, expected] : counts) {
        short count = kNoResult;
        if (const auto result = query(text)) result->get_Count(&count);
        EXPECT_EQ(count, expected) << text;
    }
    EXPECT_STREQ(item(L"", L"Commands").bstrVal, L"? Feature Features GetStack GetSystemInfo");
}

TEST_F(QueryTest, OptionsThatNobodySetAnswerTheirDefaults) {
    EXPECT_EQ(item(L"Features", L"BrowseModules").boolVal, VARIANT_TRUE);
    EXPECT_EQ(item(L"Features", L"ResolveGlobalsFirst").boolVal, VARIANT_TRUE);
    EXPECT_EQ(CU_Special(host.unit(), OVB_SPECIAL_GET_BROWSE_MODULES, 0), 1);
    EXPECT_EQ(CU_Special(host.unit(), OVB_SPECIAL_GET_RESOLVE_GLOBALS_FIRST, 0), 1);
    for (const wchar_t* name : {L"DlgValueIsListIndex", L"HideInterfaces", L"StrLocalized"}) {
        const Variant value = item(L"Features", name);
        // The type is checked as well, because an empty value could pass for false.
        EXPECT_EQ(value.vt, VT_BOOL) << name;
        EXPECT_EQ(value.boolVal, VARIANT_FALSE) << name;
    }
    EXPECT_EQ(item(L"Features", L"StoreANSI").boolVal, VARIANT_TRUE);
}

TEST_F(QueryTest, DescribesACommand) {
    EXPECT_STREQ(item(L"?Feature", L"Command").bstrVal, L"Feature");
    EXPECT_STREQ(item(L"?Feature", L"Args").bstrVal, L"FeatureName [Value]");
    EXPECT_STREQ(item(L"?Feature", L"Description").bstrVal, L"Get/set a feature setting");
}

TEST_F(QueryTest, SetsAFeatureWhateverTheCaseOfItsName) {
    const Variant browsing = item(L"Feature browsemodules on", L"Value");
    EXPECT_EQ(browsing.vt, VT_BOOL);
    EXPECT_EQ(browsing.boolVal, VARIANT_TRUE);
    // This option is on by default, so CrashOnError is set both ways below to show a real change.
    EXPECT_EQ(CU_Special(host.unit(), OVB_SPECIAL_GET_BROWSE_MODULES, 0), 1);

    EXPECT_EQ(item(L"Feature crashonerror on", L"Value").boolVal, VARIANT_TRUE);
    EXPECT_EQ(item(L"Features", L"CrashOnError").boolVal, VARIANT_TRUE);
    const Variant off = item(L"Feature CRASHONERROR No", L"Value");
    EXPECT_EQ(off.vt, VT_BOOL);
    EXPECT_EQ(off.boolVal, VARIANT_FALSE);
}

} // namespace

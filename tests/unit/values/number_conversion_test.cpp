#include "engine/values/pure/number_conversion.h"

#include "engine/values/pure/scalar_conversion.h"
#include "number_samples.h"

namespace {

constexpr ConversionLocale kGerman{MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT),
                                   VARIANT_NOUSEROVERRIDE};

struct ConversionCase {
    const char* source;
    VARTYPE target;
    const char* expected;
};

TEST(NumberConversion, RoundsHalfToEvenAndChecksTheRange) {
    const ConversionCase cases[] = {{"R8 2.5", VT_I2, "I2 2"},
                                    {"R8 3.5", VT_I2, "I2 4"},
                                    {"R8 32767.5", VT_I2, "10062"},
                                    {"R8 -32768.5", VT_I2, "I2 -32768"},
                                    {"R8 -0.5", VT_UI1, "UI1 0"},
                                    {"R8 5E18", VT_I8, "I8 5000000000000000000"},
                                    {"R8 9223372036854775808", VT_I8, "10062"},
                                    {"R8 1E19", VT_UI8, "UI8 10000000000000000000"},
                                    {"R8 1E39", VT_R4, "10062"},
                                    {"R8 2958466", VT_DATE, "10062"},
                                    {"R8 922337203685477", VT_CY, "CY 922337203685477"},
                                    {"R8 0.03125", VT_CY, "CY 0.0312"},
                                    {"R8 1E23", VT_DECIMAL, "Dec 100000000000000000000000"},
                                    {"R8 1E29", VT_DECIMAL, "10062"},
                                    {"R4 0.1", VT_DECIMAL, "Dec 0.1"},
                                    {"UI2 40000", VT_I2, "10062"},
                                    {"I4 -1", VT_UI4, "10062"},
                                    {"I2 5", VT_BOOL, "Bool -1"},
                                    {"Bool -1", VT_UI1, "UI1 255"},
                                    {"Bool -1", VT_CY, "CY -1"},
                                    {"CY -2", VT_I8, "I8 -2"},
                                    {"CY -2.5", VT_I8, "I8 -2"},
                                    {"Dec 1.00005", VT_CY, "CY 1"},
                                    {"Dec -0.125", VT_R8, "R8 -0.125"}};
    for (const auto& row : cases) {
        EXPECT_EQ(Describe(ConvertNumber(Sample(row.source), row.target)), row.expected) << row.source;
    }
    EXPECT_EQ((ConvertNumber<VT_I4, VT_R8>(std::nan("")).error), Error::Overflow);
}

TEST(NumberConversion, ReadsText) {
    const ConversionCase cases[] = {{" -12 ", VT_I2, "I2 -12"},
                                    {"2.5", VT_I4, "I4 2"},
                                    {"1.5d3", VT_R8, "R8 1500"},
                                    {"1.7976931348623157E308", VT_R8, "R8 1.79769313486232E+308"},
                                    {"1e999", VT_R8, "10062"},
                                    {"1e-999", VT_R8, "R8 0"},
                                    {"123456789012345.6789", VT_CY, "CY 123456789012345.6789"},
                                    {"18446744073709551615", VT_UI8, "UI8 18446744073709551615"},
                                    {"&HFFFF", VT_I2, "I2 -1"},
                                    {"&H10000", VT_I2, "10062"},
                                    {"&HFFFFFFFFFFFFFFFF", VT_I8, "I8 -1"},
                                    {"&o17", VT_R8, "R8 15"},
                                    {"1,234.5", VT_CY, "CY 1234.5"},
                                    {"(5)", VT_I4, "I4 -5"},
                                    {"True", VT_BOOL, "Bool -1"},
                                    {"abc", VT_I4, "10080"},
                                    {"", VT_R8, "10080"}};
    for (const auto& row : cases) {
        const Bstr text(ToWide(row.source));
        EXPECT_EQ(Describe(ParseNumber(text.get(), row.target, kInvariantLocale)), row.expected) << row.source;
    }
    EXPECT_EQ(Describe(ParseNumber(Bstr(L"1,5").get(), VT_R8, kGerman)), "R8 1.5");
    EXPECT_EQ(Describe(ParseNumber(Bstr(L"1.500").get(), VT_R8, kGerman)), "R8 1500");
}

TEST(NumberConversion, ChoosesATypeForText) {
    const auto parse = [](const wchar_t* text, Language language = Language::Com) {
        return Describe(ParseAutomaticNumber(Bstr(text).get(), kInvariantLocale, language, language != Language::Net));
    };
    EXPECT_EQ(parse(L"123"), "I4 123");
    EXPECT_EQ(parse(L"123", Language::Net), "R8 123");
    EXPECT_EQ(parse(L"1.5"), "R8 1.5");
    EXPECT_EQ(parse(L"4294967295"), "I8 4294967295");
    EXPECT_EQ(parse(L"99999999999999999999"), "10062");
    EXPECT_EQ(parse(L"&HFFFF"), "I2 -1");
    EXPECT_EQ(parse(L"&HFFFF", Language::Net), "I4 65535");
    EXPECT_EQ(parse(L"&HFFFFFFFF"), "I4 -1");
    EXPECT_EQ(parse(L"&H100000000"), "I8 4294967296");
}

TEST(NumberConversion, WritesTheSameTextAsTheSystem) {
    for (const char* sample :
         {"R8 0.1", "R8 -1234567.125", "R8 123456789012345", "R8 1E15", "R8 0.0001", "R8 0.00001",
          "R8 0.3333333333333333", "R8 1.5E-200", "R4 0.1", "R4 9999999", "R4 16777216", "CY -0.05", "CY 100",
          "Dec 0.0010", "Dec -79228162514264337593543950.335", "I4 -2147483648"}) {
        Variant ours(Sample(sample)), theirs(Sample(sample));
        ASSERT_EQ(ChangeScalarType(ours, VT_BSTR, kInvariantLocale), Error::None);
        ASSERT_EQ(theirs.changeType(VT_BSTR, kInvariantLocale.id, kInvariantLocale.flags), S_OK);
        EXPECT_EQ(BstrView(ours.bstrVal), BstrView(theirs.bstrVal)) << sample;
    }
}

TEST(NumberConversion, WritesTheDecimalPointOfTheLocale) {
    Variant number(1234.5);
    ASSERT_EQ(ChangeScalarType(number, VT_BSTR, kGerman), Error::None);
    EXPECT_EQ(BstrView(number.bstrVal), L"1234,5");
}

TEST(NumberConversion, FindsTheLeadingNumber) {
    const struct {
        std::wstring text, number;
        wchar_t stop;
    } cases[] = {{L"  12 34", L"1234", 0},
                 {L"1.5 e 3", L"1.5e3", 0},
                 {L"1.5e", L"1.5", 0},
                 {L"-.5", L"-.5", 0},
                 {L".", L"", 0},
                 {L"abc", L"", 0},
                 {L"1.2.3", L"1.2", L'.'},
                 {L"2.5 %", L"2.5", L'%'},
                 {L"& h 1F", L"&h1F", 0},
                 {L"&H", L"", 0},
                 {L"&O178", L"&O17", L'8'},
                 {std::wstring(70, L'1'), std::wstring(63, L'1'), L'1'}};
    for (const auto& row : cases) {
        const LeadingNumber found = ScanLeadingNumber(row.text);
        EXPECT_EQ(found.text, row.number);
        EXPECT_EQ(found.stop, row.stop) << ToAnsi(row.text);
    }
}

} // namespace

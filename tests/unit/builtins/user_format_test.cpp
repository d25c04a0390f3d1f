#include "builtins/format/user_format.h"

#include <gtest/gtest.h>

namespace {

constexpr LCID kEnglish = 1033;
constexpr LCID kGerman = 1031;
constexpr DATE kDay = 45356; // Tuesday, 5 March 2024
constexpr const wchar_t* kRefused = L"<refused>";

std::wstring Shown(const Checked<std::wstring>& result) {
    return result.error == Error::InvalidArgument ? kRefused : result.value;
}

TEST(UserFormat, TheFirstTellingCharacterDecidesTheKind) {
    const std::pair<const wchar_t*, FormatKind> cases[] = {
        {L"$0", FormatKind::Number},      {L"xx", FormatKind::Number},    {L"\"day\" 0", FormatKind::Number},
        {L"\\d;@", FormatKind::Text},     {L"d 0", FormatKind::Date},     {L"a/p", FormatKind::Date},
        {L"0 AM/PM", FormatKind::Number}, {L";;;;@", FormatKind::Number}, {L"e@", FormatKind::Text},
        {L"Ey", FormatKind::Date},        {L"T0", FormatKind::Number},    {L"T@", FormatKind::Text},
        {L"tttttT", FormatKind::Date}};
    for (const auto& [format, kind] : cases) EXPECT_EQ(UserFormat::scan(format).value.kind, kind) << format;
    EXPECT_EQ(UserFormat::scan(L"0;\"open").error, Error::InvalidArgument);
}

TEST(UserFormat, Numbers) {
    const struct {
        std::optional<double> value;
        const wchar_t* format;
        const wchar_t* expected;
        LCID locale = kEnglish;
    } cases[] = {{1234.5, L"#,##0.00", L"1,234.50"},
                 {1234567.891, L"#,##0.00", L"1.234.567,89", kGerman},
                 {123456, L"#,#", L"123,456"},
                 {5, L"0,000", L"0,005"},
                 {0.6, L"#", L"1"},
                 {0.4, L"#", L""},
                 {100, L"#", L"100"},
                 {12.5, L".00", L".50"},
                 {7, L"0##.##0", L"007.000"},
                 {1.5, L"0.###", L"1.5"},
                 {0.05, L"#.###", L".05"},
                 {0.06, L"0.0", L"0.1"},
                 {0.006, L"0.0", L"0.0"},
                 {99.995, L"0.00", L"100.00"},
                 {5551234, L"(0) 000-0000", L"(0) 555-1234"},
                 {12345, L"\\#0\" kg\"", L"#12345 kg"},
                 {-5, L"$0", L"-$5"},
                 {-5, L"0;(0)", L"(5)"},
                 {-5, L"0;;0", L"-5"},
                 {-5, L"\"x\"", L"x"},
                 {0, L"0;0;\"nil\"", L"nil"},
                 {0, L"0.0;(0);", L"0.0"},
                 {5, L";0", L""},
                 {std::nullopt, L"0;0;0;\"none\"", L"none"},
                 {std::nullopt, L"0.00", L""},
                 {1500, L"#,", L"2"},
                 {0.25, L"0%", L"25%"},
                 {0.25, L"%0.00", L"%0.25"},
                 {12345, L"0.00E+00", L"1.23E+04"},
                 {0.00123, L"0.0E-0", L"1.2E-3"},
                 {12345, L"00.0e-#", L"12.3e3"},
                 {12345, L"0E-0;0E-0", L"1E4"},
                 {9.999, L"0.00E+00", L"1.00E+01"},
                 {1e200, L"0E+0", L"1E+200"},
                 {0, L"0.00E+00", L"0.00E+00"},
                 {1234.5, L"0 e", L"1235 e"},
                 {1234.5, L"E+0", L"E+1235"},
                 {1234.5, L"0.0 E", L"1234.5 E"},
                 {1234.5, L"0E0", L"123E5"},
                 {1234.5, L"T0.0Z", L"T1234.5Z"},
                 {1, L"0.0,0", kRefused},
                 {1, L"0E+0,0", kRefused},
                 {1e100, L"0", kRefused}};
    for (const auto& row : cases) {
        EXPECT_EQ(Shown(UserFormat::scan(row.format).value.number(row.value, row.locale)), row.expected) << row.format;
    }
}

TEST(UserFormat, Texts) {
    const std::array<const wchar_t*, 3> cases[] = {{L"abc", L"@@@@@", L"  abc"},
                                                   {L"abc", L"!@@@@@", L"abc  "},
                                                   {L"abcdef", L"@@@", L"abcdef"},
                                                   {L"abcdef", L"!@@@", L"def"},
                                                   {L"abc", L">@@@", L"ABC"},
                                                   {L"aBc", L"<", L"abc"},
                                                   {L"abc", L"&&&&&", L"abc"},
                                                   {L"abcde", L"(@-@)", L"(a-b)cde"},
                                                   {L"a", L"\\@\"&\"@", L"@&a"},
                                                   {L"", L"@@;\"none\"", L"none"},
                                                   {L"", L"@@", L""}};
    for (const auto& [value, format, expected] : cases)
        EXPECT_EQ(UserFormat::scan(format).value.text(value, kEnglish), expected) << format;
}

TEST(UserFormat, Dates) {
    constexpr DATE kAfternoon = kDay + (15 * 3600 + 5 * 60 + 9) / 86400.0;
    const struct {
        const wchar_t* format;
        const wchar_t* expected;
        DATE value = kAfternoon;
        LCID locale = kEnglish;
    } cases[] = {{L"hh:mm:ss", L"15:05:09"},
                 {L"h:nn AM/PM", L"3:05 PM"},
                 {L"h:mm am/pm", L"3:05 pm"},
                 {L"hh a/p AMPM", L"12 a AM", kDay},
                 {L"mm h\"h\"m m", L"03 15h5 3"},
                 {L"h mmm", L"15 Mar"},
                 {L"YYYY-MM-DD", L"2024-03-05"},
                 {L"d/m/yy", L"5.3.24", kDay, kGerman},
                 {L"ddd dddd mmmm mmmmm", L"Tue Tuesday March March3"},
                 {L"q w ww y yyy", L"1 3 10 65 2465"},
                 {L"ddddd", L"3/5/2024"},
                 {L"dddddd", L"Tuesday, March 5, 2024"},
                 {L"ttttt", L"3:05:09 PM"},
                 {L"ttttt", L"12:00:00 AM", kDay},
                 {L"c", L"3/5/2024 3:05:09 PM"},
                 {L"d\\d", L"5d"},
                 {L"yyyy-mm-ddTHH:mm:ssZ", L"2024-03-05T15:05:09Z"},
                 {L"t tT tTt", L"t tT tTt"},
                 {L"tttttt", L"3:05:09 PMt"},
                 {L"T d", L"T 5"}};
    for (const auto& row : cases) {
        EXPECT_EQ(Shown(UserFormat::scan(row.format).value.date(row.value, row.locale)), row.expected) << row.format;
    }
}

TEST(UserFormat, ShortAndLongDatesAreThoseOfTheLocale) {
    constexpr LCID kSpanish = 3082; // its long date has quoted words
    const SYSTEMTIME day{.wYear = 2024, .wMonth = 3, .wDay = 5};
    for (const LCID locale : {kGerman, kSpanish}) {
        for (const auto& [format, flag] : {std::pair{L"ddddd", DATE_SHORTDATE}, {L"dddddd", DATE_LONGDATE}}) {
            wchar_t expected[100];
            ASSERT_TRUE(GetDateFormatW(locale, flag, &day, nullptr, expected, std::size(expected)));
            EXPECT_EQ(Shown(OV_FormatDate(kDay, format, Clock::Hours24, locale)), expected);
        }
    }
}

} // namespace

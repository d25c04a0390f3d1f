// The engine's own formatter for user format strings such as "#,##0.00;(0)", "yyyy-mm-dd" and "@@@-@@@".
//
// A format has up to four sections, separated by semicolons, and is of one kind, which its first telling character
// decides. Inside a section "\" and double quotes make literals. All of this is pure computation; a format that is
// malformed gives Error::InvalidArgument.
#pragma once

#include "base/platform.h"
#include "engine/values/pure/checked.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// Of a formatted number or date.
inline constexpr std::size_t kLongestFormatted = 255;
// The date symbol for the time of day; fewer or more letters t stand for themselves.
inline constexpr std::wstring_view kTimeOfDay = L"ttttt";

// When weeks, and the first week of a year, begin: vbSunday and vbFirstJan1 unless a script says otherwise. Zero in
// either asks the locale.
struct WeekRules {
    bool operator==(const WeekRules&) const = default;

    int firstDay = 1;  // vbSunday to vbSaturday
    int firstWeek = 1; // vbFirstJan1, vbFirstFourDays or vbFirstFullWeek
};

enum class FormatKind { Undecided, Number, Text, Date };
enum class Clock : int { Hours12 = 12, Hours24 = 24 };

struct UserFormat {
    // A format that never tells is of the number kind. The result refers to `format`.
    static Checked<UserFormat> scan(std::wstring_view format);

    // No value is Null.
    Checked<std::wstring> number(std::optional<double> value, LCID locale) const;
    std::wstring text(std::wstring_view value, LCID locale) const;
    Checked<std::wstring> date(DATE value, LCID locale, WeekRules weeks = {}) const;

    std::array<std::wstring_view, 4> sections;
    FormatKind kind = FormatKind::Undecided;
    Clock clock = Clock::Hours24;
};

// One section of each kind. A number's negative section writes its own signs, and so is given the magnitude.
Checked<std::wstring> OV_FormatNumber(double value, std::wstring_view section, LCID locale);
std::wstring OV_FormatText(std::wstring_view text, std::wstring_view section, LCID locale);
// The rules in `weeks` must be settled, not zero.
Checked<std::wstring> OV_FormatDate(DATE date, std::wstring_view section, Clock clock, LCID locale,
                                    WeekRules weeks = {});

// What the sections share

// Takes an escaped character or a quoted text off the front of `rest` and answers it; nothing when there is neither.
std::optional<std::wstring_view> TakeLiteral(std::wstring_view& rest, wchar_t quote = L'"');

enum class HalfDayMarker { Letter, Locale, English }; // A/P, AMPM, AM/PM
// Likewise for a marker.
std::optional<HalfDayMarker> TakeHalfDayMarker(std::wstring_view& rest);

// Empty when it cannot be read.
std::wstring LocaleText(LCID locale, LCTYPE item);

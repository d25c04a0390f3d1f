// A date under one section. The same writer serves the locale's own pictures for the short and the long date, whose
// letters mean almost the same.

#include "builtins/format/user_format.h"

#include "base/bstr.h"
#include "builtins/routines/calendar.h"
#include "engine/core/names.h"

#include <algorithm>

namespace {

constexpr int kNoon = 12;

// In a locale's picture the case of a letter counts, quotes are apostrophes, and there are fewer symbols.
enum class Notation { User, Locale };

class DateWriter {
public:
    DateWriter(std::wstring& out, DATE date, LCID locale, Clock clock, Notation notation, WeekRules weeks)
        : out_(out), date_(date), locale_(locale), clock_(clock), notation_(notation), weeks_(weeks) {}

    // False when the picture is malformed.
    bool write(std::wstring_view picture) {
        rest_ = picture;
        while (!rest_.empty() && out_.size() < kLongestFormatted) {
            if (!(notation_ == Notation::User ? writeUserSymbol() : writeLocaleSymbol())) return false;
        }
        return true;
    }

private:
    bool writeUserSymbol() {
        if (const auto literal = TakeLiteral(rest_)) {
            out_ += *literal;
            return true;
        }
        const bool afterHour = std::exchange(afterHour_, false);
        const bool lowerCase = rest_.front() == L'a';
        if (const auto marker = TakeHalfDayMarker(rest_)) {
            writeHalfDay(*marker, lowerCase);
            return true;
        }
        switch (OV_UpperCase(rest_.front())) {
        case L'C': take(1); return writeGeneralDate(date_, 0);
        case L'T': return writeTimeOfDay();
        case L'D': return writeDay(take(6));
        case L'M':
            if (const int count = take(4); afterHour && count <= 2)
                writeNumber(part(Interval::Minute), count);
            else
                writeMonth(count);
            break;
        case L'Y': writeYear(part(Interval::DayOfYear)); break;
        case L'Q': writeNumber(part(Interval::Quarter), take(1)); break;
        case L'W': writeNumber(take(2) == 1 ? weekday() : week(), 1); break;
        case L'H': writeHour(); break;
        case L'N': writeNumber(part(Interval::Minute), take(2)); break;
        case L'S': writeNumber(part(Interval::Second), take(2)); break;
        default: writeSeparator(); afterHour_ = afterHour;
        }
        return true;
    }

    bool writeLocaleSymbol() {
        switch (rest_.front()) {
        case L'\'': out_ += *TakeLiteral(rest_, L'\''); break;
        case L'd': return writeDay(std::min(take(INT_MAX), 4));
        case L'M': writeMonth(take(4)); break;
        case L'y': writeYear(part(Interval::Year) % 10); break;
        case L'h':
        case L'H': writeHour(); break;
        case L'm': writeNumber(part(Interval::Minute), take(2)); break;
        case L's': writeNumber(part(Interval::Second), take(2)); break;
        case L't': writeHalfDay(take(2) == 1 ? HalfDayMarker::Letter : HalfDayMarker::Locale, false); break;
        default: out_ += rest_.front(); take(1);
        }
        return true;
    }

    // Takes the run of the next letter, up to the limit, and answers its length.
    int take(int limit) {
        const auto folded = [this](wchar_t c) { return notation_ == Notation::User ? OV_UpperCase(c) : c; };
        int count = 1;
        while (count < limit && count < std::ssize(rest_) && folded(rest_[count]) == folded(rest_[0])) ++count;
        rest_.remove_prefix(count);
        return count;
    }

    int part(Interval interval) const { return DatePartOf(interval, date_); }
    int weekday() const { return WeekdayFrom(date_, weeks_.firstDay); }
    int week() const { return WeekOfYear(date_, weeks_.firstDay, static_cast<FirstWeek>(weeks_.firstWeek)); }

    DATE timeOfDay() const { return MakeTime(part(Interval::Hour), part(Interval::Minute), part(Interval::Second)); }

    void writeNumber(int number, int width) {
        if (number >= 100) writeNumber(number / 100, 1);
        if (number >= 10 || width == 2) out_ += static_cast<wchar_t>(L'0' + number / 10 % 10);
        out_ += static_cast<wchar_t>(L'0' + number % 10);
    }

    void writeSeparator() {
        const wchar_t symbol = rest_.front();
        take(1);
        if (symbol == L'/' || symbol == L':')
            out_ += LocaleText(locale_, symbol == L'/' ? LOCALE_SDATE : LOCALE_STIME);
        else
            out_ += symbol;
    }

    bool writeDay(int count) {
        if (count > 4) return writeLocaleDate(count == 5 ? LOCALE_SSHORTDATE : LOCALE_SLONGDATE);
        if (count <= 2) {
            writeNumber(part(Interval::Day), count);
        } else {
            const int sinceMonday = (part(Interval::Weekday) + 5) % 7;
            out_ += LocaleText(locale_, (count == 3 ? LOCALE_SABBREVDAYNAME1 : LOCALE_SDAYNAME1) + sinceMonday);
        }
        return true;
    }

    void writeMonth(int count) {
        const int month = part(Interval::Month);
        if (count <= 2) return writeNumber(month, count);
        out_ += LocaleText(locale_, (count == 3 ? LOCALE_SABBREVMONTHNAME1 : LOCALE_SMONTHNAME1) + month - 1);
    }

    // "yyy" is "yy" followed by "y", which stands for `single`.
    void writeYear(int single) {
        const int count = take(4);
        if (count == 4) return writeNumber(part(Interval::Year), 1);
        if (count >= 2) writeNumber(part(Interval::Year) % 100, 2);
        if (count != 2) writeNumber(single, 1);
    }

    void writeHour() {
        const int hour = part(Interval::Hour) % static_cast<int>(clock_);
        writeNumber(hour == 0 && clock_ == Clock::Hours12 ? kNoon : hour, take(2));
        afterHour_ = true;
    }

    void writeHalfDay(HalfDayMarker marker, bool lowerCase) {
        const bool morning = part(Interval::Hour) < kNoon;
        if (marker == HalfDayMarker::Locale) {
            out_ += LocaleText(locale_, morning ? LOCALE_S1159 : LOCALE_S2359);
        } else {
            const std::wstring_view word = lowerCase ? (morning ? L"am" : L"pm") : (morning ? L"AM" : L"PM");
            out_ += word.substr(0, marker == HalfDayMarker::Letter ? 1 : 2);
        }
    }

    bool writeTimeOfDay() {
        const std::wstring_view run = rest_.substr(0, kTimeOfDay.size());
        const int count = take(static_cast<int>(kTimeOfDay.size()));
        if (count == std::ssize(kTimeOfDay)) return writeGeneralDate(timeOfDay(), VAR_TIMEVALUEONLY);
        out_ += run.substr(0, count);
        return true;
    }

    bool writeGeneralDate(DATE date, ULONG flags) {
        Bstr text;
        if (FAILED(VarBstrFromDate(date, locale_, flags, text.put()))) return false;
        out_ += text.view();
        return true;
    }

    bool writeLocaleDate(LCTYPE item) {
        constexpr std::wstring_view kEra = L"gg";
        std::wstring picture = LocaleText(locale_, item);
        if (picture.empty()) return false;
        for (std::size_t at = 0; (at = picture.find(kEra, at)) != picture.npos;) picture.erase(at, kEra.size());
        const Clock clock = picture.find(L'h') == picture.npos ? Clock::Hours24 : Clock::Hours12;
        return DateWriter(out_, date_, locale_, clock, Notation::Locale, weeks_).write(picture);
    }

    std::wstring& out_;
    const DATE date_;
    const LCID locale_;
    const Clock clock_;
    const Notation notation_;
    const WeekRules weeks_;
    std::wstring_view rest_;
    bool afterHour_ = false; // only literals and separators have followed it, so "m" means minutes
};

} // namespace

Checked<std::wstring> OV_FormatDate(DATE date, std::wstring_view section, Clock clock, LCID locale, WeekRules weeks) {
    std::wstring out;
    if (!DateWriter(out, date, locale, clock, Notation::User, weeks).write(section)) return Error::InvalidArgument;
    out.resize(std::min(out.size(), kLongestFormatted));
    return out;
}

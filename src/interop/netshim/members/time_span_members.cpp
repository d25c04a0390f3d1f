/*
 * Gives scripts the members of TimeSpan, whose values are signed counts of ticks. The constructor,
 * the parser and the From methods turn units into ticks with TicksOf and add several parts with
 * AddTicks, so an amount out of range throws instead of wrapping. The properties go the other way
 * and divide the ticks by a unit. Arithmetic and comparison are handed to the shared operator and
 * comparison code.
 */
#include "interop/netshim/members/member.h"
#include "interop/netshim/values/calendar.h"
#include "interop/netshim/values/operators.h"
#include "interop/netshim/values/texts.h"

namespace {

// Largest first, since the constructor and ReadTimeSpan pair parts with units by position.
// ReadTimeSpan also takes the size, five, as the sign that a text has a fraction.
constexpr std::int64_t kUnits[] = {kTicksPerDay, kTicksPerHour, kTicksPerMinute, kTicksPerSecond, kTicksPerMillisecond};
using TickLimits = std::numeric_limits<std::int64_t>;

// (ticks), (hours, minutes, seconds) or (days, hours, minutes, seconds [, milliseconds])
NetValue ConstructTimeSpan(const Call& call) {
    if (call.count() == 1) return NetValue::timeSpan(ToInt64(call[0]));
    if (call.count() == 2) Throw(Error::AutomationParameterCount);
    // Three arguments skip the days: (1, 30, 0) starts at hours and gives 36,000,000,000 +
    // 18,000,000,000 = 54,000,000,000 ticks. Unlike in a text, a part may exceed the next larger
    // unit.
    const std::size_t firstUnit = call.count() == 3 ? 1 : 0;
    std::int64_t ticks = 0;
    for (std::size_t index = 0; index < call.count(); ++index)
        ticks = AddTicks(ticks, TicksOf(call.integer(index), kUnits[firstUnit + index]));
    return NetValue::timeSpan(ticks);
}

// [-] (days | [days "."] hours ":" minutes [":" seconds ["." fraction]])
NetValue ReadTimeSpan(const NetClass&, std::wstring_view text) {
    text = Trim(text);
    const bool negative = text.starts_with(L'-');
    std::vector<std::wstring> numbers(1);
    std::wstring separators;
    // Each character that is not a digit counts as a separator, so "1.02:03:04.5" gives the
    // numbers 1, 02, 03, 04, 5 and the separators ".::.".
    for (const wchar_t character : text.substr(negative)) {
        if (character >= L'0' && character <= L'9') {
            numbers.back() += character;
        } else {
            separators += character;
            numbers.emplace_back();
        }
    }
    // A text without days gets a zero for them, so "10:30" becomes 0, 10, 30 with ".:" and the
    // numbers line up with kUnits.
    if (separators.starts_with(L':')) {
        separators.insert(0, L".");
        numbers.insert(numbers.begin(), L"0");
    }
    // The separators must be a beginning of the full pattern. A lone "." would mean hours without
    // minutes, and the search for empty numbers refuses texts such as "-" and "1:".
    if (!std::wstring_view(L".::.").starts_with(separators) || separators == L"." || std::ranges::count(numbers, L""))
        return {};

    constexpr int kFractionDigits = 7;
    std::int64_t ticks = 0;
    if (numbers.size() == std::size(kUnits)) {
        // The fraction is read as ticks directly, because TicksOf would round it to the
        // millisecond. Digits after the seventh are dropped, not rounded.
        ticks = ToInt64(Padded(numbers.back(), -kFractionDigits, L'0').substr(0, kFractionDigits));
        numbers.pop_back();
    }
    for (std::size_t unit = 0; unit < numbers.size(); ++unit) {
        const std::int64_t part = TicksOf(ToDouble(numbers[unit]), kUnits[unit]);
        // Hours, minutes and seconds must stay below the next larger unit, so "24:00" overflows.
        // Days are bound only by the range of ticks.
        if (unit > 0 && part >= kUnits[unit - 1]) Throw(Error::Overflow);
        ticks = AddTicks(ticks, part);
    }
    // The sum is never negative here, so changing its sign can't overflow.
    return NetValue::timeSpan(negative ? -ticks : ticks);
}

// The remainder keeps the sign of the ticks: minus 90 minutes has Hours -1 and Minutes -30.
template <std::int64_t Unit, std::int64_t Larger> NetValue Part(const Call& call) {
    return static_cast<int>(call.self.ticks() % Larger / Unit);
}
template <std::int64_t Unit> NetValue Total(const Call& call) { return static_cast<double>(call.self.ticks()) / Unit; }
template <std::int64_t Unit> NetValue From(const Call& call) {
    return NetValue::timeSpan(TicksOf(ToDouble(call[0]), Unit));
}
template <std::int64_t Ticks> NetValue Fixed(const Call&) { return NetValue::timeSpan(Ticks); }
template <std::int64_t Ticks> NetValue Number(const Call&) { return Ticks; }

NetValue Negate(const Call& call) { return ApplyMonadic(UnaryOp::Neg, call.self); }

constexpr Member kTimeSpanMembers[] = {
    Property(L"Days", [](const Call& call) { return static_cast<int>(call.self.ticks() / kTicksPerDay); }),
    Property(L"Hours", Part<kTicksPerHour, kTicksPerDay>),
    Property(L"Milliseconds", Part<kTicksPerMillisecond, kTicksPerSecond>),
    Property(L"Minutes", Part<kTicksPerMinute, kTicksPerHour>),
    Property(L"Seconds", Part<kTicksPerSecond, kTicksPerMinute>),
    Property(L"Ticks", [](const Call& call) { return call.self.ticks(); }),
    Property(L"TotalDays", Total<kTicksPerDay>),
    Property(L"TotalHours", Total<kTicksPerHour>),
    Property(L"TotalMilliseconds", Total<kTicksPerMillisecond>),
    Property(L"TotalMinutes", Total<kTicksPerMinute>),
    Property(L"TotalSeconds", Total<kTicksPerSecond>),
    Method(L"Add", 1, 1, [](const Call& call) { return ApplyDyadic(BinaryOp::Add, call.self, call[0]); }),
    Method(L"CompareTo", 1, 1, CompareToArgument),
    Method(L"Duration", 0, 0, [](const Call& call) { return call.self.ticks() < 0 ? Negate(call) : call.self; }),
    Method(L"Negate", 0, 0, Negate),
    Method(L"Subtract", 1, 1, [](const Call& call) { return ApplyDyadic(BinaryOp::Sub, call.self, call[0]); }),

    Shared(kConstructor, 1, 5, ConstructTimeSpan),
    kParse<ReadTimeSpan>,
    kTryParse<ReadTimeSpan>,
    Constant(L"MaxValue", Fixed<TickLimits::max()>),
    Constant(L"MinValue", Fixed<TickLimits::min()>),
    Constant(L"TicksPerDay", Number<kTicksPerDay>),
    Constant(L"TicksPerHour", Number<kTicksPerHour>),
    Constant(L"TicksPerMillisecond", Number<kTicksPerMillisecond>),
    Constant(L"TicksPerMinute", Number<kTicksPerMinute>),
    Constant(L"TicksPerSecond", Number<kTicksPerSecond>),
    Constant(L"Zero", Fixed<0>),
    Shared(L"Compare", 2, 2, CompareArguments),
    Shared(L"FromDays", 1, 1, From<kTicksPerDay>),
    Shared(L"FromHours", 1, 1, From<kTicksPerHour>),
    Shared(L"FromMilliseconds", 1, 1, From<kTicksPerMillisecond>),
    Shared(L"FromMinutes", 1, 1, From<kTicksPerMinute>),
    Shared(L"FromSeconds", 1, 1, From<kTicksPerSecond>),
    Shared(L"FromTicks", 1, 1, ConstructTimeSpan),
};

} // namespace

std::span<const Member> TimeSpanMembers() { return kTimeSpanMembers; }

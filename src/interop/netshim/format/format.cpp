/*
 * Chooses the text of a value by its class and takes composite format strings apart.
 * FormatComposite copies plain text and hands what stands between braces to FormatItem, which
 * reads index, width and format and calls FormatValue. FormatValue passes dates and numbers on to
 * their own formatters. FormatWithStyle looks for a named format first and falls back to
 * FormatValue. The functions that take something off the front shorten the view they are given, so
 * the order of calls is the order of the grammar.
 */
#include "interop/netshim/format/format.h"

#include "engine/values/pure/named_formats.h"

#include "interop/netshim/members/member.h"
#include "interop/netshim/values/calendar.h"
#include "interop/netshim/values/texts.h"

namespace {

ClassId ClassOfNamed(NamedFormat::NetType type) {
    switch (type) {
    case NamedFormat::NetType::Boolean: return ClassId::Boolean;
    case NamedFormat::NetType::DateTime: return ClassId::DateTime;
    case NamedFormat::NetType::Double: break;
    }
    return ClassId::Double;
}

[[noreturn]] void ThrowMalformed() { Throw(ClassId::FormatException, L"The format string is malformed."); }

bool Take(std::wstring_view& rest, wchar_t expected) {
    if (!rest.starts_with(expected)) return false;
    rest.remove_prefix(1);
    return true;
}

int TakeNumber(std::wstring_view& rest) {
    // Six digits at most keep std::stoi within the range of an int.
    constexpr std::size_t kMostDigits = 6;
    const std::size_t count = rest.size() - TrimStart(rest, L"0123456789").size();
    if (count == 0 || count > kMostDigits) ThrowMalformed();
    const int number = std::stoi(std::wstring(rest.substr(0, count)));
    // Blanks after the number go too, so "{0 ,5}" is accepted.
    rest = TrimStart(rest.substr(count), L" ");
    return number;
}

// `item` is what stands between the braces.
std::wstring FormatItem(std::wstring_view item, std::span<const NetValue> values) {
    const int index = TakeNumber(item);
    if (index >= std::ssize(values)) Throw(ClassId::FormatException, L"The format string names a missing argument.");
    int width = 0;
    if (Take(item, L',')) {
        item = TrimStart(item, L" ");
        // A negative width tells Padded to fill behind the text, so "{0,-5}" aligns to the left.
        width = Take(item, L'-') ? -TakeNumber(item) : TakeNumber(item);
    }
    // After index and width there may be a colon or nothing. Once the colon is taken, `item` holds
    // just the format.
    if (!Take(item, L':') && !item.empty()) ThrowMalformed();
    return Padded(FormatValue(values[index], item), width);
}

std::wstring EnumText(const NetValue& value, std::wstring_view format) {
    const std::span<const Member> names = value.type()->members();
    const int number = value.data().lVal;
    // The number serves as an index into the member list, so the names have to stand there in the
    // order of their values, from 0 without gaps. A number outside the list is written as figures.
    if (SameName(format, L"D") || number < 0 || number >= std::ssize(names)) return std::to_wstring(number);
    return std::wstring(names[number].name);
}

} // namespace

std::wstring FormatValue(const NetValue& value, std::wstring_view format) {
    if (value.isNothing() || value.is(ClassId::DBNull)) return {};
    if (value.isText()) return std::wstring(value.text());
    if (value.is(ClassId::Boolean)) return ToBool(value) ? L"True" : L"False";
    if (value.is(ClassId::DateTime)) return FormatDate(TicksOfDate(value), format);
    if (value.is(ClassId::TimeSpan)) return FormatTimeSpan(value.ticks());
    // Enumerations are settled before the test for numbers, so that they get their names.
    if (value.type()->isEnum()) return EnumText(value, format);
    if (value.isNumber()) return FormatNumber(value.data(), format);
    if (value.object<NetException>()) return ExceptionText(value);
    if (const auto* type = value.object<NetTypeObject>()) return type->fullName;
    return TypeNameOf(value, Naming::Full);
}

std::wstring FormatWithStyle(const NetValue& value, std::wstring_view style) {
    if (value.isNothing()) return {};
    if (style.empty() && value.is(ClassId::DateTime)) return ToText(value);
    for (const NamedFormat& named : kNamedFormats) {
        if (!SameName(named.name, style)) continue;
        // The truth value becomes 1 or 0 so that the number format applies to it. FormatValue
        // would write a Boolean as True or False and ignore the format.
        if (named.netType == NamedFormat::NetType::Boolean) return FormatValue(int{ToBool(value)}, named.netFormat);
        // A Decimal keeps its type, because a Double can't hold all of its digits.
        const NetValue converted =
            value.is(ClassId::Decimal) ? value : Convert(value, ClassOf(ClassOfNamed(named.netType)));
        return FormatValue(converted, named.netFormat);
    }
    return FormatValue(value, style);
}

std::wstring FormatComposite(std::wstring_view format, std::span<const NetValue> values) {
    std::wstring text;
    while (!format.empty()) {
        const wchar_t next = format.front();
        format.remove_prefix(1);
        // A doubled brace stands for one brace: Take removes the second, and the first is written.
        if ((next != L'{' && next != L'}') || Take(format, next)) {
            text += next;
            continue;
        }
        const std::size_t end = format.find(L'}');
        // A closing brace on its own and an opening one without an end are both errors. An item
        // ends at the first closing brace, so its format can't contain one.
        if (next == L'}' || end == format.npos) ThrowMalformed();
        text += FormatItem(format.substr(0, end), values);
        format.remove_prefix(end + 1);
    }
    return text;
}

// `rest` must not be empty. The answer is a view into the same text, without the quotes or the
// backslash.
std::optional<std::wstring_view> TakeQuoted(std::wstring_view& rest) {
    const wchar_t opening = rest.front();
    if (!Take(rest, L'\\') && !Take(rest, L'\'') && !Take(rest, L'"')) return std::nullopt;
    // Without a closing quote, the literal runs to the end of the text. A backslash takes the one
    // character after it, or none at the very end.
    const std::wstring_view literal = rest.substr(0, opening == L'\\' ? 1 : rest.find(opening));
    rest.remove_prefix(literal.size());
    if (opening != L'\\') Take(rest, opening);
    return literal;
}

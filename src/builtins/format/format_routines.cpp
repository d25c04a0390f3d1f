#include "builtins/format/format_routines.h"

#include "builtins/format/hidden_formats.h"
#include "builtins/format/system_format.h"
#include "builtins/format/user_format.h"
#include "engine/exec/core/code_imp.h"
#include "engine/values/pure/named_formats.h"
#include "engine/links/net_link.h"
#include "engine/values/runtime/coercions.h"
#include "engine/values/runtime/value_bridge.h"
#include "engine/values/runtime/value_text.h"
#include "engine/values/stack_helpers.h"
#include "ovb/automation.h"

#include <array>
#include <optional>

namespace {

const NamedFormat* FindNamedFormat(std::wstring_view format) {
    for (const NamedFormat& named : kNamedFormats) {
        if (OV_SameName(named.name, format)) return &named;
    }
    return nullptr;
}

bool IsEmptyOrNull(const VARIANT& value) { return value.vt == VT_EMPTY || value.vt == VT_NULL; }

// Nothing for Empty, and for a value that cannot be read as the type: a Double or a Date.
std::optional<double> ReadAs(VARTYPE type, const VARIANT& value) {
    if (IsEmptyOrNull(value)) return std::nullopt;
    Variant converted(value);
    if (OV_VariantChangeTypeLocale(converted, type) != Error::None) return std::nullopt;
    return type == VT_DATE ? converted.date : converted.dblVal;
}

Bstr TextOrRaise(const Checked<std::wstring>& text) {
    if (text.ok()) return OV_NewBstr(text.value);
    OV_RaiseError(text.error);
    return {};
}

// A text that reads as a number is shown as that number.
Bstr GeneralForm(const OV_CodeImp& unit, Variant value) {
    if (IsEmptyOrNull(value)) return {};
    OV_VariantTextToNumber(unit, value);
    return VariantToString(value);
}

Bstr WordFromPair(const VARIANT& value, std::wstring_view pair) {
    if (IsEmptyOrNull(value)) return {};
    const std::optional<double> number = ReadAs(VT_R8, value);
    if (!number) return VariantToString(value);
    const std::size_t slash = pair.find(L'/');
    return OV_NewBstr(*number != 0 ? pair.substr(0, slash) : pair.substr(slash + 1));
}

// A value that is not of the format's kind is shown as it is.
Bstr OwnFormat(const VARIANT& value, std::wstring_view formatText, LCID locale, WeekRules weeks) {
    const Checked<UserFormat> scanned = UserFormat::scan(formatText);
    if (!scanned.ok()) return TextOrRaise(scanned.error);
    const UserFormat& format = scanned.value;
    if (format.kind == FormatKind::Text)
        return OV_NewBstr(format.text(VariantToString(value, StrMode::Lenient).view(), locale));

    if (format.kind == FormatKind::Date) {
        if (const std::optional<DATE> date = ReadAs(VT_DATE, value))
            return TextOrRaise(format.date(*date, locale, weeks));
    } else if (const std::optional<double> number = ReadAs(VT_R8, value); number || value.vt == VT_NULL) {
        return TextOrRaise(format.number(number, locale));
    }
    return VariantToString(value, StrMode::Lenient);
}

// The locale's rule where a script asks for it with zero; nothing for a rule that does not exist.
std::optional<WeekRules> SettleWeekRules(WeekRules weeks, LCID locale) {
    if (weeks.firstDay < 0 || weeks.firstDay > 7 || weeks.firstWeek < 0 || weeks.firstWeek > 3) return std::nullopt;
    // The locale counts days from Monday, and names its week rules 0 (1 January), 1 (full week) and 2 (four days).
    const auto localeDigit = [locale](LCTYPE item, int highest) -> std::optional<int> {
        const std::wstring text = LocaleText(locale, item);
        if (text.size() != 1 || text.front() < L'0' || text.front() > L'0' + highest) return std::nullopt;
        return text.front() - L'0';
    };
    if (weeks.firstDay == 0) {
        const std::optional<int> sinceMonday = localeDigit(LOCALE_IFIRSTDAYOFWEEK, 6);
        weeks.firstDay = sinceMonday ? (*sinceMonday + 1) % 7 + 1 : WeekRules{}.firstDay;
    }
    if (weeks.firstWeek == 0) {
        const std::optional<int> rule = localeDigit(LOCALE_IFIRSTWEEKOFYEAR, 2);
        weeks.firstWeek = rule ? std::array{1, 3, 2}[*rule] : WeekRules{}.firstWeek;
    }
    return weeks;
}

Bstr ApplyUserFormat(const VARIANT& value, std::wstring_view format, WeekRules weeks) {
    const LCID locale = OA_NlsGetThreadLocale();
    if (!SystemFormatterIsSound()) {
        const std::optional<WeekRules> settled = SettleWeekRules(weeks, locale);
        if (!settled) return TextOrRaise(Error::InvalidArgument);
        return OwnFormat(value, format, locale, *settled);
    }
    Checked<Bstr> text = SystemFormat(value, format, weeks, locale);
    if (!text.ok()) OV_RaiseError(text.error);
    return std::move(text.value);
}

void OV_FormatValue(OV_CodeImp& unit, Variant value, std::wstring_view format, WeekRules weeks, OV_Value& result) {
    const NamedFormat* named = FindNamedFormat(format);
    if (!named) {
        if (!RunHiddenFormat(unit, value, format, result)) result.setstrtake(ApplyUserFormat(value, format, weeks));
        return;
    }
    switch (named->rule) {
    case NamedFormat::Rule::User: return result.setstrtake(ApplyUserFormat(value, named->format, weeks));
    case NamedFormat::Rule::GeneralNumber: return result.setstrtake(GeneralForm(unit, std::move(value)));
    case NamedFormat::Rule::WordPair: return result.setstrtake(WordFromPair(value, named->name));
    case NamedFormat::Rule::Unsupported: return OV_RaiseError(Error::InvalidArgument);
    }
}

} // namespace

// Format(value [, format [, first day of week [, first week of year]]])
void OV_BuiltinFormat(BuiltinCall& call) {
    Variant value = ValueToVariant(call[0]);
    OV_VariantUnref(value);
    if (call.unit.isnet()) OV_VariantUnbox(value);
    if (!OV_VariantDefaultValue(value)) return;
    if (value.vt == VT_BOOL) value.boolVal = OV_NormaliseBool(value.boolVal);

    if (call.given(1)) {
        const ValueText format(call[1], StrMode::Plain);
        const WeekRules weeks{call.int32or(2, WeekRules{}.firstDay), call.int32or(3, WeekRules{}.firstWeek)};
        if (!format.view().empty())
            return OV_FormatValue(call.unit, std::move(value), format.view(), weeks, call.result());
    }
    call.result().setstrtake(GeneralForm(call.unit, std::move(value)));
}

void OV_BuiltinFormatNet(BuiltinCall& call) {
    const OV_WStr style = call.given(1) ? OV_ValueToText(call[1]) : OV_WStr();
    if (call.given(2) || call.given(3) || OV_FormatIsHiddenName(style)) return OV_BuiltinFormat(call);
    const ComPtr<_Box> box = call[0].getboxed();
    if (!call.unit.failed()) call.result().setstrtake(OV_BoxFormat(call.unit, box.get(), style));
}

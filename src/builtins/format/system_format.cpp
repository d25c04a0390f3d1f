/*
 * Hands both steps to the system: the format is first turned into tokens, which are then applied
 * to the value. The soundness probe runs the same path on known answers.
 */
#include "builtins/format/system_format.h"

#include "base/variant.h"

#include <string>

namespace {

constexpr int kTokenBytes = 1024;

bool Gives(double value, std::wstring_view format, std::wstring_view expected) {
    return SystemFormat(Variant(value), format, {}, kEnglishUS).value.view() == expected;
}

} // namespace

bool SystemFormatterIsSound() {
    // 15 of 24 hours.
    constexpr double kThreeInTheAfternoon = 0.625;
    static const bool sound = Gives(0.6, L"#", L"1") && Gives(kThreeInTheAfternoon, L"h AM/PM", L"3 PM");
    return sound;
}

Checked<Bstr> SystemFormat(const VARIANT& value, std::wstring_view format, WeekRules weeks, LCID locale) {
    std::wstring text(format);
    BYTE tokens[kTokenBytes];
    int used = 0;
    Checked<Bstr> result;
    // The format is read by the symbols of US English, whatever the locale; `locale` shapes the
    // output alone. A format whose tokens outgrow the buffer fails here.
    HRESULT status =
        VarTokenizeFormatString(text.data(), tokens, kTokenBytes, weeks.firstDay, weeks.firstWeek, kEnglishUS, &used);
    if (SUCCEEDED(status))
        status = VarFormatFromTokens(const_cast<VARIANT*>(&value), text.data(), tokens, 0, result.value.put(), locale);
    if (FAILED(status)) return status == DISP_E_TYPEMISMATCH ? Error::TypeMismatch : Error::InvalidArgument;
    return result;
}

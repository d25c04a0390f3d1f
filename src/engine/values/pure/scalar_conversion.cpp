/*
 * Converts a VARIANT by the engine's own number code where it can, and by VariantChangeTypeEx
 * otherwise. ChangeScalarType works on a shallow copy and replaces the caller's value only after
 * success. Text bound for a number goes to ParseNumber, which tries the plain forms before the
 * system; ParseAutomaticNumber picks a type first and narrows the result after. The only state
 * shared between calls is the last decimal point looked up.
 */
#include "engine/values/pure/scalar_conversion.h"

#include "engine/values/pure/number_conversion.h"
#include "engine/values/pure/number_parsing.h"
#include "engine/values/pure/number_text.h"

#include <atomic>

namespace {

// Asking the system costs more than a whole conversion, so the last answer is kept.
wchar_t DecimalPoint(ConversionLocale locale) {
    // The fields fill eight aligned bytes that are loaded and stored as one, so a reader never
    // pairs one locale's id with another's point. Relaxed order is enough, as no other memory
    // depends on the answer.
    struct alignas(8) Answer {
        LCID id;
        USHORT flags;
        wchar_t point;
    };
    static constinit std::atomic<Answer> last{};

    // The invariant locale is answered before the kept answer is touched, so it does not push out
    // the user's locale.
    if (locale.id == kInvariantLocale.id && locale.flags == kInvariantLocale.flags) return L'.';
    const Answer known = last.load(std::memory_order_relaxed);
    // A zero point marks the initial state, in which nothing has been looked up yet.
    if (known.point && known.id == locale.id && known.flags == locale.flags) return known.point;

    wchar_t separator[8] = L".";
    const LCTYPE overrides = locale.flags & VARIANT_NOUSEROVERRIDE ? LOCALE_NOUSEROVERRIDE : 0;
    GetLocaleInfoW(locale.id, LOCALE_SDECIMAL | overrides, separator, std::size(separator));
    const wchar_t point = separator[0] ? separator[0] : L'.';
    last.store({locale.id, locale.flags, point}, std::memory_order_relaxed);
    return point;
}

Checked<VARIANT> SystemConversion(const VARIANT& value, VARTYPE target, ConversionLocale locale) {
    // The system clears the destination before writing to it, so it must start as a valid empty
    // VARIANT.
    VARIANT result{};
    const HRESULT status = VariantChangeTypeEx(&result, const_cast<VARIANT*>(&value), locale.id, locale.flags, target);
    if (SUCCEEDED(status)) return result;
    if (status == E_OUTOFMEMORY) return Error::OutOfMemory;
    return status == DISP_E_OVERFLOW ? Error::Overflow : Error::TypeMismatch;
}

Checked<VARIANT> TextVariant(std::wstring_view text) {
    Variant result(text);
    if (!result.bstrVal) return Error::OutOfMemory;
    return result.detach();
}

Checked<VARIANT> Convert(VARIANT value, VARTYPE target, ConversionLocale locale) {
    // Only the type tag of this copy changes. A string in it still belongs to the caller and must
    // not be freed here.
    value.vt = SizedType(value.vt);
    if (IsNumberType(target)) {
        if (IsNumberType(value.vt)) return ConvertNumber(value, target);
        if (value.vt == VT_BSTR) return ParseNumber(value.bstrVal, target, locale);
        if (value.vt == VT_EMPTY) return ZeroVariant(target);
    } else if (target == VT_BSTR && IsNumberType(value.vt) && value.vt != VT_DATE) {
        // Boolean has to be caught before NumberText, which does not take it.
        if (value.vt == VT_BOOL) return TextVariant(value.boolVal ? L"True" : L"False");
        // Whole numbers have no point, so they skip the locale lookup.
        return TextVariant(NumberText(value, IsIntegerType(value.vt) ? L'.' : DecimalPoint(locale)).view());
    }
    return SystemConversion(value, target, locale);
}

} // namespace

Error ChangeScalarType(VARIANT& value, VARTYPE target, ConversionLocale locale) {
    if (value.vt == target) return Error::None;
    const Checked<VARIANT> converted = Convert(value, SizedType(target), locale);
    if (!converted.ok()) return converted.error;
    // The old content is released only now, because the conversion reads from it and a failure
    // must leave it intact. Numbers own nothing.
    if (!IsNumberType(value.vt)) Variant::adopt(value).clear();
    value = converted.value;
    // The conversion ran with SizedType(target), so the type that was asked for is put back.
    value.vt = target;
    return Error::None;
}

Checked<VARIANT> ParseNumber(BSTR text, VARTYPE target, ConversionLocale locale) {
    // A null BSTR has length 0 as well, so it ends here together with the empty text.
    if (SysStringLen(text) == 0) return Error::TypeMismatch;
    // This only borrows the text, and so is never cleared.
    VARIANT source = ZeroVariant(VT_BSTR);
    source.bstrVal = text;
    if (target == VT_DATE) return SystemConversion(source, target, locale);

    const Checked<VARIANT> plain = ParsePlainNumber(BstrView(text), target, DecimalPoint(locale));
    // Overflow is final: the text was understood. Only a text that is not in a plain form, such as
    // one with digit groups, is offered to the system.
    if (plain.error != Error::TypeMismatch) return plain;
    // The system only reads the text, into a type that loses nothing; the rounding and the range check stay ours.
    const bool exact = IsIntegerType(target) || target == VT_CY;
    const Checked<VARIANT> read = SystemConversion(source, exact ? VARTYPE{VT_DECIMAL} : target, locale);
    return read.ok() ? ConvertNumber(read.value, target) : read;
}

Checked<VARIANT> ParseAutomaticNumber(BSTR text, ConversionLocale locale, Language language, bool digitsAreWhole) {
    const std::wstring_view characters = BstrView(text);
    const bool hexadecimal = characters.starts_with(L'&');
    // "42" is read as Int64 and then narrowed to Int32, while "4.5" contains a character outside
    // the set and is read as a Double.
    const bool whole =
        hexadecimal || (digitsAreWhole && characters.find_first_not_of(L"0123456789 -+") == characters.npos);
    Checked<VARIANT> number = ParseNumber(text, whole ? VT_I8 : VT_R8, locale);
    // A Double passes through unchanged, since the narrowing acts on integer types alone.
    if (number.ok()) OV_NarrowHexLiteral(number.value, hexadecimal, language);
    return number;
}

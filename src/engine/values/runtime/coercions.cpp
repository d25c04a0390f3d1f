/*
 * Converts Variants between scalar types, using the thread's locale unless both sides are numbers
 * or the caller asks for invariant rules. OV_VariantCoerce works on a peeked value: it converts
 * number pairs directly and sends a copy of the rest to OV_VariantChangeTypeOrRaise, which removes
 * the reference, fetches a default value and lets ChangeType pick the route. The functions that
 * return an Error leave raising to their caller, while those that raise still leave a usable value
 * behind.
 */
#include "engine/values/runtime/coercions.h"

#include "engine/core/thread_info.h"
#include "engine/core/exec_context.h"
#include "ovb/automation.h"

namespace {

// Text that is no date may still be a day number.
Error TextToDate(VARIANT& text) {
    // If "40000" is refused as a date, it becomes the Double 40000 and then 6 July 2009. The
    // second attempt needs the text still in `text` after the first has failed.
    if (OV_VariantChangeTypeLocale(text, VT_DATE) == Error::None) return Error::None;
    const Error error = OV_VariantChangeTypeLocale(text, VT_R8);
    return error == Error::None ? OV_VariantChangeTypeLocale(text, VT_DATE) : error;
}

// `value` is neither a reference nor, unless one is wanted, an object.
Error ChangeType(VARIANT& value, VARTYPE target) {
    // An object wanted as an object leaves here, so whatever meets VT_DISPATCH on the next line is
    // not one.
    if (value.vt == target) return Error::None;
    if (target == VT_DISPATCH) return Error::TypeMismatch;
    if (value.vt == VT_NULL) return Error::InvalidUseOfNull;
    if (value.vt == VT_BSTR && target == VT_DATE) return TextToDate(value);
    return OV_VariantChangeTypeLocale(value, target);
}

} // namespace

ConversionLocale OV_ThreadLocale() { return {OA_NlsGetThreadLocale()}; }

bool OV_VariantChangeTypeOrRaise(VARIANT& value, VARTYPE target) {
    OV_VariantUnref(value);
    // A wanted object must skip the default value, which would put a scalar in its place.
    if (target == VT_DISPATCH || OV_VariantDefaultValue(value)) {
        const Error error = ChangeType(value, target);
        if (error == Error::None) return true;
        OV_RaiseError(error);
    }
    // The assignment that follows is a plain struct copy and frees nothing, so a String or object
    // still held has to be released first.
    Variant::adopt(value).clear();
    value = ZeroVariant(target);
    return false;
}

Error OV_VariantChangeTypeLocale(VARIANT& value, VARTYPE target) {
    const bool betweenNumbers = IsNumberType(value.vt) && IsNumberType(target);
    return ChangeScalarType(value, target, betweenNumbers ? kInvariantLocale : OV_ThreadLocale());
}

VARIANT_BOOL OV_NormaliseOddBool(VARIANT_BOOL word) {
    // With no running unit the word is normalised too: 1 becomes -1, and stays 1 only while a unit
    // runs with the option off.
    const OV_CodeImp* unit = OV_CurrentCodeImp();
    return unit && !OV_Context(*unit).options.fixboolean ? word : VARIANT_TRUE;
}

VARIANT OV_VariantCoerce(const VARIANT& source, VARTYPE target) {
    VARIANT content = OV_VariantPeek(source);
    if (content.vt == VT_BOOL) content.boolVal = OV_NormaliseBool(content.boolVal);
    if (IsNumberType(content.vt) && IsNumberType(target)) return OV_ValueOrRaise(ConvertNumber(content, target));
    // The conversion works in place, so it gets a copy and `source` keeps its content.
    Variant copy = OV_VariantCopy(content);
    OV_VariantChangeTypeOrRaise(copy, target);
    return copy.detach();
}

Error OV_VariantParseNumber(const OV_CodeImp& unit, VARIANT& value, VARTYPE target, NumberLocale locale) {
    if (value.vt != VT_BSTR || SysStringLen(value.bstrVal) == 0) return Error::TypeMismatch;
    const bool invariant = locale == NumberLocale::Invariant;
    const ConversionLocale rules =
        invariant ? kInvariantLocale : ConversionLocale{OA_NlsGetThreadLocale(), VARIANT_NOUSEROVERRIDE};
    if (target != VT_EMPTY) return ChangeScalarType(value, target, rules);

    Checked<VARIANT> number =
        ParseAutomaticNumber(value.bstrVal, rules, OV_Context(unit).language(), invariant || !OV_Context(unit).isnet());
    // After a failure `value` still holds its text, which FieldValue in input_field.cpp relies on
    // to fall back to a String.
    if (number.ok()) OV_VariantReplace(value, Variant::adopt(number.value));
    return number.error;
}

bool OV_VariantTextToNumber(const OV_CodeImp& unit, VARIANT& value) {
    OV_VariantDefaultValue(value);
    value.vt = SizedType(value.vt);
    if (value.vt == VT_BSTR) return OV_VariantParseNumber(unit, value, VT_EMPTY, NumberLocale::Thread) == Error::None;
    return value.vt == VT_EMPTY || value.vt == VT_NULL || IsNumberType(value.vt);
}

bool OV_VariantNumericOperand(const OV_CodeImp& unit, VARIANT& value, Error notNumeric) {
    if (IsNumberType(value.vt)) return true;
    if (!OV_VariantTextToNumber(unit, value)) {
        OV_RaiseError(notNumeric);
        OV_VariantReplace(value, Variant(short{0}));
        return false;
    }
    if (IsNumberType(value.vt)) return true;
    // Only Empty and Null get this far. Both become zero, 32 bits wide in the .NET dialect and 16
    // otherwise, but Null raises as well.
    const bool empty = value.vt == VT_EMPTY;
    if (!empty) OV_RaiseError(Error::InvalidUseOfNull);
    value = ZeroVariant(OV_Context(unit).isnet() ? VT_I4 : VT_I2);
    return empty;
}

DATE OV_DoubleToDate(double days) {
    if (!IsInDateRange(days)) OV_RaiseError(Error::Overflow);
    return days;
}

DATE OV_SystemTimeToDate(const SYSTEMTIME& time) {
    constexpr int kFirstDosYear = 1980;
    constexpr int kLastDosYear = 2107;
    constexpr DATE kFirstDayOf1900 = 2;
    constexpr double kSecondsPerDay = 86400;

    DATE day = 0;
    if (time.wYear >= kFirstDosYear) {
        // A DOS date keeps the year in the bits from 9 up, the month in 5 to 8 and the day in 0 to
        // 4: 15 March 2024 is 44 << 9 | 3 << 5 | 15 = 22639. The year 2108 would need 128 << 9,
        // which no longer fits 16 bits, hence the upper limit.
        const auto dosDate = static_cast<USHORT>((time.wYear - kFirstDosYear) << 9 | time.wMonth << 5 | time.wDay);
        if (time.wYear > kLastDosYear || !DosDateTimeToVariantTime(dosDate, 0, &day)) {
            OV_RaiseError(Error::Overflow);
            return kFirstDayOf1900;
        }
    }
    // The time becomes a fraction of a day: 18:00 is 64800 seconds, or 0.75.
    const double seconds = (time.wHour * 60 + time.wMinute) * 60 + time.wSecond + time.wMilliseconds / 1000.0;
    return OV_DoubleToDate(day + seconds / kSecondsPerDay);
}

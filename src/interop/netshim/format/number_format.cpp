// The standard number formats: a letter and an optional precision, such as "N2".

#include "engine/values/pure/number_text.h"
#include "interop/netshim/format/digits.h"
#include "interop/netshim/format/format.h"
#include "interop/netshim/values/net_exception.h"
#include "interop/netshim/values/texts.h"

#include <charconv>

namespace {

constexpr int kUsualPlaces = 2;
constexpr int kUsualExponentPlaces = 6;
// Below ten to the power of this, "G" writes an exponent.
constexpr int kSmallestPlainExponent = -5;

// Accepts a letter with up to two digits, so "N2" is standard, while "N100" and "0.0" are read as
// pictures. The format must not be empty.
bool IsStandard(std::wstring_view format) {
    const wchar_t letter = UpperCase(format)[0];
    return format.size() <= 3 && letter >= L'A' && letter <= L'Z' && TrimStart(format.substr(1), L"0123456789").empty();
}

std::wstring Plain(const VARIANT& number) {
    return std::wstring(NumberText(number, LocaleText(LOCALE_SDECIMAL)[0]).view());
}

// Writes 1234.5 at precision 3 as "1.23E+03", since its exponent 3 is not below the precision. At
// precision 4 or more it stays plain. At the low end 0.0001 is still plain, and 0.00001 gets an
// exponent.
std::wstring General(Digits number, int precision, wchar_t exponentLetter) {
    number.roundToSignificant(precision);
    const int exponent = number.point - 1;
    const bool plain = number.isZero() || (exponent > kSmallestPlainExponent && exponent < precision);
    // The placeholders cover the longest plain case, zeros after the point included, so that the
    // picture doesn't round a second time.
    const std::wstring picture = L"0." + std::wstring(precision - kSmallestPlainExponent, L'#');
    return FormatByPicture(number, plain ? picture : picture + exponentLetter + L"+00");
}

// As many digits as it takes to read the same number back.
std::wstring RoundTrip(const VARIANT& number) {
    if (number.vt != VT_R8) return Plain(number);
    char text[32];
    // Without a precision, std::to_chars gives the shortest text that reads back as the same
    // double, which fits easily into 32 characters.
    char* end = std::to_chars(text, std::end(text), number.dblVal, std::chars_format::general).ptr;
    std::wstring result = UpperCase(std::wstring(text, end));
    std::ranges::replace(result, L'.', LocaleText(LOCALE_SDECIMAL)[0]);
    return result;
}

std::wstring Money(const Digits& number, const std::wstring& picture) {
    // The quotes keep characters of the symbol, such as a point, from being read as placeholders.
    const std::wstring symbol = L'"' + LocaleText(LOCALE_SCURRENCY) + L'"';
    // The order follows the values 0 to 3 of LOCALE_ICURRENCY: in front, behind, in front with a
    // blank, behind with a blank.
    const std::wstring layouts[] = {symbol + picture, picture + symbol, symbol + L' ' + picture,
                                    picture + L' ' + symbol};
    const std::wstring& layout = layouts[(LocaleText(LOCALE_ICURRENCY)[0] - L'0') % std::size(layouts)];
    // Brackets need a section of their own for negative numbers. In the other styles
    // FormatByPicture puts a minus in front of the whole text.
    const bool bracketed = LocaleText(LOCALE_INEGCURR) == L"0";
    return FormatByPicture(number, bracketed ? layout + L";(" + layout + L')' : layout);
}

std::wstring Standard(const VARIANT& number, wchar_t letter, std::optional<int> precision) {
    const Digits digits(number);
    // Precision 0 leaves a lone point in the picture, which writes no separator when there are no
    // decimals.
    const auto places = [&](int usual) { return L'.' + std::wstring(precision.value_or(usual), L'0'); };
    const wchar_t upper = UpperCase({&letter, 1})[0];
    switch (upper) {
    case L'C': return Money(digits, L"#,0" + places(kUsualPlaces));
    case L'E': return FormatByPicture(digits, L'0' + places(kUsualExponentPlaces) + letter + L"+000");
    case L'F': return FormatByPicture(digits, L'0' + places(kUsualPlaces));
    // An absent precision compares as less than 0, so both "G" and "G0" take the plain way.
    case L'G': return precision > 0 ? General(digits, *precision, letter == upper ? L'E' : L'e') : Plain(number);
    case L'N': return FormatByPicture(digits, L"#,0" + places(kUsualPlaces));
    // The percent sign in the picture multiplies by 100 as well: 0.256 becomes "25.60" with a
    // blank and the sign.
    case L'P': return FormatByPicture(digits, L"#,0" + places(kUsualPlaces) + L" %");
    case L'R': return RoundTrip(number);
    default: break;
    }
    if (!IsIntegerType(number.vt) || (upper != L'D' && upper != L'X'))
        Throw(ClassId::FormatException,
              L"The format '" + std::wstring(1, letter) + L"' does not apply to this number.");
    // The precision becomes a row of zeros: "D5" gives the picture "00000", which writes 42 as
    // "00042" and -42 as "-00042".
    if (upper == L'D') return FormatByPicture(digits, Padded(L"0", precision.value_or(0), L'0'));
    // Negative numbers appear in the width of their type, so -1 as a 16-bit number is "FFFF".
    const std::wstring hexadecimal = Padded(RadixText(IntegerBits(number), 16), precision.value_or(0), L'0');
    return letter == upper ? hexadecimal : LowerCase(hexadecimal);
}

} // namespace

std::wstring FormatNumber(const VARIANT& number, std::wstring_view format) {
    // Digits takes finite numbers only, so these values have to leave before any format is looked
    // at.
    if (number.vt == VT_R4 || number.vt == VT_R8) {
        const double value = number.vt == VT_R4 ? number.fltVal : number.dblVal;
        if (std::isnan(value)) return L"NaN";
        if (std::isinf(value)) return value < 0 ? L"-Infinity" : L"Infinity";
    }
    if (format.empty()) return IsIntegerType(number.vt) ? std::wstring(NumberText(number).view()) : Plain(number);
    if (!IsStandard(format)) return FormatByPicture(Digits(number), format);
    const std::wstring precision(format.substr(1));
    return Standard(number, format[0], precision.empty() ? std::nullopt : std::optional(std::stoi(precision)));
}

std::size_t NumberSize(VARTYPE type) {
    return VisitNumberType(type, []<VARTYPE Type>() { return sizeof(NumberOf<Type>); });
}

std::uint64_t IntegerBits(const VARIANT& number) {
    std::uint64_t bits = 0;
    // The members of the VARIANT's union share one address, and the low byte comes first. Copying
    // just the bytes of the type leaves the upper bits zero, with no sign carried into them.
    std::memcpy(&bits, &number.llVal, NumberSize(number.vt));
    return bits;
}

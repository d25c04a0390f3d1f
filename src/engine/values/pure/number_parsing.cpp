/*
 * Reads numbers in two stages: the text is first cut into views of its sign, digits and exponent,
 * then evaluated in a carrier type that ConvertNumber turns into the target. Ampersand forms skip
 * the decimal scan and are built up bit by bit in ParseBits. The scanner behind ScanLeadingNumber
 * is separate: it only gathers the characters of a number, and evaluates nothing.
 * OV_NarrowHexLiteral works on a number that is already parsed.
 */
#include "engine/values/pure/number_parsing.h"

#include "engine/values/pure/number_conversion.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

constexpr std::wstring_view kBlanks = L" \t";
constexpr std::wstring_view kExponentLetters = L"dDeE";
// Not below any radix used here, so a single comparison with the radix turns away both foreign
// characters and digits that are too high.
constexpr int kNoDigit = 16;

int DigitValue(wchar_t character) {
    if (character >= L'0' && character <= L'9') return character - L'0';
    if (character >= L'A' && character <= L'F') return character - L'A' + 10;
    if (character >= L'a' && character <= L'f') return character - L'a' + 10;
    return kNoDigit;
}

// Of the letter after an ampersand; 0 when it names none.
int RadixOf(wchar_t letter) {
    if (letter == L'H' || letter == L'h') return 16;
    return letter == L'O' || letter == L'o' ? 8 : 0;
}

std::wstring_view Trimmed(std::wstring_view text) {
    // Text of blanks alone gives npos, which min turns into the whole length. The view is then
    // empty, and in the next line npos + 1 wraps to 0 and keeps it so.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Consumes a sign, and answers whether it was a minus.
bool TakeSign(std::wstring_view& text) {
    // At most one sign goes. "--5" leaves "-5", in which the caller then finds no digits.
    const bool negative = text.starts_with(L'-');
    if (negative || text.starts_with(L'+')) text.remove_prefix(1);
    return negative;
}

std::wstring_view TakeDigits(std::wstring_view& text) {
    size_t count = 0;
    while (count < text.size() && DigitValue(text[count]) < 10) ++count;
    const std::wstring_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

Checked<VARIANT> ParseBits(std::wstring_view digits, int radix, VARTYPE target) {
    if (digits.empty()) return Error::TypeMismatch;
    std::uint64_t bits = 0;
    bool overflowed = false;
    for (const wchar_t digit : digits) {
        if (DigitValue(digit) >= radix) return Error::TypeMismatch;
        // The flag is kept and the loop goes on, so a bad digit further along still answers
        // TypeMismatch rather than Overflow.
        overflowed |= __builtin_mul_overflow(bits, radix, &bits);
        // This cannot carry: after multiplying by 8 or 16 the low bits are zero, and the digit is
        // smaller than the radix.
        bits += DigitValue(digit);
    }
    if (overflowed) return Error::Overflow;
    return VisitNumberType(target, [&]<VARTYPE Type>() -> Checked<VARIANT> {
        if constexpr (IsIntegerType(Type)) {
            // The test is against the unsigned type of the same width. For VT_I2, FFFF fits and
            // the cast makes it -1, while 10000 does not fit and goes on to ConvertNumber as an
            // unsigned value.
            if (std::in_range<std::make_unsigned_t<NumberOf<Type>>>(bits)) {
                return NumberVariant<Type>(static_cast<NumberOf<Type>>(bits));
            }
        }
        return ConvertNumber(NumberVariant<VT_UI8>(bits), Type);
    });
}

// whole.fraction * 10^exponent
struct DecimalForm {
    bool negative = false;
    std::wstring_view whole;
    std::wstring_view fraction;
    int exponent = 0;

    std::string digits() const {
        std::string all(whole.begin(), whole.end());
        return all.append(fraction.begin(), fraction.end());
    }
    // Of the last digit.
    int scaledexponent() const { return exponent - static_cast<int>(fraction.size()); }
};

std::optional<DecimalForm> ScanDecimalForm(std::wstring_view text, wchar_t point) {
    constexpr int kHugeExponent = 1'000'000;
    DecimalForm form;
    form.negative = TakeSign(text);
    form.whole = TakeDigits(text);
    // "5." and ".5" both pass, since either side of the point may be empty. The check below
    // refuses a point with no digit at all.
    if (text.starts_with(point)) {
        text.remove_prefix(1);
        form.fraction = TakeDigits(text);
    }
    if (form.whole.empty() && form.fraction.empty()) return std::nullopt;
    if (text.empty()) return form;

    if (kExponentLetters.find(text.front()) == kExponentLetters.npos) return std::nullopt;
    text.remove_prefix(1);
    const bool negativeExponent = TakeSign(text);
    const std::wstring_view digits = TakeDigits(text);
    if (digits.empty() || !text.empty()) return std::nullopt;
    // Capping at each step keeps the int from overflowing however many digits the exponent has:
    // the largest intermediate value is 10,000,009. A capped exponent is still far outside the
    // range of a Double.
    for (const wchar_t digit : digits) form.exponent = std::min(form.exponent * 10 + DigitValue(digit), kHugeExponent);
    if (negativeExponent) form.exponent = -form.exponent;
    return form;
}

Checked<double> ToDouble(const DecimalForm& form) {
    const std::string digits = form.digits();
    // The point is folded into the exponent, so its character in the source no longer matters:
    // 12.5e3 has the digits 125 and the scaled exponent 3 - 1 = 2, and is read as "125e2".
    const std::string text = digits + 'e' + std::to_string(form.scaledexponent());
    double magnitude = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), magnitude).ec != std::errc{}) {
        // from_chars reports too large and too small with the same code, so the decimal magnitude
        // decides. 1e400 gives 1 + 400 > 0 and is an Overflow; 1e-400 gives 1 - 400 and becomes
        // zero. Leading zeros must not count as digits here.
        const auto significant = static_cast<std::int64_t>(digits.size() - digits.find_first_not_of('0'));
        return significant + form.scaledexponent() > 0 ? Checked<double>(Error::Overflow) : 0.0;
    }
    return form.negative ? -magnitude : magnitude;
}

// The number in the type from which `target` is best reached.
Checked<VARIANT> Evaluate(const DecimalForm& form, VARTYPE target) {
    // Eighteen nines are below 2^63, so the loop below cannot overflow. Leading zeros count too; a
    // longer text merely takes one of the other routes.
    constexpr size_t kSafeInt64Digits = 18;
    if (form.fraction.empty() && form.exponent == 0 && form.whole.size() <= kSafeInt64Digits) {
        std::int64_t magnitude = 0;
        for (const wchar_t digit : form.whole) magnitude = magnitude * 10 + DigitValue(digit);
        return NumberVariant<VT_I8>(form.negative ? -magnitude : magnitude);
    }
    // These targets go through Double, whose range is far wider than Decimal's. The rest go
    // through Decimal, which keeps a fraction such as 0.1 exact until the final conversion.
    if (target == VT_R4 || target == VT_R8 || target == VT_BOOL) {
        const Checked<double> number = ToDouble(form);
        return {NumberVariant<VT_R8>(number.value), number.error};
    }
    const Checked<DECIMAL> number = DecimalFromDigits(form.digits(), form.scaledexponent(), form.negative);
    return {NumberVariant<VT_DECIMAL>(number.value), number.error};
}

// Collects the characters of a number, passing over the blanks between them.
class LeadingNumberScanner {
public:
    explicit LeadingNumberScanner(std::wstring_view text) : rest_(text) {}

    LeadingNumber scan() {
        if (!(takeOneOf(L"&") ? scanBits() : scanDecimal())) return {};
        return {std::move(collected_), peek()};
    }

private:
    // Once this many characters are collected take() refuses, and the scan ends as if the number
    // did.
    static constexpr size_t kMaxLength = 63;

    bool scanBits() {
        // scan() has already taken the ampersand. A radix letter without a digit after it makes
        // the whole scan fail, so "&H" gives an empty text.
        const int radix = RadixOf(peek());
        return radix != 0 && take() && takeDigits(radix);
    }

    bool scanDecimal() {
        takeOneOf(L"+-");
        bool anyDigit = takeDigits(10);
        if (takeOneOf(L".")) anyDigit |= takeDigits(10);
        const size_t mantissaLength = collected_.size();
        if (anyDigit && takeOneOf(kExponentLetters)) {
            takeOneOf(L"+-");
            // An exponent letter without digits is not part of the number: "12e+" is cut back to
            // "12".
            if (!takeDigits(10)) collected_.resize(mantissaLength);
        }
        return anyDigit;
    }

    // Blanks are dropped on every look, so "1 2 3" collects as "123". The end reads as a null
    // character, which is neither a digit nor in any set passed to takeOneOf.
    wchar_t peek() {
        while (!rest_.empty() && (rest_.front() == L' ' || rest_.front() == L'\t')) rest_.remove_prefix(1);
        return rest_.empty() ? L'\0' : rest_.front();
    }

    bool take() {
        if (collected_.size() == kMaxLength) return false;
        // Callers come here only after peek() matched a real character, so there is one to remove,
        // and peek() has already dropped the blanks before it.
        collected_ += peek();
        rest_.remove_prefix(1);
        return true;
    }

    bool takeOneOf(std::wstring_view characters) { return characters.find(peek()) != characters.npos && take(); }

    bool takeDigits(int radix) {
        bool any = false;
        while (DigitValue(peek()) < radix && take()) any = true;
        return any;
    }

    std::wstring_view rest_;
    std::wstring collected_;
};

} // namespace

Checked<VARIANT> ParsePlainNumber(std::wstring_view text, VARTYPE target, wchar_t point) {
    text = Trimmed(text);
    // An ampersand followed by any other letter falls through to the decimal scan, which finds no
    // digits and answers TypeMismatch. So does a sign before the ampersand.
    if (text.size() >= 2 && text[0] == L'&' && RadixOf(text[1])) {
        return ParseBits(text.substr(2), RadixOf(text[1]), target);
    }
    const std::optional<DecimalForm> form = ScanDecimalForm(text, point);
    if (!form) return Error::TypeMismatch;
    const Checked<VARIANT> number = Evaluate(*form, target);
    return number.ok() ? ConvertNumber(number.value, target) : number;
}

void OV_NarrowHexLiteral(VARIANT& number, bool hexadecimal, Language language) {
    // &HFFFFFFFF arrives as the Int64 4294967295, fits ULONG and is cast to the Int32 -1. The same
    // value written in decimal stays an Int64.
    if (number.vt == VT_I8 &&
        (std::in_range<LONG>(number.llVal) || (hexadecimal && std::in_range<ULONG>(number.llVal)))) {
        StoreNumber<VT_I4>(number, static_cast<std::int32_t>(number.llVal));
    } else if (number.vt == VT_UI8 && std::in_range<ULONG>(number.ullVal)) {
        StoreNumber<VT_UI4>(number, static_cast<std::uint32_t>(number.ullVal));
    }
    // ulVal reads the low 32 bits whatever the type, so the type tests below are needed to leave a
    // number that stayed 64 bits wide alone. &HFFFF is by now the Int32 65535 and becomes the
    // Int16 -1.
    if (!hexadecimal || language == Language::Net || !std::in_range<USHORT>(number.ulVal)) return;
    if (number.vt == VT_I4) StoreNumber<VT_I2>(number, static_cast<std::int16_t>(number.lVal));
    if (number.vt == VT_UI4) StoreNumber<VT_UI2>(number, static_cast<std::uint16_t>(number.ulVal));
}

LeadingNumber ScanLeadingNumber(std::wstring_view text) { return LeadingNumberScanner(text).scan(); }

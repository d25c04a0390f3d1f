// The values of literals. The scanner only cuts them out and notes the type that their form asks for.
#include "engine/parser/parser.h"
#include "engine/values/runtime/coercions.h"
#include "engine/values/runtime/monadic.h"

#include <algorithm>
#include <optional>

namespace {

std::optional<Variant> KeywordLiteral(Token token) {
    switch (token) {
    case Token::True:
    case Token::Win64: return Variant(true);
    case Token::False:
    case Token::Win16:
    case Token::Win32:
    case Token::Debug: return Variant(false);
    case Token::Nothing: return Variant(static_cast<IDispatch*>(nullptr));
    case Token::Empty: return Variant();
    case Token::Null: return Variant::null();
    default: return std::nullopt;
    }
}

bool IsAllDigits(std::wstring_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

// Without a type, the number is an Int32 if it fits one and else an Int64.
Checked<VARIANT> WholeNumber(std::wstring_view digits, VARTYPE type) {
    std::uint64_t number = 0;
    for (const wchar_t digit : digits) {
        if (__builtin_mul_overflow(number, 10U, &number) || __builtin_add_overflow(number, digit - L'0', &number))
            return {ZeroVariant(type), Error::Overflow};
    }
    if (type == VT_EMPTY) type = std::in_range<std::int32_t>(number) ? VT_I4 : VT_I8;
    return ConvertNumber(NumberVariant<VT_UI8>(number), type);
}

// `value` is left Empty when the text is no number of the type.
Error ReadNumberText(const OV_CodeImp& unit, Variant& value, std::wstring_view text, VARTYPE type) {
    value = Variant(text);
    const bool numeric = type == VT_EMPTY || (IsNumberType(type) && type != VT_BOOL && type != VT_DATE);
    const Error error =
        numeric ? OV_VariantParseNumber(unit, value, type, NumberLocale::Invariant) : Error::TypeMismatch;
    if (error != Error::None) value.clear();
    return error;
}

Variant TakeNumber(OV_Parse& parser) {
    const std::wstring_view text = parser.tokentext();
    const VARTYPE type = parser.tokenvartype();
    if (IsAllDigits(text) && (type == VT_EMPTY || IsIntegerType(type))) {
        const Checked<VARIANT> number = WholeNumber(text, type);
        // After an overflow the error points at the literal.
        if (number.ok()) parser.fetchtoken();
        return Variant(OV_ValueOrRaise(number));
    }
    Variant number;
    if (const Error error = ReadNumberText(parser.unit(), number, text, type); error != Error::None)
        OV_RaiseError(error);
    parser.fetchtoken();
    return number;
}

Variant DateLiteral(std::wstring_view text) {
    Variant date(text);
    const Error error = ChangeScalarType(date, VT_DATE, kInvariantLocale);
    if (error == Error::None) return date;
    OV_RaiseError(error);
    return Variant(ZeroVariant(VT_DATE));
}

} // namespace

bool OV_Parse::literal(Variant& value, bool allowMinus) {
    if (allowMinus && accept(Token::Minus)) {
        value = TakeNumber(*this);
        OV_VariantMonadic(unit(), value, UnaryOp::Neg);
        return true;
    }
    if (at(Token::NumberLiteral)) {
        value = TakeNumber(*this);
        return true;
    }
    if (std::optional<Variant> keyword = KeywordLiteral(token()))
        value = std::move(*keyword);
    else if (at(Token::StringLiteral))
        value = Variant(OV_NewBstr(stringtext()));
    else if (at(Token::DateLiteral) || scandate())
        value = DateLiteral(tokentext());
    else
        return false;
    fetchtoken();
    return true;
}

bool OV_Parse::numberliteral(Variant& value) {
    if (!at(Token::NumberLiteral)) return false;
    const Error error = ReadNumberText(unit(), value, tokentext(), tokenvartype());
    fetchtoken();
    return error == Error::None;
}

short OV_Parse::evalconstint16() { return OV_VariantToInt16(evalconst()); }

#include "engine/values/runtime/monadic.h"

#include "engine/core/exec_context.h"
#include "engine/links/net_link.h"
#include "engine/parser/parser.h"
#include "engine/values/operator_table.h"
#include "engine/values/pure/arithmetic.h"
#include "engine/values/pure/number_operators.h"
#include "engine/values/pure/number_parsing.h"
#include "engine/values/pure/result_types.h"
#include "engine/values/runtime/bstrs.h"
#include "engine/values/runtime/coercions.h"
#include "engine/values/runtime/str_convert.h"
#include "engine/values/runtime/value_text.h"

#include <algorithm>

namespace {

constexpr wchar_t kFirstNonAscii = 0x80;

Variant Text(std::wstring_view text) { return Variant(OV_NewBstr(text)); }
Variant Character(wchar_t character) { return Text({&character, 1}); }

// Converts the operand to a String and takes that out of it.
Bstr TakeText(VARIANT& operand) {
    OV_VariantChangeTypeOrRaise(operand, VT_BSTR);
    return Bstr::adopt(std::exchange(operand.bstrVal, nullptr));
}

wchar_t FirstCharacter(VARIANT& operand) { return TakeText(operand).c_str()[0]; }

Variant CharacterCode(const OV_CodeImp& unit, std::uint16_t code) {
    return Variant(OV_Context(unit).isnet() ? int{code} : int{static_cast<std::int16_t>(code)});
}

std::uint16_t AnsiCode(wchar_t character) {
    if (character < kFirstNonAscii) return character;
    // Its terminator completes the word of a single byte.
    return OV_AnsiFromText({&character, 1}).c_str()[0];
}

wchar_t FromAnsiCode(std::uint16_t code) {
    if (code < kFirstNonAscii) return code;
    return OV_BstrFromAnsi({reinterpret_cast<const char*>(&code), sizeof code}).c_str()[0];
}

// A code may be given signed or unsigned.
template <class Unsigned> Unsigned CheckedCode(std::int32_t number) {
    if (!std::in_range<Unsigned>(number) && !std::in_range<std::make_signed_t<Unsigned>>(number)) {
        OV_RaiseError(Error::Overflow);
    }
    return static_cast<Unsigned>(number);
}

Variant Trimmed(Bstr text, UnaryOp op) {
    std::wstring_view rest = text.view();
    if (op != UnaryOp::RTrim) rest.remove_prefix(std::min(rest.find_first_not_of(L' '), rest.size()));
    if (op != UnaryOp::LTrim) rest = rest.substr(0, rest.find_last_not_of(L' ') + 1);
    return rest.size() == text.length() ? Variant(std::move(text)) : Text(rest);
}

Variant Reversed(Bstr text) {
    std::reverse(text.get(), text.get() + text.length());
    return Variant(std::move(text));
}

Variant Blanks(VARIANT& operand) {
    const std::int32_t count = OV_VariantToInt32(operand);
    if (count < 0) {
        OV_RaiseError(Error::InvalidArgument);
        return Variant::adopt(operand);
    }
    Bstr text = OV_AllocBstr(count);
    std::fill_n(text.get(), text.length(), L' ');
    return Variant(std::move(text));
}

// A blank stands where a number's minus sign would, and ".5" has no zero.
Variant SignedText(const OV_CodeImp& unit, const VARIANT& operand) {
    OV_WStr text =
        OV_VariantToText(operand, OV_Context(unit).options.strlocalized == 1 ? StrMode::Lenient : StrMode::Invariant);
    if (text.starts_with(L"0.")) text.dropleft(1);
    if (!text.starts_with(L'-') && OV_VariantIsNumeric(operand)) text.insert(0, 1, L' ');
    return Text(text);
}

Variant MathFunction(VARIANT& operand, UnaryOp op) {
    const Checked<double> result = OV_MathFunction(op, OV_VariantToDbl(operand));
    if (result.ok()) return Variant(result.value);
    OV_RaiseError(result.error);
    return Variant::adopt(operand);
}

Variant Arithmetic(const OV_CodeImp& unit, VARIANT& operand, UnaryOp op, OperandMode mode) {
    const bool variant = mode == OperandMode::Variant;
    if (variant) OV_VariantNumericOperand(unit, operand, Error::OperandMismatch);
    if (op == UnaryOp::Not && !IsNumberType(operand.vt))
        OV_VariantChangeTypeOrRaise(operand, LongType(OV_Context(unit).language()));
    if (IsNumberType(operand.vt)) {
        const OnOverflow overflow = variant ? OnOverflow::Widen : OnOverflow::Fail;
        operand = OV_ValueOrRaise(ComputeUnary(OV_Context(unit).language(), op, operand, overflow));
    }
    return Variant::adopt(operand);
}

Variant ErrorValue(const OV_CodeImp& unit, VARIANT& operand) {
    if (!OV_VariantIsError(unit, operand)) {
        OV_VariantNumericOperand(unit, operand, Error::OperandMismatch);
        const Checked<SCODE> code = OV_ErrorValueCode(OV_VariantToInt32(operand));
        if (code.ok()) return Variant::error(code.value);
        OV_RaiseError(code.error);
    }
    return Variant::adopt(operand);
}

Variant Convert(const OV_CodeImp& unit, VARIANT& operand, const MonAdicOpDesc& row) {
    if (OV_VariantIsError(unit, operand)) {
        const int number = OV_ErrorValueNumber(operand.scode);
        OV_VariantReplace(operand, row.result.isstring() ? Text(L"Error " + std::to_wstring(number))
                                                         : Variant(static_cast<short>(number)));
    }
    switch (row.code) {
    case UnaryOp::CVar:
    case UnaryOp::CObj: break;
    case UnaryOp::CChar: return Character(FirstCharacter(operand));
    case UnaryOp::CStr:
        if (operand.vt == VT_NULL && OV_Context(unit).language() == Language::Classic) return Text({});
        return Variant(TakeText(operand));
    case UnaryOp::CVDate: OV_VariantChangeTypeOrRaise(operand, VT_DATE); break;
    default: OV_VariantChangeTypeOrRaise(operand, row.result.resolvealias(OV_Context(unit).language()).vartype());
    }
    return Variant::adopt(operand);
}

// `operand` may still be a reference: these only look at it.
Variant Query(OV_CodeImp& unit, VARIANT& operand, UnaryOp op) {
    switch (op) {
    case UnaryOp::IsArray: return Variant(OV_VariantIsArray(operand));
    case UnaryOp::IsDate: return Variant(OV_VariantIsDate(operand));
    case UnaryOp::IsEmpty: return Variant(OV_VariantIsEmpty(operand));
    case UnaryOp::IsError: return Variant(OV_VariantIsError(unit, operand));
    case UnaryOp::IsMissing: return Variant(OV_VariantIsMissing(operand));
    case UnaryOp::IsNothing: return Variant(OV_VariantIsNothing(operand));
    case UnaryOp::IsNumeric: return Variant(OV_VariantIsNumeric(operand));
    case UnaryOp::IsNull:
    case UnaryOp::IsDBNull: return Variant(OV_VariantIsNull(unit, operand));
    case UnaryOp::IsObject:
    case UnaryOp::IsReference: return Variant(OV_VariantIsDisp(operand));
    case UnaryOp::TypeName: return Text(OV_VariantTypeName(operand));
    case UnaryOp::VarType: return Variant(int{OV_VariantVarType(unit, operand)});
    case UnaryOp::SystemTypeName:
    case UnaryOp::VbTypeName: return OV_BoxGetValue(OV_BoxExecMonadicOp(OV_VariantGetBoxed(operand).get(), op).get());
    default: return Variant::adopt(operand);
    }
}

// May use up `operand`.
Variant Compute(OV_CodeImp& unit, VARIANT& operand, UnaryOp op, OperandMode mode) {
    using enum UnaryOp;
    switch (op) {
    case Abs:
    case Fix:
    case Int:
    case Neg:
    case Not:
    case Pos: return Arithmetic(unit, operand, op, mode);
    case Atn:
    case Cos:
    case Exp:
    case Log:
    case Sin:
    case Sqr:
    case Tan: return MathFunction(operand, op);
    case Sgn: return Variant(OV_VariantSgn(operand));
    case Val: return Variant(ValParse(unit, operand));

    case Asc: return CharacterCode(unit, AnsiCode(FirstCharacter(operand)));
    case AscW: return CharacterCode(unit, FirstCharacter(operand));
    case AscB: return Variant(int{LOBYTE(FirstCharacter(operand))});
    case Chr: return Character(FromAnsiCode(CheckedCode<std::uint16_t>(OV_VariantToInt32(operand))));
    case ChrW: return Character(CheckedCode<std::uint16_t>(OV_VariantToInt32(operand)));
    case ChrB: {
        const auto byte = CheckedCode<std::uint8_t>(OV_VariantToInt16(operand));
        return Variant(OV_NewByteBstr(&byte, sizeof byte));
    }

    case Hex: return Variant(OV_VariantHex(operand));
    case Oct: return Variant(OV_VariantOct(operand));
    case Str: return SignedText(unit, operand);
    case Space: return Blanks(operand);
    case LCase: return Variant(StrConvert(TakeText(operand), kStrLowerCase));
    case UCase: return Variant(StrConvert(TakeText(operand), kStrUpperCase));
    case LTrim:
    case RTrim:
    case Trim: return Trimmed(TakeText(operand), op);
    case StrReverse: return Reversed(TakeText(operand));
    default: return Variant::adopt(operand);
    }
}

Variant Apply(OV_CodeImp& unit, VARIANT& operand, UnaryOp op, OperandMode mode) {
    const MonAdicOpDesc& row = OV_MonAdicOpDesc(op);
    if (row.kind == UnaryKind::FollowsOperand && OV_VariantIsNull(unit, operand)) return Variant::null();
    if (op == UnaryOp::Len || op == UnaryOp::LenB) return Variant(OV_VariantLen(operand, op == UnaryOp::LenB));
    if (row.kind == UnaryKind::Query && op != UnaryOp::CVErr) return Query(unit, operand, op);

    OV_VariantUnref(operand);
    if (op == UnaryOp::CVErr) return ErrorValue(unit, operand);
    if (row.kind == UnaryKind::Conversion) return Convert(unit, operand, row);
    if (row.kind == UnaryKind::Fixed && mode == OperandMode::Variant) OV_VariantDefaultValue(operand);
    return Compute(unit, operand, op, mode);
}

} // namespace

void OV_VariantMonadic(OV_CodeImp& unit, VARIANT& value, UnaryOp op, OperandMode mode) {
    OV_VariantReplace(value, Apply(unit, value, op, mode));
}

std::int32_t OV_VariantLen(const VARIANT& value, bool bytes) {
    if (const BSTR* text = OV_VariantStringSlot(value)) return bytes ? SysStringByteLen(*text) : SysStringLen(*text);
    if (OV_VariantIsRecord(value)) return bytes ? OV_VariantTypeId(value).size() : OV_VariantTypeId(value).datasize();
    if (!OV_VariantIsDisp(value)) return VariantToString(value).length();
    Variant defaultValue = OV_VariantCopyInd(value);
    return OV_VariantDefaultValue(defaultValue) && defaultValue.vt != VT_DISPATCH ? OV_VariantLen(defaultValue, bytes)
                                                                                  : 0;
}

std::int16_t OV_VariantSgn(const VARIANT& value) {
    VARIANT content = OV_VariantPeek(value);
    content.vt = SizedType(content.vt);
    if (IsNumberType(content.vt)) return static_cast<std::int16_t>(NumberSign(content));
    if (content.vt != VT_EMPTY) OV_RaiseError(content.vt == VT_NULL ? Error::InvalidUseOfNull : Error::TypeMismatch);
    return 0;
}

VARTYPE OV_VariantVarType(OV_CodeImp& unit, const VARIANT& value) {
    const VARTYPE type = OV_VariantBaseType(value);
    if (OV_Context(unit).isnet())
        return (type & VT_TYPEMASK) == VT_VARIANT ? (type & ~VT_TYPEMASK) | VT_DISPATCH : type;
    if (type != VT_DISPATCH) return type;
    Variant defaultValue = OV_VariantCopyInd(value);
    const IgnoreErrorsScope attempt(OV_Context(unit).parser());
    OV_VariantDefaultValue(defaultValue);
    return attempt.failed() ? type : defaultValue.vt;
}

void OV_VariantRound(OV_CodeImp& unit, VARIANT& value, int places) {
    OV_VariantUnref(value);
    if (value.vt == VT_EMPTY || value.vt == VT_NULL) return;
    OV_VariantNumericOperand(unit, value, Error::TypeMismatch);
    value = OV_ValueOrRaise(RoundNumber(value, places));
}

double ValParse(OV_CodeImp& unit, const VARIANT& value) {
    const BSTR* held = OV_VariantStringSlot(value);
    const LeadingNumber number = ScanLeadingNumber(held ? BstrView(*held) : VariantToString(value).view());
    if (number.text.empty()) return 0;
    // A type character rounds the number to its type, provided that it fits.
    if (const TypeId suffix = TypeId::fromsuffix(number.stop); suffix.isnumber()) {
        const Checked<VARIANT> typed =
            ParsePlainNumber(number.text, suffix.resolvealias(OV_Context(unit).language()).vartype());
        if (typed.ok()) return OV_VariantToDbl(typed.value);
    }
    return OV_ValueOrRaise(ParsePlainNumber(number.text, VT_R8)).dblVal;
}

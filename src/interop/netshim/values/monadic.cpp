#include "base/text_conversion.h"
#include "engine/values/pure/arithmetic.h"
#include "engine/values/pure/number_operators.h"
#include "engine/values/pure/number_parsing.h"
#include "engine/values/pure/number_text.h"
#include "interop/netshim/format/format.h"
#include "interop/netshim/values/calendar.h"
#include "interop/netshim/values/conversions.h"
#include "interop/netshim/values/net_array.h"
#include "interop/netshim/values/net_exception.h"
#include "interop/netshim/values/operators.h"
#include "interop/netshim/values/texts.h"

namespace {

constexpr int kVarTypeChar = 18;

std::optional<ClassId> ConversionTarget(UnaryOp op) {
    switch (op) {
    case UnaryOp::CBool: return ClassId::Boolean;
    case UnaryOp::CByte: return ClassId::Byte;
    case UnaryOp::CSByte: return ClassId::SByte;
    case UnaryOp::CShort: return ClassId::Int16;
    case UnaryOp::CUShort: return ClassId::UInt16;
    case UnaryOp::CInt: return ClassId::Int32;
    case UnaryOp::CUInt: return ClassId::UInt32;
    case UnaryOp::CLng: return ClassId::Int64;
    case UnaryOp::CULng: return ClassId::UInt64;
    case UnaryOp::CSng: return ClassId::Single;
    case UnaryOp::CDbl: return ClassId::Double;
    case UnaryOp::CDate: return ClassId::DateTime;
    case UnaryOp::CDec: return ClassId::Decimal;
    case UnaryOp::CChar: return ClassId::Char;
    default: return std::nullopt;
    }
}

VARIANT AsNumber(const NetValue& value) {
    if (value.isNumber()) return value.data();
    return ToNumber(value, value.isNothing() ? VT_I4 : VT_R8);
}

NetValue Arithmetic(UnaryOp op, const NetValue& operand) {
    if (operand.is(ClassId::TimeSpan) && op == UnaryOp::Pos) return operand;
    if (operand.is(ClassId::TimeSpan) && op == UnaryOp::Neg) return NetValue::timeSpan(NegateTicks(operand.ticks()));
    return NetValue::from(ValueOrThrow(ComputeUnary(Language::Net, op, AsNumber(operand), OnOverflow::Widen)));
}

wchar_t FirstCharacter(const NetValue& operand) {
    const std::wstring text = ToText(operand);
    if (text.empty()) Throw(Error::InvalidArgument);
    return text.front();
}

int AnsiCode(wchar_t character) {
    int code = 0;
    for (const unsigned char byte : ToAnsi({&character, 1})) code = code << CHAR_BIT | byte;
    return code;
}

// A code may be given signed or unsigned.
std::uint16_t CharacterCode(const NetValue& operand) {
    const int code = ToInt32(operand);
    if (!std::in_range<std::uint16_t>(code) && !std::in_range<std::int16_t>(code)) Throw(Error::Overflow);
    return static_cast<std::uint16_t>(code);
}

wchar_t AnsiCharacter(std::uint16_t code) {
    const char bytes[] = {static_cast<char>(HIBYTE(code)), static_cast<char>(LOBYTE(code))};
    return ToWide(std::string_view(bytes, sizeof bytes).substr(HIBYTE(code) ? 0 : 1))[0];
}

std::wstring InRadix(const NetValue& operand, int radix) {
    if (IsIntegerType(operand.data().vt)) return RadixText(IntegerBits(operand.data()), radix);
    const std::int64_t number = ToInt64(operand);
    return RadixText(std::in_range<std::int32_t>(number) ? static_cast<std::uint32_t>(number) : number, radix);
}

// A blank stands where a minus sign would, and ".5" has no zero.
std::wstring SignedText(const NetValue& operand) {
    if (operand.is(ClassId::Boolean) || operand.is(ClassId::DateTime)) return ToText(operand);
    std::wstring text(NumberText(AsNumber(operand)).view());
    if (!text.starts_with(L'-')) text.insert(0, 1, L' ');
    return text.substr(1).starts_with(L"0.") ? text.erase(1, 1) : text;
}

double LeadingValue(const NetValue& operand) {
    if (operand.isNumber()) return ToDouble(operand);
    const LeadingNumber number = ScanLeadingNumber(ToText(operand));
    return number.text.empty() ? 0 : ValueOrThrow(ParsePlainNumber(number.text, VT_R8)).dblVal;
}

std::wstring Blanks(int count) {
    if (count < 0) Throw(Error::InvalidArgument);
    return std::wstring(count, L' ');
}

std::wstring Reversed(std::wstring text) { return {text.rbegin(), text.rend()}; }

// Of a number, the bytes that it takes.
int Length(const NetValue& operand) {
    switch (operand.data().vt) {
    case VT_DECIMAL:
    case VT_DATE: return sizeof(double);
    default: return static_cast<int>(operand.isNumber() ? NumberSize(operand.data().vt) : ToText(operand).size());
    }
}

bool ReadsAs(const NetValue& operand, VARTYPE type) {
    return operand.isText() && ParseNumber(operand.data().bstrVal, type, CurrentLocale()).ok();
}

int VarTypeOf(const NetClass& type) {
    switch (type.id) {
    case ClassId::Char: return kVarTypeChar;
    case ClassId::DBNull: return VT_NULL;
    case ClassId::Missing: return VT_ERROR;
    case ClassId::TimeSpan:
    case ClassId::ValueType: return VT_RECORD;
    default: break;
    }
    if (type.derivesFrom(ClassId::Exception)) return VT_ERROR;
    if (type.isEnum()) return VT_I4;
    return type.vartype == VT_VARIANT ? VARTYPE{VT_DISPATCH} : type.vartype;
}

int VarTypeOf(const NetValue& value) {
    if (const auto* array = value.object<NetArray>()) return VT_ARRAY | VarTypeOf(array->element());
    return value.isNothing() ? VT_DISPATCH : VarTypeOf(*value.type());
}

// The next two translate a type's name, and answer Nothing for one that is not built in.

NetValue SystemTypeName(std::wstring_view word) {
    for (const NetClass& type : AllClasses()) {
        if (type.word && SameName(type.word, Trim(word))) return type.fullName;
    }
    return {};
}

NetValue BasicTypeName(std::wstring_view name) {
    for (const NetClass& type : AllClasses()) {
        if (type.word && (SameName(type.fullName, Trim(name)) || SameName(type.name(), Trim(name)))) return type.word;
    }
    return {};
}

} // namespace

NetValue ApplyMonadic(UnaryOp op, const NetValue& operand) {
    using enum UnaryOp;
    if (const std::optional<ClassId> target = ConversionTarget(op)) return Convert(operand, ClassOf(*target));
    switch (op) {
    case Abs:
    case Fix:
    case Int:
    case Neg:
    case Not:
    case Pos: return Arithmetic(op, operand);
    case Atn:
    case Cos:
    case Exp:
    case Log:
    case Sin:
    case Sqr:
    case Tan: return ValueOrThrow(OV_MathFunction(op, ToDouble(operand)));
    case Sgn: return NumberSign(AsNumber(operand));
    case Val: return LeadingValue(operand);

    case Asc: return AnsiCode(FirstCharacter(operand));
    case AscW: return int{FirstCharacter(operand)};
    case Chr: return AnsiCharacter(CharacterCode(operand));
    case ChrW: return static_cast<wchar_t>(CharacterCode(operand));
    case CStr: return ToText(operand);
    case Hex: return InRadix(operand, 16);
    case Oct: return InRadix(operand, 8);
    case Str: return SignedText(operand);
    case Space: return Blanks(ToInt32(operand));
    case Len: return Length(operand);
    case LCase: return LowerCase(ToText(operand));
    case UCase: return UpperCase(ToText(operand));
    case LTrim: return TrimStart(ToText(operand), L" ");
    case RTrim: return TrimEnd(ToText(operand), L" ");
    case Trim: return ::Trim(ToText(operand), L" ");
    case StrReverse: return Reversed(ToText(operand));

    case IsArray: return operand.is(ClassId::Array);
    case IsDate: return operand.is(ClassId::DateTime) || ReadsAs(operand, VT_DATE);
    case IsDBNull: return operand.is(ClassId::DBNull);
    case IsError: return IsInstance(operand, ClassOf(ClassId::Exception));
    case IsNothing: return operand.isNothing();
    case IsNumeric: return operand.isNumber() || ReadsAs(operand, VT_R8);
    case IsReference: return operand.isReference() || operand.isNothing();
    case TypeName: return TypeNameOf(operand, Naming::Basic);
    case VarType: return VarTypeOf(operand);
    case SystemTypeName: return ::SystemTypeName(ToText(operand));
    case VbTypeName: return BasicTypeName(ToText(operand));
    default: Throw(Error::NotImplemented);
    }
}

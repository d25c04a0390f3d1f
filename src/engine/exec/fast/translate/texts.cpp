// Text operands, and the built-in routines that have operations of their own.
#include "engine/exec/fast/translate/expressions.h"
#include "engine/core/modules/macro.h"
#include "engine/values/expr/calls.h"
#include "engine/values/value.h"
#include "engine/values/expr/members.h"
#include "engine/core/names.h"

namespace fast {

using Kind = Operand::Kind;

namespace {

bool IsOmitted(OV_Expr& argument) {
    OV_Value* value = argument.constvalue();
    return value ? value->ismissing() : !argument.gettype();
}

// The arguments without the optional ones that were left out.
std::span<OV_Expr* const> GivenArguments(const OV_FunctionFactorOp& call) {
    std::span<OV_Expr* const> arguments = call.arguments().items();
    while (!arguments.empty() && IsOmitted(*arguments.back())) arguments = arguments.first(arguments.size() - 1);
    return arguments;
}

} // namespace

// `lenient`: whole numbers are text too, as they are to "&" and CStr.
Operand Expressions::text(const Operand& operand, bool lenient) {
    if (operand.is(Kind::Text)) return operand;
    if (operand.is(Kind::Character)) {
        use(operand);
        return Operand::oftext(
            code_.produce({TextOfCharacterOp(), nullptr}, kMadeTextSize, 0, 0, Fixed(code_.keep(operand.place))));
    }
    const Handler handler = operand.is(Kind::String)              ? TextOfStringOp()
                            : operand.is(Kind::Variant)           ? TextOfVariantOp(lenient)
                            : operand.is(Kind::Number) && lenient ? TextOfIntegerOp(operand.number)
                                                                  : nullptr;
    if (!handler) return refuse();
    const bool mayMakeText = lenient && !operand.is(Kind::String);
    const Address from = read(operand).place.at;
    return Operand::oftext(code_.produce({handler, nullptr}, mayMakeText ? kMadeTextSize : sizeof(Text), from));
}

Address Expressions::singletext(const Operand& operand) {
    const Operand viewed = text(operand, false);
    if (viewed.pieces.size() == 1) return viewed.pieces.front();
    code_.refuse();
    return 0;
}

std::optional<wchar_t> Expressions::constantcharacter(const Operand& operand) {
    const Text* text = operand.constantText;
    const bool single = text && operand.pieces.size() == 1 && operand.pieces.front() == Fixed(text);
    return single && text->length == 1 ? std::optional<wchar_t>(text->data[0]) : std::nullopt;
}

std::pair<TextSource, Address> Expressions::textsource(const Operand& operand) {
    if (operand.is(Kind::String)) return {TextSource::String, read(operand).place.at};
    if (operand.is(Kind::Variant)) return {TextSource::Variant, read(operand).place.at};
    return {TextSource::Text, singletext(operand)};
}

Operand Expressions::join(const Operand& left, const Operand& right) {
    Operand joined = text(left, true);
    const Operand tail = text(right, true);
    joined.pieces.insert(joined.pieces.end(), tail.pieces.begin(), tail.pieces.end());
    return joined;
}

Operand Expressions::unarytext(UnaryOp op, const Operand& operand) {
    if (op == UnaryOp::CStr) return text(operand, true);
    if (op != UnaryOp::Chr && op != UnaryOp::ChrW) {
        return Operand::ofnumber(VT_I4, code_.produce(UnaryTextOp(op), sizeof(std::int32_t), singletext(operand)));
    }

    const Address character = convert(operand, VT_I4).place.at;
    return Operand::oftext(code_.produce({UnaryTextOp(op), nullptr}, kMadeTextSize, character));
}

// The members by which .NET code scans a String. The general way would copy all of it into a box each time.
Operand Expressions::stringmember(const Operand& string, const OV_DispOp& member) {
    if (member.getaccess() != Access::Read || member.namedcount() > 0) return refuse();
    const std::span<OV_Expr* const> arguments = member.arguments().items();
    const auto is = [&](std::wstring_view name, std::size_t count) {
        return arguments.size() == count && OV_SameName(member.membername(), name);
    };
    const auto index = [&](std::size_t position) {
        const Operand number = evaluate(*arguments[position]);
        return (number.isnumber(VT_I4) ? read(number) : refuse()).place.at;
    };
    forbidcalls();
    code_.emit(RequireStringOp(), 0, read(string).place.at);
    if (is(L"Length", 0)) return unarytext(UnaryOp::Len, string);
    if (!is(L"Chars", 1) && !is(L"Substring", 2)) return refuse();
    const Address whole = singletext(string), start = index(0),
                  length = arguments.size() > 1 ? index(1) : constantlong(1);
    return Operand::oftext(code_.produce({SubstringOp(), nullptr}, sizeof(Text), whole, start, length));
}

Operand Expressions::bound(std::span<OV_Expr* const> arguments, bool upper) {
    const Operand array = locate(*arguments[0]);
    const Address dimension = arguments.size() > 1 ? aslong(*arguments[1]) : constantlong(1);
    const auto [source, address] = arraysource(array);
    return Operand::ofnumber(VT_I4, code_.produce(BoundOp(source, upper), sizeof(std::int32_t), address, dimension));
}

Operand Expressions::builtin(OV_FunctionFactorOp& call) {
    const std::span<OV_Expr* const> arguments = GivenArguments(call);
    if (call.getaccess() != Access::Read || arguments.empty()) return refuse();
    // Calls among the arguments would have to come before all reading.
    forbidcalls();
    const auto textat = [&](std::size_t index) { return singletext(evaluate(*arguments[index])); };
    const auto narrowed = [&](Handler handler, Address whole, Address right, Address third) {
        return Operand::oftext(code_.produce({handler, nullptr}, sizeof(Text), whole, right, third));
    };
    const Token routine = call.callee()->token();
    if (routine == Token::LBound || routine == Token::UBound) return bound(arguments, routine == Token::UBound);
    if (arguments.size() < 2) return refuse();

    switch (routine) {
    case Token::Left: {
        const auto [source, whole] = textsource(evaluate(*arguments[0]));
        return narrowed(MidOp(source), whole, constantlong(1), aslong(*arguments[1]));
    }
    case Token::GetChar:
        return narrowed(SubstringOp(), textat(0),
                        code_.produce(ArithmeticOp(BinaryOp::Sub, VT_I4), sizeof(std::int32_t), aslong(*arguments[1]),
                                      constantlong(1)),
                        constantlong(1));
    case Token::Right: return narrowed(RightOp(), textat(0), aslong(*arguments[1]), 0);
    case Token::Mid: {
        const auto [source, whole] = textsource(evaluate(*arguments[0]));
        return narrowed(MidOp(source), whole, aslong(*arguments[1]),
                        arguments.size() > 2 ? aslong(*arguments[2]) : constantlong(INT32_MAX));
    }
    case Token::InStr: {
        if (module_.optioncompare == OptionCompare::Text) return refuse();
        const std::size_t first = arguments.size() - 2;
        const Address start = first > 0 ? aslong(*arguments[0]) : constantlong(1);
        return Operand::ofnumber(
            VT_I4, code_.produce(InStrOp(), sizeof(std::int32_t), textat(first), textat(first + 1), start));
    }
    default: return refuse();
    }
}

} // namespace fast

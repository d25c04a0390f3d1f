// The operators whose left or only operand is a typed number. Unlike those on Variants, they overflow instead of
// widening.
#include "engine/links/net_link.h"
#include "engine/core/exec_context.h"
#include "engine/values/kinds/num_value.h"
#include "engine/values/operation.h"
#include "engine/values/pure/arithmetic.h"
#include "engine/values/pure/result_types.h"
#include "engine/values/runtime/bstrs.h"
#include "engine/values/runtime/coercions.h"
#include "engine/values/runtime/monadic.h"
#include "engine/values/runtime/value_text.h"

namespace {

// Takes the right operand off the value stack, reads the left one and delivers the result as Num,
// except for the Single quotient below. Dates are computed as Doubles and become a Date again only
// at the end.
template <class Num> void Calculate(OV_CodeImp& unit, OV_Value& leftValue, BinaryOp op, OV_Value* target) {
    using Operand = std::conditional_t<Num::kVartype == VT_DATE, DblNum, Num>;
    const auto right = OV_PopNumber<Operand>(unit);
    const auto left = Operand::get(leftValue);
    // An operand that could not be converted is zero, and dividing by that must not replace its error.
    if (OV_Context(unit).failed()) return OV_DeliverNumber<Num>(unit, target, {});

    const auto result = OV_Arith(op, left, right);
    // A Single quotient too large for its type is worked out again in Double and delivered as one:
    // 1E30 / 1E-30 is about 1E60, beyond the 3.4E38 of a Single. Other overflows are raised.
    if constexpr (Num::kVartype == VT_R4) {
        if (op == BinaryOp::Div && result.error == Error::Overflow)
            return OV_DeliverNumber<DblNum>(unit, target, OV_ValueOrRaise(OV_Arith<double>(op, left, right)));
    }
    auto number = OV_ValueOrRaise(result);
    if constexpr (Num::kVartype == VT_DATE) number = OV_DoubleToDate(number);
    OV_DeliverNumber<Num>(unit, target, number);
}

// The comparisons, and the logical operators whose result is a Boolean.
template <class Num> void Relate(OV_CodeImp& unit, OV_Value& leftValue, BinaryOp op, OV_Value* target) {
    const auto right = OV_PopNumber<Num>(unit);
    const auto left = Num::get(leftValue);
    // OV_BoolOp gets the logical operators as well as the comparisons made in this type. Its
    // answer is tested against VARIANT_FALSE to give the plain bool that BoolNum is delivered
    // with.
    if constexpr (Num::kVartype == VT_I2)
        OV_DeliverNumber<BoolNum>(unit, target, OV_BoolOp(op, left, right) != VARIANT_FALSE);
    else
        OV_DeliverNumber<BoolNum>(unit, target, OV_Compare(op, left, right));
}

// Asked only for a Date on the left of + or -. Date minus Date yields a time span and goes to the
// helper, Date plus Date does not, and a boxed operand goes there whatever it holds.
bool MayInvolveTimeSpan(BinaryOp op, OV_Value& right) {
    if (right.gettypeid() == TypeId::Date) return op == BinaryOp::Sub;
    return right.isboxed();
}

// Only the helper knows time spans.
void DateArithmetic(OV_CodeImp& unit, OV_Value& left, BinaryOp op, OV_Value* target) {
    const ComPtr<_Box> right = OV_PopBoxed(unit);
    ComPtr<_Box> result = OV_BoxExecDyadicOp(left.getboxed().get(), op, right.get());
    OV_DeliverBox(unit, target, std::move(result));
}

// The type that a conversion function converts to; "no type" for any other operator.
TypeId ConversionType(UnaryOp op) {
    // The aliases are not final types: ApplyDirectly resolves them by the unit's language before a
    // number type is chosen.
    switch (op) {
    case UnaryOp::CByte: return TypeId::UInt8;
    case UnaryOp::CSByte: return TypeId::Int8;
    case UnaryOp::CShort: return TypeId::Int16;
    case UnaryOp::CUShort: return TypeId::UInt16;
    case UnaryOp::CInt: return TypeId::IntegerAlias;
    case UnaryOp::CUInt: return TypeId::UIntegerAlias;
    case UnaryOp::CLng: return TypeId::LongAlias;
    case UnaryOp::CULng: return TypeId::ULongAlias;
    case UnaryOp::CHuge: return TypeId::Int64;
    case UnaryOp::CUHuge: return TypeId::UInt64;
    case UnaryOp::CSng: return TypeId::Single;
    case UnaryOp::CDbl: return TypeId::Double;
    case UnaryOp::CCur: return TypeId::Currency;
    case UnaryOp::CDec: return TypeId::Decimal;
    case UnaryOp::CDate:
    case UnaryOp::CVDate: return TypeId::Date;
    default: return TypeId::Empty;
    }
}

// False when the operator is not one of those that need no VARIANT.
bool ApplyDirectly(OV_CodeImp& unit, OV_Value& operand, UnaryOp op, OV_Value& target) {
    switch (op) {
    case UnaryOp::Atn:
    case UnaryOp::Cos:
    case UnaryOp::Exp:
    case UnaryOp::Log:
    case UnaryOp::Sin:
    case UnaryOp::Sqr:
    case UnaryOp::Tan:
        OV_DeliverNumber<DblNum>(unit, &target, OV_ValueOrRaise(OV_MathFunction(op, operand.getdbl())));
        return true;
    case UnaryOp::IsDate: target.setbool(operand.isdate()); return true;
    case UnaryOp::IsNumeric: target.setbool(operand.isnumeric()); return true;
    case UnaryOp::IsArray:
    case UnaryOp::IsDBNull:
    case UnaryOp::IsEmpty:
    case UnaryOp::IsError:
    case UnaryOp::IsMissing:
    case UnaryOp::IsNothing:
    case UnaryOp::IsNull:
    case UnaryOp::IsObject:
    case UnaryOp::IsReference: target.setbool(false); return true;
    default:
        // An operator that is no conversion gives TypeId::Empty, for which no number type is
        // visited; the false that comes back sends monadic on to its VARIANT route.
        return VisitNumberType(ConversionType(op).resolvealias(OV_Context(unit).language()),
                               [&]<class Num>(Num) { OV_DeliverNumber<Num>(unit, &target, Num::get(operand)); });
    }
}

} // namespace

void OV_NumValue::dyadic(OV_CodeImp& unit, BinaryOp op, OV_Value* target, bool currentModule) {
    // Settled before the right operand's type is looked at, because OV_PopStr asks for its text
    // whatever the type: 5 & "a" is "5a".
    if (op == BinaryOp::Cat) {
        Bstr right = OV_PopStr(unit, StrMode::Lenient);
        return OV_DeliverStr(unit, target, OV_ConcatTake(getstr(StrMode::Lenient), std::move(right)));
    }
    // Still on the stack while its type decides the route. The routes below have to take it off:
    // Calculate and Relate do so through OV_PopNumber, DateArithmetic through OV_PopBoxed, and the
    // type mismatch by hand.
    OV_Value& right = *OV_Context(unit).valuestack().top();
    const TypeId rightType = right.gettypeid();
    if ((op == BinaryOp::Add || op == BinaryOp::Sub) && OV_Context(unit).isnet() && isdate() &&
        MayInvolveTimeSpan(op, right))
        return DateArithmetic(unit, *this, op, target);
    if (rightType.isvariantlike() || rightType.ismanaged()) return OV_Value::dyadic(unit, op, target, currentModule);

    const VARTYPE type = OperatorResultType(OV_Context(unit).language(), op, declvartype(), right.declvartype());
    if (!IsNumberType(type)) {
        OV_RaiseError(Error::TypeMismatch);
        return OV_Context(unit).valuestack().pop();
    }
    // Relate is compiled only for types that are their own comparison domain. ComparisonDomain
    // must therefore map each of its results to itself; otherwise neither Relate nor its pop would
    // run, and the right operand would stay on the stack.
    if (IsComparison(op) || type == VT_BOOL) {
        VisitNumberType(ComparisonDomain(type), [&]<VARTYPE Type>() {
            if constexpr (ComparisonDomain(Type) == Type) Relate<NumTraits<Type>>(unit, *this, op, target);
        });
    } else {
        VisitNumberType(type, [&]<VARTYPE Type>() {
            if constexpr (Type != VT_BOOL) Calculate<NumTraits<Type>>(unit, *this, op, target);
        });
    }
}

void OV_NumValue::monadic(OV_CodeImp& unit, UnaryOp op, OV_Value* target) {
    // Without a target even a conversion takes the VARIANT route below, where the result replaces
    // the operand on top of the stack.
    if (target && ApplyDirectly(unit, *this, op, *target)) return;
    Variant result = getvariant();
    OV_VariantMonadic(unit, result, op, OperandMode::Typed);
    if (target) return OV_DeliverResult(unit, target, std::move(result));
    // The result is in a local by now, since the pop may destroy this very value; no member may be
    // used after it.
    OV_Context(unit).valuestack().pop();
    OV_PushVariant(unit, std::move(result));
}

Bstr OV_NumValue::getstr(StrMode mode) {
    if (mode != StrMode::Plain) return VariantToString(getvariant(), mode);
    OV_RaiseError(Error::TypeMismatch);
    return {};
}

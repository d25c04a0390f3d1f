/*
 * Applies operators to VARIANTs that hold numbers. A binary operation gets its working type from
 * the two operand types; then both operands are converted and `Compute` or `Relation` runs in the
 * instantiation that `VisitNumberType` picks. Unary operations choose their own type, and negation
 * looks at the value for that too. An overflow may move the work into a wider type if the caller
 * allows it, and errors travel back beside a value.
 */
#include "engine/values/pure/number_operators.h"

#include "engine/values/pure/arithmetic.h"
#include "engine/values/pure/number_conversion.h"
#include "engine/values/pure/result_types.h"

namespace {

template <VARTYPE Type> Checked<VARIANT> AsVariant(const Checked<NumberOf<Type>>& number) {
    return {NumberVariant<Type>(number.value), number.error};
}

Checked<VARIANT> AsDate(const Checked<double>& days) {
    // Days that are a valid double may still be no Date: 3000000 lies past the last day and
    // becomes Overflow. An earlier error passes through unchanged.
    return AsVariant<VT_DATE>(days.ok() ? ConvertNumber<VT_DATE, VT_R8>(days.value) : days);
}

template <VARTYPE Type> struct Operands {
    Operands(const VARIANT& leftNumber, const VARIANT& rightNumber)
        : left(ReadNumber<Type>(leftNumber)), right(ReadNumber<Type>(rightNumber)) {}

    Error error() const { return left.ok() ? right.error : left.error; }

    Checked<NumberOf<Type>> left;
    Checked<NumberOf<Type>> right;
};

Checked<VARIANT> Relation(BinaryOp op, VARTYPE domain, const VARIANT& left, const VARIANT& right) {
    return VisitNumberType(domain, [&]<VARTYPE Type>() {
        const Operands<Type> operands(left, right);
        // The values are compared only if both conversions succeeded; otherwise the result is
        // False with the error beside it.
        const bool holds = operands.error() == Error::None && OV_Compare(op, operands.left.value, operands.right.value);
        return AsVariant<VT_BOOL>({ToVariantBool(holds), operands.error()});
    });
}

// Only an overflow of the operation widens it; an operand that does not fit the working type is an error.
template <VARTYPE Type>
Checked<VARIANT> Compute(BinaryOp op, const VARIANT& left, const VARIANT& right, OnOverflow overflow) {
    // Dates are calculated as doubles, so an operand may lie outside the date range as long as the
    // result does not: 45000 + -700000 gives -655000, which is a Date.
    const Operands<Type == VT_DATE ? VARTYPE{VT_R8} : Type> operands(left, right);
    if (operands.error() != Error::None) return {ZeroVariant(Type), operands.error()};
    if constexpr (Type == VT_BOOL) {
        return NumberVariant<VT_BOOL>(OV_BoolOp(op, operands.left.value, operands.right.value));
    } else if constexpr (Type == VT_DATE) {
        return AsDate(OV_Arith(op, operands.left.value, operands.right.value));
    } else {
        const Checked<NumberOf<Type>> result = OV_Arith(op, operands.left.value, operands.right.value);
        if constexpr (WiderType(Type) != VT_EMPTY) {
            if (result.error == Error::Overflow && overflow == OnOverflow::Widen) {
                // 200 * 200 does not fit VT_I2, so the original operands are read again in the
                // wider type. Errors other than Overflow are not retried.
                return Compute<WiderType(Type)>(op, left, right, overflow);
            }
        }
        return AsVariant<Type>(result);
    }
}

// The type in which the negation of `number` fits.
VARTYPE NegationType(Language language, const VARIANT& number, OnOverflow overflow) {
    const auto ifMinimum = [&]<class T>(T value, VARTYPE wider) {
        // Only the minimum of a signed type has no negation in that type: 32768 does not fit
        // VT_I2. Without widening the type stays, and the overflow is left to the subtraction in
        // `Negate`.
        return value == std::numeric_limits<T>::min() && overflow == OnOverflow::Widen ? wider : number.vt;
    };
    const VARTYPE beyondInt32 = language == Language::Net ? VT_I8 : VT_R8;
    switch (number.vt) {
    case VT_BOOL:
    case VT_UI1: return VT_I2;
    case VT_UI2: return VT_I4;
    // 3000000000 does not fit a LONG and goes to VT_R8. Under `Language::Net` every VT_UI4 goes to
    // VT_I8, whatever its value.
    case VT_UI4: return language != Language::Net && std::in_range<LONG>(number.ulVal) ? VARTYPE{VT_I4} : beyondInt32;
    case VT_UI8: return VT_DECIMAL;
    case VT_I1: return ifMinimum(NumberIn<VT_I1>(number), VT_I2);
    case VT_I2: return ifMinimum(number.iVal, VT_I4);
    case VT_I4: return ifMinimum(number.lVal, beyondInt32);
    case VT_I8: return ifMinimum(number.llVal, VT_DECIMAL);
    default: return number.vt;
    }
}

Checked<VARIANT> Negate(Language language, const VARIANT& operand, OnOverflow overflow) {
    return VisitNumberType(NegationType(language, operand, overflow), [&]<VARTYPE Type>() {
        // `NegationType` picked a type that holds the operand, so this read has no error to check.
        // True is read as -1 and comes out as 1.
        const NumberOf<Type> value = ReadNumber<Type>(operand).value;
        if constexpr (Type == VT_CY)
            return AsVariant<Type>(OV_CurrencyNegate(value));
        else if constexpr (Type == VT_DECIMAL)
            return AsVariant<Type>(OV_DecimalNegate(value));
        else if constexpr (Type == VT_DATE)
            return AsDate(-value);
        else if constexpr (Type == VT_R4 || Type == VT_R8)
            return AsVariant<Type>(-value);
        else
            return AsVariant<Type>(OV_Arith(BinaryOp::Sub, NumberOf<Type>{0}, value));
    });
}

Checked<VARIANT> Complement(Language language, const VARIANT& operand) {
    // Other types are first rounded to the language's Long, so Not 2.5 is ~2 = -3. A Bool keeps
    // its type, as ~-1 is 0.
    const bool whole = operand.vt == VT_BOOL || IsIntegerType(operand.vt);
    return VisitNumberType(whole ? operand.vt : LongType(language), [&]<VARTYPE Type>() {
        Checked<NumberOf<Type>> bits = ReadNumber<Type>(operand);
        // `~` promotes small types to int, so the cast brings the result back: 5 in VT_UI1 gives
        // 250.
        if constexpr (std::is_integral_v<NumberOf<Type>>) bits.value = static_cast<NumberOf<Type>>(~bits.value);
        return AsVariant<Type>(bits);
    });
}

// Int when `down`, else Fix.
Checked<VARIANT> WholePart(const VARIANT& operand, bool down) {
    // Adding zero turns a negative zero into zero.
    const auto whole = [&](auto value) { return (down ? std::floor(value) : std::trunc(value)) + 0; };
    switch (operand.vt) {
    case VT_R4: return NumberVariant<VT_R4>(whole(operand.fltVal));
    case VT_R8: return NumberVariant<VT_R8>(whole(operand.dblVal));
    // Int can step past the first date: -657434.5 goes down to -657435, which is Overflow.
    case VT_DATE: return AsDate(whole(operand.date));
    case VT_CY: return AsVariant<VT_CY>(down ? OV_CurrencyFloor(operand.cyVal) : OV_CurrencyFix(operand.cyVal));
    case VT_DECIMAL:
        return NumberVariant<VT_DECIMAL>(down ? OV_DecimalFloor(operand.decVal) : OV_DecimalFix(operand.decVal));
    default: return operand;
    }
}

Checked<VARIANT> ApplyUnary(Language language, UnaryOp op, const VARIANT& operand, OnOverflow overflow) {
    switch (op) {
    case UnaryOp::Abs:
        // Abs of a negative number is its negation, so it widens in the same way. The rest falls
        // through to Pos, which turns a Bool into VT_I2, so True and False give 1 and 0 of the
        // same type.
        if (NumberSign(operand) < 0) return Negate(language, operand, overflow);
        [[fallthrough]];
    case UnaryOp::Pos: return operand.vt == VT_BOOL ? NumberVariant<VT_I2>(operand.boolVal) : operand;
    case UnaryOp::Neg: return Negate(language, operand, overflow);
    case UnaryOp::Not: return Complement(language, operand);
    case UnaryOp::Fix: return WholePart(operand, false);
    case UnaryOp::Int: return WholePart(operand, true);
    default: return operand;
    }
}

} // namespace

Checked<VARIANT> ComputeBinary(Language language, BinaryOp op, const VARIANT& left, const VARIANT& right,
                               OnOverflow overflow) {
    const VARTYPE type = OperatorResultType(language, op, left.vt, right.vt);
    if (!IsNumberType(type)) return {ZeroVariant(left.vt), Error::TypeMismatch};
    // Comparisons leave here because their result is a Bool, whatever type the operands are read
    // in.
    if (IsComparison(op)) return Relation(op, ComparisonDomain(type), left, right);
    return VisitNumberType(type, [&]<VARTYPE Type>() { return Compute<Type>(op, left, right, overflow); });
}

Checked<VARIANT> ComputeUnary(Language language, UnaryOp op, const VARIANT& operand, OnOverflow overflow) {
    const Checked<VARIANT> result = ApplyUnary(language, op, operand, overflow);
    // A failed operation hands back the operand itself beside the error.
    return {result.ok() ? result.value : operand, result.error};
}

Checked<VARIANT> RoundNumber(const VARIANT& number, int places) {
    switch (number.vt) {
    case VT_R4: {
        const Checked<double> rounded = OV_RoundDouble(number.fltVal, places);
        // A failed rounding must not reach the conversion back to VT_R4, whose own result would
        // replace the error.
        if (!rounded.ok()) return {ZeroVariant(VT_R4), rounded.error};
        return AsVariant<VT_R4>(ConvertNumber<VT_R4, VT_R8>(rounded.value));
    }
    case VT_R8: return AsVariant<VT_R8>(OV_RoundDouble(number.dblVal, places));
    case VT_DATE: return AsDate(OV_RoundDouble(number.date, places));
    case VT_CY: return AsVariant<VT_CY>(OV_CurrencyRound(number.cyVal, places));
    case VT_DECIMAL: return AsVariant<VT_DECIMAL>(OV_DecimalRound(number.decVal, places));
    default: return number;
    }
}

int NumberSign(const VARIANT& number) {
    // Any non-zero Bool counts as -1, even one stored as 1, which `SignOf` would call positive.
    if (number.vt == VT_BOOL) return number.boolVal ? -1 : 0;
    return VisitNumberType(number.vt, [&]<VARTYPE Type>() { return SignOf(NumberIn<Type>(number)); });
}

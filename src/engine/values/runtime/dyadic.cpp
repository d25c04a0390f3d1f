/*
 * Applies one binary operator to two Variants and leaves the result in the left one.
 * OV_VariantDyadic unwraps references to numbers and sends two numbers straight to ComputeNumbers;
 * the rest goes to an Operation. That settles short circuits, object identity and pairs of Strings
 * before it fetches default values, then deals with Null, then with the operator's own rules. The
 * order matters, since each step counts on the earlier cases being gone. Relations between texts
 * end in OV_StringRelation, where Option Compare decides how they are compared.
 */
#include "engine/values/runtime/dyadic.h"

#include "engine/core/exec_context.h"
#include "engine/core/modules/macro.h"
#include "engine/parser/parser.h"
#include "engine/values/bstr_append.h"
#include "engine/values/pure/arithmetic.h"
#include "engine/values/pure/like.h"
#include "engine/values/pure/number_operators.h"
#include "engine/values/runtime/bstrs.h"
#include "engine/values/runtime/coercions.h"
#include "engine/values/runtime/value_text.h"

namespace {

// Whether the operator, given two numbers, computes with them as they are.
constexpr bool WorksOnNumbers(BinaryOp op) { return op <= BinaryOp::Xor && !IsShortCircuit(op); }

// The commonest cases, where both operands and the result have one type. False when there is more to it.
template <VARTYPE Type> bool ComputeInPlace(VARIANT& left, BinaryOp op, const VARIANT& right) {
    if (IsComparison(op)) {
        StoreNumber<VT_BOOL>(left, ToVariantBool(OV_Compare(op, NumberIn<Type>(left), NumberIn<Type>(right))));
        return true;
    }
    const bool floatingOperator = op == BinaryOp::Pow || op == BinaryOp::Div;
    const bool commonOperator = op == BinaryOp::Add || op == BinaryOp::Sub || op == BinaryOp::Mul;
    // Pow and Div are done here for Doubles only, and operators outside the two groups for Longs
    // only. So 7 / 2 on two Longs, or And on two Doubles, is left to ComputeBinary.
    if (!commonOperator && floatingOperator != (Type == VT_R8)) return false;
    const Checked<NumberOf<Type>> result = OV_Arith(op, NumberIn<Type>(left), NumberIn<Type>(right));
    // A failed result is not stored, because ComputeNumbers then starts again from the same
    // operands.
    if (result.ok()) StoreNumber<Type>(left, result.value);
    return result.ok();
}

void ComputeNumbers(OV_CodeImp& unit, VARIANT& left, BinaryOp op, const VARIANT& right) {
    if (left.vt == VT_I4 && right.vt == VT_I4 && ComputeInPlace<VT_I4>(left, op, right)) return;
    if (left.vt == VT_R8 && right.vt == VT_R8 && ComputeInPlace<VT_R8>(left, op, right)) return;
    // 2147483647 + 1 on two Longs overflows in place and is computed again here, with leave to
    // widen. Numbers own nothing, so plain assignment is enough.
    left = OV_ValueOrRaise(ComputeBinary(OV_Context(unit).language(), op, left, right, OnOverflow::Widen));
}

// For Add, a number on either side means arithmetic: "2" + 3 is computed, while "2" + Empty is
// joined.
bool JoinsAsText(const VARIANT& operand) {
    return operand.vt == VT_EMPTY || operand.vt == VT_BSTR || operand.vt == (VT_ARRAY | VT_UI1);
}

// One application of an operator to anything but two plain numbers.
class Operation {
public:
    Operation(OV_CodeImp& unit, VARIANT& left, BinaryOp op, VARIANT& right, bool currentModule)
        : unit_(unit), left_(left), right_(right), op_(op), currentModule_(currentModule) {}

    void apply() {
        // Comes first, so that `right_` is not converted when `left_` alone decides.
        if (IsShortCircuit(op_)) return shortCircuit();
        // Identity needs the objects themselves, so it must come before default values replace
        // them.
        if (op_ == BinaryOp::Is || op_ == BinaryOp::IsNot) return identity();
        if (tryStrings()) return;

        OV_VariantDefaultValue(left_);
        OV_VariantDefaultValue(right_);
        if (hasNull()) {
            const bool logic = op_ == BinaryOp::And || op_ == BinaryOp::Or || op_ == BinaryOp::Imp;
            return logic ? nullLogic() : yield(Variant::null());
        }
        if (IsComparison(op_)) return compare();
        if (op_ == BinaryOp::Like) return like();
        if (op_ == BinaryOp::Cat) return concatenate();
        if (op_ == BinaryOp::Add) return add();
        compute();
    }

private:
    // The argument is complete before `left_` is replaced, so a result may be made from its old
    // content.
    void yield(Variant result) { OV_VariantReplace(left_, std::move(result)); }

    // Whether a Null decides the result. In the .NET dialect one on the left is only a bad operand.
    bool hasNull() const {
        const bool leftNull = left_.vt == VT_NULL && !OV_Context(unit_).isnet();
        const bool rightNull = right_.vt == VT_NULL;
        // "a" & Null goes on as text. In the .NET dialect `leftNull` is false, so joining never
        // gives Null there.
        if (op_ == BinaryOp::Cat) return leftNull && rightNull;
        return leftNull || (rightNull && !(IsComparison(op_) && OV_Context(unit_).isnet()));
    }

    void shortCircuit() {
        OV_VariantChangeTypeOrRaise(left_, VT_BOOL);
        // True decides OrElse and False decides AndAlso. A failed conversion leaves False, which
        // would look undecided to OrElse, so the next line also asks for an error before it
        // touches `right_`.
        const bool decided = (left_.boolVal != 0) == (op_ == BinaryOp::OrElse);
        if (!decided && !OV_Context(unit_).failed()) left_.boolVal = OV_VariantToBool(right_);
    }

    void identity() {
        IUnknown* first = OV_VariantGetUnk(left_);
        // Comparing with `op_ == BinaryOp::Is` turns the answer round for IsNot.
        yield(Variant(IsSameObject(first, OV_VariantGetUnk(right_)) == (op_ == BinaryOp::Is)));
    }

    // Two Strings are joined or related where they lie, without copying what is only referred to.
    bool tryStrings() {
        const BSTR* first = OV_VariantStringSlot(left_);
        const BSTR* second = first ? OV_VariantStringSlot(right_) : nullptr;
        if (!second) return false;
        if (IsComparison(op_) || op_ == BinaryOp::Like) {
            yield(Variant(OV_StringRelation(unit_, op_, BstrView(*first), BstrView(*second), currentModule_)));
        } else if (op_ != BinaryOp::Cat && op_ != BinaryOp::Add) {
            // Under other operators the Strings stand for numbers, as in "6" * "7", and go on to
            // compute.
            return false;
        } else if (left_.vt != VT_BSTR) {
            // `left_` does not own this text, so appending to it would change the variable it
            // refers to. The joined text is a new String.
            yield(Variant(OV_Concat(*first, *second)));
        } else if (!OV_IsEmptyText(*second)) {
            // An owned String grows in place. Adding an empty one needs no work, since `left_` is
            // then already the result.
            OV_AppendBstr(left_.bstrVal, *second, BstrByteLength(*second));
        }
        return true;
    }

    void concatenate() {
        for (VARIANT* operand : {&left_, &right_}) {
            if (operand->vt != VT_BSTR)
                OV_VariantReplace(*operand, Variant(VariantToString(*operand, StrMode::Lenient)));
        }
        // Both operands are Strings by now and the operator is Cat or Add, so this joins them.
        tryStrings();
    }

    void add() {
        // Empty + Empty is the Integer 0; as two joining operands they would otherwise give an
        // empty String.
        if (left_.vt == VT_EMPTY && right_.vt == VT_EMPTY) return yield(Variant(short{0}));
        return JoinsAsText(left_) && JoinsAsText(right_) ? concatenate() : compute();
    }

    void like() {
        OV_VariantChangeTypeOrRaise(left_, VT_BSTR);
        OV_VariantChangeTypeOrRaise(right_, VT_BSTR);
        // Even a failed conversion leaves a value of type String, so both slots are found.
        tryStrings();
    }

    void compare() {
        if (left_.vt == VT_ERROR && right_.vt == VT_ERROR) {
            return yield(Variant(OV_Compare(op_, left_.scode, right_.scode)));
        }
        const bool textOnLeft = left_.vt == VT_BSTR;
        VARIANT& text = textOnLeft ? left_ : right_;
        VARIANT& other = textOnLeft ? right_ : left_;
        if (text.vt != VT_BSTR) return compute();
        // Beside text, Empty counts as "", so that Empty = "" is True.
        if (other.vt == VT_EMPTY) other = ZeroVariant(VT_BSTR);
        if (tryStrings()) return;
        // Text that reads as a number is compared as one: "10" > 9 is True. The conversion happens
        // in `text` itself, ready for compute.
        if (OV_VariantTextToNumber(unit_, text)) return compute();
        // Text that is no number is greater than every number.
        OV_VariantNumericOperand(unit_, other, Error::OperandMismatch);
        // The operands are replaced by ranks, 1 for the text and 0 for the number: "abc" > 5
        // becomes 1 > 0, and 5 > "abc" becomes 0 > 1. The call before this one only serves to
        // raise for an operand that is no number.
        yield(Variant(OV_Compare(op_, textOnLeft, !textOnLeft)));
    }

    // Null stands for unknown bits: the other operand decides the result where it can.
    void nullLogic() {
        const bool knownOnLeft = left_.vt != VT_NULL;
        VARIANT& known = knownOnLeft ? left_ : right_;
        // With Null on both sides `left_` already holds the answer.
        if (known.vt == VT_NULL) return;
        OV_VariantNumericOperand(unit_, known, Error::OperandMismatch);
        if (known.vt != VT_BOOL && !IsIntegerType(known.vt)) OV_VariantChangeTypeOrRaise(known, VT_I4);

        // An unsigned 64-bit value is taken bit for bit, since those above the signed maximum have
        // no Int64 equivalent.
        std::int64_t bits = known.vt == VT_UI8 ? known.llVal : OV_VariantToInt64(known);
        // a Imp b equals (Not a) Or b, so a known left side is inverted and then treated as for
        // Or.
        if (op_ == BinaryOp::Imp && knownOnLeft) bits = ~bits;
        // The known side decides And only when it is 0, and Or only when it is not: 0 And Null is
        // 0 and 5 Or Null is 5, but 5 And Null and 0 Or Null are Null.
        if ((bits != 0) == (op_ == BinaryOp::And)) return yield(Variant::null());
        // Read before the assignment, because `known` may be `left_` itself, whose type is about
        // to become VT_I8.
        const VARTYPE type = known.vt;
        left_ = NumberVariant<VT_I8>(bits);
        left_.vt = type; // which keeps the low bits
    }

    // Each call leaves a number even after raising, so ComputeNumbers gets two numbers in every
    // case.
    void compute() {
        OV_VariantNumericOperand(unit_, left_, Error::OperandMismatch);
        OV_VariantNumericOperand(unit_, right_, Error::OperandMismatch);
        ComputeNumbers(unit_, left_, op_, right_);
    }

    OV_CodeImp& unit_;
    VARIANT& left_;
    VARIANT& right_;
    BinaryOp op_;
    bool currentModule_;
};

bool ComparesText(const OV_CodeImp& unit, bool currentModule) {
    if (!currentModule) return OV_Context(unit).comparestext();
    // While compiling, the setting comes from the module being parsed. Without such a module the
    // comparison is binary.
    const OV_Macro* module = OV_Context(unit).parser().macro();
    return module && module->optioncompare == OptionCompare::Text;
}

void UnrefNumber(VARIANT& operand) {
    // References to text stay as they are, so that tryStrings can use the String without a copy.
    if (IsNumberType(OV_VariantBaseType(operand))) OV_VariantUnref(operand);
}

} // namespace

void OV_VariantDyadic(OV_CodeImp& unit, VARIANT& left, BinaryOp op, VARIANT& right, bool currentModule) {
    if (WorksOnNumbers(op)) {
        // Once unwrapped, `left` holds its own number, and storing the result cannot reach the
        // variable it referred to.
        if (OV_VariantIsByref(left)) UnrefNumber(left);
        if (OV_VariantIsByref(right)) UnrefNumber(right);
        if (IsNumberType(left.vt) && IsNumberType(right.vt)) return ComputeNumbers(unit, left, op, right);
    }
    Operation(unit, left, op, right, currentModule).apply();
}

bool OV_StringRelation(OV_CodeImp& unit, BinaryOp op, std::wstring_view left, std::wstring_view right,
                       bool currentModule) {
    const bool asText = ComparesText(unit, currentModule);
    // The order, -1 for instance, is itself compared with 0, so one call serves every relational
    // operator.
    if (op != BinaryOp::Like) return OV_Compare(op, OV_CompareStrings(left, right, asText), 0);
    if (!asText) return OV_ValueOrRaise(LikeMatch(left, right));
    // Both sides are raised to upper case first, so the pattern "a*" matches "ABC".
    return OV_ValueOrRaise(
        LikeMatch(OV_MapString(left, LCMAP_UPPERCASE).view(), OV_MapString(right, LCMAP_UPPERCASE).view()));
}

int OV_CompareStrings(std::wstring_view left, std::wstring_view right, bool asText) {
    if (!asText) return left.compare(right);
    // An empty view may have a null pointer, which CompareStringW rejects as an invalid parameter.
    const auto characters = [](std::wstring_view text) { return text.empty() ? L"" : text.data(); };
    const int order = CompareStringW(OV_ThreadLocale().id, NORM_IGNORECASE, characters(left),
                                     static_cast<int>(left.size()), characters(right), static_cast<int>(right.size()));
    // CompareStringW answers 1, 2 or 3, which minus CSTR_EQUAL gives -1, 0 or 1. Its failure value
    // 0 is passed on as equal, not as -2.
    return order == 0 ? 0 : order - CSTR_EQUAL;
}

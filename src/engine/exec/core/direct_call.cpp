// A call that the direct evaluator reads and runs at once, for the debugger and the host.

#include "engine/core/errors.h"
#include "engine/exec/core/code_imp.h"
#include "engine/parser/parser.h"
#include "engine/types/proc/user_block.h"
#include "engine/types/vars/const_var.h"
#include "engine/values/eval/direct_eval.h"
#include "engine/values/factories.h"
#include "engine/values/runtime/array_stack.h"
#include "engine/values/stack_helpers.h"

namespace {

// Evaluates the arguments in the order in which they are written, then puts them in the order of the parameters.
class DirectArguments {
public:
    // The value of an assignment gets no slot here: a procedure with three parameters, the last
    // taking the value, has two.
    DirectArguments(EvalScope& scope, const OV_UserBlock& procedure)
        : scope_(scope), parser_(scope.parser()), unit_(scope.unit()), procedure_(procedure),
          values_(procedure.argcount() - procedure.takesvalue()) {}

    // False after an error.
    bool push(Access access) {
        // The arguments belong to the caller's code, so their names are looked up in its instance
        // and not in that of the procedure.
        const EvalScope::InstanceSwitch inCaller(scope_, scope_.savedmacroobject());
        // In a call statement a parenthesis may merely begin the first expression, so the parser
        // decides whether it encloses the whole list. Elsewhere arguments are read only inside
        // parentheses.
        const bool enclosed = (access != Access::Call || parser_.atenclosedargs()) && parser_.accept(Token::LeftParen);
        const bool given =
            enclosed ? !parser_.at(Token::RightParen) : access == Access::Call && !parser_.atendofstatement();
        if (given) {
            do evaluatenext();
            while (!unit_.failed() && parser_.accept(Token::Comma));
        }
        if (enclosed && !unit_.failed()) parser_.expect(Token::RightParen);
        // Runs after all written arguments, since a named one may still fill an earlier gap.
        for (int i = 0; i < count() && !unit_.failed(); ++i) {
            if (!values_[i]) pushomitted(i);
        }
        if (unit_.failed()) return false;
        // By now each parameter has pushed exactly one value, but in the order of evaluation. For
        // (1, , 3) the stack holds 1, 3, missing, and the copy makes it 1, missing, 3.
        std::ranges::copy(values_, unit_.valuestack().last(count()));
        return !procedure_.takesvalue() || pushvalue();
    }

private:
    int count() const { return static_cast<int>(values_.size()); }
    ArgMode mode(int index) const { return procedure_.argisoptional(index); }

    // "=" <expression>. The frame expects the value below the arguments.
    bool pushvalue() {
        if (!parser_.expect(Token::Equal)) return false;
        OV_EvalExprDirect(scope_);
        if (unit_.failed()) return false;
        OV_CoerceArg(unit_, procedure_.propertyvalueparam(), true);
        OV_Value** first = unit_.valuestack().last(count() + 1);
        // With two arguments, a, b, value becomes value, a, b.
        std::rotate(first, first + count(), first + count() + 1);
        return !unit_.failed();
    }

    void evaluatenext() {
        if (parser_.atnamedarg()) return evaluatenamed();
        // Once a name has been used, position no longer tells which parameter is meant.
        if (named_) return OV_RaiseError(Error::ExpectingParameterName);
        if (position_ >= count()) return OV_RaiseError(Error::WrongParameterCount);

        const int index = position_++;
        // The list becomes a single value, so a ParamArray fills one slot like any other
        // parameter.
        if (mode(index) == ArgMode::ParamArray) {
            OV_EvalListDirect(scope_);
            if (!unit_.failed()) values_[index] = unit_.valuestack().top();
        } else if (!parser_.at(Token::Comma) && !parser_.at(Token::RightParen) && !parser_.atendofstatement()) {
            evaluate(index);
        } else if (mode(index) != ArgMode::Optional) {
            // An empty place between commas is left null for pushomitted, which is allowed only
            // for an optional parameter.
            OV_RaiseError(Error::ExpectingExpression);
        }
    }

    // <name> := <expression>
    void evaluatenamed() {
        named_ = true;
        const int index = procedure_.argindex(parser_.tokentext());
        // The upper bound also keeps the value parameter of an assignment from being set by name.
        if (index < 0 || index >= count() || mode(index) == ArgMode::ParamArray) {
            return OV_RaiseError(Error::NoSuchNamedParameter);
        }
        // Catches a name given twice as well as one whose parameter was already filled by
        // position.
        if (values_[index]) return OV_RaiseError(Error::ParameterAlreadySet);
        parser_.fetchtoken();
        parser_.expect(Token::ColonEqual);
        evaluate(index);
    }

    void evaluate(int index) {
        OV_EvalExprDirect(scope_, Access::Read);
        if (unit_.failed()) return;
        const TypeId type = procedure_.argtype(index);
        const bool byValue = procedure_.argpassing(index) == Passing::ByVal;
        const OV_Value& value = *unit_.valuestack().top();
        // A variable passed by reference must already have the parameter's type, because a
        // converted copy would no longer be the caller's variable. Expressions and ByVal arguments
        // go on to be coerced.
        if (!byValue && value.isbyref() && !type.isvariantlike() && !type.compatible(value.gettypeid())) {
            return OV_RaiseError(Error::TypeMismatch);
        }
        values_[index] = OV_CoerceArg(unit_, type, byValue);
    }

    void pushomitted(int index) {
        const TypeId type = procedure_.argtype(index);
        if (mode(index) == ArgMode::Required) return OV_RaiseError(Error::WrongParameterCount);
        if (mode(index) == ArgMode::ParamArray) {
            // An omitted ParamArray is an array without elements, not a missing value.
            OV_ArrayBuild(unit_, OV_PushNewOfType(unit_, type)->getarray(), 0);
            values_[index] = unit_.valuestack().top();
            return;
        }
        OV_ConstVar* fallback = procedure_.argdefault(index);
        OV_PushMissing(unit_);
        // Only a Variant can carry the missing mark into the procedure; other types get their
        // empty value. A declared default is handed over in both cases.
        values_[index] =
            OV_CoerceArg(unit_, type, true, type.isvariant() ? OptionalMode::KeepMissing : OptionalMode::EmptyOfType,
                         fallback ? fallback->constvalue() : nullptr);
    }

    EvalScope& scope_;
    OV_Parse& parser_;
    OV_CodeImp& unit_;
    const OV_UserBlock& procedure_;
    std::vector<OV_Value*> values_; // by parameter; null until it has one
    int position_ = 0;
    bool named_ = false;
};

} // namespace

// The name has been taken. An assignment also reads the "=" and the value; only a result is left on the value stack.
void OV_UserBlock::bindcall(EvalScope& scope, Access access) {
    // An assignment that reaches a procedure without a value parameter moves on to its Set or Let
    // part, which then reads the arguments and the value itself.
    if (IsStore(access) && !takesvalue()) {
        OV_UserBlock* put = access == Access::Set ? setpart_ : letpart_;
        return put ? put->bindcall(scope, access) : OV_RaiseError(Error::TypeMismatch);
    }
    if (!IsStore(access) && takesvalue()) return OV_RaiseError(Error::CannotCallProperty);
    if (access == Access::Read && !hasresult()) return OV_RaiseError(Error::SubInExpression);

    OV_CodeImp& unit = scope.unit();
    if (hasresult()) {
        // The result's place is pushed before the arguments, so it lies beneath them on the stack.
        // The type suffix must be read now, as it stands between the name and the arguments.
        OV_PushNewOfType(unit, gettype());
        const TypeId suffix = scope.parser().parsesuffix();
        if (suffix && suffix != gettype().element()) return OV_RaiseError(Error::FunctionTypeDiffers);
    }
    // After a failed argument the procedure is not entered.
    if (DirectArguments(scope, *this).push(access)) unit.call(scope.macroobject(), *this, CallMode::Wait);
}

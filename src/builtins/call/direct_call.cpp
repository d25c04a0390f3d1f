// A call of a built-in routine that the direct evaluator reads and runs at once.
#include "builtins/call/builtin_block.h"

#include "engine/core/errors.h"
#include "engine/core/parameter_mismatch.h"
#include "engine/exec/core/code_imp.h"
#include "engine/parser/parser.h"
#include "engine/values/eval/direct_eval.h"
#include "engine/values/factories.h"
#include "engine/values/runtime/array_stack.h"
#include "engine/values/stack_helpers.h"

namespace {

class DirectArguments {
public:
    DirectArguments(EvalScope& scope, const OV_BuiltinBlock& routine)
        : scope_(scope), parser_(scope.parser()), unit_(scope.unit()), routine_(routine) {}

    // ["(" <list> ")" | <list>]. Leaves one value for each position up to the last one given.
    void push(Access access) {
        const bool isStatement = access != Access::Read;
        const bool enclosed = (!isStatement || parser_.atenclosedargs()) && parser_.accept(Token::LeftParen);
        const bool given = enclosed ? !parser_.at(Token::RightParen) : isStatement && !parser_.atendofstatement();
        if (routine_.hasparamarray())
            pushParamArray(given);
        else
            pushFixed(given);
        if (enclosed && !scope_.failed()) parser_.expect(Token::RightParen);
    }

private:
    void pushParamArray(bool given) {
        if (given) return OV_EvalListDirect(scope_);
        OV_ArrayBuild(unit_, OV_PushNewOfType(unit_, routine_.argtype(0).withrank(-1))->getarray(), 0);
    }

    void pushFixed(bool more) {
        const int last = routine_.argcount() - 1;
        bool waiting = false; // the value on top has not been accepted by a parameter yet
        for (int index = 0; index <= last && !scope_.failed(); ++index) {
            const OV_BuiltinBlock::Parameter& parameter = routine_.parameter(index);
            const bool isRequired = parameter.mode == ArgMode::Required;
            if (!more || (!waiting && index < last && parser_.accept(Token::Comma))) {
                if (isRequired) return OV_RaiseError(Error::WrongParameterCount);
                if (more) OV_PushMissing(unit_);
                continue;
            }
            if (!waiting && parameter.takespound) parser_.accept(Token::Pound);
            if (!waiting) OV_EvalExprDirect(scope_);
            if (scope_.failed()) return;
            waiting = !parameter.accepts(unit_.valuestack().top()->gettypeid());
            if (!waiting) {
                routine_.coerce(unit_, index);
                more = index < last && parser_.accept(Token::Comma);
            } else if (isRequired || index == last) {
                return OV_RaiseError(MismatchOfParameter(index));
            } else {
                slipMissingBelowTop();
            }
        }
    }

    void slipMissingBelowTop() {
        OV_PushMissing(unit_);
        OV_Value** pair = unit_.valuestack().last(2);
        std::swap(pair[0], pair[1]);
    }

    EvalScope& scope_;
    OV_Parse& parser_;
    OV_CodeImp& unit_;
    const OV_BuiltinBlock& routine_;
};

// The caller sees an Integer or a Double, say, instead of "some number".
void GiveResultItsOwnType(OV_CodeImp& unit) {
    const TypeId type = TypeId::fromvariant(unit.valuestack().top()->getvariant());
    if (type.isnumber()) OV_PushByValue(unit, type, true);
}

} // namespace

// The name has been taken.
void OV_BuiltinBlock::bindcall(EvalScope& scope, Access access) {
    if (access == Access::Read && !hasresult()) return OV_RaiseError(Error::SubInExpression);
    const TypeId suffix = scope.parser().parsesuffix();
    if (suffix && suffix != gettype().element()) return OV_RaiseError(Error::FunctionTypeDiffers);

    OV_CodeImp& unit = scope.unit();
    if (hasresult()) OV_PushNewOfType(unit, gettype());
    const std::uint32_t firstArgument = unit.valuestack().count();
    DirectArguments(scope, *this).push(access);
    if (access != Access::Read && !scope.failed()) scope.parser().expectendofline();
    if (scope.failed()) return unit.valuestack().popto(firstArgument);

    callbuiltin(unit, static_cast<int>(unit.valuestack().count() - firstArgument), access);
    if (access == Access::Read && gettype() == TypeId::AnyNumber && !scope.failed()) GiveResultItsOwnType(unit);
}

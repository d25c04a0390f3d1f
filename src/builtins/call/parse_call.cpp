// Compiling the call of a built-in routine. Arguments cannot be named; instead an optional parameter that does not
// accept an argument's type passes it on to the next one.
#include "builtins/call/builtin_block.h"

#include "engine/core/errors.h"
#include "engine/exec/core/code_imp.h"
#include "engine/parser/parser.h"
#include "engine/types/vars/var.h"
#include "engine/values/expr/calls.h"
#include "engine/values/expr/operands.h"
#include "engine/values/expr/special_forms.h"
#include "engine/values/factories.h"
#include "engine/values/runtime/variants.h"
#include "engine/values/stack_helpers.h"

namespace {

using Parameter = OV_BuiltinBlock::Parameter;

class ArgumentParser {
public:
    ArgumentParser(OV_Parse& parser, const OV_BuiltinBlock& routine, ExprList& arguments)
        : parser_(parser), routine_(routine), arguments_(arguments) {}

    // ["(" <list> ")" | <list>]
    void parse(Access access) {
        const bool isBare = access == Access::Assign;
        const bool enclosed = !isBare && parser_.accept(Token::LeftParen);
        const bool given = enclosed ? !parser_.at(Token::RightParen) : isBare && argumentFollows();
        if (routine_.hasparamarray())
            parseParamArray(given);
        else if ((given || !routine_.canomitargs()) && !parseFixed())
            return;
        if (enclosed) parser_.expect(Token::RightParen);
    }

private:
    bool argumentFollows() const {
        return !parser_.atendofstatement() && !parser_.at(Token::Bang) && !parser_.at(Token::Equal) &&
               !parser_.atadjacentdot();
    }

    void parseParamArray(bool given) {
        const TypeId type = routine_.argtype(0);
        arguments_.append(given ? parser_.parseexprlist(type)
                                : parser_.make<OV_ArrayFactorOp>(parser_.arena(), ExprList(), type));
    }

    // [<argument>] {"," [<argument>]}
    bool parseFixed() {
        const int last = routine_.argcount() - 1;
        OV_Expr* waiting = nullptr; // parsed, and waiting for a parameter to accept it
        bool more = true;
        for (int index = 0; index <= last; ++index) {
            const Parameter& parameter = routine_.parameter(index);
            const bool isEmpty = !more || (!waiting && index < last && parser_.accept(Token::Comma));
            if (!isEmpty) {
                if (!waiting && parameter.takespound) parser_.accept(Token::Pound);
                if (!waiting)
                    waiting = parameter.type.isarray() && parameter.type.element() ? parseArrayVariable()
                                                                                   : parser_.requireexpr();
                if (!waiting) return false;
                if (parameter.accepts(waiting->gettype())) {
                    place(index, std::exchange(waiting, nullptr));
                    more = index < last && parser_.accept(Token::Comma);
                    continue;
                }
                if (index == last) return OV_Refuse(Error::TypeMismatch);
            }
            if (parameter.mode == ArgMode::Required) return OV_Refuse(Error::WrongParameterCount);
        }
        return true;
    }

    // <name> [<type character>] ["(" ")"]
    OV_Expr* parseArrayVariable() {
        OV_Var* variable = parser_.isidentifier() ? parser_.findvariable(Lookup::Any) : nullptr;
        if (!variable || !variable->gettype().isarray()) {
            OV_RaiseError(Error::ExpectingArrayVar);
            return nullptr;
        }
        parser_.fetchtoken();
        const TypeId suffix = parser_.parsesuffix();
        if (suffix && suffix != variable->gettype().element()) OV_RaiseError(Error::VarTypeDiffers);
        if (parser_.accept(Token::LeftParen)) parser_.expect(Token::RightParen);
        return OV_NewVarFactorOp(parser_, variable);
    }

    void place(int index, OV_Expr* argument) {
        const Parameter& parameter = routine_.parameter(index);
        if (parameter.passing == Passing::ByRef || !parameter.type) argument->keepreference();
        while (std::ssize(arguments_) < index) arguments_.append(parser_.make<SkippedArgument>());
        arguments_.append(argument);
    }

    OV_Parse& parser_;
    const OV_BuiltinBlock& routine_;
    ExprList& arguments_;
};

bool IsKnownNow(OV_Expr* argument) {
    const OV_Value* constant = argument->constvalue();
    if (!constant) return dynamic_cast<SkippedArgument*>(argument) != nullptr;
    return constant->gettypeid().isscalar() && !constant->gettypeid().isvariantlike();
}

// Null when the routine fails: the call is then left to fail when it runs, where the error can be trapped.
OV_Op* Fold(OV_Parse& parser, const OV_BuiltinBlock& routine, const ExprList& arguments, TypeId resultType) {
    OV_CodeImp& unit = parser.unit();
    const IgnoreErrorsScope quietly(parser);
    const std::uint32_t depth = unit.valuestack().count();
    OV_PushNewOfType(unit, resultType);
    for (int index = 0; index < std::ssize(arguments); ++index) {
        if (OV_Value* constant = arguments[index]->constvalue())
            unit.valuestack().push(constant);
        else
            OV_PushMissing(unit);
        routine.coerce(unit, index);
    }
    routine.callbuiltin(unit, static_cast<int>(arguments.size()), Access::Read);
    if (quietly.failed() || unit.failed()) {
        unit.valuestack().popto(depth);
        return nullptr;
    }
    const Variant value = OV_PopVariantBoxed(unit);
    if (unit.failed()) return nullptr;
    return resultType.isvariant() ? OV_NewVariantFactorOp(parser, value) : OV_NewConstFactorOp(parser, value);
}

} // namespace

int OV_BuiltinBlock::parsecall(OV_Parse& parser, ExprList& arguments, Access access) {
    ArgumentParser(parser, *this, arguments).parse(access);
    return static_cast<int>(arguments.size());
}

OV_Op* OV_BuiltinBlock::parseargs(OV_Parse& parser, Access access, ExprList& arguments, int, bool hasSuffix) {
    // Without "$" a string routine yields a Variant, which is how it can pass Null on.
    const bool yieldsVariant = access == Access::Read && gettype() == TypeId::String && !hasSuffix && !parser.isnet();
    const bool isSound = !parser.unit().failed() && !parser.lineisbad() && !parser.errorignored();
    // A constant cannot be a Char or a typed array.
    const bool fitsConstant = gettype().isscalar() && gettype() != TypeId::Char;
    if (access == Access::Read && foldable() && fitsConstant && isSound && std::ranges::all_of(arguments, IsKnownNow)) {
        OV_Op* constant = Fold(parser, *this, arguments, yieldsVariant ? TypeId::Variant : gettype());
        if (constant) return constant;
    }
    return yieldsVariant ? OV_NewVariantFunctionFactorOp(parser, this, arguments)
                         : OV_NewFunctionFactorOp(parser, this, arguments, access);
}

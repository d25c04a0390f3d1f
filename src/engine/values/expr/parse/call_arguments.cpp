// Matches the arguments of a call with the parameters of its block. Whatever the source order, the result is one
// expression for each parameter, in parameter order, so a running call never has to sort or count.
#include "engine/core/errors.h"
#include "engine/parser/block.h"
#include "engine/parser/parser.h"
#include "engine/types/vars/const_var.h"
#include "engine/values/expr/calls.h"
#include "engine/values/expr/operands.h"
#include "engine/values/expr/special_forms.h"

#include <vector>

namespace {

class ArgumentList {
public:
    // `parameterCount` leaves out the value of a Let or Set part.
    ArgumentList(OV_Parse& parser, const OV_Block& callee, int parameterCount)
        : parser_(parser), callee_(callee),
          hasParamArray_(parameterCount > 0 && callee.argisoptional(parameterCount - 1) == ArgMode::ParamArray),
          slots_(hasParamArray_ ? parameterCount - 1 : parameterCount) {}

    int parse(ExprList& arguments, Access access);

private:
    int fixedCount() const { return static_cast<int>(slots_.size()); }
    void open(Access access);
    bool argumentFollows() const;
    bool isSingleArgument() const;
    bool parseSingle();
    bool parseFixed();
    bool parseOne(int position, bool& named);
    bool place(int index, OV_Expr* argument);
    bool fillDefaults();
    OV_Expr* parseParamArray();

    OV_Parse& parser_;
    const OV_Block& callee_;
    const bool hasParamArray_;
    std::vector<OV_Expr*> slots_;
    bool enclosed_ = false;
    // More arguments are to be read at the current token.
    bool open_ = false;
};

// In a statement, a "(" that does not enclose the whole list belongs to the first argument; a property's always
// encloses its indexes. A procedure without parameters leaves any but "()" to whatever it returns.
void ArgumentList::open(Access access) {
    if (parser_.at(Token::LeftParen)) {
        const bool takesArguments = fixedCount() > 0 || hasParamArray_;
        enclosed_ =
            parser_.nextchar() == L')' || (takesArguments && (access != Access::Assign || callee_.isproperty()));
    }
    if (enclosed_) parser_.fetchtoken();
    open_ = enclosed_ || (IsLet(access) && argumentFollows());
}

bool ArgumentList::argumentFollows() const {
    return !parser_.atendofstatement() && !parser_.at(Token::Bang) && parser_.compoundop() == Access::Call &&
           !parser_.atadjacentdot();
}

bool ArgumentList::isSingleArgument() const {
    if (callee_.argcount() != 1 || fixedCount() != 1 || callee_.argisoptional(0) != ArgMode::Required) return false;
    if (parser_.atnamedarg()) return false;
    return callee_.invokekind() == InvokeKind::Sub ? !parser_.at(Token::LeftParen) : enclosed_;
}

bool ArgumentList::parseSingle() {
    if (!place(0, parser_.parseexprtyped(callee_.argtype(0)))) return false;
    if (!parser_.at(Token::Comma)) return true;
    OV_RaiseError(Error::WrongParameterCount);
    return false;
}

// [<argument>] {"," [<argument>]}, up to what belongs to the ParamArray.
bool ArgumentList::parseFixed() {
    if (slots_.empty() || (!open_ && callee_.canomitargs())) return true;
    bool named = false;
    for (int position = 0;; ++position) {
        if (!parseOne(position, named)) return false;
        open_ = parser_.at(Token::Comma);
        if (!open_) return true;

        const bool filled = !named && position + 1 == fixedCount();
        if (filled && !hasParamArray_) {
            OV_RaiseError(Error::WrongParameterCount);
            return false;
        }
        parser_.fetchtoken();
        if (filled) return true;
    }
}

bool ArgumentList::parseOne(int position, bool& named) {
    // The position matters only to a positional argument, and one of those is never beyond the last parameter.
    const bool inRange = position < fixedCount();
    if (OV_Expr* argument = parser_.parsearg(&callee_, inRange ? position : 0, named)) {
        return place(argument->isnamedarg() ? std::max(callee_.argindex(argument->getname()), 0) : position, argument);
    }
    if (position == 0) return true;

    const bool empty =
        parser_.at(Token::Comma) || (enclosed_ ? parser_.at(Token::RightParen) : parser_.atendofstatement());
    if (empty && inRange && callee_.argisoptional(position) != ArgMode::Required) return true;
    OV_RaiseError(Error::ExpectingExpression);
    return false;
}

bool ArgumentList::place(int index, OV_Expr* argument) {
    if (index >= fixedCount() || slots_[index]) {
        OV_RaiseError(index >= fixedCount() ? Error::NoSuchNamedParameter : Error::ParameterAlreadySet);
        return false;
    }
    slots_[index] = argument;
    return callee_.checkarg(parser_, index, slots_[index]);
}

bool ArgumentList::fillDefaults() {
    for (int i = 0; i < fixedCount(); ++i) {
        if (slots_[i]) continue;
        if (callee_.argisoptional(i) == ArgMode::Required) {
            OV_RaiseErrorText(Error::ParameterRequiresExpression, callee_.argname(i));
            return false;
        }
        OV_ConstVar* value = callee_.argdefault(i);
        slots_[i] = value ? OV_NewVarFactorOp(parser_, value) : OV_NewMissingFactorOp(parser_);
        if (callee_.argtype(i).isvariant()) callee_.checkarg(parser_, i, slots_[i]);
    }
    return true;
}

OV_Expr* ArgumentList::parseParamArray() {
    const TypeId type = callee_.argtype(fixedCount());
    if (open_) return parser_.parseexprlist(type);
    return parser_.make<OV_ArrayFactorOp>(parser_.arena(), ExprList(), type.withrank(1));
}

int ArgumentList::parse(ExprList& arguments, Access access) {
    open(access);
    const bool parsed = (isSingleArgument() ? parseSingle() : parseFixed()) && fillDefaults();
    // After an error the node is still built, and must find what it expects.
    for (OV_Expr* argument : slots_) arguments.append(argument ? argument : OV_NewVtExpr(parser_, {}));
    open_ = open_ && parsed;
    if (hasParamArray_) arguments.append(parseParamArray());
    if (enclosed_ && parsed) parser_.expect(Token::RightParen);
    return fixedCount();
}

} // namespace

int OV_Block::parsecall(OV_Parse& parser, ExprList& arguments, Access access) {
    const int fixedCount = ArgumentList(parser, *this, listedargcount()).parse(arguments, access);
    if (!isputproperty() || argcount() != 1) return fixedCount;
    // With no list to parse, what is left is the value.
    parser.expect(Token::Equal);
    arguments.append(parser.parseexprtyped(argtype(0)));
    return 1;
}

OV_Op* OV_Block::parseargs(OV_Parse& parser, Access access, ExprList& arguments, int, bool) {
    return OV_NewFunctionFactorOp(parser, this, arguments, access);
}

bool OV_Block::checkarg(OV_Parse& parser, int index, OV_Expr*& argument) const {
    return parser.wrapargpassing(argument, argtype(index), argpassing(index) == Passing::ByRef);
}

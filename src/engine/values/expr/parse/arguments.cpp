// The arguments of calls.

#include "engine/core/errors.h"
#include "engine/core/signature_letters.h"
#include "engine/core/exec_context.h"
#include "engine/parser/block.h"
#include "engine/types/vars/var.h"
#include "engine/values/expr/argument_nodes.h"
#include "engine/values/expr/parse/expressions.h"
#include "engine/values/expr/special_forms.h"

namespace {

bool HoldsAnything(TypeId type) { return type == TypeId::Variant || type == TypeId::NetObject; }

// With the option EnforceByRefTypeMatch, a variable that could only go as a copy is refused.
bool BreaksByRefMatch(const OV_Parse& parser, const OV_Expr& argument, TypeId parameter) {
    const OV_Var* variable = argument.getvar(Parens::Opaque);
    return OV_Context(parser.unit()).options.enforcebyreftypematch && variable && !variable->isconstant() &&
           parameter && !HoldsAnything(parameter) && !TypeId::compatible(variable->gettype(), parameter);
}

bool NeedsWrapper(const OV_Expr& argument, TypeId parameter, bool byReference) {
    const TypeId type = argument.gettype();
    if (parameter.iscomobject() || parameter.ismanaged()) return type != parameter;
    const bool isTemporary = argument.evalkind() == Yields::Temporary;
    if (!byReference) return !isTemporary && parameter.isarray();
    if (parameter.isvariant()) return type == TypeId::NetObject;
    if (isTemporary || TypeId::compatible(parameter, type)) return false;
    return !(parameter == TypeId::String && type.isstringlike());
}

// Follows a grammar such as "$[%%]". An optional group is taken whole or not at all, as its first argument decides.
class GrammarParser {
public:
    GrammarParser(OV_Parse& parser, ExprList& arguments) : parser_(parser), arguments_(arguments) {}

    void parse(ArgumentGrammar grammar) {
        for (const wchar_t letter : grammar.text()) step(letter);
        if (!waiting_) return;
        OV_RaiseError(Error::UnexpectedExpression);
        arguments_.append(waiting_);
    }

private:
    enum class Group { Undecided, Taken, Skipped };

    void step(wchar_t letter) {
        switch (letter) {
        case L'[': groups_.push_back(Group::Undecided); break;
        case L']': groups_.pop_back(); break;
        case L'(': parser_.expect(Token::LeftParen); break;
        case L')': parser_.expect(Token::RightParen); break;
        case L',': parser_.expect(Token::Comma); break;
        case L'A': parsearrayvariable(); break;
        default: parsetyped(TypedLetterType(letter));
        }
    }

    void parsetyped(TypeId type) {
        Group& group = groups_.back();
        if (group == Group::Skipped) return;
        if (!waiting_ && (!placed_ || parser_.accept(Token::Comma))) waiting_ = parser_.parseexpr(false);
        if (waiting_ && TypeId::accepts(type, waiting_->gettype())) {
            group = Group::Taken;
            place(std::exchange(waiting_, nullptr));
        } else if (group == Group::Undecided) {
            group = Group::Skipped;
        } else if (waiting_) {
            OV_RaiseError(Error::TypeMismatch);
        } else {
            OV_RaiseError(placed_ ? Error::ExpectingComma : Error::ExpectingExpression);
        }
    }

    void parsearrayvariable() {
        if (!waiting_ && placed_ && !parser_.expect(Token::Comma)) return;
        if (waiting_ || !parser_.isidentifier()) return OV_RaiseError(Error::ExpectingArrayVar);
        OV_Var* variable = parser_.parsevarname(Lookup::Any);
        if (!variable) return OV_RaiseError(Error::ExpectingArrayVar);
        const TypeId suffix = parser_.parsesuffix();
        if (suffix && suffix != variable->gettype().element()) OV_RaiseError(Error::VarTypeDiffers);
        place(OV_NewVarFactorOp(parser_, variable));
    }

    void place(OV_Expr* argument) {
        arguments_.append(argument);
        placed_ = true;
    }

    OV_Parse& parser_;
    ExprList& arguments_;
    std::vector<Group> groups_{Group::Taken};
    OV_Expr* waiting_ = nullptr; // parsed, and waiting for a parameter to accept it
    bool placed_ = false;
};

} // namespace

bool OV_Parse::atenclosedargs() {
    return at(Token::LeftParen) && PeekBehindParens(*this, [this] { return atendofstatement(); });
}

bool OV_Parse::atnamedarg() const { return isword() && lookingat(L":="); }

// [<name> ":="] <expression>
OV_Expr* OV_Parse::parsearg(const OV_Block* callee, int position, bool& named) {
    std::wstring name;
    if (atnamedarg()) {
        named = true;
        name = tokentext();
        position = callee ? callee->argindex(name) : 0;
        if (position < 0 || (callee && callee->argisoptional(position) == ArgMode::ParamArray)) {
            OV_RaiseError(Error::NoSuchNamedParameter);
            position = 0;
        }
        fetchtoken();
        expect(Token::ColonEqual);
    } else if (named) {
        OV_RaiseError(Error::ExpectingParameterName);
        return nullptr;
    } else if (AtOmittedExpression(*this)) {
        return nullptr;
    }

    const bool isKnown = callee && position < callee->argcount();
    const TypeId parameter = isKnown ? callee->argtype(position) : TypeId{};
    OV_Expr* argument = parameter.isarray() ? parsearrayarg(parameter) : requireexpr();
    if (!isKnown || callee->argpassing(position) == Passing::ByRef) {
        if (BreaksByRefMatch(*this, *argument, parameter)) OV_RaiseError(Error::TypeMismatch);
        argument->keepreference();
    }
    return name.empty() ? argument : OV_NewNameByExpr(*this, argument, name);
}

OV_Expr* OV_Parse::parsearrayarg(TypeId parameter) {
    OV_Expr* argument = requireexpr();
    const TypeId type = argument->gettype();
    if (!HoldsAnything(type)) {
        if (!type.isarray())
            OV_RaiseError(Error::ExpectingArrayVar);
        else if (parameter.element() && !TypeId::compatible(type, parameter))
            OV_RaiseError(Error::TypeMismatch);
    }
    if (accept(Token::LeftParen)) expect(Token::RightParen);
    return argument;
}

bool OV_Parse::wrapargpassing(OV_Expr*& argument, TypeId parameter, bool byReference) {
    if (byReference) argument->keepreference();
    if (!parameter) return true;
    const bool isRefused = byReference && BreaksByRefMatch(*this, *argument, parameter);
    const bool takesAnyArray = parameter == TypeId::AnyArray;
    const TypeId type = argument->gettype();
    if (isRefused || !(takesAnyArray ? TypeId::accepts(type, parameter) : TypeId::accepts(parameter, type))) {
        OV_RaiseError(Error::TypeMismatch);
        return false;
    }
    if (takesAnyArray) return true;
    if (byReference && argument->evalkind() == Yields::Constant)
        argument = OV_NewPassByExpr(*this, argument, parameter, false);
    else if (NeedsWrapper(*argument, parameter, byReference))
        argument = OV_NewPassByExpr(*this, argument, parameter, byReference);
    return true;
}

void OV_Parse::parsebuiltinargs(PtrArray<OV_Expr>& arguments, ArgumentGrammar grammar) {
    GrammarParser(*this, arguments).parse(grammar);
}

// [[<expression>] {"," [<expression>]}]
OV_Op* OV_Parse::parseexprlist(TypeId arrayType, bool itemsRequired) {
    ExprList items;
    if (!atendofstatement() && !at(Token::RightParen)) {
        do {
            OV_Expr* item = parseexpr(itemsRequired);
            if (!item) item = OV_NewMissingFactorOp(*this);
            if (!TypeId::accepts(arrayType.element(), item->gettype())) OV_RaiseError(Error::TypeMismatch);
            items.append(item);
        } while (accept(Token::Comma));
    }
    return make<OV_ArrayFactorOp>(arena(), items, arrayType.rank() == -1 ? arrayType.withrank(1) : arrayType);
}

void OV_Parse::addlowerbounds(const PtrArray<OV_Expr>& upperBounds, PtrArray<OV_Expr>& pairs, bool useOptionBase) {
    for (OV_Expr* upper : upperBounds) {
        pairs.append(OV_NewLowerBoundFactor(*this, useOptionBase));
        pairs.append(upper);
    }
}

// [[<argument>] {"," [<argument>]}]
void ParseLateArguments(OV_Parse& parser, PtrArray<OV_Expr>& arguments, Error misplaced) {
    if (parser.atendofstatement() || parser.at(Token::RightParen)) return;
    bool named = false;
    do {
        if (named && !parser.atnamedarg()) return OV_RaiseError(misplaced);
        OV_Expr* argument = parser.parsearg(nullptr, 0, named);
        arguments.append(argument ? argument : OV_NewMissingFactorOp(parser));
    } while (parser.accept(Token::Comma));
}

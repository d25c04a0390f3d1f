// Expressions: an operator-precedence parser that writes postfix order, followed by the type check and folding.

#include "engine/values/expr/parse/expressions.h"

#include "engine/core/errors.h"
#include "engine/core/stack_guard.h"
#include "engine/values/expr/parse/registry.h"
#include "engine/values/expr/operands.h"
#include "engine/values/expr/operator_nodes.h"
#include "engine/values/expr/parse/folding.h"
#include "engine/values/expr/parse/typing.h"
#include "engine/values/expr/postfix.h"

namespace {

bool HasDollarForm(UnaryOp op) {
    using enum UnaryOp;
    constexpr UnaryOp kStringFunctions[] = {ChrB,  Chr, ChrW, Hex,        LCase, LTrim,    Oct,   RTrim,
                                            Space, Str, Trim, StrReverse, UCase, TypeName, CChar, CStr};
    return std::ranges::find(kStringFunctions, op) != std::end(kStringFunctions);
}

// <expression> = <operand> {<binary operator> <operand>}
// <operand>    = {"-" | "+" | Not} (<primary> | <function> ["("] <expression> [")"])
class PostfixParser {
public:
    explicit PostfixParser(OV_Parse& parser) : parser_(parser) {}

    // False after a report.
    bool parsepostfix() {
        for (;;) {
            OV_Op* operand = parseoperand();
            if (!operand) return false;
            output_.append(operand);
            OV_DyAdicOp* op = parser_.parseoperatorfactor();
            if (!op) return true;
            while (!operators_.empty() && operators_.back()->precedence() >= op->precedence())
                output_.append(operators_.pop());
            operators_.append(op);
        }
    }

    // Null after a report.
    OV_Expr* finishpostfix() {
        while (!operators_.empty()) output_.append(operators_.pop());
        if (output_.size() == 1) return output_.front();
        const TypeId type = InferType(output_, parser_.isnet());
        if (!type) {
            OV_RaiseError(Error::OperandMismatch);
            return nullptr;
        }
        FoldConstants(parser_, output_);
        InsertShortcircuits(parser_, output_);
        return OV_MakeExprNode(parser_, output_, type);
    }

private:
    OV_Op* parseoperand() {
        while (OV_MonAdicOp* op = parser_.parsebuiltinfunction()) {
            operators_.append(op);
            if (op->isfunction()) return parsefunctionoperand(*op);
        }
        if (!AtOmittedExpression(parser_)) return ParsePrimary(parser_);
        OV_RaiseError(Error::ExpectingFactor);
        return nullptr;
    }

    // Without parentheses the operand is all the rest of the expression.
    OV_Op* parsefunctionoperand(const OV_MonAdicOp& function) {
        if (parser_.isnet()) {
            const TypeId suffix = parser_.parsesuffix();
            if (suffix && suffix != function.gettype()) OV_RaiseError(Error::TypeMismatch);
        }
        const bool enclosed = parser_.accept(Token::LeftParen);
        OV_Expr* operand = parser_.requireexpr();
        if (enclosed) parser_.expect(Token::RightParen);
        return OV_NewExprFactorOp(parser_, operand, true);
    }

    OV_Parse& parser_;
    PtrArray<OV_Op> output_;
    PtrArray<OV_AdicOp> operators_;
};

} // namespace

bool AtOmittedExpression(const OV_Parse& parser) {
    return parser.atendofstatement() || parser.at(Token::Comma) || parser.at(Token::RightParen) ||
           parser.at(Token::Equal) || parser.at(Token::Rem);
}

OV_Expr* OV_Parse::parseexpr(bool required) {
    OV_Expr* expression = nullptr;
    if (AtOmittedExpression(*this)) {
        if (!required) return nullptr;
        OV_RaiseError(Error::ExpectingExpression);
    } else if (!OV_StackExhausted()) {
        PostfixParser postfix(*this);
        if (postfix.parsepostfix()) expression = postfix.finishpostfix();
    }
    return expression ? expression : OV_NewVtExpr(*this, {});
}

OV_Expr* OV_Parse::parseexprtyped(TypeId type) {
    OV_Expr* expression = requireexpr();
    if (type && !TypeId::accepts(type, expression->gettype())) OV_RaiseError(Error::TypeMismatch);
    return expression;
}

OV_MonAdicOp* OV_Parse::parsebuiltinfunction() {
    const MonAdicOpDesc* row = BuiltinRegistry::findunaryop(language(), token());
    if (!row || findsymbol(Lookup::Any)) return nullptr;
    fetchtoken();
    UnaryForm form = UnaryForm::Plain;
    if (HasDollarForm(row->code)) {
        if (accept(Token::Dollar))
            form = UnaryForm::Dollar;
        else if (!isnet())
            form = UnaryForm::AsVariant;
    }
    return make<OV_MonAdicOp>(*row, form);
}

OV_DyAdicOp* OV_Parse::parseoperatorfactor() {
    const DyAdicOpDesc* row = BuiltinRegistry::findbinaryop(language(), token());
    if (!row) return nullptr;
    fetchtoken();
    return make<OV_DyAdicOp>(*row);
}

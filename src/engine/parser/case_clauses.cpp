#include "engine/core/errors.h"
#include "engine/exec/stmts/select_stmt.h"
#include "engine/parser/parser.h"
#include "engine/parser/registry.h"

namespace {

// The token behind Is, which is taken whatever it is.
std::optional<BinaryOp> ParseComparison(OV_Parse& parser) {
    const DyAdicOpDesc* op = BuiltinRegistry::findbinaryop(parser.language(), parser.token());
    const bool valid = op && IsComparison(op->code);
    if (!valid) OV_RaiseError(Error::ExpectingComparison);
    parser.fetchtoken();
    return valid ? std::optional(op->code) : std::nullopt;
}

// Is <comparison> <expression> | <expression> [To <expression>]
OV_Case* ParseClause(OV_Parse& parser) {
    const std::optional<BinaryOp> comparison = parser.accept(Token::Is) ? ParseComparison(parser) : std::nullopt;
    OV_Expr& value = *parser.requireexpr();
    if (!comparison && parser.accept(Token::To)) return parser.make<OV_ToCase>(value, *parser.requireexpr());
    return parser.make<OV_IsCase>(value, comparison.value_or(BinaryOp::Eq));
}

} // namespace

// Else | <clause> {"," <clause>}
void OV_Parse::parsecaseclauses(PtrArray<OV_Case>& clauses) {
    if (accept(Token::Else)) return;
    do {
        clauses.append(ParseClause(*this));
    } while (accept(Token::Comma));
}

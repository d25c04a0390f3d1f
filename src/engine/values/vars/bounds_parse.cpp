// What stands in parentheses behind an array's name: the constant bounds of a declaration, the computed ones of ReDim,
// and indexes.
#include "engine/core/errors.h"
#include "engine/parser/parser.h"
#include "engine/parser/parsing.h"
#include "engine/values/expr/operands.h"
#include "engine/values/runtime/coercions.h"

namespace {

// [<constant> To] <constant>
void ParseDimension(OV_Parse& parser, int& lower, int& upper) {
    upper = OV_VariantToInt32(parser.evalconst());
    if (parser.accept(Token::To)) lower = std::exchange(upper, OV_VariantToInt32(parser.evalconst()));
    if (parser.isnet() && lower != 0) OV_RaiseError(Error::LowBoundMustBeZero);
    if (lower > upper) OV_RaiseError(Error::BoundsReversed);
}

} // namespace

// ["(" (<rank> | <dimension> {"," <dimension>}) ")"]
DeclaredBounds OV_Parse::parsedeclbounds(bool useOptionBase) {
    DeclaredBounds bounds{.rank = parserank()};
    if (bounds.rank != 0 || !accept(Token::LeftParen)) return bounds;

    bounds.lower.fill(useOptionBase && context() ? context()->getoptionbase() : 0);
    do {
        if (bounds.rank == TypeId::kMaxRank) {
            OV_RaiseError(Error::TooManyDimensions);
            break;
        }
        ParseDimension(*this, bounds.lower[bounds.rank], bounds.upper[bounds.rank]);
        ++bounds.rank;
    } while (accept(Token::Comma));
    expect(Token::RightParen);
    return bounds;
}

bool OV_Parse::parsebounds(ExprList& indexes, ExprList* pairs, int rank, bool useOptionBase) {
    const bool anyCount = rank == TypeId::kAnyRank;
    const int count = std::abs(rank);
    bool paired = false;
    const auto pairUp = [&] {
        addlowerbounds(indexes, *pairs, useOptionBase);
        indexes.clear();
        paired = true;
    };

    expect(Token::LeftParen);
    int dimensions = 0;
    do {
        OV_Expr* bound = parseexprtyped(TypeId::Int32);
        if (pairs && accept(Token::To)) {
            pairUp();
            pairs->append(bound);
            pairs->append(parseexprtyped(TypeId::Int32));
        } else {
            indexes.append(bound);
        }
        ++dimensions;
    } while ((anyCount ? !at(Token::RightParen) : dimensions < count) && expect(Token::Comma));
    expect(Token::RightParen);

    // Without To they are indexes as long as the expression goes on.
    if (pairs && (paired || !(at(Token::Bang) || at(Token::Dot) || at(Token::LeftParen)))) pairUp();
    return paired;
}

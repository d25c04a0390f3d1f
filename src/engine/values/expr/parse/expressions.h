// The pieces of the expression grammar that its files share.
#pragma once

#include "engine/parser/parser.h"

// Whether the current token shows that an expression has been left out.
bool AtOmittedExpression(const OV_Parse& parser);

// One operand, without the unary operators before it; null after a report.
OV_Op* ParsePrimary(OV_Parse& parser);

// CType, DirectCast or TryCast; null when the current token is none of them.
OV_Op* ParseCast(OV_Parse& parser);

// The arguments of a member whose parameters are not known. `misplaced` is for a positional one behind a named one.
void ParseLateArguments(OV_Parse& parser, PtrArray<OV_Expr>& arguments,
                        Error misplaced = Error::ExpectingParameterName);

// Answers a question about what follows the ")" that closes the current "(", and takes nothing.
template <class Question> bool PeekBehindParens(OV_Parse& parser, Question question) {
    const Scanner::Position start = parser.position();
    parser.fetchtoken();
    parser.skipparens();
    const bool answer = question();
    parser.rewind(start);
    return answer;
}

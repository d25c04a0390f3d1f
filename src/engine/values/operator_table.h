#pragma once

// One row for each operator: its token, the dialects that know it and how tightly it binds. The registry makes its
// prototype nodes from these rows, and every operator node points at its own.

#include "engine/core/language.h"
#include "engine/core/type_id.h"
#include "engine/parser/tokens.h"
#include "engine/core/operators.h"

#include <span>

// The classic dialect has the operators of the COM dialect.
enum class OperatorDialects { Com, Net, All };

// A unary operator of this precedence is written like a function, with its operand in parentheses.
inline constexpr int kFunctionPrecedence = 99;

template <class Code> struct OperatorDesc {
    Token token;
    Code code;
    OperatorDialects dialects;
    int precedence; // larger binds tighter; equal binary operators associate to the left

    constexpr bool knownin(Language language) const {
        return dialects == OperatorDialects::All || (dialects == OperatorDialects::Net) == (language == Language::Net);
    }
};

// IsComparison and IsLogical classify these by their code.
using DyAdicOpDesc = OperatorDesc<BinaryOp>;

enum class UnaryKind {
    Query,          // a predicate or a question about the type: any operand will do
    Fixed,          // fixed operand and result types; an object gives its default value
    FollowsOperand, // the result's type follows the operand's; Null gives Null
    Conversion,
};

struct MonAdicOpDesc : OperatorDesc<UnaryOp> {
    UnaryKind kind;
    TypeId result; // may be an alias
    TypeId operand;

    constexpr MonAdicOpDesc(Token token, UnaryOp code, OperatorDialects dialects, int precedence, UnaryKind kind,
                            TypeId result, TypeId operand)
        : OperatorDesc{token, code, dialects, precedence}, kind(kind), result(result), operand(operand) {}
};

// In the order of their codes, the negative ones first.
extern const std::span<const DyAdicOpDesc> DyAdicOpTable;
extern const std::span<const MonAdicOpDesc> MonAdicOpTable;

const DyAdicOpDesc& OV_DyAdicOpDesc(BinaryOp op);
const MonAdicOpDesc& OV_MonAdicOpDesc(UnaryOp op);

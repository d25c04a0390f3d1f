#pragma once

// The three code spaces of operators: how an expression is used, binary operators and unary
// operators (which include the one-argument built-ins). The non-negative operator numbers are
// shared with the managed helper; the negative ones are those it does not know.
//
// This header has no dependencies so that pure code can use it. Tokens, precedence and types are in
// operator_table.h.

enum class Access : int {
    Constant = -1, // reported by nodes that cannot be assigned
    Call = 0,      // evaluated for its effect
    Read = 1,
    Assign = 2, // Let, the value used unchanged
    Let = 3,    // the Let statement: the value is first made a temporary of its own type
    AddAssign = 4,
    SubAssign = 5,
    MulAssign = 6,
    DivAssign = 7,
    IntDivAssign = 8,
    PowAssign = 9,
    ShlAssign = 10,
    ShrAssign = 11,
    CatAssign = 12,
    Set = 13,
    LSet = 14,
    RSet = 15,
    Get = 16, // read from the open file whose number is the source
    Put = 17, // written to the open file whose number is the source
};

enum class BinaryOp : int {
    Imp = -2,
    Eqv = -1,
    Pow = 0,
    Mul,
    Div,
    IntDiv,
    Mod,
    Add,
    Sub,
    Shl,
    Shr,
    Lt,
    Le,
    Gt,
    Ge,
    Eq,
    Ne,
    And,
    AndAlso,
    Or,
    OrElse,
    Xor,
    Cat,
    Is,
    IsNot,
    Like,
};

enum class UnaryOp : int {
    LenB = -14,
    IsObject,
    IsNull,
    IsMissing,
    IsEmpty,
    CVErr,
    CVDate,
    CVar,
    CObj,
    CUHuge,
    CCur,
    ChrB,
    CHuge,
    AscB,
    Abs = 0,
    Asc,
    AscW,
    Atn,
    CBool,
    CByte,
    Chr,
    ChrW,
    Cos,
    CSByte,
    CShort,
    CUShort,
    CInt,
    CUInt,
    CLng,
    CULng,
    CSng,
    CDbl,
    CDate,
    CDec,
    CChar,
    CStr,
    Exp,
    Fix,
    Hex,
    Int,
    IsArray,
    IsDate,
    IsDBNull,
    IsError,
    IsNothing,
    IsNumeric,
    IsReference,
    LCase,
    Len,
    Log,
    LTrim,
    Neg,
    Not,
    Oct,
    Pos,
    RTrim,
    Sgn,
    Sin,
    Space,
    Sqr,
    Str,
    StrReverse,
    SystemTypeName,
    Tan,
    Trim,
    TypeName,
    UCase,
    Val,
    VarType,
    VbTypeName,
};

constexpr bool IsComparison(BinaryOp op) { return op >= BinaryOp::Lt && op <= BinaryOp::Ne; }

// The bitwise operators; AndAlso and OrElse are not among them.
constexpr bool IsLogical(BinaryOp op) {
    return op == BinaryOp::And || op == BinaryOp::Or || op == BinaryOp::Xor || op == BinaryOp::Eqv ||
           op == BinaryOp::Imp;
}

constexpr bool IsShortCircuit(BinaryOp op) { return op == BinaryOp::AndAlso || op == BinaryOp::OrElse; }

constexpr bool IsLet(Access access) { return access == Access::Assign || access == Access::Let; }

constexpr bool IsCompound(Access access) { return access >= Access::AddAssign && access <= Access::CatAssign; }

// Whether the expression is the target of a statement, and so consumes a source value.
constexpr bool IsStore(Access access) { return access >= Access::Assign; }

// The position of a compound assignment among its kind, which is the managed helper's number for it.
constexpr int CompoundIndex(Access access) { return static_cast<int>(access) - static_cast<int>(Access::AddAssign); }

// The operator that a compound assignment applies.
constexpr BinaryOp CompoundOperator(Access access) {
    constexpr BinaryOp kOperators[] = {BinaryOp::Add, BinaryOp::Sub, BinaryOp::Mul, BinaryOp::Div, BinaryOp::IntDiv,
                                       BinaryOp::Pow, BinaryOp::Shl, BinaryOp::Shr, BinaryOp::Cat};
    return kOperators[CompoundIndex(access)];
}

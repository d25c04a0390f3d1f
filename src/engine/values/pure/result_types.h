#pragma once

// The type in which a binary operator works, given the types of its operands. The rule is a constant expression, so
// that code generated for known types pays nothing for it.

#include "engine/core/language.h"
#include "engine/core/operators.h"
#include "engine/core/numeric_types.h"

#include <algorithm>
#include <array>

inline constexpr VARTYPE kResultTypeIndexMask = 31;

// Indexed by the low bits of the two VARTYPEs; VT_EMPTY where the pair has no rule.
using OperatorResultTypeTable = std::array<std::array<VARTYPE, kResultTypeIndexMask + 1>, kResultTypeIndexMask + 1>;

// What an unsigned operand counts as beside a signed one.
constexpr VARTYPE SignedCounterpart(VARTYPE type) {
    switch (type) {
    case VT_UI1:
    case VT_UI2: return VT_I2;
    case VT_UI4: return VT_I4;
    case VT_UI8: return VT_I8;
    default: return type;
    }
}

constexpr OperatorResultTypeTable OV_BuildResultTypeTable(bool forNet) {
#define OV_RANK(vartype, representation) VARTYPE{vartype},
    constexpr std::array kRanks = {OV_NUMERIC_TYPES(OV_RANK)};
#undef OV_RANK
    const auto rank = [&](VARTYPE type) { return std::ranges::find(kRanks, type); };

    OperatorResultTypeTable table{};
    for (const VARTYPE left : kRanks) {
        for (const VARTYPE right : kRanks) {
            const bool mixed = IsUnsignedType(left) != IsUnsignedType(right);
            table[left][right] = mixed ? *std::max(rank(SignedCounterpart(left)), rank(SignedCounterpart(right)))
                                       : *std::max(rank(left), rank(right));
        }
    }
    if (!forNet) {
        for (const VARTYPE wide : {VT_I4, VT_UI4, VT_I8, VT_UI8}) table[wide][VT_R4] = table[VT_R4][wide] = VT_R8;
        table[VT_BSTR][VT_BSTR] = VT_BSTR;
    }
    return table;
}

inline constexpr OperatorResultTypeTable kComResultTypes = OV_BuildResultTypeTable(false);
inline constexpr OperatorResultTypeTable kNetResultTypes = OV_BuildResultTypeTable(true);

// The dialect's Long, to which operators that need whole numbers convert everything else.
constexpr VARTYPE LongType(Language language) { return language == Language::Net ? VT_I8 : VT_I4; }

// VT_VARIANT when the pair has no rule. A comparison gives the type in which it compares, not Boolean.
constexpr VARTYPE OperatorResultType(Language language, BinaryOp op, VARTYPE left, VARTYPE right) {
    const bool net = language == Language::Net;
    VARTYPE type = (net ? kNetResultTypes : kComResultTypes)[left & kResultTypeIndexMask][right & kResultTypeIndexMask];
    if (type == VT_EMPTY) return VT_VARIANT;
    if (type == VT_BOOL) {
        if (IsComparison(op) || IsLogical(op)) return VT_BOOL;
        type = VT_I2;
    }
    const auto whole = [&](VARTYPE operand) { return IsIntegerType(operand) ? operand : LongType(language); };
    const auto floating = [](VARTYPE operand) { return operand == VT_R4 || operand == VT_R8; };
    switch (op) {
    case BinaryOp::Pow: return VT_R8;
    case BinaryOp::Shl:
    case BinaryOp::Shr: return left == VT_BOOL ? VARTYPE{VT_I2} : whole(left);
    case BinaryOp::AndAlso:
    case BinaryOp::OrElse: return VT_BOOL;
    case BinaryOp::Mul:
        if (type == VT_DATE || (type == VT_CY && (floating(left) || floating(right)))) return VT_R8;
        return type;
    case BinaryOp::Div: return type == VT_R4 || type == VT_DECIMAL ? type : VARTYPE{VT_R8};
    case BinaryOp::IntDiv: return whole(type);
    case BinaryOp::Mod: return net && type != VT_DATE ? type : whole(type);
    case BinaryOp::Sub: return left == VT_DATE && right == VT_DATE ? VARTYPE{VT_R8} : type;
    default: return IsLogical(op) ? whole(type) : type;
    }
}

// The type in which two operands are read for a comparison that works in `type`.
constexpr VARTYPE ComparisonDomain(VARTYPE type) {
    switch (type) {
    case VT_BOOL:
    case VT_I1:
    case VT_UI1: return VT_I2;
    case VT_UI2: return VT_I4;
    case VT_UI4: return VT_I8;
    case VT_DATE: return VT_R8;
    default: return type;
    }
}

// The type in which a Variant operation is done again after it overflowed `type`; VT_EMPTY when there is none.
constexpr VARTYPE WiderType(VARTYPE type) {
    switch (type) {
    case VT_I1:
    case VT_UI1: return VT_I2;
    case VT_I2:
    case VT_UI2: return VT_I4;
    case VT_I4:
    case VT_UI4: return VT_I8;
    case VT_I8:
    case VT_UI8:
    case VT_R4: return VT_R8;
    default: return VT_EMPTY;
    }
}

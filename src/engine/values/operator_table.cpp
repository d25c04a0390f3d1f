#include "engine/values/operator_table.h"

namespace {

using enum UnaryKind;
constexpr OperatorDialects kAll = OperatorDialects::All;
constexpr OperatorDialects kCom = OperatorDialects::Com;
constexpr OperatorDialects kNet = OperatorDialects::Net;

// clang-format off
constexpr DyAdicOpDesc kBinaryRows[] = {
    {Token::Imp, BinaryOp::Imp, kCom, 11},
    {Token::Eqv, BinaryOp::Eqv, kCom, 12},
    {Token::Power, BinaryOp::Pow, kAll, 90},
    {Token::Multiply, BinaryOp::Mul, kAll, 70},
    {Token::Divide, BinaryOp::Div, kAll, 70},
    {Token::DivideInt, BinaryOp::IntDiv, kAll, 60},
    {Token::Mod, BinaryOp::Mod, kAll, 50},
    {Token::Plus, BinaryOp::Add, kAll, 40},
    {Token::Minus, BinaryOp::Sub, kAll, 40},
    {Token::ShiftLeft, BinaryOp::Shl, kAll, 25},
    {Token::ShiftRight, BinaryOp::Shr, kAll, 25},
    {Token::Less, BinaryOp::Lt, kAll, 20},
    {Token::LessEqual, BinaryOp::Le, kAll, 20},
    {Token::Greater, BinaryOp::Gt, kAll, 20},
    {Token::GreaterEqual, BinaryOp::Ge, kAll, 20},
    {Token::Equal, BinaryOp::Eq, kAll, 20},
    {Token::NotEqual, BinaryOp::Ne, kAll, 20},
    {Token::And, BinaryOp::And, kAll, 15},
    {Token::AndAlso, BinaryOp::AndAlso, kAll, 15},
    {Token::Or, BinaryOp::Or, kAll, 14},
    {Token::OrElse, BinaryOp::OrElse, kAll, 14},
    {Token::Xor, BinaryOp::Xor, kAll, 13},
    {Token::Concat, BinaryOp::Cat, kAll, 30},
    {Token::Is, BinaryOp::Is, kAll, 20},
    {Token::IsNot, BinaryOp::IsNot, kAll, 20},
    {Token::Like, BinaryOp::Like, kAll, 20},
};

constexpr MonAdicOpDesc kUnaryRows[] = {
    {Token::LenB, UnaryOp::LenB, kCom, kFunctionPrecedence, FollowsOperand, TypeId::Variant, TypeId::Variant},
    {Token::IsObject, UnaryOp::IsObject, kCom, kFunctionPrecedence, Query, TypeId::Boolean, TypeId::Variant},
    {Token::IsNull, UnaryOp::IsNull, kCom, kFunctionPrecedence, Query, TypeId::Boolean, TypeId::Variant},
    {Token::IsMissing, UnaryOp::IsMissing, kCom, kFunctionPrecedence, Query, TypeId::Boolean, TypeId::Variant},
    {Token::IsEmpty, UnaryOp::IsEmpty, kCom, kFunctionPrecedence, Query, TypeId::Boolean, TypeId::Variant},
    {Token::CVErr, UnaryOp::CVErr, kCom, kFunctionPrecedence, Query, TypeId::Variant, TypeId::Variant},
    {Token::CVDate, UnaryOp::CVDate, kCom, kFunctionPrecedence, Conversion, TypeId::Variant, TypeId::Variant},
    {Token::CVar, UnaryOp::CVar, kCom, kFunctionPrecedence, Conversion, TypeId::Variant, TypeId::Variant},
    {Token::CObj, UnaryOp::CObj, kNet, kFunctionPrecedence, Conversion, TypeId::Variant, TypeId::Variant},
    {Token::CUHuge, UnaryOp::CUHuge, kCom, kFunctionPrecedence, Conversion, TypeId::UInt64, TypeId::Variant},
    {Token::CCur, UnaryOp::CCur, kCom, kFunctionPrecedence, Conversion, TypeId::Currency, TypeId::Variant},
    {Token::ChrB, UnaryOp::ChrB, kCom, kFunctionPrecedence, Fixed, TypeId::String, TypeId::Int32},
    {Token::CHuge, UnaryOp::CHuge, kCom, kFunctionPrecedence, Conversion, TypeId::Int64, TypeId::Variant},
    {Token::AscB, UnaryOp::AscB, kCom, kFunctionPrecedence, Fixed, TypeId::Int32, TypeId::String},
    {Token::Abs, UnaryOp::Abs, kAll, kFunctionPrecedence, FollowsOperand, TypeId::AnyNumber, TypeId::AnyNumber},
    {Token::Asc, UnaryOp::Asc, kAll, kFunctionPrecedence, Fixed, TypeId::Int32, TypeId::String},
    {Token::AscW, UnaryOp::AscW, kAll, kFunctionPrecedence, Fixed, TypeId::Int32, TypeId::String},
    {Token::Atn, UnaryOp::Atn, kAll, kFunctionPrecedence, Fixed, TypeId::Double, TypeId::Double},
    {Token::CBool, UnaryOp::CBool, kAll, kFunctionPrecedence, Conversion, TypeId::Boolean, TypeId::Variant},
    {Token::CByte, UnaryOp::CByte, kAll, kFunctionPrecedence, Conversion, TypeId::UInt8, TypeId::Variant},
    {Token::Chr, UnaryOp::Chr, kAll, kFunctionPrecedence, Fixed, TypeId::String, TypeId::Int32},
    {Token::ChrW, UnaryOp::ChrW, kAll, kFunctionPrecedence, Fixed, TypeId::String, TypeId::Int32},
    {Token::Cos, UnaryOp::Cos, kAll, kFunctionPrecedence, Fixed, TypeId::Double, TypeId::Double},
    {Token::CSByte, UnaryOp::CSByte, kAll, kFunctionPrecedence, Conversion, TypeId::Int8, TypeId::Variant},
    {Token::CShort, UnaryOp::CShort, kNet, kFunctionPrecedence, Conversion, TypeId::Int16, TypeId::Variant},
    {Token::CUShort, UnaryOp::CUShort, kNet, kFunctionPrecedence, Conversion, TypeId::UInt16, TypeId::Variant},
    {Token::CInt, UnaryOp::CInt, kAll, kFunctionPrecedence, Conversion, TypeId::IntegerAlias, TypeId::Variant},
    {Token::CUInt, UnaryOp::CUInt, kAll, kFunctionPrecedence, Conversion, TypeId::UIntegerAlias, TypeId::Variant},
    {Token::CLng, UnaryOp::CLng, kAll, kFunctionPrecedence, Conversion, TypeId::LongAlias, TypeId::Variant},
    {Token::CULng, UnaryOp::CULng, kAll, kFunctionPrecedence, Conversion, TypeId::ULongAlias, TypeId::Variant},
    {Token::CSng, UnaryOp::CSng, kAll, kFunctionPrecedence, Conversion, TypeId::Single, TypeId::Variant},
    {Token::CDbl, UnaryOp::CDbl, kAll, kFunctionPrecedence, Conversion, TypeId::Double, TypeId::Variant},
    {Token::CDate, UnaryOp::CDate, kAll, kFunctionPrecedence, Conversion, TypeId::Date, TypeId::Variant},
    {Token::CDec, UnaryOp::CDec, kAll, kFunctionPrecedence, Conversion, TypeId::Decimal, TypeId::Variant},
    {Token::CChar, UnaryOp::CChar, kAll, kFunctionPrecedence, Conversion, TypeId::Char, TypeId::Variant},
    {Token::CStr, UnaryOp::CStr, kAll, kFunctionPrecedence, Conversion, TypeId::String, TypeId::Variant},
    {Token::Exp, UnaryOp::Exp, kAll, kFunctionPrecedence, Fixed, TypeId::Double, TypeId::Double},
    {Token::Fix, UnaryOp::Fix, kAll, kFunctionPrecedence, FollowsOperand, TypeId::AnyNumber, TypeId::AnyNumber},
    {Token::Hex, UnaryOp::Hex, kAll, kFunctionPrecedence, Fixed, TypeId::String, TypeId::AnyNumber},
    {Token::Int, UnaryOp::Int, kAll, kFunctionPrecedence, FollowsOperand, TypeId::AnyNumber, TypeId::AnyNumber},
    {Token::IsArray, UnaryOp::IsArray, kAll, kFunctionPrecedence, Query, TypeId::Boolean, TypeId::Variant},
    {Token::IsDate, UnaryOp::IsDate, kAll, kFunctionPrecedence, Query, TypeId::Boolean, TypeId::Variant},
    {Token::IsDBNull, UnaryOp::IsDBNull, kNet, kFunctionPrecedence, Query, TypeId::Boolean, TypeId::Variant},
    {Token::IsError, UnaryOp::IsError, kAll, kFunctionPrecedence, Query, TypeId::Boolean, TypeId::Variant},
    {Token::IsNothing, UnaryOp::IsNothing, kNet, kFunctionPrecedence, Query, TypeId::Boolean, TypeId::Variant},
    {Token::IsNumeric, UnaryOp::IsNumeric, kAll, kFunctionPrecedence, Query, TypeId::Boolean, TypeId::Variant},
    {Token::IsReference, UnaryOp::IsReference, kNet, kFunctionPrecedence, Query, TypeId::Boolean, TypeId::Variant},
    {Token::LCase, UnaryOp::LCase, kAll, kFunctionPrecedence, FollowsOperand, TypeId::Variant, TypeId::Variant},
    {Token::Len, UnaryOp::Len, kAll, kFunctionPrecedence, FollowsOperand, TypeId::Variant, TypeId::Variant},
    {Token::Log, UnaryOp::Log, kAll, kFunctionPrecedence, Fixed, TypeId::Double, TypeId::Double},
    {Token::LTrim, UnaryOp::LTrim, kAll, kFunctionPrecedence, FollowsOperand, TypeId::Variant, TypeId::Variant},
    {Token::Minus, UnaryOp::Neg, kAll, 80, FollowsOperand, TypeId::AnyNumber, TypeId::AnyNumber},
    {Token::Not, UnaryOp::Not, kAll, 19, FollowsOperand, TypeId::AnyNumber, TypeId::AnyNumber},
    {Token::Oct, UnaryOp::Oct, kAll, kFunctionPrecedence, Fixed, TypeId::String, TypeId::AnyNumber},
    {Token::Plus, UnaryOp::Pos, kAll, 80, FollowsOperand, TypeId::AnyNumber, TypeId::AnyNumber},
    {Token::RTrim, UnaryOp::RTrim, kAll, kFunctionPrecedence, FollowsOperand, TypeId::Variant, TypeId::Variant},
    {Token::Sgn, UnaryOp::Sgn, kAll, kFunctionPrecedence, Fixed, TypeId::IntegerAlias, TypeId::AnyNumber},
    {Token::Sin, UnaryOp::Sin, kAll, kFunctionPrecedence, Fixed, TypeId::Double, TypeId::Double},
    {Token::Space, UnaryOp::Space, kAll, kFunctionPrecedence, Fixed, TypeId::String, TypeId::AnyNumber},
    {Token::Sqr, UnaryOp::Sqr, kAll, kFunctionPrecedence, Fixed, TypeId::Double, TypeId::Double},
    {Token::Str, UnaryOp::Str, kAll, kFunctionPrecedence, FollowsOperand, TypeId::Variant, TypeId::AnyNumber},
    {Token::StrReverse, UnaryOp::StrReverse, kAll, kFunctionPrecedence, Fixed, TypeId::String, TypeId::String},
    {Token::SystemTypeName, UnaryOp::SystemTypeName, kNet, kFunctionPrecedence, Query, TypeId::String, TypeId::Variant},
    {Token::Tan, UnaryOp::Tan, kAll, kFunctionPrecedence, Fixed, TypeId::Double, TypeId::Double},
    {Token::Trim, UnaryOp::Trim, kAll, kFunctionPrecedence, FollowsOperand, TypeId::Variant, TypeId::Variant},
    {Token::TypeName, UnaryOp::TypeName, kAll, kFunctionPrecedence, Query, TypeId::String, TypeId::Variant},
    {Token::UCase, UnaryOp::UCase, kAll, kFunctionPrecedence, FollowsOperand, TypeId::Variant, TypeId::Variant},
    {Token::Val, UnaryOp::Val, kAll, kFunctionPrecedence, Fixed, TypeId::Double, TypeId::String},
    {Token::VarType, UnaryOp::VarType, kAll, kFunctionPrecedence, Query, TypeId::Int32, TypeId::Variant},
    {Token::VbTypeName, UnaryOp::VbTypeName, kNet, kFunctionPrecedence, Query, TypeId::String, TypeId::Variant},
};
// clang-format on

template <class Row, size_t Count, class Code> constexpr const Row& RowOf(const Row (&rows)[Count], Code code) {
    return rows[static_cast<int>(code) - static_cast<int>(rows[0].code)];
}

template <class Row, size_t Count> constexpr bool IsInCodeOrder(const Row (&rows)[Count]) {
    for (const Row& row : rows) {
        if (&RowOf(rows, row.code) != &row) return false;
    }
    return true;
}

static_assert(IsInCodeOrder(kBinaryRows) && IsInCodeOrder(kUnaryRows));

} // namespace

constinit const std::span<const DyAdicOpDesc> DyAdicOpTable = kBinaryRows;
constinit const std::span<const MonAdicOpDesc> MonAdicOpTable = kUnaryRows;

const DyAdicOpDesc& OV_DyAdicOpDesc(BinaryOp op) { return RowOf(kBinaryRows, op); }

const MonAdicOpDesc& OV_MonAdicOpDesc(UnaryOp op) { return RowOf(kUnaryRows, op); }

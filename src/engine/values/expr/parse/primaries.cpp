// The operands that begin with a keyword, a literal or a parenthesis. Names are in references.cpp.

#include "base/variant.h"
#include "engine/core/errors.h"
#include "engine/core/modules/macroobject.h"
#include "engine/parser/block.h"
#include "engine/core/type.h"
#include "engine/types/vars/var.h"
#include "engine/values/expr/parse/expressions.h"
#include "engine/values/expr/parse/references.h"
#include "engine/values/expr/qualified.h"
#include "engine/values/expr/special_forms.h"

namespace {

OV_Op* Refuse(Error error) {
    OV_RaiseError(error);
    return nullptr;
}

TypeId ParseRequiredType(OV_Parse& parser) {
    const TypeId type = parser.parsetypewithrank();
    if (!type.element()) OV_RaiseError(Error::ExpectingDataType);
    return type;
}

// "(" <expression> ")"
OV_Op* ParseParenthesised(OV_Parse& parser) {
    OV_Expr* inner = parser.requireexpr();
    return parser.expect(Token::RightParen) ? OV_NewExprFactorOp(parser, inner, true) : nullptr;
}

OV_Macro* ModuleOf(OV_Op& object) {
    if (const auto* named = dynamic_cast<OV_MacroobjectFactorOp*>(&object); named && !named->member())
        return named->instance()->getmacro();
    return ClassModuleOf(object.gettype());
}

// AddressOf [<object> "."] <procedure>
OV_Op* ParseAddressOf(OV_Parse& parser) {
    OV_Op* object = parser.parseobjectpart();
    OV_Macro* module = object ? ModuleOf(*object) : parser.macro();
    if (!module) return Refuse(Error::TypeMismatch);
    OV_* symbol = module->findmember(parser.tokentext());
    auto* block = symbol && symbol->symbolkind() == SymbolKind::Block ? static_cast<OV_Block*>(symbol) : nullptr;
    if (!block || block->isproperty() || !block->asuserblock()) return Refuse(Error::MemberNotFound);
    parser.fetchtoken();
    return parser.make<OV_AddressofFactorOp>(object, block);
}

// New <type> ...
OV_Op* ParseNewOperand(OV_Parse& parser) {
    TypeId type = parser.parsetypewithrank();
    // Without an initialiser behind it, "()" is an empty argument list.
    if (type.rank() == -1 && !parser.at(Token::LeftBrace) && type.element().iscreatable()) type = type.element();
    return parser.parsenew(type);
}

// TypeOf <reference> Is <type>
OV_Op* ParseTypeOf(OV_Parse& parser) {
    OV_Op* operand = ReferenceParser(parser, Access::Read).parse(parser.findsymbol(Lookup::Any));
    if (!operand || !parser.expect(Token::Is)) return nullptr;
    const TypeId type = parser.parsetypewithrank();
    if (parser.isnet() ? !type : !type.iscomobject()) return Refuse(Error::ExpectingObjectType);
    return parser.make<OV_TypeofFactorOp>(operand, type);
}

// GetType "(" <type> ")"
OV_Op* ParseGetType(OV_Parse& parser) {
    if (!parser.expect(Token::LeftParen)) return nullptr;
    const TypeId type = ParseRequiredType(parser);
    return parser.expect(Token::RightParen) ? parser.make<OV_GettypeFactorOp>(type) : nullptr;
}

OV_Op* ParseLiteralOrName(OV_Parse& parser) {
    OV_* symbol = parser.findsymbol(Lookup::Any);
    if (Variant value; !symbol && parser.literal(value, false)) return OV_NewConstFactorOp(parser, value);
    return ReferenceParser(parser, Access::Read).parse(symbol);
}

OV_Op* ParseBareOperand(OV_Parse& parser) {
    if (parser.accept(Token::LeftParen)) return ParseParenthesised(parser);
    if (parser.accept(Token::AddressOf)) return ParseAddressOf(parser);
    if (parser.accept(Token::New)) return ParseNewOperand(parser);
    if (parser.accept(Token::TypeOf)) return ParseTypeOf(parser);
    if (parser.accept(Token::GetType)) return ParseGetType(parser);
    return ParseLiteralOrName(parser);
}

} // namespace

OV_Op* ParsePrimary(OV_Parse& parser) {
    OV_Op* operand = ParseBareOperand(parser);
    if (!operand || !parser.atadjacentdot()) return operand;
    return ReferenceParser(parser, Access::Read).parsefrom(operand);
}

// (CType | DirectCast | TryCast) "(" <expression> "," <type> ")"
OV_Op* ParseCast(OV_Parse& parser) {
    const Token word = parser.acceptoneof({Token::CType, Token::DirectCast, Token::TryCast});
    if (word == Token::EndOfLine) return nullptr;
    parser.expect(Token::LeftParen);
    OV_Expr* operand = parser.requireexpr();
    parser.expect(Token::Comma);
    const TypeId type = ParseRequiredType(parser);
    parser.expect(Token::RightParen);
    return parser.make<OV_CastFactorOp>(word, operand, type);
}

// "{" <elements> "}" for an array, otherwise ["(" <arguments> ")"]
OV_Op* OV_Parse::parsenew(TypeId type, OV_Var* target) {
    if (!type.iscreatable()) {
        OV_RaiseError(Error::CannotCreateObject);
        return make<OV_NewFactorOp>(type);
    }
    if (type.isarray()) {
        expect(Token::LeftBrace);
        return parsearrayliteral(type);
    }
    if (type.iscomobject() || ClassModuleOf(type)) {
        if (isnet() && accept(Token::LeftParen)) expect(Token::RightParen);
        return OV_NewNewFactorOp(*this, type);
    }
    ExprList arguments;
    if (accept(Token::LeftParen)) {
        ParseLateArguments(*this, arguments, Error::NoSuchNamedParameter);
        expect(Token::RightParen);
    }
    return make<OV_ConstructNewFactorOp>(arena(), type, target && target->gettype().ismanaged() ? target : nullptr,
                                         arguments);
}

// [<expression> {"," <expression>}] "}"
OV_Op* OV_Parse::parsearrayliteral(TypeId arrayType) {
    if (arrayType.rank() != -1) OV_RaiseError(Error::ExpectingDynamicArray);
    ExprList elements;
    if (!at(Token::RightBrace)) {
        do {
            elements.append(parseexprtyped(arrayType.element()));
        } while (accept(Token::Comma));
    }
    expect(Token::RightBrace);
    return OV_NewArrayExpr(*this, elements, arrayType);
}

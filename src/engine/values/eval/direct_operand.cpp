// The operands that begin with a keyword, a literal or a parenthesis.

#include "engine/values/eval/direct_operand.h"

#include "engine/core/errors.h"
#include "engine/core/stack_guard.h"
#include "engine/core/modules/macroobject.h"
#include "engine/links/com_link.h"
#include "engine/links/instance_link.h"
#include "engine/links/net_link.h"
#include "engine/parser/parser.h"
#include "engine/types/proc/user_block.h"
#include "engine/core/type.h"
#include "engine/values/expr/member_helps.h"
#include "engine/values/factories.h"
#include "engine/values/stack_helpers.h"

void AssignDirect(EvalScope& scope, Access access) {
    OV_CodeImp& unit = scope.unit();
    OV_Value& target = *OV_Context(unit).valuestack().top();
    if (!target.isbyref() && !(access == Access::Let && target.isdispatch()))
        return OV_RaiseError(Error::CannotAssignToExpression);
    if (!scope.parser().expect(Token::Equal)) return;
    OV_EvalExprDirect(scope);
    if (!scope.failed() && OV_DetachAssigned(unit, access))
        target.assignwith(unit, *OV_Context(unit).valuestack().top(), access);
}

DirectOperand::DirectOperand(EvalScope& scope, Access access)
    : scope_(scope), parser_(scope.parser()), unit_(scope.unit()), access_(access) {}

OV_Value& DirectOperand::top() const { return *OV_Context(unit_).valuestack().top(); }

void DirectOperand::evaluate() {
    const std::uint32_t depth = OV_Context(unit_).valuestack().count();
    head();
    // On a line that is bad already, a further error leaves no other trace than the missing value.
    const auto goesOn = [&] {
        return !used_ && !scope_.failed() && OV_Context(unit_).valuestack().count() == depth + 1;
    };
    while (goesOn() && link()) {
    }
    if (goesOn() && IsStore(access_)) AssignDirect(scope_, access_);
}

void DirectOperand::head() {
    if (parser_.accept(Token::LeftParen)) {
        OV_EvalExprDirect(scope_);
        if (!scope_.failed()) parser_.expect(Token::RightParen);
        // A variable in parentheses is passed by value.
        if (top().isbyref() && !top().isarray() && !top().isrecord()) OV_PushByValue(unit_, true);
        return;
    }
    if (parser_.accept(Token::AddressOf)) return addressof();
    if (parser_.accept(Token::New)) return newobject();
    if (parser_.accept(Token::TypeOf)) return typetest();
    if (parser_.accept(Token::GetType)) return typeobject();
    if (parser_.at(Token::Dot) && parser_.charaftertoken() != L'.') return withobject();
    if (OV_* found = FindDirectSymbol(scope_)) return symbol(*found, scope_.macroobject());
    if (const Token word = parser_.acceptoneof({Token::CType, Token::DirectCast, Token::TryCast});
        word != Token::EndOfLine)
        return cast(word);
    if (literal()) return;
    if (!parser_.isword() || parser_.atendofstatement()) return OV_RaiseError(Error::ExpectingFactor);
    unknownname();
}

TypeId DirectOperand::requiretype() {
    const TypeId type = parser_.parsetypewithrank(scope_.macro(), 0);
    if (!type.element() && !scope_.failed()) OV_RaiseError(Error::ExpectingDataType);
    return type.element() ? type : TypeId{};
}

// AddressOf [<object> "."] <procedure>
void DirectOperand::addressof() {
    OV_Macroobject* instance = scope_.macroobject();
    ComPtr<IDispatch> object;
    if (parser_.charaftertoken() == L'.' || parser_.charaftertoken() == L'(') {
        const std::uint32_t depth = OV_Context(unit_).valuestack().count();
        DirectOperand owner(scope_, Access::Read);
        owner.beforelastname_ = true;
        owner.evaluate();
        if (scope_.failed() || OV_Context(unit_).valuestack().count() != depth + 1) return;
        object = OV_PopDisp(unit_);
        if (scope_.failed() || !parser_.expect(Token::Dot)) return;
        instance = object ? OV_MacroobjectFromDisp(unit_, object.get()) : nullptr;
        if (!instance) return OV_RaiseError(object ? Error::TypeMismatch : Error::ObjectIsNothing);
    }
    OV_* found = instance ? instance->macro().findmember(parser_.tokentext()) : nullptr;
    OV_UserBlock* procedure =
        found && found->symbolkind() == SymbolKind::Block ? static_cast<OV_Block*>(found)->asuserblock() : nullptr;
    if (!procedure || procedure->isproperty()) return OV_RaiseError(Error::MemberNotFound);
    parser_.fetchtoken();
    OV_PushObject(unit_, OV_GetModuleInstance(*instance, ModuleInstanceKind::Delegate, procedure));
}

// New <type> | New <type> "()" "{" <list> "}"
void DirectOperand::newobject() {
    const TypeId type = requiretype();
    if (!type) return;
    if (type.isarray()) {
        if (type.rank() != -1) return OV_RaiseError(Error::ExpectingDynamicArray);
        if (!parser_.expect(Token::LeftBrace)) return;
        OV_EvalListDirect(scope_, type);
        if (!scope_.failed()) parser_.expect(Token::RightBrace);
        return;
    }
    if (scope_.issimple()) return OV_RaiseError(Error::ExpectingSimpleExpression);
    if (ComPtr<IDispatch> object = type.iscreatable() ? type.definedtype()->create() : nullptr)
        OV_PushTypedObject(unit_, std::move(object), type);
    else if (!scope_.failed())
        OV_RaiseError(Error::CannotCreateObject);
}

// TypeOf <operand> Is <type>
void DirectOperand::typetest() {
    if (!nestedoperand() || !parser_.expect(Token::Is)) return;
    const TypeId type = requiretype();
    if (!type) return;
    if (!parser_.isnet() && !type.iscomobject()) return OV_RaiseError(Error::ExpectingObjectType);
    const bool matches = top().istypeof(type);
    OV_Context(unit_).valuestack().pop();
    OV_PushBool(unit_, matches);
}

bool DirectOperand::nestedoperand() {
    if (OV_StackExhausted()) return false;
    const std::uint32_t depth = OV_Context(unit_).valuestack().count();
    DirectOperand(scope_, Access::Read).evaluate();
    return !scope_.failed() && OV_Context(unit_).valuestack().count() == depth + 1;
}

// (CType | DirectCast | TryCast) "(" <expression> "," <type> ")"
void DirectOperand::cast(Token word) {
    if (!parser_.expect(Token::LeftParen)) return;
    OV_EvalExprDirect(scope_);
    if (scope_.failed() || !parser_.expect(Token::Comma)) return;
    const TypeId type = requiretype();
    if (!type || !parser_.expect(Token::RightParen)) return;
    OV_PushCast(unit_,
                word == Token::CType     ? CastKind::CType
                : word == Token::TryCast ? CastKind::TryCast
                                         : CastKind::DirectCast,
                type);
}

// GetType "(" <type> ")"
void DirectOperand::typeobject() {
    if (!parser_.expect(Token::LeftParen)) return;
    const TypeId type = requiretype();
    if (!type || !parser_.expect(Token::RightParen)) return;
    ComPtr<_Box> box = OV_NetTypeFromVT(unit_, type);
    if (!box) return OV_RaiseError(Error::TypeMismatch);
    OV_PushBoxed(unit_, std::move(box));
}

bool DirectOperand::literal() {
    Variant value;
    if (!parser_.literal(value, false)) return false;
    const TypeId type = TypeId::fromvariant(value);
    if (type.isnumber() || type.isstring())
        OV_PushNewOfType(unit_, type)->assignvariant(value);
    else if (type.iscomobject() && !parser_.isnet())
        OV_PushObject(unit_, nullptr);
    else
        OV_PushResult(unit_, std::move(value));
    return true;
}

// Expressions and lists. Operands are in direct_operand.cpp.

#include "engine/values/eval/direct_eval.h"
#include "engine/core/exec_context.h"
#include "engine/core/project_registry.h"

#include "base/scope_exit.h"
#include "engine/core/errors.h"
#include "engine/core/stack_guard.h"
#include "engine/core/modules/macro.h"
#include "engine/core/modules/macrosite.h"
#include "engine/core/modules/project.h"
#include "engine/core/modules/project_scope.h"
#include "engine/links/net_link.h"
#include "engine/parser/parser.h"
#include "engine/values/expr/parse/registry.h"
#include "engine/values/eval/direct_operand.h"
#include "engine/values/factories.h"
#include "engine/values/operator_table.h"
#include "engine/values/expr/special_forms.h"
#include "engine/values/runtime/variants.h"
#include "engine/values/stack_helpers.h"

namespace {

constexpr std::size_t kLongestSimpleText = 64;
constexpr std::wstring_view kEllipsis = L"...";

// Precedence climbing. Behind an AndAlso or OrElse whose left side has decided, the text is only passed over.
class DirectExpression {
public:
    DirectExpression(EvalScope& scope, bool skipping)
        : scope_(scope), parser_(scope.parser()), unit_(scope.unit()), skipping_(skipping) {}

    // <term> {<binary operator> <term>}, as far as the operators bind tighter than `precedence`.
    void evaluate(int precedence = -1) {
        if (OV_StackExhausted()) return;
        const std::uint32_t depth = OV_Context(unit_).valuestack().count();
        term();
        while (holds(depth, 1)) {
            const DyAdicOpDesc* op = BuiltinRegistry::findbinaryop(parser_.language(), parser_.token());
            if (!op || op->precedence <= precedence) return;
            parser_.fetchtoken();
            rightside(*op);
            if (!skipping_ && holds(depth, 2))
                OV_Context(unit_).valuestack().top(1)->dyadic(unit_, op->code, nullptr, scope_.iscompiletime());
        }
    }

private:
    // Whether all is well, with that many values above `depth`.
    bool holds(std::uint32_t depth, std::uint32_t values) const {
        return !scope_.failed() && (skipping_ || OV_Context(unit_).valuestack().count() == depth + values);
    }

    // <unary operator> <expression> | <function> [<type character>] "(" <expression> ")" | <operand>
    void term() {
        const MonAdicOpDesc* op = BuiltinRegistry::findunaryop(parser_.language(), parser_.token());
        if (!op || FindDirectSymbol(scope_)) return operand();

        const std::uint32_t depth = OV_Context(unit_).valuestack().count();
        parser_.fetchtoken();
        if (op->precedence == kFunctionPrecedence) {
            parser_.parsesuffix();
            if (!parser_.expect(Token::LeftParen)) return;
            evaluate();
            if (holds(depth, 1)) parser_.expect(Token::RightParen);
        } else {
            evaluate(op->precedence);
        }
        if (!skipping_ && holds(depth, 1)) OV_Context(unit_).valuestack().top()->monadic(unit_, op->code, nullptr);
    }

    void operand() {
        if (!skipping_) return DirectOperand(scope_, Access::Read).evaluate();
        if (parser_.atendofstatement()) return OV_RaiseError(Error::ExpectingFactor);
        if (parser_.at(Token::Pound)) parser_.scandate();
        do parser_.skipoperand();
        while (parser_.parsesuffix() && parser_.at(Token::LeftParen));
    }

    void rightside(const DyAdicOpDesc& op) {
        if (skipping_ || !IsShortCircuit(op.code) || !leftdecides(op.code)) return evaluate(op.precedence);
        DirectExpression(scope_, true).evaluate(op.precedence);
        OV_PushBool(unit_, false);
    }

    bool leftdecides(BinaryOp op) const {
        OV_Value& left = *OV_Context(unit_).valuestack().top();
        return left.isnull(unit_) || left.getbool() != (op == BinaryOp::AndAlso);
    }

    EvalScope& scope_;
    OV_Parse& parser_;
    OV_CodeImp& unit_;
    bool skipping_;
};

// [Call | Let | Set]
Access ParseStatementWord(OV_Parse& parser, Access access) {
    if (access == Access::Read) return parser.accept(Token::Call) ? Access::Call : access;
    if (!IsLet(access) || parser.accept(Token::Let)) return access;
    return !parser.isnet() && parser.accept(Token::Set) ? Access::Set : access;
}

// "$" <name>: one of the counters of the unit's own parser.
void EvaluateDiagnostic(EvalScope& scope, OV_Parse& owner, Access access) {
    int* counter = owner.diagnostic(scope.parser().tokentext());
    if (!counter) return OV_RaiseError(Error::InstructionHasNoResult);
    scope.parser().fetchtoken();
    MakeRefValue(scope.unit(), counter, TypeId::Int32);
    if (IsStore(access)) AssignDirect(scope, access);
}

void ShortenText(OV_CodeImp& unit) {
    const BSTR* held = OV_Context(unit).valuestack().top()->peekstr();
    if (!held || BstrView(*held).size() <= kLongestSimpleText) return;
    const OV_WStr shortened =
        OV_WStr::concat(BstrView(*held).substr(0, kLongestSimpleText - kEllipsis.size()), kEllipsis);
    OV_Context(unit).valuestack().pop();
    OV_PushText(unit, shortened);
}

} // namespace

void OV_EvalExprDirect(EvalScope& scope, Access access) {
    if (access != Access::Read) return DirectOperand(scope, access).evaluate();

    ValueStack& stack = OV_Context(scope.unit()).valuestack();
    const std::uint32_t depth = stack.count();
    DirectExpression(scope, false).evaluate();
    if (!scope.failed() && stack.count() == depth + 1) return;
    if (!scope.failed()) OV_RaiseError(Error::ExpectingFactor);
    stack.popto(depth);
    OV_PushEmpty(scope.unit());
}

void OV_EvalListDirect(EvalScope& scope, TypeId arrayType) {
    OV_CodeImp& unit = scope.unit();
    OV_Parse& parser = scope.parser();
    OV_Value& array = *OV_PushNewOfType(unit, arrayType);
    int count = 0;
    if (!parser.at(Token::RightParen) && !parser.at(Token::RightBrace) && !parser.atendofstatement()) {
        do {
            OV_EvalExprDirect(scope);
            ++count;
            const TypeId item = OV_Context(unit).valuestack().top()->gettypeid();
            if (arrayType.element().isvariant() && item.element().isrecord() && !item.element().isvariantable())
                OV_RaiseError(Error::TypeMismatch);
        } while (!scope.failed() && parser.accept(Token::Comma));
    }
    if (scope.failed()) return OV_Context(unit).valuestack().popn(count);
    OV_FillArray(unit, array, count);
}

void OV_EvalArgumentsDirect(EvalScope& scope, int count) {
    OV_Parse& parser = scope.parser();
    for (int i = 0; i < count; ++i) {
        if (scope.failed() || !parser.expect(i == 0 ? Token::LeftParen : Token::Comma)) return;
        OV_EvalExprDirect(scope);
    }
    if (!scope.failed()) parser.expect(Token::RightParen);
}

bool OV_EvalForDebugger(EvalScope& scope, std::wstring_view text, Access access) {
    OV_CodeImp& unit = scope.unit();
    OV_Parse& unitParser = OV_Context(unit).parser();
    OV_Project* selected =
        OV_Projects(unit).selectedproject() ? OV_Projects(unit).selectedproject() : OV_Projects(unit).defaultproject();
    const ProjectScope project(unit, scope.macro() ? scope.macro()->project() : *selected);
    const ExtensionLock extensions(scope.macro() ? static_cast<ExtensionHolder&>(scope.macro()->macrosite())
                                                 : *selected);
    ParseScope parsing(unit, text, TextUser::None);
    OV_Parse& parser = parsing.parser();

    ValueStack& stack = OV_Context(unit).valuestack();
    std::uint32_t kept = stack.count();
    ScopeExit drop([&] { stack.popto(kept); });

    if (OV_Context(unit).isnet() && !OV_NetAvailable(unit)) {
        OV_RaiseError(Error::NetUnavailable);
        return false;
    }
    access = ParseStatementWord(parser, access);
    if (access == Access::Call) OV_PushText(unit, L"");
    if (access != Access::Call && parser.accept(Token::Dollar))
        EvaluateDiagnostic(scope, unitParser, access);
    else
        OV_EvalExprDirect(scope, access);
    if (!OV_Context(unit).failed()) {
        parser.parsecomment();
        if (!parser.at(Token::EndOfLine)) OV_RaiseError(Error::UnexpectedText);
    }
    if (access == Access::Read && scope.issimple() && !OV_Context(unit).failed()) ShortenText(unit);
    if (OV_Context(unit).failed()) return false;
    if (!IsStore(access)) ++kept;
    return true;
}

Variant OV_Parse::evalconst() {
    EvalScope scope(*this);
    OV_EvalExprDirect(scope);
    Variant value = OV_PopVariantBoxed(unit());
    OV_VariantUnref(value);
    return value;
}

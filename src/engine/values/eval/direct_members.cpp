// What may follow the head of an operand: indexes, fields and members.

#include "engine/core/errors.h"
#include "engine/links/com_link.h"
#include "engine/links/net_link.h"
#include "engine/parser/parser.h"
#include "engine/types/record_type.h"
#include "engine/values/eval/direct_operand.h"
#include "engine/values/expr/member_helps.h"
#include "engine/values/expr/parse/references.h"
#include "engine/values/runtime/record_ref.h"
#include "engine/values/stack_helpers.h"
#include "ovb/automation.h"

namespace {

bool AtMemberAccess(const OV_Parse& parser) { return parser.atadjacentdot() || parser.at(Token::Bang); }

} // namespace

Access DirectOperand::linkaccess() {
    if (access_ == Access::Read) return access_;
    const Scanner::Position start = parser_.position();
    parser_.parsesuffix();
    if (parser_.accept(Token::LeftParen)) parser_.skipparens();
    const bool goesOn = AtMemberAccess(parser_) || parser_.at(Token::LeftParen);
    parser_.rewind(start);
    return goesOn ? Access::Read : access_;
}

bool DirectOperand::atlastname() {
    if (!beforelastname_ || !parser_.at(Token::Dot)) return false;
    const Scanner::Position start = parser_.position();
    parser_.fetchtoken();
    const bool last = parser_.charaftertoken() != L'.' && parser_.charaftertoken() != L'(';
    parser_.rewind(start);
    return last;
}

bool DirectOperand::link() {
    OV_Value& value = top();
    if (parser_.at(Token::LeftParen) && value.isarray())
        index(value);
    else if (parser_.at(Token::LeftParen) && (value.isdispatch() || value.isboxed()))
        member({});
    else if (parser_.at(Token::Bang))
        bang();
    else if (parser_.atadjacentdot() && !atlastname())
        dottedmember();
    else
        return false;
    return true;
}

// "(" [<index> {"," <index>}] ")"
void DirectOperand::index(OV_Value& array) {
    if (parser_.nextchar() == L')') {
        parser_.fetchtoken();
        return parser_.fetchtoken();
    }
    const int dimensions = array.dims();
    if (dimensions <= 0) return OV_RaiseError(Error::WrongIndexCount);
    const std::uint32_t depth = OV_Context(unit_).valuestack().count();
    OV_EvalArgumentsDirect(scope_, dimensions);
    if (scope_.failed() || OV_Context(unit_).valuestack().count() != depth + dimensions)
        return OV_Context(unit_).valuestack().popto(depth - 1);
    array.index(unit_, dimensions, Access::Read);
}

// "." <name>
void DirectOperand::dottedmember() {
    parser_.fetchtoken();
    OV_Value& value = top();
    if (!parser_.isword()) return OV_RaiseError(value.isrecord() ? Error::NoSuchElement : Error::ExpectingFieldName);
    const std::wstring name(parser_.tokentext());
    parser_.fetchtoken();
    value.isrecord() ? field(value, name) : member(name);
}

void DirectOperand::field(OV_Value& record, std::wstring_view name) {
    const TypeId suffix = parser_.parsesuffix();
    OV_RecDefType* type = record.gettypeid().recdef();
    if (!type) return void(OV_RecordField(unit_, record.getrecord(), name));

    const OV_RecElem* element = type->findelem(name);
    if (!element) return OV_RaiseError(Error::NoSuchElement);
    if (suffix && !SuffixFits(suffix, element->gettype())) return OV_RaiseError(Error::ElementTypeDiffers);
    element->pushvalue(unit_);
    const bool indexed = element->gettype().isarray() && parser_.at(Token::LeftParen) && parser_.nextchar() != L')';
    if (indexed && top().dims() <= 0) OV_RaiseError(Error::ArrayNotDimensioned);
}

bool DirectOperand::maycallmembers() const {
    if (!scope_.issimple() || (scope_.iscompiletime() && OV_Context(unit_).options.extensioninconst)) return true;
    OV_RaiseError(Error::Interrupted);
    return false;
}

// "!" <name>: the name is the argument of the default member.
void DirectOperand::bang() {
    parser_.fetchtoken();
    if (!parser_.isword() || !top().isdispatch()) return OV_RaiseError(Error::ExpectingFieldName);
    const ComPtr<IDispatch> object = OV_PopDisp(unit_);
    if (!maycallmembers()) return;
    OV_PushText(unit_, parser_.tokentext());
    parser_.fetchtoken();

    const Access access = AtMemberAccess(parser_) || parser_.at(Token::LeftParen) ? Access::Read : access_;
    if (assignedvalue(1, access)) OV_CallAndPush(unit_, object.get(), DISPID_VALUE, 1, {}, access);
    used_ = access != Access::Read;
}

// A member of the object on top of the stack; without a name, the default one.
void DirectOperand::member(std::wstring_view name) {
    if (top().isboxed() || (OV_Context(unit_).isnet() && !top().isdispatch())) {
        const ComPtr<_Box> box = OV_PopBoxed(unit_);
        return netcall({.box = box.get(), .type = {}, .member = name});
    }
    if (!top().isdispatch() && !top().isunknown()) return OV_RaiseError(Error::ExpectingFieldName);
    const ComPtr<IDispatch> object = OV_PopDispQI(unit_);
    dispatchcall(object.get(), name);
}

void DirectOperand::dispatchcall(IDispatch* object, std::wstring_view name, DISPID known) {
    if (!maycallmembers()) return;
    if (!object) return OV_RaiseError(Error::ObjectIsNothing);
    const Access access = linkaccess();
    LateArguments arguments;
    if (!latearguments(arguments, access)) return;

    // The member, then the named arguments from the top of the stack down.
    std::wstring memberName(name);
    std::vector<wchar_t*> names{memberName.data()};
    for (auto named = arguments.names.rbegin(); named != arguments.names.rend(); ++named)
        names.push_back(named->data());
    std::vector<DISPID> ids(names.size(), name.empty() ? kObjectItself : known);
    if (names.size() > 1) {
        if (FAILED(
                object->GetIDsOfNames(IID_NULL, names.data(), static_cast<UINT>(names.size()), kEnglishUS, ids.data())))
            return OV_RaiseError(Error::AutomationNamedParameter);
    } else if (ids.front() == DISPID_UNKNOWN) {
        ids.front() = OA_GetDispatchIDW(object, memberName.c_str());
    }
    OV_CallAndPush(unit_, object, ids.front(), arguments.count, std::span(ids).subspan(1), access);
    used_ = access != Access::Read;
}

void DirectOperand::netcall(const NetCallee& callee) {
    if (!maycallmembers()) return;
    const Access access = linkaccess();
    LateArguments arguments;
    if (!latearguments(arguments, access)) return;

    const std::vector<std::wstring_view> names(arguments.names.begin(), arguments.names.end());
    ComPtr<_Box> result = OV_BoxInvokeMember(unit_, callee, access, arguments.count, names);
    used_ = access != Access::Read;
    if (!used_) OV_PushBoxed(unit_, std::move(result));
}

// "(" <arguments> ")", or in a call statement the arguments alone; then the value of an assignment.
// <argument> is [<name> ":="] <expression>, or nothing.
bool DirectOperand::latearguments(LateArguments& arguments, Access access) {
    parser_.parsesuffix();
    const bool enclosed = (access != Access::Call || parser_.atenclosedargs()) && parser_.accept(Token::LeftParen);
    const auto atEnd = [&] { return parser_.atendofstatement() || parser_.at(Token::RightParen); };
    for (bool more = (enclosed || access == Access::Call) && !atEnd(); more; ++arguments.count) {
        if (parser_.atnamedarg()) {
            arguments.names.emplace_back(parser_.tokentext());
            parser_.fetchtoken();
            parser_.expect(Token::ColonEqual);
        } else if (!arguments.names.empty()) {
            OV_RaiseError(Error::ExpectingParameterName);
            return false;
        }
        if (parser_.at(Token::Comma) || atEnd())
            OV_PushMissing(unit_);
        else
            OV_EvalExprDirect(scope_);
        more = !scope_.failed() && parser_.accept(Token::Comma);
    }
    if (scope_.failed() || (enclosed && !parser_.expect(Token::RightParen))) return false;
    return assignedvalue(arguments.count, access);
}

// "=" <expression>, for an assignment. A callee expects that value below its arguments.
bool DirectOperand::assignedvalue(int argumentCount, Access access) {
    if (!IsStore(access)) return true;
    if (!parser_.expect(Token::Equal)) return false;
    OV_EvalExprDirect(scope_);
    if (scope_.failed() || !OV_DetachAssigned(unit_, access)) return false;
    OV_Value** first = OV_Context(unit_).valuestack().last(argumentCount + 1);
    std::rotate(first, first + argumentCount, first + argumentCount + 1);
    return true;
}

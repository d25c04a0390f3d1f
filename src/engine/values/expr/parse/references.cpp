// What the first name of a reference stands for.

#include "engine/values/expr/constants.h"
#include "engine/core/type_registry.h"
#include "engine/values/expr/parse/references.h"

#include "engine/core/errors.h"
#include "engine/core/modules/macroobject.h"
#include "engine/types/proc/stmt.h"
#include "engine/links/com_link.h"
#include "engine/values/expr/parse/registry.h"
#include "engine/types/proc/user_block.h"
#include "engine/core/type.h"
#include "engine/types/vars/var.h"
#include "engine/values/expr/calls.h"
#include "engine/values/expr/members.h"
#include "engine/values/expr/parse/expressions.h"
#include "engine/values/expr/qualified.h"
#include "engine/values/expr/special_forms.h"
#include "engine/values/value.h"

namespace {

// A code module has no object name of its own: it goes by its file name, without folder and extension.
std::wstring_view ModuleFileStem(std::wstring_view name) {
    name.remove_prefix(std::min(name.find_last_of(L"\\/") + 1, name.size()));
    return name.substr(0, name.rfind(L'.'));
}

} // namespace

OV_Macroobject* FindStandardModule(OV_Macro* from, std::wstring_view name) {
    const auto matches = [name](const OV_Macro& module) {
        if (module.isclasslike()) return false;
        if (module.macroobjectname().comparenocase(name) == 0) return true;
        return module.macroobjectname().empty() && OV_SameName(ModuleFileStem(module.getname()), name);
    };
    if (!from) return nullptr;
    if (matches(*from)) return from->defaultinstance();
    for (const OV_Macro* used : from->usesmacros()) {
        if (matches(*used)) return used->defaultinstance();
    }
    return nullptr;
}

bool SuffixFits(TypeId suffix, TypeId declared) {
    const TypeId element = declared.element();
    return suffix == element.withoutenum() || (suffix.isstring() && element.isstring());
}

OV_Macro* ClassModuleOf(TypeId type) {
    const OV_Type* definition = type.isspecificobject() ? type.definedtype() : nullptr;
    return definition ? definition->getmacro() : nullptr;
}

bool ReferenceParser::parsehead(OV_* symbol) {
    switch (symbol ? symbol->symbolkind() : SymbolKind::Other) {
    case SymbolKind::Variable: return parsevariable(static_cast<OV_Var&>(*symbol));
    case SymbolKind::Block: {
        auto& block = static_cast<OV_Block&>(*symbol);
        if (block.builtinkind() != BuiltinKind::None && parser_.isblocked()) return parseunknownname();
        parser_.fetchtoken();
        return append(parsecall(block));
    }
    case SymbolKind::EnumElement: parser_.fetchtoken(); return append(OV_NewEnumelemFactorOp(parser_, symbol));
    case SymbolKind::ModuleInstance: return parsemodule(static_cast<OV_Macroobject&>(*symbol));
    default: return parseunknownname();
    }
}

bool ReferenceParser::parsevariable(OV_Var& variable) {
    parser_.fetchtoken();
    // Behind an object, "!" is the member operator whatever follows it.
    const bool atBang = parser_.at(Token::Bang) && variable.gettype().isvariantlike();
    const TypeId suffix = atBang ? TypeId{} : parser_.parsesuffix();
    if (suffix && !SuffixFits(suffix, variable.gettype())) return refuse(Error::VarTypeDiffers);
    if (isrecursivecall(variable)) return append(parsecall(*parser_.scope().procedure));
    return append(OV_NewVarFactorOp(parser_, &variable));
}

// Inside a function its name is its result variable, unless arguments follow.
bool ReferenceParser::isrecursivecall(const OV_Var& variable) {
    const OV_UserBlock* procedure = parser_.scope().procedure;
    if (!procedure || !procedure->hasresult() || !variable.isinframe() || variable.scope() == VarScope::Parameter)
        return false;
    if (OV_CompareNoCase(variable.getname(), procedure->getname()) != 0) return false;
    if (parser_.at(Token::LeftParen)) return !atbounds();
    return isstatement() && !atmemberaccess() && parser_.compoundop() == Access::Call;
}

bool ReferenceParser::parseunknownname() {
    if (parser_.at(Token::Dot)) return parsewithmember();
    if (OV_Op* cast = ParseCast(parser_)) return append(cast);
    if (parser_.at(Token::Dialog) && parser_.nextchar() == L'(' && !parser_.isblocked() && !IsStore(mode_))
        return parsedialogfunction();
    if (isstatement() && BuiltinRegistry::findunaryop(parser_.language(), parser_.token()) && parser_.isword()) {
        const bool isCall = mode_ == Access::Call;
        if (isCall && parser_.isidentifier()) return parsefunctionstatement();
        if (!parser_.isidentifier()) return refuse(Error::InvalidInstruction);
    }

    const Scanner::Position start = parser_.position();
    std::wstring member;
    if (const ExtensionName found = parser_.libmember(member); found.entity) {
        const bool tookLastName = end_ == ReferenceEnd::BeforeLastName && !member.empty() && !atmemberaccess() &&
                                  !parser_.at(Token::LeftParen);
        if (!tookLastName) return parseexternal(found, member);
        parser_.rewind(start);
        parser_.fetchtoken();
        return parseexternal({found.entity, kObjectItself}, {});
    }

    if (parser_.isword() && (parser_.isnet() ? parser_.lookingatof() : parser_.nextchar() == L'.')) {
        if (OV_Macroobject* instance = FindStandardModule(parser_.macro(), parser_.tokentext()))
            return parsemodule(*instance);
        return parsetypemember();
    }
    if (isstatement() && parser_.nextchar() == L'(' &&
        BuiltinRegistry::findunaryop(parser_.language(), parser_.token()))
        return refuse(Error::InvalidInstruction);
    OV_Var* implicit = parser_.parsevarref();
    return implicit && append(OV_NewVarFactorOp(parser_, implicit));
}

// "." <member>, inside a With block
bool ReferenceParser::parsewithmember() {
    const int opener = parser_.innermostwith();
    if (opener < 0) return refuse(Error::NotInWithBlock);
    const TypeId type = parser_.body().statements[opener]->withtype();
    leadingDot_ = true;
    return append(parser_.make<OV_WithFactorOp>(opener, type));
}

// Dialog "(" <variable> ["," <default button>] ")"
bool ReferenceParser::parsedialogfunction() {
    parser_.fetchtoken();
    parser_.expect(Token::LeftParen);
    OV_Var* dialog = parser_.parsevarref();
    if (!dialog || !dialog->asdlgvar()) return refuse(Error::ExpectingDialogVar);
    OV_Expr* defaultButton = parser_.accept(Token::Comma) ? parser_.parseexprtyped(TypeId::Int16) : nullptr;
    return parser_.expect(Token::RightParen) && append(parser_.make<OV_DialogFactorOp>(dialog, defaultButton, mode_));
}

// Call <function> ..., for a function that is an operator
bool ReferenceParser::parsefunctionstatement() { return append(parser_.make<OV_DropFactorOp>(parser_.requireexpr())); }

// (Me | <module>) ["." <member> | "(" <arguments of the default member> ")"]
bool ReferenceParser::parsemodule(OV_Macroobject& instance) {
    OV_Macro& module = instance.macro();
    parser_.fetchtoken();
    OV_Op* member = nullptr;
    if (continues(TypeId::Object) && !parser_.at(Token::Bang)) {
        OV_* symbol = parsemembername(module);
        member = symbol ? parsemodulemember(*symbol) : nullptr;
        if (!member) return false;
        if (member->constvalue()) return append(member);
    } else if (mode_ != Access::Read && !parser_.at(Token::Bang)) {
        return refuse(Error::MemberNotFound);
    }
    return append(parser_.make<OV_MacroobjectFactorOp>(&instance, member, &module == parser_.macro()));
}

// <enumeration> "." <member>, or <.NET type> "." <static member>
bool ReferenceParser::parsetypemember() {
    std::wstring member;
    const TypeId type = parser_.parsedecltype(0, TypeClause::Bare, &member);
    OV_Type* enumeration = type.isenum() ? type.definedtype() : nullptr;
    if (enumeration) {
        OV_* element = enumeration->findconst(member);
        if (!element) return refuse(Error::ExpectingElementName);
        return append(OV_NewTypedEnumelemFactorOp(parser_, element, type));
    }
    if (!type || !parser_.isnet() || member.empty()) return refuse(Error::NotAnObject);
    return parseundeclaredcall(type, member);
}

bool ReferenceParser::parseundeclaredcall(TypeId type, std::wstring_view name) {
    ExprList arguments;
    if (!parselatearguments(arguments, true)) return false;
    const Access access = accessfor(TypeId::NetObject);
    const TypeId result = OV_Types(parser_.unit()).constructtype(type, DISPID_UNKNOWN, name, access, arguments.items());
    return append(parser_.make<OV_NetstaticcallFactorOp>(parser_.arena(), type, parser_.maketext(name), arguments,
                                                         latetype(result, access), access));
}

// A name that belongs to a host's extension or to a type library, and has been taken.
bool ReferenceParser::parseexternal(const ExtensionName& found, std::wstring_view member) {
    OV_& entity = *found.entity;
    if (entity.symbolkind() == SymbolKind::Extension) return parseextension(found, member);
    if (OV_Value* constant = entity.constvalue()) {
        // A copy would turn vbNullString into an empty string, which a DLL can tell from it.
        if (const BSTR* text = constant->peekstr(); text && !*text) return append(parser_.make<OV_StrFactorOp>(Bstr()));
        OV_Op* node = OV_NewConstFactorOp(parser_, constant->getvariant());
        return node ? append(node) : refuse(Error::TypeMismatch);
    }
    if (entity.symbolkind() != SymbolKind::NetType || !parser_.acceptadjacentdot()) return refuse(Error::NotAnObject);
    if (!parser_.isword()) return refuse(Error::MemberNotFound);
    const std::wstring name(parser_.tokentext());
    parser_.fetchtoken();
    return parseundeclaredcall(entity.gettype(), name);
}

bool ReferenceParser::parseextension(const ExtensionName& found, std::wstring_view member) {
    OV_* extension = found.entity;
    if (found.member && OV_ExtensionModule(*extension)) {
        OV_Op* node = parsemodulemember(*found.member);
        return node && append(parser_.make<OV_MacroDefExtFactorOp>(extension, node));
    }
    if (found.member && found.member->symbolkind() == SymbolKind::Block) {
        OV_Op* call = parsecall(static_cast<OV_Block&>(*found.member));
        if (auto* early = dynamic_cast<OV_ExtNFunctionFactorOp*>(call)) early->trustobject();
        return call && append(parser_.make<OV_ExtdispFactorOp>(extension, call));
    }

    if (found.dispid == kObjectItself)
        member = {};
    else
        parser_.parsesuffix();
    ExprList arguments;
    if (!parselatearguments(arguments, !member.empty())) return false;
    const Access access = accessfor(TypeId::Variant);
    const TypeId result = OV_ExtensionMemberType(*extension, found.dispid, member, access, arguments.items());
    return append(parser_.make<OV_ExtDispOp>(parser_.arena(), extension, found.dispid, parser_.maketext(member),
                                             arguments, access, latetype(result, access)));
}

// Dim, Static and Const: from names, bounds and type clauses to variables.
#include "engine/core/errors.h"
#include "engine/links/instance_link.h"
#include "engine/core/type.h"
#include "engine/types/vars/const_var.h"
#include "engine/values/vars/object_vars.h"
#include "engine/values/expr/assignment.h"

#include <vector>

namespace {

// <name> [<type character>] [<bounds>]
struct DeclaredName {
    OV_Text* name;
    TypeId suffixType;
    DeclaredBounds bounds;
};

struct DeclaredType {
    TypeId type;
    bool asNew = false;
};

// Type information for the events of a COM class; null when it has none.
ComPtr<ITypeInfo> SourceTypeInfo(OV_CodeImp& unit, TypeId classType) {
    OV_Type* type = classType.iscomclass() ? classType.definedtype() : nullptr;
    return type ? OV_ObjectTypeInfo(unit, *type) : nullptr;
}

// The parts of one declaration line.
class Declaration {
public:
    Declaration(OV_Parse& parser, Lookup mode, bool withEvents, VarScope scope)
        : parser_(parser), mode_(mode), withEvents_(withEvents), scope_(scope) {}

    DeclaredName parseName();
    // The type of `names`, of which the last has just been parsed.
    DeclaredType parseType(std::span<const DeclaredName> names);
    OV_Var* declare(const DeclaredName& name, DeclaredType type);
    std::vector<DeclaredName> parseGroup();
    OV_Construct* parseInitializer(OV_Var& variable, bool asNew);

private:
    OV_Var* declareWithEvents(OV_Text* name, TypeId type);

    OV_Parse& parser_;
    Lookup mode_;
    bool withEvents_;
    VarScope scope_;
};

DeclaredName Declaration::parseName() {
    OV_Text* name = parser_.declarename(mode_, Error::ExpectingVarName);
    const TypeId suffixType = parser_.parsesuffix();
    return {name, suffixType, withEvents_ ? DeclaredBounds{} : parser_.parsedeclbounds()};
}

// [As [New] <type>]
DeclaredType Declaration::parseType(std::span<const DeclaredName> names) {
    const DeclaredName& last = names.back();
    DeclaredType declared{last.suffixType};
    if (!declared.type) {
        const bool mayBeNew = names.size() == 1 && last.bounds.rank == 0 && (!withEvents_ || parser_.isnet());
        const bool asClause = mayBeNew && parser_.at(Token::As);
        const wchar_t letter = last.name->getname().front();
        declared.type = parser_.parsedecltype(letter, mayBeNew ? TypeClause::AllowNew : TypeClause::Plain);
        // An As clause without a type and without a report took "New", also when the line ends behind it: the class
        // name must follow.
        declared.asNew = asClause && !declared.type && !parser_.lineisbad();
    }
    if (declared.asNew) {
        declared.type = parser_.parsedecltype(0, TypeClause::Bare);
        if (!declared.type.iscreatable()) OV_RaiseError(Error::CannotCreateObject);
    }
    return declared;
}

OV_Var* Declaration::declare(const DeclaredName& declared, DeclaredType declaredType) {
    const auto& [name, suffixType, bounds] = declared;
    const TypeId type = declaredType.type;
    if (scope_ == VarScope::Public && parser_.context()->isclassmodule() &&
        (bounds.rank != 0 || type.isfixedstring() || type.isrecord())) {
        OV_RaiseError(Error::PublicNotAllowed);
    }
    if (type.isrecord() && parser_.scope().dialogs.contains(type.definedtype())) {
        if (bounds.rank != 0) OV_RaiseError(Error::DialogVarIsArray);
        return DeclareVar<OV_DlgMacroVar>(parser_, name, type);
    }
    if (withEvents_) return declareWithEvents(name, type);
    if (declaredType.asNew && !parser_.isnet()) return DeclareVar<OV_AutonewMacroVar>(parser_, name, type, scope_);
    if (bounds.rank < 0) return DeclareVar<OV_ArrayMacroVar>(parser_, name, type.withrank(bounds.rank), scope_);
    if (bounds.rank > 0) return DeclareVar<OV_FixedArrayMacroVar>(parser_, name, type, scope_, bounds);
    return DeclareVar(parser_, name, type, scope_);
}

OV_Var* Declaration::declareWithEvents(OV_Text* name, TypeId type) {
    ComPtr<ITypeInfo> source = SourceTypeInfo(parser_.unit(), type);
    if (source || type.isnetclass())
        return DeclareVar<WitheventsMacroVar>(parser_, name, type, scope_, std::move(source));
    OV_RaiseError(Error::ExpectingObjectType);
    return DeclareVar(parser_, name, type, scope_);
}

// In .NET, names without a type share that of the last: "a, b As Integer".
std::vector<DeclaredName> Declaration::parseGroup() {
    std::vector<DeclaredName> names{parseName()};
    while (parser_.isnet() && !names.back().suffixType && parser_.accept(Token::Comma)) {
        // They are not declared until their type is known, so the lookup cannot catch a repeated one.
        const auto isRepeated = [&](const DeclaredName& other) { return parser_.isword(other.name->getname()); };
        if (std::ranges::any_of(names, isRepeated)) OV_RaiseError(Error::IdentifierInUse);
        names.push_back(parseName());
    }
    return names;
}

// What follows As New <type>, or ["=" (<expression> | "{" <elements> "}")]
OV_Construct* Declaration::parseInitializer(OV_Var& variable, bool asNew) {
    const TypeId type = variable.gettype();
    if (asNew) return parser_.make<OV_NewConstruct>(&variable, parser_.parsenew(type, &variable));
    if (!parser_.accept(Token::Equal)) return parser_.make<OV_Construct>(&variable);

    if (parser_.accept(Token::LeftBrace)) {
        if (parser_.accept(Token::RightBrace)) return parser_.make<OV_Construct>(&variable);
        return parser_.make<OV_ValueConstruct>(&variable, parser_.parsearrayliteral(type));
    }
    if (parser_.at(Token::New) && type.iscomobject()) {
        return parser_.make<OV_NewConstruct>(&variable, parser_.parseexprtyped(type));
    }
    return parser_.make<OV_ValueConstruct>(&variable, parser_.parseexprtyped(type));
}

bool IsConstantType(TypeId type) {
    if (type == TypeId::Variant || type == TypeId::Char) return true;
    return !type.isvariantlike() && !type.ismanaged() && !type.isfixedstring() && !type.isrecord();
}

// Told from the tokens, since the length would run on into the "=" and the value.
bool AtFixedStringClause(OV_Parse& parser) {
    const Scanner::Position start = parser.position();
    const bool found = parser.accept(Token::As) && parser.accept(Token::String) && parser.at(Token::Multiply);
    parser.rewind(start);
    return found;
}

// <name> [<type character> | As <type>] "=" <constant expression>
OV_ConstVar* ParseConstant(OV_Parse& parser, Lookup mode, VarScope scope) {
    const OV_Text* name = parser.declarename(mode, Error::ExpectingConstantName);
    TypeId type = parser.parsesuffix();
    if (AtFixedStringClause(parser)) OV_RaiseError(Error::ExpectingConstType);
    if (!type) type = parser.parsedecltype(0, TypeClause::Plain);
    parser.expect(Token::Equal);
    const Variant value = parser.evalconst();

    OV_ConstVar* constant = nullptr;
    if (IsConstantType(type)) {
        constant =
            MakeConstVar(parser.arena(), parser.macro(), name, type ? type : TypeId::fromvariant(value), value, scope);
    }
    if (!constant) OV_RaiseError(Error::ExpectingConstType);
    return constant;
}

} // namespace

void OV_Parse::parsedimnopvars(PtrArray<OV_Var>& variables, Lookup mode, bool withEvents, VarScope scope) {
    Declaration declaration(*this, mode, withEvents, scope);
    do {
        const DeclaredName name = declaration.parseName();
        variables.append(declaration.declare(name, declaration.parseType({&name, 1})));
    } while (accept(Token::Comma));
}

void OV_Parse::parsedimvars(PtrArray<OV_Construct>& constructions, Lookup mode, bool withEvents, VarScope scope) {
    Declaration declaration(*this, mode, withEvents, scope);
    do {
        const std::vector<DeclaredName> names = declaration.parseGroup();
        const DeclaredType type = declaration.parseType(names);
        for (const DeclaredName& name : names) {
            OV_Var& variable = *declaration.declare(name, type);
            const bool takesInitializer = isnet() && names.size() == 1 && name.bounds.rank <= 0;
            constructions.append(takesInitializer ? declaration.parseInitializer(variable, type.asNew)
                                                  : make<OV_Construct>(&variable));
        }
    } while (accept(Token::Comma));
}

void OV_Parse::parseconstvars(PtrArray<OV_Var>& constants, Lookup mode, VarScope scope) {
    if (scope == VarScope::Public && context()->isclassmodule()) OV_RaiseError(Error::PublicNotAllowed);
    do {
        if (OV_ConstVar* constant = ParseConstant(*this, mode, scope)) {
            context()->adddeclaration(*constant);
            constants.append(constant);
        }
    } while (accept(Token::Comma));
}

// A name that must be a variable. This is also where an undeclared name becomes one.
#include "engine/core/errors.h"
#include "engine/values/vars/macro_var.h"

namespace {

// Null, for the caller to return.
OV_Var* Refuse(OV_Parse& parser, Error error) {
    OV_RaiseError(parser.isblocked() ? Error::FeatureDisabled : error);
    return nullptr;
}

bool SuffixAgrees(TypeId suffix, TypeId declared) {
    const TypeId element = declared.element();
    return suffix.compatible(element) || (suffix.isstring() && element.isstring());
}

bool MeetsRequiredType(const OV_Parse& parser, TypeId required, TypeId type) {
    if (parser.isnet()) return required.accepts(type);
    return required.element() == type.element() || (required.isvariantlike() && type.isvariantlike());
}

OV_Var* TakeExisting(OV_Parse& parser, OV_Var& variable, TypeId required) {
    if (required && variable.isconstant()) OV_RaiseError(Error::ExpectingVarName);
    parser.fetchtoken();
    const TypeId suffix = parser.parsesuffix();
    if ((suffix && !SuffixAgrees(suffix, variable.gettype())) ||
        (required && !MeetsRequiredType(parser, required, variable.gettype()))) {
        OV_RaiseError(Error::VarTypeDiffers);
    }
    return &variable;
}

OV_Var* DeclareImplicitly(OV_Parse& parser) {
    if (!parser.isidentifier() && !parser.isblocked()) {
        OV_RaiseErrorText(Error::UnexpectedText, parser.tokentext());
        return nullptr;
    }
    Parsing* context = parser.context();
    if (parser.isblocked() || !context || context->getoptionexplicit())
        return Refuse(parser, Error::ExpectingScalarVar);

    const OV_Text* name = parser.maketext(parser.tokentext());
    parser.fetchtoken();
    const TypeId suffix = parser.parsesuffix();
    if (parser.at(Token::LeftParen)) OV_RaiseError(Error::ExpectingDimensionedArray);
    return DeclareVar(parser, name, suffix ? suffix : context->deftype(name->getname().front()), VarScope::Local);
}

// <name> As <type>. Loops one after another may each declare the same variable, and each Catch may give the name a new
// variable of its own exception type.
OV_Var* DeclareInPlace(OV_Parse& parser, TypeId& declared) {
    OV_Var* existing = parser.findvariable(Lookup::Local);
    const OV_Text* name = existing ? nullptr : parser.declarename(Lookup::Local, Error::ExpectingVarName);
    if (existing) parser.fetchtoken();

    declared = parser.parsedecltype(0, TypeClause::Plain);
    if (!declared) return Refuse(parser, Error::ExpectingScalarVar);
    if (!existing) return DeclareVar(parser, name, declared, VarScope::Local);
    if (existing->isconstant()) return Refuse(parser, Error::ExpectingVarName);
    if (existing->gettype() == declared) return existing;
    if (existing->scope() == VarScope::Local && existing->gettype().isnetclass() && declared.isnetclass()) {
        parser.scope().names.remove(existing);
        return DeclareVar(parser, parser.maketext(existing->getname()), declared, VarScope::Local);
    }
    OV_RaiseError(Error::VarTypeDiffers);
    return existing;
}

} // namespace

OV_Var* OV_Parse::parsevarname(Lookup mode) {
    OV_Var* variable = isidentifier() ? findvariable(mode) : nullptr;
    variable ? fetchtoken() : OV_RaiseError(Error::ExpectingVarName);
    return variable;
}

OV_Var* OV_Parse::parsevarref(OV_Var* known, TypeId required, TypeId* declared) {
    if (known) return TakeExisting(*this, *known, required);
    if (declared && isnet() && lookingatasornew()) return DeclareInPlace(*this, *declared);

    OV_* symbol = findsymbol(Lookup::Any);
    if (!symbol) return DeclareImplicitly(*this);
    if (symbol->symbolkind() != SymbolKind::Variable) return Refuse(*this, Error::ExpectingVarName);
    return TakeExisting(*this, *static_cast<OV_Var*>(symbol), required);
}

// .NET type names. The parser only spells the reflection name; the managed helper knows what it means.
#include "engine/core/errors.h"
#include "engine/core/stack_guard.h"
#include "engine/links/net_link.h"
#include "engine/parser/module_blocks.h"
#include "engine/parser/parser.h"
#include "engine/parser/parsing.h"

namespace {

// Raises `missing` for an unknown name, unless that is Error::None.
TypeId Resolve(OV_Parse& parser, OV_Macro* scope, std::wstring_view name, Error missing) {
    const NetTypeLookup found = OV_NetTypeResolve(parser.unit(), scope, name);
    if (!found.type) {
        const Error error = found.ambiguous ? Error::AmbiguousTypeName : missing;
        if (error != Error::None) OV_RaiseError(error);
    } else if (found.type.ismanaged() && parser.context()) {
        if (OV_Type* type = found.type.definedtype()) parser.context()->holdnettype(*type);
    }
    return found.type;
}

// "(" Of <type> {"," <type>} ")" gives "`2[[first],[second]]".
void AppendTypeArguments(OV_Parse& parser, OV_Macro* scope, OV_WStrBuf& name) {
    parser.expect(Token::LeftParen);
    parser.expect(Token::Of);
    OV_WStrBuf arguments;
    int count = 0;
    do {
        if (count++ > 0) arguments.appendchar(L',');
        arguments.appendchar(L'[').appendterm(OV_NetTypeName(parser.parsetypewithrank(scope, 0)), L']');
    } while (parser.accept(Token::Comma));
    parser.expect(Token::RightParen);
    name.appendchar(L'`').appendnumber(count).appendchar(L'[').appendterm(arguments, L']');
}

// At "(": whether "Of" follows.
bool AtTypeArguments(OV_Parse& parser) {
    if (!parser.at(Token::LeftParen)) return false;
    const Scanner::Position start = parser.position();
    parser.fetchtoken();
    const bool found = parser.at(Token::Of);
    parser.rewind(start);
    return found;
}

} // namespace

// <name> {"." <name> | <type arguments>}. With `member`, the type ends at the first "." before which the text is one.
TypeId OV_Parse::parsenettypename(OV_Macro* scope, std::wstring* member) {
    const Error missing = member ? Error::ExpectingVarName : Error::InvalidTypeName;
    if (OV_StackExhausted()) return {};
    if (!isword()) {
        OV_RaiseError(missing);
        return {};
    }

    const OV_* symbol = findsymbol(Lookup::Module);
    const bool isAlias = symbol && symbol->symbolkind() == SymbolKind::ImportsAlias;
    OV_WStrBuf name;
    name.append(isAlias ? static_cast<const OV_ImportsBlock*>(symbol)->target() : tokentext());
    fetchtoken();

    // An alias may stand for a member of a type.
    if (const size_t dot = name.rfind(L'.'); isAlias && member && dot != name.npos && !at(Token::Dot)) {
        if (const TypeId type = Resolve(*this, scope, name.view().substr(0, dot), Error::None)) {
            *member = name.substr(dot + 1);
            return type;
        }
    }

    for (;;) {
        if (AtTypeArguments(*this)) {
            AppendTypeArguments(*this, scope, name);
            continue;
        }
        if (!accept(Token::Dot)) return Resolve(*this, scope, name, missing);
        if (!isword()) {
            OV_RaiseError(missing);
            return {};
        }
        if (const TypeId type = member ? Resolve(*this, scope, name, Error::None) : TypeId{}) {
            *member = tokentext();
            fetchtoken();
            return type;
        }
        name.appendchar(L'.').append(tokentext());
        fetchtoken();
    }
}

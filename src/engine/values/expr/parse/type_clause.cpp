// The three ways to name a type: a type character, an As clause, and saying nothing; and the "()" that makes it an array.
#include "engine/core/type_registry.h"
#include "engine/core/errors.h"
#include "engine/core/modules/project.h"
#include "engine/links/com_link.h"
#include "engine/parser/char_class.h"
#include "engine/core/type.h"
#include "engine/values/vars/arg_var.h"
#include "engine/types/vars/const_var.h"
#include "engine/values/expr/parse/references.h"

namespace {

// No type for any other word.
constexpr TypeId TypeOfWord(Token word, bool net) {
    switch (word) {
    case Token::Boolean: return TypeId::Boolean;
    case Token::Byte: return TypeId::UInt8;
    case Token::SByte: return TypeId::Int8;
    case Token::Short: return TypeId::Int16;
    case Token::UShort: return TypeId::UInt16;
    // Integer and Long, with their unsigned forms, stay aliases here because their meaning depends
    // on the dialect; parsebuiltintype resolves them with language().
    case Token::Integer: return TypeId::IntegerAlias;
    case Token::UInteger: return TypeId::UIntegerAlias;
    case Token::Long: return TypeId::LongAlias;
    case Token::ULong: return TypeId::ULongAlias;
    // Both words give Int64, so the type alone cannot tell them apart; parsebuiltintype has to
    // look at the token itself to exempt PortInt.
    case Token::Huge:
    case Token::PortInt: return TypeId::Int64;
    case Token::UHuge: return TypeId::UInt64;
    case Token::Single: return TypeId::Single;
    case Token::Double: return TypeId::Double;
    case Token::Currency: return TypeId::Currency;
    case Token::Decimal: return TypeId::Decimal;
    case Token::Date: return TypeId::Date;
    case Token::String: return TypeId::String;
    case Token::Char: return TypeId::Char;
    case Token::Variant: return TypeId::Variant;
    case Token::Object: return net ? TypeId::NetObject : TypeId::Object;
    default: return {};
    }
}

// The module that the current token names: by its class's name, or by its own; a used module without a header also
// by the stem of its file name, as in expressions.
OV_Macro* FindModuleNamed(OV_Parse& parser) {
    const OV_* symbol = parser.findsymbol(Lookup::Module);
    if (symbol && symbol->symbolkind() == SymbolKind::ModuleInstance) return symbol->getmacro();
    if (const OV_Macroobject* used = FindStandardModule(parser.macro(), parser.tokentext())) return used->getmacro();
    const OV_Project* project = parser.getproject();
    return project ? project->findmacro(parser.tokentext()) : nullptr;
}

} // namespace

TypeId OV_Parse::parsesuffix() {
    const wchar_t suffix = charafterprevious();
    const TypeId type = TypeId::fromsuffix(suffix);
    // The character must touch the previous token and be a whole token by itself. In "total %" the
    // character after the name is the blank, which differs from the token text, so nothing is
    // taken.
    if (!type || tokentext() != std::wstring_view(&suffix, 1)) return {};
    // A nullable type in .NET, and the member access in "record!Field".
    if (suffix == L'?' && isnet()) return {};
    if (suffix == L'!' && OV_CharClass(charaftertoken()).token == Token::Identifier) return {};
    fetchtoken();
    return type.resolvealias(language());
}

// "(" {","} ")"; the commas only in .NET.
int OV_Parse::parserank(RankSuffix mode, bool trial) {
    // An array's rank is negative: "()" gives -1 and each comma takes one more off, so "(,,)" in
    // .NET gives -3. A result of 0 means that there is no array.
    int rank = -1;
    switch (mode) {
    case RankSuffix::None: return 0;
    case RankSuffix::ParamArray:
        // On trial a mismatch is answered with kNoRank instead of a report, so that the caller can
        // try another reading.
        if (trial && !at(Token::LeftParen)) return kNoRank;
        expect(Token::LeftParen);
        break;
    case RankSuffix::Optional:
        // A parenthesis followed by something else, such as the bound in "(5)", is not consumed
        // and stays for the caller.
        if (!at(Token::LeftParen) || (nextchar() != L')' && nextchar() != L',')) return 0;
        fetchtoken();
        if (!isnet()) {
            rank = TypeId::kAnyRank;
            break;
        }
        while (accept(Token::Comma)) --rank;
        if (rank < -TypeId::kMaxRank) {
            if (trial) return kNoRank;
            OV_RaiseError(Error::TooManyDimensions);
            rank = TypeId::kAnyRank;
        }
        break;
    }
    if (trial && !at(Token::RightParen)) return kNoRank;
    expect(Token::RightParen);
    return rank;
}

bool OV_Parse::atbuiltintype() const { return static_cast<bool>(TypeOfWord(token(), isnet())); }

// <type word> | String "*" <constant>
TypeId OV_Parse::parsebuiltintype() {
    const TypeId type = TypeOfWord(token(), isnet()).resolvealias(language());
    // Must be worked out before fetchtoken, because the exemption for PortInt depends on the
    // current token.
    const bool needsInt64 = (type == TypeId::Int64 || type == TypeId::UInt64) && !at(Token::PortInt);
    if (needsInt64 && !OV_Int64Variants) OV_RaiseError(Error::FeatureDisabled);
    fetchtoken();
    if (type != TypeId::String || isnet() || !accept(Token::Multiply)) return type;

    // The star has been consumed by now, so a constant must follow. A length of 1 is the smallest
    // allowed; 0 or less is reported and the declaration goes on with Char.
    const short length = evalconstint16();
    if (length >= 1) return TypeId::fixedstring(length);
    OV_RaiseError(Error::BadFixedStringSize);
    return TypeId::Char;
}

// [<module> "." | <library> "."] <name>. The qualifier is taken, the name is left.
OV_Type* OV_Parse::parsenamedtype(OV_Macro* scope, TypeClause mode, OV_** extension) {
    if (!isword()) return nullptr;
    if (OV_Type* declared = finddeclaredtype(scope, tokentext())) return declared;

    const auto skipQualifier = [this] {
        fetchtoken();
        expect(Token::Dot);
    };
    const bool lenient = mode == TypeClause::Result || mode == TypeClause::BareOrVariant;
    if (lenient ? charaftertoken() == L'.' : nextchar() == L'.') {
        if (OV_Macro* module = FindModuleNamed(*this)) {
            skipQualifier();
            // The scope's own module is searched for its types directly, while another module is
            // asked only for its public names. tokentext() is already the name after the dot here.
            return module == scope ? FindTypeInModule(*module, tokentext()) : module->findpublicname(tokentext());
        }
        if (OV_* library = OV_FindLibrary(unit(), scope, tokentext())) {
            // Set before the type is looked up, so the caller learns the library even if the
            // library has no such type.
            if (extension) *extension = library;
            skipQualifier();
            return OV_FindLibraryType(*library, tokentext());
        }
        // A qualifier that names neither a module nor a library is dropped here: "Foo.Bar" is then
        // looked up below as plain "Bar".
        if (lenient && language() == Language::Com) skipQualifier();
    }
    return OV_Types(unit()).findtype(scope ? &scope->macrosite() : nullptr, tokentext());
}

// An empty result has several meanings: no clause, Any, New, or a name that was not found. The
// caller tells them apart by the mode it passed and by the token that is now current.
TypeId OV_Parse::parsetypename(OV_Macro* scope, wchar_t letter, TypeClause mode, OV_** extension,
                               std::wstring* member) {
    // This depends on the order of the TypeClause values: modes from Result upwards look for As
    // themselves, the ones below start at the type name.
    if (mode >= TypeClause::Result && !accept(Token::As)) {
        if (mode != TypeClause::Result && !letter) return {};
        // Without As, the first letter of the name selects the default type that the context holds
        // for it. A result has no such lookup and falls through to the general default of the
        // dialect.
        if (mode != TypeClause::Result && context()) return context()->deftype(letter);
        return isnet() ? TypeId::NetObject : TypeId::Variant;
    }
    if (atbuiltintype()) return parsebuiltintype();
    if (mode == TypeClause::BuiltinName) return {};
    if (mode == TypeClause::AllowAny && accept(Token::Any)) return {};
    // New is consumed and no type is returned, which leaves the class name after it as the current
    // token.
    if (mode == TypeClause::AllowNew && accept(Token::New)) return {};

    if (const OV_Type* type = parsenamedtype(scope, mode, extension)) {
        // parsenamedtype leaves the name in place, so it is consumed here and only once a type was
        // found; the .NET attempt below needs an unmatched name still there.
        fetchtoken();
        return type->gettype();
    }
    if (isnet()) {
        if (const TypeId type = parsenettypename(scope, member)) return type;
    }
    if (mode > TypeClause::Result) OV_RaiseError(Error::ExpectingDataType);
    return {};
}

TypeId OV_Parse::parsetype(OV_Macro* scope, wchar_t letter, TypeClause mode, OV_** extension, std::wstring* member) {
    const TypeId type = parsetypename(scope, letter, mode, extension, member);
    // A caller that passes member wants "<type>.<name>". If the string is no longer empty, the
    // name has been read already and no dot may be demanded; otherwise both are read here. After
    // an error the type is returned and member stays empty.
    if (!type || !member || !member->empty()) return type;
    expect(Token::Dot);
    if (!isword()) {
        OV_RaiseError(Error::InvalidElementName);
        return type;
    }
    *member = tokentext();
    fetchtoken();
    return type;
}

TypeId OV_Parse::parsedecltype(wchar_t letter, TypeClause mode, std::wstring* member) {
    return parsetype(macro(), letter, mode, nullptr, member);
}

TypeId OV_Parse::parsetypewithrank(OV_Macro* scope, wchar_t letter) {
    const TypeId type = parsetype(scope, letter, TypeClause::Bare);
    // The type is read first and the parentheses after it, as in "Long()"; the rank is then put on
    // the finished type.
    return type.withrank(parserank());
}

// Reads "(ByVal <name>[<suffix>][()] [As <type>])". The parameter is returned but not added to the
// list, which serves only to detect a duplicate name.
OV_ArgMacroVar* OV_Parse::parsesetterparam(std::wstring_view propertyName, PtrArray<OV_Var>& parameters) {
    expect(Token::LeftParen);
    expect(Token::ByVal);
    if (!isidentifier()) OV_RaiseError(Error::ExpectingParameterName);
    // The value may share its name neither with an index parameter nor with the property itself.
    if (parameters.find(tokentext()) || OV_SameName(tokentext(), propertyName)) OV_RaiseError(Error::IdentifierInUse);
    // Both the letter and the name have to be taken before fetchtoken, which replaces the token
    // text. The letter picks the default type if there is neither a suffix nor an As clause.
    const wchar_t letter = *tokentext().data();
    const OV_Text* name = maketext(tokentext());
    fetchtoken();

    // The order follows the source: suffix, parentheses, As clause. With a suffix the As clause is
    // not read at all, so "x% As Long" fails at the closing parenthesis.
    TypeId type = parsesuffix();
    const int rank = parserank();
    if (!type) type = parsedecltype(letter, TypeClause::Plain);
    expect(Token::RightParen);
    return NewParameter(*this, name, type.withrank(rank), Passing::ByVal);
}

OV_ConstVar* OV_Parse::parsedefaultvalue(TypeId type) {
    // .NET demands the value and reports a missing "="; in the other dialects its absence simply
    // means that there is no default, and null is returned.
    if (!(isnet() ? expect(Token::Equal) : accept(Token::Equal))) return nullptr;
    const Variant value = evalconst();
    // The constant gets the type of its own value, not that of the parameter; the test below then
    // decides whether the parameter accepts it.
    OV_ConstVar* constant =
        MakeConstVar(arena(), macro(), nullptr, TypeId::fromvariant(value), value, VarScope::Parameter);
    // An untyped parameter of a Declare takes anything.
    if (!constant || (type && !type.accepts(constant->gettype()))) OV_RaiseError(Error::TypeMismatch);
    return constant;
}

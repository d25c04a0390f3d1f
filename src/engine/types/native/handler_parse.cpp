// The Declare, Event and Delegate lines of a module.

#include "engine/core/errors.h"
#include "engine/core/type_registry.h"
#include "engine/parser/parser.h"
#include "engine/parser/parsing.h"
#include "engine/types/native/handler_block.h"
#include "engine/types/object_types.h"
#include "engine/types/type_block.h"

namespace {

class HandlerParser {
public:
    // Takes the keyword.
    HandlerParser(OV_Parse& parser, const BlockHeader& header)
        : parser_(parser), header_(header), native_(parser.at(Token::Declare)) {
        if (parser.isblocked()) OV_RaiseError(Error::FeatureDisabled);
        parser.fetchtoken();
    }

    // Sub | Function
    void parsekind() { function_ = parser_.expectoneof({Token::Sub, Token::Function}) == Token::Function; }

    // The name has been taken; a Function's may have a type character.
    void setname(std::wstring_view name) {
        signature_.name = name;
        if (function_) signature_.result = resolved(parser_.parsesuffix());
    }

    std::wstring parsestring(Error missing) {
        if (!parser_.at(Token::StringLiteral)) {
            OV_RaiseError(missing);
            return {};
        }
        std::wstring text(parser_.stringtext());
        parser_.fetchtoken();
        return text;
    }

    // ["(" [<parameter> {"," <parameter>}] ")"] [As <type> ["()"]] [comment]
    template <class Block, class... Extra> Block* finish(Extra... extra) {
        if (parser_.accept(Token::LeftParen) && !parser_.accept(Token::RightParen)) {
            do parseparameter();
            while (!takesrest() && parser_.accept(Token::Comma));
            parser_.expect(Token::RightParen);
        }
        if (function_ && !signature_.result) parseresult();
        HandlerSource source{parser_.macro(), header_.access, header_.line};
        source.comment = ParseLineComment(parser_);
        source.linecount = parser_.linenum() - header_.line + 1;
        return parser_.make<Block>(std::move(source), std::move(signature_), std::move(extra)...);
    }

private:
    TypeId resolved(TypeId type) const { return type.isalias() ? type.resolvealias(parser_.language()) : type; }
    ArgMode lastmode() const { return signature_.args.empty() ? ArgMode::Required : signature_.args.back().mode; }
    bool takesrest() const { return lastmode() == ArgMode::ParamArray; }

    // [Optional] [ByVal | ByRef] [ParamArray] <name> [<type character>] ["()"] [As <type>] ["=" <constant>]
    void parseparameter() {
        OV_Arg arg;
        const bool optional = native_ && (lastmode() == ArgMode::Optional ? parser_.expect(Token::Optional)
                                                                          : parser_.accept(Token::Optional));
        bool paramArray = false;
        arg.passing = parser_.parsepassmode(paramArray, optional || !native_);
        arg.mode = paramArray ? ArgMode::ParamArray : optional ? ArgMode::Optional : ArgMode::Required;

        if (!parser_.isidentifier()) return OV_RaiseError(Error::ExpectingParameterName);
        arg.name = parser_.tokentext();
        for (const OV_Arg& earlier : signature_.args) {
            if (OV_SameName(earlier.name, arg.name)) OV_RaiseError(Error::IdentifierInUse);
        }
        parser_.fetchtoken();

        arg.type = parser_.parsesuffix();
        const int rank = parser_.parserank(paramArray ? RankSuffix::ParamArray : RankSuffix::Optional);
        const TypeClause clause = native_ && !arg.isbyval() ? TypeClause::AllowAny : TypeClause::Plain;
        if (!arg.type) arg.type = parser_.parsedecltype(arg.name.front(), clause);
        arg.type = resolved(rank != 0 ? arg.type.withrank(rank) : arg.type);
        checkparameter(arg);

        if (optional) arg.defaultvalue = parser_.parsedefaultvalue(arg.type);
        signature_.args.push_back(std::move(arg));
    }

    static void checkparameter(const OV_Arg& arg) {
        if (arg.mode == ArgMode::ParamArray && !arg.type.element().isvariantlike())
            OV_RaiseError(Error::ParamArrayNotVariant);
        else if (arg.type.isrecord() && arg.isbyval())
            OV_RaiseError(Error::CannotPassByValue);
        else if (arg.type.isfixedstring() && arg.type != TypeId::Char)
            OV_RaiseError(Error::CannotPassFixedString);
    }

    void parseresult() {
        TypeId type =
            resolved(parser_.parsedecltype(signature_.name.empty() ? 0 : signature_.name.front(), TypeClause::Plain));
        if (parser_.accept(Token::LeftParen) && parser_.expect(Token::RightParen)) type.setrank(TypeId::kAnyRank);
        signature_.result = type;
    }

    OV_Parse& parser_;
    const BlockHeader& header_;
    bool native_;
    bool function_ = false;
    Signature signature_;
};

// Event <name> <signature>
OV_Block* ParseEventLine(OV_Parse& parser, const BlockHeader& header) {
    HandlerParser line(parser, header);
    const std::wstring name(parser.tokentext());
    auto* known = static_cast<OV_EventHandlerBlock*>(parser.context()->findevent(name));
    if (!parser.isidentifier())
        OV_RaiseError(Error::ExpectingProcedureName);
    else if (name.find(L'_') != std::wstring::npos)
        OV_RaiseErrorText(Error::ExpectingProcedureName, name);
    else if (known && known->firstline() != header.line)
        OV_RaiseError(Error::IdentifierInUse);
    parser.fetchtoken();
    line.setname(name);

    auto* event = line.finish<OV_EventHandlerBlock>(parser.context()->eventcount());
    if (!known) {
        parser.context()->addevent(*event);
        return event;
    }
    if (known->firstline() == header.line) known->redeclare(*event);
    return known;
}

} // namespace

// Declare (Sub | Function) <name> Lib <string> [Alias <string>] <signature>
OV_Block* ParseDeclare(OV_Parse& parser, const BlockHeader& header, PassState& state) {
    if (state != PassState::Second || header.isDefault) return nullptr;
    HandlerParser line(parser, header);
    if (header.access != AccessLevel::Private && parser.context()->isclassmodule())
        OV_RaiseError(Error::PublicNotAllowed);
    line.parsekind();
    line.setname(OV_NameOf(parser.declarename(Lookup::Declaring, Error::ExpectingProcedureName)));
    parser.expect(Token::Lib);
    std::wstring library = line.parsestring(Error::ExpectingLibraryName);
    std::wstring alias = parser.accept(Token::Alias) ? line.parsestring(Error::ExpectingAliasName) : L"";

    auto* block = line.finish<OV_DeclareHandlerBlock>(std::move(library), std::move(alias));
    // No register can bring one back.
    if (block->gettype() == TypeId::Decimal) OV_RaiseError(Error::UnsupportedResultType);
    parser.context()->adddeclare(*block);
    parser.nextline();
    return block;
}

// The first pass only tells other modules that the event exists: the types of its parameters may not be declared yet.
// The second completes it, and reports what is wrong.
OV_Block* ParseEvent(OV_Parse& parser, const BlockHeader& header, PassState& state) {
    if (header.access == AccessLevel::Private || header.isDefault) return nullptr;
    if (state != PassState::Second) {
        state = PassState::First;
        const IgnoreErrorsScope quietly(parser);
        ParseEventLine(parser, header);
        return nullptr;
    }
    OV_Block* event = ParseEventLine(parser, header);
    parser.nextline();
    return event;
}

// Delegate (Sub | Function) <name> <signature>
OV_Block* ParseDelegate(OV_Parse& parser, const BlockHeader& header, PassState& state) {
    if (state != PassState::Second || header.isDefault) return nullptr;
    HandlerParser line(parser, header);
    line.parsekind();
    line.setname(OV_NameOf(parser.declaretypename(true, Error::ExpectingProcedureName)));

    auto* block = line.finish<OV_DelegateHandlerBlock>();
    if (!OV_Types(parser.unit()).growtypemap()) {
        OV_RaiseError(Error::OutOfMemory);
        return nullptr;
    }
    auto* type = new OV_DelegateObjectType(parser.unit(), block->signature().name, *block);
    block->setdelegatetype(*type);
    parser.context()->addtype(*type);
    parser.nextline();
    return block;
}

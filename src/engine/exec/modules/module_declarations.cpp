// The dispatch of a module-level line, and the lines that declare variables, constants and types.
#include "engine/core/errors.h"
#include "engine/core/type_registry.h"
#include "engine/exec/stmts/decl_stmt.h"
#include "engine/parser/module_blocks.h"
#include "engine/parser/module_lines.h"
#include "engine/parser/parser.h"
#include "engine/parser/parsing.h"
#include "engine/values/expr/parse/registry.h"
#include "engine/values/enum_type.h"
#include "engine/types/record_type.h"
#include "engine/values/expr/assignment.h"

namespace {

// "<" ... ">" before a .NET declaration; it means nothing here.
void SkipAttributeList(OV_Parse& parser) {
    if (!parser.at(Token::Less)) return;
    if (!parser.isnet()) return OV_RaiseError(Error::UnexpectedText);
    while (!parser.at(Token::Greater) && !parser.at(Token::EndOfLine)) {
        parser.accept(Token::LeftParen) ? parser.skipparens() : parser.fetchtoken();
    }
    parser.expect(Token::Greater);
}

AccessLevel ParseAccess(OV_Parse& parser) {
    switch (parser.acceptoneof({Token::Private, Token::Public, Token::Global, Token::Friend})) {
    case Token::Private: return AccessLevel::Private;
    case Token::Public:
    case Token::Global: return AccessLevel::Public;
    case Token::Friend: return AccessLevel::Friend;
    default: return AccessLevel::None;
    }
}

void RaiseNoDeclaration(const BlockHeader& header) {
    if (header.access != AccessLevel::None) return OV_RaiseError(Error::ExpectingVarName);
    OV_RaiseExpectingList({Token::Declare, Token::Delegate, Token::Event, Token::Function, Token::Property, Token::Sub,
                           Token::Const, Token::Dim, Token::Private, Token::Public, Token::Friend, Token::Enum,
                           Token::Type});
}

bool MayDeclare(const BlockHeader& header, PassState state) {
    return state == PassState::Second && !header.isDefault && header.access != AccessLevel::Friend;
}

// The first variable or constant ends the top of the file.
bool MayDeclareVariables(const BlockHeader& header, PassState& state) {
    if (state == PassState::TopOfFile) state = PassState::First;
    return MayDeclare(header, state);
}

VarScope ScopeOf(AccessLevel access) {
    return access == AccessLevel::Public    ? VarScope::Public
           : access == AccessLevel::Private ? VarScope::Private
                                            : VarScope::Dim;
}

OV_Block* FinishDimLine(OV_Parse& parser, OV_DimBlock::Line line) {
    line.comment = parser.parsecomment();
    parser.nextline();
    return parser.make<OV_DimBlock>(std::move(line));
}

// The .NET form. What it has to run joins the module's initialiser.
void ParseInitializedVariables(OV_Parse& parser, OV_DimBlock::Line& line) {
    PtrArray<OV_Construct> items;
    parser.parsedimvars(items, Lookup::Declaring, line.withEvents, ScopeOf(line.header.access));
    for (const OV_Construct* item : items) line.variables.append(item->variable());
    auto* statement = parser.make<OV_DimStmt>(parser.arena(), items);
    if (statement->hascode()) parser.context()->adddimblock(*statement, line.header.line);
}

// Leaves the parser behind the two words; false when the text ends first.
bool SkipToEndClass(OV_Parse& parser) {
    while (parser.nextline()) {
        if (parser.accept(Token::End) && parser.accept(Token::Class)) return true;
        parser.skiptocomment();
    }
    return false;
}

} // namespace

// [<attributes>] [Private | Public | Global | Friend] [Default] <declaration>
OV_Block* OV_Parse::parsemoduledecl(PassState& state) {
    SkipAttributeList(*this);
    BlockHeader header{.line = linenum(), .access = ParseAccess(*this)};
    header.isDefault = context()->isclassmodule() && accept(Token::Default);

    const bool firstPass = state != PassState::Second;
    OV_Block* block = BuiltinRegistry::findblock(language(), token())(*this, header, state);
    const bool handled = state == PassState::Handled;
    if (handled) state = PassState::Second;
    if (block) return block;

    if (firstPass) {
        skiptocomment();
    } else if (!handled) {
        RaiseNoDeclaration(header);
    }
    return nullptr;
}

// (Dim | <access>) [WithEvents] <variable> {"," <variable>}
OV_Block* ParseDimLine(OV_Parse& parser, const BlockHeader& header, PassState& state) {
    if (!MayDeclareVariables(header, state)) return nullptr;
    if (header.access == AccessLevel::None && !parser.accept(Token::Dim)) return nullptr;

    OV_DimBlock::Line line{.header = header, .withEvents = parser.accept(Token::WithEvents)};
    if (parser.isnet()) {
        ParseInitializedVariables(parser, line);
    } else {
        parser.parsedimnopvars(line.variables, Lookup::Declaring, line.withEvents, ScopeOf(header.access));
    }
    return FinishDimLine(parser, std::move(line));
}

// Const <constant> {"," <constant>}
OV_Block* ParseConstLine(OV_Parse& parser, const BlockHeader& header, PassState& state) {
    if (!MayDeclareVariables(header, state)) return nullptr;
    parser.fetchtoken();
    OV_DimBlock::Line line{.keyword = Token::Const, .header = header};
    parser.parseconstvars(line.variables, Lookup::Declaring, ScopeOf(header.access));
    return FinishDimLine(parser, std::move(line));
}

OV_Block* ParseTypeBlock(OV_Parse& parser, const BlockHeader& header, PassState& state) {
    if (!MayDeclare(header, state)) return nullptr;
    state = PassState::Handled;
    if (!OV_Types(parser.unit()).growtypemap()) {
        OV_RaiseError(Error::OutOfMemory);
        return nullptr;
    }

    const Token keyword = parser.token();
    parser.fetchtoken();
    const OV_Type* type =
        keyword == Token::Enum ? ParseEnumType(parser, header.access) : ParseRecordType(parser, header.access, keyword);
    if (!type) return nullptr;
    parser.nextline();
    return parser.make<OV_TypeBlock>(header.access, keyword, *type);
}

// Class <name> ... End Class
OV_Block* ParseClassBlock(OV_Parse& parser, const BlockHeader& header, PassState& state) {
    if (state != PassState::Second || header.isDefault) return nullptr;
    parser.fetchtoken();
    if (!parser.isidentifier()) OV_RaiseError(Error::InvalidTypeName);
    OV_WStrBuf text;
    text.append(L"Class ").append(parser.tokentext());
    parser.fetchtoken();
    AppendComment(text, parser.parsecomment());

    OV_RaiseError(Error::NotImplemented);
    if (!SkipToEndClass(parser)) OV_RaiseError(Error::UnexpectedEndOfFile);
    AppendComment(text.append(L"\r\nEnd Class"), parser.parsecomment());
    parser.nextline();
    return parser.make<OV_ClassBlock>(parser.maketext(text.append(L"\r\n")));
}

// The module-level lines that declare nothing but set something for the whole module.
#include "engine/core/errors.h"
#include "engine/core/modules/project.h"
#include "engine/core/modules/macro.h"
#include "engine/links/net_link.h"
#include "engine/parser/keywords.h"
#include "engine/parser/module_blocks.h"
#include "engine/parser/module_lines.h"
#include "engine/parser/parser.h"
#include "engine/parser/parsing.h"
#include "engine/types/vars/var.h"
#include "engine/values/runtime/coercions.h"
#include "engine/values/runtime/value_text.h"

namespace {

// None of these lines takes an access word.
bool IsPlain(const BlockHeader& header) { return header.access == AccessLevel::None && !header.isDefault; }
bool MayParse(const BlockHeader& header, PassState state) { return state == PassState::Second && IsPlain(header); }

OV_Block* FinishLine(OV_Parse& parser, Token keyword, std::wstring_view text) {
    parser.nextline();
    return parser.make<TextBlock>(keyword, parser.maketext(text));
}

OV_Block* FinishLineWithComment(OV_Parse& parser, Token keyword, OV_WStrBuf& text) {
    AppendComment(text, parser.parsecomment());
    return FinishLine(parser, keyword, text);
}

// Takes the keyword and answers it with the rest of its line.
OV_WStr TakeKeywordLine(OV_Parse& parser) {
    const wchar_t* keyword = OV_TokenText(parser.token());
    parser.fetchtoken();
    return OV_WStr::concat(keyword, L" ", parser.restofline());
}

// The language

bool AtString(const OV_Parse& parser, std::wstring_view text) {
    return parser.at(Token::StringLiteral) && OV_SameName(parser.stringtext(), text);
}

void SetLanguage(OV_Parse& parser, Language language) {
    parser.macro()->setlanguage(language);
    parser.setlanguage(parser.macro()->language());
}

// '#Language <string>
void ParseLanguageDirective(OV_Parse& parser, PassState state) {
    if (state != PassState::TopOfFile) {
        return OV_RaiseErrorText(Error::InvalidInstruction, L"Move the '#language line to the top of the file.");
    }
    parser.fetchtoken();
    if (AtString(parser, L"OVB-COM")) return SetLanguage(parser, Language::Com);
    if (AtString(parser, L"OVB.NET")) return SetLanguage(parser, Language::Net);
    OV_RaiseError(Error::InvalidInstruction);
}

// Attribute language "=" <string>
void ParseLanguageAttribute(OV_Parse& parser, PassState state) {
    if (state != PassState::TopOfFile) {
        return OV_RaiseErrorText(Error::InvalidInstruction, L"Move the Attribute line to the top of the file.");
    }
    if (!parser.getproject()->isdefault()) {
        return OV_RaiseErrorText(Error::InvalidInstruction, L"Project defines the module's language.");
    }
    parser.fetchtoken();
    parser.expect(Token::Equal);
    if (AtString(parser, L"OVB-COM") || AtString(parser, L"OVB.COM")) return SetLanguage(parser, Language::Com);
    if (AtString(parser, L"OVB.NET") || AtString(parser, L"OVB-NET")) return SetLanguage(parser, Language::Net);
    OV_RaiseErrorText(Error::InvalidInstruction, L"Invalid language.");
}

// Comments

// '#HelpFile <string>
void ParseHelpFileDirective(OV_Parse& parser) {
    parser.fetchtoken();
    if (!parser.at(Token::StringLiteral)) return OV_RaiseError(Error::InvalidInstruction);
    parser.macro()->helpfile = parser.stringtext();
}

// Acts on a comment that is a directive of this pass, and leaves the parser on the comment.
void ParseDirective(OV_Parse& parser, PassState state) {
    const Scanner::Position comment = parser.position();
    if (!parser.enterdirective()) return;
    if (state == PassState::Second) {
        if (parser.isword(L"hidden")) parser.macro()->hidden = true;
    } else if (parser.isword(L"language")) {
        ParseLanguageDirective(parser, state);
    } else if (parser.isword(L"helpfile")) {
        ParseHelpFileDirective(parser);
    }
    parser.rewind(comment);
}

// Def<Type>

TypeId DefaultTypeOf(Token keyword) {
    switch (keyword) {
    case Token::DefBool: return TypeId::Boolean;
    case Token::DefByte: return TypeId::UInt8;
    case Token::DefCur: return TypeId::Currency;
    case Token::DefDate: return TypeId::Date;
    case Token::DefDbl: return TypeId::Double;
    case Token::DefInt: return TypeId::Int16;
    case Token::DefLng: return TypeId::Int32;
    case Token::DefObj: return TypeId::Object;
    case Token::DefSng: return TypeId::Single;
    case Token::DefStr: return TypeId::String;
    default: return TypeId::Variant;
    }
}

// Takes a token of one character and answers it in upper case; 0 for any other token.
wchar_t AcceptLetter(OV_Parse& parser) {
    if (parser.tokentext().size() != 1 || parser.at(Token::Comment)) return 0;
    const wchar_t letter = OV_UpperCase(parser.tokentext().front());
    parser.fetchtoken();
    return letter;
}

// <letter> ["-" <letter>]; false when the list ends here. A longer token ends it without a word, and what is left
// of the line is reported as such.
bool ParseLetterRange(OV_Parse& parser, TypeId type) {
    const wchar_t first = AcceptLetter(parser);
    if (!first) return false;
    const wchar_t last = parser.accept(Token::Minus) ? AcceptLetter(parser) : first;
    if (!last || first > last) {
        OV_RaiseError(last ? Error::LetterRangeOrder : Error::ExpectingLetter);
        return false;
    }
    for (unsigned letter = first; letter <= last; ++letter) {
        if (!parser.context()->setdeftype(static_cast<wchar_t>(letter), type)) {
            OV_RaiseError(Error::DefaultTypeInvalid);
            return false;
        }
    }
    return true;
}

// Options. Each takes what follows its word and answers the option's text, or null for one that is invalid.

const wchar_t* ParseOptionPrivate(OV_Parse& parser) {
    // Module is a keyword only in .NET.
    parser.isword(L"Module") ? parser.fetchtoken() : OV_RaiseExpecting(Token::Module);
    parser.macro()->privatemodule = true;
    return L"Module Private";
}

const wchar_t* ParseOptionBase(OV_Parse& parser) {
    const bool one = parser.tokentext() == L"1";
    if (parser.isnet() || (!one && parser.tokentext() != L"0")) return nullptr;
    parser.context()->setoptionbase(one ? 1 : 0);
    parser.fetchtoken();
    return one ? L"Base 1" : L"Base 0";
}

const wchar_t* ParseOptionCompare(OV_Parse& parser) {
    OptionCompare& compare = parser.macro()->optioncompare;
    if (compare != OptionCompare::Unset) return nullptr;
    if (parser.accept(Token::Binary)) {
        compare = OptionCompare::Binary;
        return L"Compare Binary";
    }
    parser.expect(Token::Text);
    compare = OptionCompare::Text;
    return L"Compare Text";
}

const wchar_t* ParseOptionExplicit(OV_Parse& parser) {
    const Token word = parser.acceptoneof({Token::On, Token::Off});
    parser.context()->setoptionexplicit(word != Token::Off);
    return word == Token::On ? L"Explicit On" : word == Token::Off ? L"Explicit Off" : L"Explicit";
}

const wchar_t* ParseOptionStrict(OV_Parse& parser) {
    return parser.accept(Token::On) ? L"Strict On" : parser.accept(Token::Off) ? L"Strict Off" : nullptr;
}

const wchar_t* ParseOption(OV_Parse& parser) {
    switch (parser.acceptoneof({Token::Private, Token::Base, Token::Compare, Token::Explicit, Token::Strict})) {
    case Token::Private: return ParseOptionPrivate(parser);
    case Token::Base: return ParseOptionBase(parser);
    case Token::Compare: return ParseOptionCompare(parser);
    case Token::Explicit: return ParseOptionExplicit(parser);
    case Token::Strict: return ParseOptionStrict(parser);
    default: return nullptr;
    }
}

// Attributes

// <variable> "." <attribute> "=" <literal>. Other attributes are left alone.
void ParseVariableAttribute(OV_Parse& parser) {
    OV_Var* variable = parser.findvariable(Lookup::Module);
    if (!variable || variable->getmacro() != parser.macro()) return;
    parser.fetchtoken();
    if (!parser.accept(Token::Dot)) return;

    const bool isMemberId = parser.isword(L"VB_VarUserMemId");
    const bool isDescription = parser.isword(L"VB_VarDescription");
    if (!isMemberId && !isDescription && !parser.isword(L"VB_VarHelpID")) return;
    parser.fetchtoken();
    parser.expect(Token::Equal);
    Variant value;
    if (!parser.literal(value, true)) return OV_RaiseError(Error::InvalidInstruction);

    if (isDescription) {
        variable->setdescription(OV_VariantToText(value));
    } else if (!isMemberId) {
        variable->sethelpid(OV_VariantToInt32(value));
    } else if (OV_VariantToInt32(value) == DISPID_VALUE) {
        parser.context()->setdefaultproperty(*variable);
    }
}

// Imports

std::wstring ParseImportsName(OV_Parse& parser, bool first) {
    if (first ? !parser.isidentifier() : !parser.isword()) OV_RaiseError(Error::InvalidInstruction);
    std::wstring name(parser.tokentext());
    parser.fetchtoken();
    return name;
}

} // namespace

OV_Block* ParseCommentLines(OV_Parse& parser, const BlockHeader& header, PassState& state) {
    if (!IsPlain(header)) return nullptr;
    if (state != PassState::Second) {
        ParseDirective(parser, state);
        return nullptr;
    }

    PtrArray<OV_Text> lines;
    do {
        lines.append(parser.at(Token::EndOfLine) ? parser.maketext(L" ") : parser.commenttext());
        ParseDirective(parser, state);
        parser.skipline();
    } while (parser.nextline() && (parser.at(Token::EndOfLine) || parser.at(Token::Comment) || parser.at(Token::Rem)));
    return parser.make<OV_CommentBlock>(parser.arena(), lines);
}

// Def<Type> <letter range> {"," <letter range>}
OV_Block* ParseDefLine(OV_Parse& parser, const BlockHeader& header, PassState& state) {
    if (!MayParse(header, state)) return nullptr;
    const Token keyword = parser.token();
    const OV_WStr text = TakeKeywordLine(parser);
    while (ParseLetterRange(parser, DefaultTypeOf(keyword)) && parser.accept(Token::Comma)) {
    }
    parser.parsecomment();
    return FinishLine(parser, keyword, text);
}

OV_Block* ParseOptionLine(OV_Parse& parser, const BlockHeader& header, PassState& state) {
    if (!MayParse(header, state)) return nullptr;
    parser.fetchtoken();
    const wchar_t* option = ParseOption(parser);
    if (!option) OV_RaiseError(Error::InvalidInstruction);
    OV_WStrBuf text;
    return FinishLineWithComment(parser, Token::Option, text.append(L"Option ").append(option));
}

OV_Block* ParseAttributeLine(OV_Parse& parser, const BlockHeader& header, PassState& state) {
    if (!IsPlain(header)) return nullptr;
    const OV_WStr text = TakeKeywordLine(parser);
    if (state != PassState::Second) {
        if (parser.isword(L"language") && parser.nextchar() != L'.') ParseLanguageAttribute(parser, state);
        return nullptr;
    }
    ParseVariableAttribute(parser);
    parser.skiptocomment();
    return FinishLine(parser, Token::Attribute, text);
}

// Imports [<alias> "="] <name> {"." <name>}
OV_Block* ParseImportsLine(OV_Parse& parser, const BlockHeader& header, PassState& state) {
    if (!MayParse(header, state)) return nullptr;
    parser.fetchtoken();
    std::wstring alias, target = ParseImportsName(parser, true);
    if (parser.accept(Token::Equal)) alias = std::exchange(target, ParseImportsName(parser, true));
    while (parser.accept(Token::Dot)) target += L'.' + ParseImportsName(parser, false);

    const bool aliasInUse = !alias.empty() && parser.findsymbolnamed(alias, Lookup::Module);
    if (aliasInUse) OV_RaiseErrorText(Error::IdentifierInUse, alias);
    auto* block = parser.make<OV_ImportsBlock>(*parser.macro(), parser.maketext(alias), parser.maketext(target),
                                               parser.parsecomment());
    if (alias.empty()) {
        OV_NetContextAddImport(*parser.macro(), target);
    } else if (!aliasInUse) {
        parser.context()->addvariable(*block);
    }
    parser.nextline();
    return block;
}

// "#" Region <string> | "#" End Region
OV_Block* ParsePoundLine(OV_Parse& parser, const BlockHeader& header, PassState& state) {
    if (!MayParse(header, state)) return nullptr;
    parser.fetchtoken();
    OV_WStrBuf text;
    if (parser.expectoneof({Token::End, Token::Region}) != Token::Region) {
        parser.expect(Token::Region);
        text.append(L"#End Region");
    } else if (parser.at(Token::StringLiteral)) {
        OV_WStr name = parser.stringtext();
        name.replaceall(L"\"", L"\"\"");
        text.append(L"#Region \"").appendterm(name, L'"');
        parser.fetchtoken();
    } else {
        OV_RaiseError(Error::InvalidInstruction);
    }
    return FinishLineWithComment(parser, Token::Pound, text);
}

#include "engine/parser/version_header.h"

#include "engine/core/errors.h"
#include "engine/exec/core/code_imp.h"
#include "engine/core/modules/macro.h"
#include "engine/core/modules/macrosite.h"
#include "engine/core/modules/project.h"
#include "engine/parser/parser.h"
#include "engine/parser/parsing.h"
#include "engine/types/object_types.h"
#include "engine/values/runtime/coercions.h"
#include "engine/values/runtime/value_text.h"

namespace {

// The host may add and remove the site's extensions, which it cannot while a compile has them bound.
class ExtensionsReleased {
public:
    explicit ExtensionsReleased(OV_Macrosite& site) : site_(site) { site_.lockextensions(false); }
    ExtensionsReleased(const ExtensionsReleased&) = delete;
    ~ExtensionsReleased() { site_.lockextensions(true); }

private:
    OV_Macrosite& site_;
};

class HeaderReader {
public:
    explicit HeaderReader(OV_Parse& parser) : parser_(parser), module_(*parser.macro()) {}

    // Each leaves the parser on the first line after what it has read.
    void readHeader();
    void readWithoutHeader();

    InstanceKind kind = InstanceKind::Standard;
    OV_WStr className;
    OV_Text* headerWord = nullptr;
    int lastLine = 0;

private:
    bool failed() const { return parser_.unit().failed(); }
    bool nextLine();
    // The text from `start` up to the current line. It stays valid when the parser is used for something else.
    std::wstring_view textFrom(size_t start) const;
    int lineBefore() const;
    void skipProperties();
    void readAttribute();
    std::optional<Variant> readValue(VARTYPE required);
    bool isNameInUse() const;
    void checkName() const;
    void readReferences();
    bool atReference() const;
    void skipModuleName();

    OV_Parse& parser_;
    OV_Macro& module_;
};

bool HeaderReader::nextLine() {
    parser_.skipline();
    return parser_.nextline();
}

std::wstring_view HeaderReader::textFrom(size_t start) const {
    return parser_.context()->source().substr(start, std::max(parser_.lineposition(), start) - start);
}

// A last line without a line break has been read, although the parser has not left it.
int HeaderReader::lineBefore() const {
    const bool onLastLineRead = parser_.atend() && parser_.lineposition() > 0 &&
                                !std::wcschr(L"\r\n", parser_.source()[parser_.lineposition() - 1]);
    return onLastLineRead ? parser_.linenum() : parser_.linenum() - 1;
}

// {Object ...} [Begin ... End], where Begin and End nest.
void HeaderReader::skipProperties() {
    while (parser_.at(Token::Object)) nextLine();
    if (!parser_.at(Token::Begin)) return;
    for (int depth = 1; depth > 0;) {
        if (!nextLine()) return OV_RaiseExpecting(Token::End);
        if (parser_.at(Token::Begin)) ++depth;
        if (parser_.at(Token::End)) --depth;
    }
    nextLine();
}

// <name> "=" <literal>; VT_EMPTY requires no particular type.
std::optional<Variant> HeaderReader::readValue(VARTYPE required) {
    parser_.fetchtoken();
    parser_.expect(Token::Equal);
    Variant value;
    if (parser_.literal(value, true) && (required == VT_EMPTY || value.vt == required)) return value;
    OV_RaiseError(Error::InvalidInstruction);
    return std::nullopt;
}

void HeaderReader::readAttribute() {
    if (parser_.isword(L"VB_Name")) {
        if (const auto name = readValue(VT_BSTR)) className = BstrView(name->bstrVal);
    } else if (parser_.isword(L"VB_PredeclaredId")) {
        const auto predeclared = readValue(VT_BOOL);
        if (predeclared && predeclared->boolVal && kind == InstanceKind::Class) kind = InstanceKind::Predeclared;
    } else if (parser_.isword(L"VB_GlobalNameSpace") || parser_.isword(L"VB_Creatable") ||
               parser_.isword(L"VB_Exposed")) {
        readValue(VT_BOOL);
    } else if (parser_.isword(L"VB_HelpID")) {
        if (const auto id = readValue(VT_EMPTY)) module_.helpcontext = OV_VariantToInt32(*id);
    } else if (parser_.isword(L"VB_Description")) {
        if (const auto description = readValue(VT_EMPTY)) module_.description = OV_VariantToText(*description);
    }
}

bool HeaderReader::isNameInUse() const {
    OV_Project& project = module_.project();
    if (kind != InstanceKind::Class) {
        const Token token = OV_KeywordId(parser_.unit().keywords(), parser_.language(), className);
        if (token != Token::Identifier || project.resolves(className, token)) return true;
    }
    const OV_Macro* namesake = project.findmacro(className);
    return parser_.unit().findproject(className) || parser_.context()->findtypebyname(className) ||
           project.findpublic(className) || (namesake && namesake != &module_);
}

void HeaderReader::checkName() const {
    if (className.empty()) return OV_RaiseError(Error::BadObjectHeader);
    if (!Scanner::isvalididentifier(className)) return OV_RaiseError(Error::InvalidTypeName);
    if (isNameInUse()) OV_RaiseErrorText(Error::IdentifierInUse, className);
}

void HeaderReader::readReferences() {
    const size_t start = parser_.lineposition();
    while (atReference()) nextLine();
    module_.headerlinecount = lineBefore();

    const std::wstring_view references = textFrom(start);
    if (references.empty()) return;
    const ExtensionsReleased released(module_.macrosite());
    parser_.unit().setmacroreferences(module_.project(), &module_.macrosite(), references);
}

// VERSION <number> [<word>], the properties, the attributes, the references
void HeaderReader::readHeader() {
    parser_.fetchtoken();
    const size_t afterVersion = parser_.tokenposition() + parser_.tokentext().size();
    parser_.fetchtoken();
    kind = parser_.at(Token::Class) ? InstanceKind::Class : InstanceKind::Object;
    if (parser_.isword()) headerWord = parser_.maketext(parser_.tokentext());
    nextLine();

    skipProperties();
    for (; parser_.accept(Token::Attribute); nextLine()) readAttribute();
    checkName();
    if (!failed()) readReferences();
    lastLine = lineBefore();
    if (kind != InstanceKind::Object) return;

    if (!failed()) {
        const ExtensionsReleased released(module_.macrosite());
        if (!parser_.unit().parsemacroproperties(module_, textFrom(afterVersion)))
            OV_RaiseError(Error::BadObjectHeader);
    }
    if (failed()) kind = InstanceKind::Predeclared;
}

// Comments at the top may be directives, so the declarations start on the first line whatever is read here. The
// reference lines may follow other comments and the module's name, as they do where the language line comes first;
// those lines then belong to the header. Without reference lines there, the header is a first line that names the
// module, or nothing.
void HeaderReader::readWithoutHeader() {
    parser_.restart();
    while ((parser_.at(Token::Comment) || parser_.at(Token::EndOfLine)) && !atReference() && nextLine()) {
    }
    skipModuleName();
    if (!atReference()) {
        parser_.restart();
        skipModuleName();
    }
    readReferences();
}

bool HeaderReader::atReference() const {
    return parser_.at(Token::Comment) && OV_StartsWithNoCase(parser_.restofline(), L"'#Reference ");
}

// Attribute VB_Name = "..."
void HeaderReader::skipModuleName() {
    const Scanner::Position start = parser_.position();
    if (!parser_.accept(Token::Attribute)) return;
    if (parser_.isword(L"VB_Name"))
        nextLine();
    else
        parser_.rewind(start);
}

} // namespace

OV_VersionBlock* OV_VersionBlock::parse(OV_Parse& parser) {
    OV_Macro& module = *parser.macro();
    parser.skipcommentlines();
    const bool hasHeader = parser.isword(L"VERSION");
    const bool mayHaveHeader = module.macrokind() != MacroKind::AutoUnload;
    if (hasHeader && !mayHaveHeader) OV_RaiseError(Error::InvalidInstruction);
    HeaderReader reader(parser);
    hasHeader&& mayHaveHeader ? reader.readHeader() : reader.readWithoutHeader();

    OV_MacroObjectType* type = NewMacroObjectType(module);
    if (!type) {
        OV_RaiseError(Error::OutOfMemory);
        return nullptr;
    }
    module.setheader(reader.kind, reader.className, type);
    return parser.make<OV_VersionBlock>(reader.headerWord, reader.lastLine);
}

std::wstring_view OV_VersionBlock::getname() const { return headerWord_ ? headerWord_->getname() : L"Form"; }

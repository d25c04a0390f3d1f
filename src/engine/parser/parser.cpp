// The parser's shared state: error reports, name lookup and the declaring of names.
#include "engine/parser/parser.h"

#include "engine/core/dump_writer.h"
#include "engine/core/errors.h"
#include "engine/core/exec_context.h"
#include "engine/core/type_registry.h"
#include "engine/parser/keyword_control.h"
#include "engine/core/modules/macro.h"
#include "engine/core/modules/project.h"
#include "engine/links/host_link.h"
#include "engine/parser/parsing.h"
#include "engine/core/type.h"

namespace {

// Whether a declaration in `module` may take a name that already means `found`.
bool MayShareName(const OV_& found, const OV_Macro* module) {
    return found.getmacro() != module || (found.symbolkind() == SymbolKind::ModuleInstance && module->isclasslike());
}

} // namespace

void ProcedureScope::clear() { *this = {}; }

OV_Parse::OV_Parse(OV_CodeImp& unit) : OV_ParseBase(unit) {}

OV_Parse::~OV_Parse() = default;

OV_Macro* OV_Parse::macro() const { return context() ? &context()->macro() : nullptr; }

CodeArena& OV_Parse::arena() {
    if (context()) return context()->arena();
    if (!ownArena_) ownArena_ = std::make_unique<CodeArena>();
    return *ownArena_;
}

OV_Text* OV_Parse::maketext(std::wstring_view text) { return OV_Text::create(arena(), text); }

void OV_Parse::dump(OV_DumpWriter& writer) const {
    writer.field(L"ignoreerrorcount_").appendnumber(ignoreerrorcount_);
    writer.field(L"errorignored_").appendnumber(errorignored_);
    writer.field(L"macroerrorlimit_").appendnumber(macroerrorlimit_);
    writer.field(L"macroerrorcount_").appendnumber(macroerrorcount_);
    writer.field(L"errortrap_").appendnumber(static_cast<int>(errortrap_));
    writer.field(L"errorskip_").appendnumber(errorskip_);
    writer.field(L"nextdlgitemid_").appendnumber(nextdlgitemid_);
    writer.field(L"macrohelpdesc_").append(scope_.description);
    writer.field(L"macrohelpcontext_").appendnumber(scope_.helpcontext);
    OV_ParseBase::dump(writer);
}

// Errors

void OV_Parse::ignoreerrors(int delta) {
    ignoreerrorcount_ += delta;
    if (ignoreerrorcount_ == 0) errorignored_ = false;
}

void OV_Parse::reseterrors() {
    macroerrorcount_ = 0;
    lineisbad_ = false;
}

int* OV_Parse::diagnostic(std::wstring_view name) {
    if (OV_SameName(name, L"errortrap")) return &errortrap_;
    return OV_SameName(name, L"errorskip") ? &errorskip_ : nullptr;
}

void OV_Parse::checkerrortrap(Error number) {
    if (errortrap_ == 0 || static_cast<int>(number) != errortrap_) return;
    if (errorskip_ > 0) {
        --errorskip_;
        return;
    }
    OV_Context(unit()).userdump(L"errortrap", std::to_wstring(static_cast<int>(number)));
    OV_StopCodeUnit(unit());
}

void OV_Parse::reportcompileerror(Error number, std::wstring_view text) {
    if (lineisbad_ || errorlimitreached()) return;
    ++macroerrorcount_;
    lineisbad_ = true;
    const OV_Project* project = getproject();
    const OV_WStr source = macro() ? macro()->qualifiedname() : project ? project->qualifiedname() : OV_WStr();
    OV_Context(unit()).setparseerror(number, text, source, linetext(), linenum(), offset());
}

void ReportParseError(OV_Parse& parser, Error number, std::wstring_view message, std::wstring_view extra,
                      int helpContext) {
    parser.checkerrortrap(number);

    OV_WStrBuf text;
    text.append(message);
    if (!extra.empty()) {
        if (text.lastchar() != L' ') text.appendchar(L' ');
        text.appendchar(L'\'').appendterm(extra, L'\'');
    }
    if (OV_Context(parser.unit()).erroroutputopen()) return parser.reportcompileerror(number, text);
    OV_Context(parser.unit()).raiseerrorinfo(number, {}, text, {}, helpContext);
}

// Small pieces of grammar

bool OV_Parse::atendofstatement() const {
    return at(Token::EndOfLine) || at(Token::Comment) || at(Token::Else) || at(Token::Colon);
}

Passing OV_Parse::parsepassmode(bool& paramArray, bool noParamArray) {
    const Token word = acceptoneof({Token::ByRef, Token::ByVal});
    const bool wordGiven = word != Token::EndOfLine;
    const bool mayBeParamArray = !wordGiven || (isnet() && word == Token::ByVal);
    if (mayBeParamArray && !noParamArray && !paramArray) paramArray = accept(Token::ParamArray);
    return (wordGiven ? word == Token::ByVal : isnet()) ? Passing::ByVal : Passing::ByRef;
}

Access OV_Parse::compoundop() const {
    switch (token()) {
    case Token::Equal: return Access::Let;
    case Token::PlusEqual: return Access::AddAssign;
    case Token::MinusEqual: return Access::SubAssign;
    case Token::MultiplyEqual: return Access::MulAssign;
    case Token::DivideEqual: return Access::DivAssign;
    case Token::DivideIntEqual: return Access::IntDivAssign;
    case Token::PowerEqual: return Access::PowAssign;
    case Token::ShiftLeftEqual: return Access::ShlAssign;
    case Token::ShiftRightEqual: return Access::ShrAssign;
    case Token::ConcatEqual: return Access::CatAssign;
    default: return Access::Call;
    }
}

void OV_Parse::skipcommentlines() {
    while (at(Token::Comment) || at(Token::EndOfLine)) {
        skipline();
        if (!nextline()) return;
    }
}

// Names

OV_* OV_Parse::findname(std::wstring_view name, Token token, Lookup mode) {
    if (context()) return context()->findname(name, token, mode);
    OV_Project* project = getproject();
    return project && mode != Lookup::Local && mode != Lookup::Static ? project->resolve(name, token) : nullptr;
}

OV_* OV_Parse::findsymbol(Lookup mode) { return isword() ? findname(tokentext(), token(), mode) : nullptr; }

OV_* OV_Parse::findsymbolnamed(std::wstring_view name, Lookup mode) {
    return findname(name, OV_KeywordId(OV_Keywords(unit()).keywords(), language(), name), mode);
}

bool OV_Parse::isblocked() const { return OV_Keywords(unit()).isblocked(token()); }

OV_Type* OV_Parse::findtype(std::wstring_view name) {
    if (OV_Type* type = finddeclaredtype(macro(), name)) return type;
    return OV_Types(unit()).findtype(macro() ? &macro()->macrosite() : nullptr, name);
}

OV_Type* OV_Parse::finddeclaredtype(OV_Macro* scope, std::wstring_view name) {
    for (std::size_t i = scope_.dialogs.size(); i-- > 0;) {
        if (OV_SameName(name, scope_.dialogs[i]->getname())) return scope_.dialogs[i];
    }
    return scope ? FindTypeFromModule(*scope, name) : nullptr;
}

OV_Text* OV_Parse::declarename(Lookup mode, Error notAName) {
    if (!isidentifier()) OV_RaiseError(notAName);
    OV_* found = findsymbol(mode);
    if (found && !MayShareName(*found, macro())) OV_RaiseError(Error::IdentifierInUse);

    OV_Text* name = maketext(at(Token::EndOfLine) ? L"?" : tokentext());
    fetchtoken();
    return name;
}

OV_Text* OV_Parse::declaretypename(bool checkExisting, Error notAName) {
    if (atbuiltintype() || (checkExisting && context() && context()->findtypebyname(tokentext()))) {
        OV_RaiseError(Error::TypeNameInUse);
    }
    return declarename(Lookup::Declaring, notAName);
}

// ParseScope

ParseScope::ParseScope(OV_CodeImp& unit, std::wstring_view text, TextUser user)
    : unit_(unit), savedLanguage_(OV_Context(unit).language()), savedArena_(OV_Context(unit).compilearena()),
      savedParser_(OV_Context(unit).parser()), parser_(unit) {
    OV_Context(unit).swapparser(&parser_);
    if (user == TextUser::Application) OV_Context(unit).setlanguage(OV_Context(unit).options.applanguage);
    parser_.settext(nullptr, text, user);
}

ParseScope::~ParseScope() {
    OV_Context(unit_).setlanguage(savedLanguage_);
    OV_Context(unit_).swapparser(&savedParser_);
    OV_Context(unit_).setcompilearena(savedArena_);
}

#include "engine/parser/parsing.h"

#include "engine/core/dump_writer.h"
#include "engine/core/errors.h"
#include "engine/core/exec_context.h"
#include "engine/exec/modules/macro_imp.h"
#include "engine/core/modules/macroobject.h"
#include "engine/core/modules/project.h"
#include "engine/parser/parser.h"
#include "engine/types/proc/user_block.h"
#include "engine/core/type.h"
#include "engine/types/vars/var.h"

namespace {

std::optional<size_t> LetterIndex(wchar_t letter) {
    const wchar_t upper = OV_UpperCase(letter);
    return upper >= L'A' && upper <= L'Z' ? std::optional<size_t>(upper - L'A') : std::nullopt;
}

void ReleaseAll(PtrArray<OV_Type>& types) {
    while (!types.empty()) types.pop()->release();
}

OV_Type* ClassTypeNamed(OV_Macro& module, std::wstring_view name) {
    return module.isclasslike() && OV_SameName(module.macroobjectname(), name) ? module.gettype().definedtype()
                                                                               : nullptr;
}

// The first type of that name that one of the modules, or of the instances' modules, shows to `user`.
OV_Type* FindPublicType(OV_Macro& user, const PtrArray<OV_Macro>& modules, const PtrArray<OV_Macroobject>& instances,
                        std::wstring_view name) {
    const auto findIn = [&](OV_Macro& module) -> OV_Type* {
        OV_Type* type = ClassTypeNamed(module, name);
        if (!type) type = module.findpublicname(name);
        if (type && user.iscompiling()) user.adduse(module);
        return type;
    };
    for (OV_Macro* module : modules) {
        if (OV_Type* type = findIn(*module)) return type;
    }
    for (OV_Macroobject* instance : instances) {
        if (OV_Type* type = findIn(instance->macro())) return type;
    }
    return nullptr;
}

} // namespace

OV_Type* FindTypeInModule(OV_Macro& module, std::wstring_view name) {
    if (const Parsing* context = module.parsing()) return context->findtypeinmodule(name);
    return module.imp() ? module.imp()->types.find(name) : nullptr;
}

OV_Type* FindTypeFromModule(OV_Macro& module, std::wstring_view name) {
    if (OV_Type* type = ClassTypeNamed(module, name)) return type;
    if (OV_Type* type = FindTypeInModule(module, name)) return type;
    if (OV_Type* type = FindPublicType(module, module.usesmacros(), module.usesmacroobjects(), name)) return type;
    return FindPublicType(module, module.project().globalmacros(), module.project().globalmacroobjects(), name);
}

Parsing::Parsing(OV_CodeImp& unit, OV_Macro& macro, std::wstring source)
    : unit_(unit), macro_(macro), source_(std::move(source)) {}

Parsing::~Parsing() { release(); }

void Parsing::release() {
    ReleaseAll(types_);
    ReleaseAll(nettypes_);
}

OV_Project* Parsing::project() const { return &macro_.project(); }
OV_Parse& Parsing::parser() const { return OV_Context(unit_).parser(); }
CodeArena& Parsing::arena() const { return macro_.arena(); }
bool Parsing::isclassmodule() const { return macro_.isclasslike(); }

void Parsing::beginparse() {
    outer_ = parser().context();
    outerPosition_ = parser().position();
    parser().settext(nullptr, {}, TextUser::None);

    savelanguage_ = OV_Context(unit_).language();
    language_ = macro_.language();
    OV_Context(unit_).setlanguage(language_);
    OV_Context(unit_).setcompilearena(&arena());
    parser().settext(this, source_, TextUser::Module);
}

void Parsing::endparse() {
    OV_Context(unit_).setcompilearena(outer_ ? &outer_->arena() : nullptr);
    parser().settext(nullptr, {}, TextUser::None);
    OV_Context(unit_).setlanguage(savelanguage_.value_or(language_));
    savelanguage_.reset();

    if (Parsing* outer = std::exchange(outer_, nullptr)) {
        parser().settext(outer, outer->source(), TextUser::Module);
        parser().rewind(outerPosition_);
    } else {
        // The names of a body that an error cut short must not outlive its module.
        parser().scope().clear();
    }
}

void Parsing::dump(OV_DumpWriter& parent) const {
    constexpr int kUnset = -1;
    constexpr std::wstring_view kNone = L"(none)";
    OV_DumpWriter writer(parent, L"Parsing");
    writer.field(L"macro_").appendname(&macro_, kNone);
    writer.field(L"project_").appendname(project(), kNone);
    writer.field(L"language_").appendnumber(static_cast<int>(language_));
    writer.field(L"languagechanged_").appendnumber(languagechanged_);
    writer.field(L"savelanguage_").appendnumber(savelanguage_ ? static_cast<int>(*savelanguage_) : kUnset);
    writer.field(L"instance_").appendnumber(static_cast<int>(macro_.instancekind()));
    writer.field(L"optionbase_").appendnumber(optionbase_.value_or(kUnset));
    writer.field(L"optionexplicit_").appendnumber(optionexplicit_ ? *optionexplicit_ : kUnset);
    writer.field(L"atlinenum_").appendnumber(atlinenum_);
    writer.field(L"versionblock_").appendpointer(versionblock_);
    writer.field(L"initializeuserblock_").appendname(initializeuserblock_, kNone);
    writer.field(L"terminateuserblock_").appendname(terminateuserblock_, kNone);
    writer.field(L"defaultproperty_").appendname(defaultproperty_, kNone);
    writer.field(L"trydepth_").appendnumber(trydepth_);
    writer.field(L"withdepth_").appendnumber(withdepth_);
    writer.field(L"nonamelinecount_").appendnumber(static_cast<int>(namelesslines_.size()));
    writer.field(L"nonamelinemax_").appendnumber(static_cast<int>(namelesslines_.capacity()));
}

// Settings

void Parsing::setlanguage(Language language) {
    if (language == language_) return;
    if (languagechanged_) return OV_RaiseError(Error::InvalidInstruction);
    language_ = language;
    languagechanged_ = true;
}

void Parsing::setoptionbase(int base) {
    if (optionbase_) return OV_RaiseError(Error::InvalidInstruction);
    optionbase_ = base;
}

int Parsing::getoptionbase() {
    if (!optionbase_) optionbase_ = 0;
    return *optionbase_;
}

bool Parsing::getoptionexplicit() const { return language_ == Language::Net || optionexplicit_.value_or(false); }

bool Parsing::setdeftype(wchar_t letter, TypeId type) {
    const std::optional<size_t> index = LetterIndex(letter);
    if (!index || deftypes_[*index]) return false;
    deftypes_[*index] = type;
    return true;
}

TypeId Parsing::deftype(wchar_t letter) const {
    if (language_ == Language::Net) return TypeId::NetObject;
    const std::optional<size_t> index = LetterIndex(letter);
    return index && deftypes_[*index] ? deftypes_[*index] : TypeId::Variant;
}

void Parsing::setdefaultproperty(OV_& member) {
    if (!isclassmodule()) return OV_RaiseError(Error::DefaultPropertyNotAllowed);

    bool eligible = member.getmacro() == &macro_;
    if (member.symbolkind() == SymbolKind::Block) {
        // Each part of a property may say so.
        if (defaultproperty_ && OV_SameName(defaultproperty_->getname(), member.getname())) return;
        const auto& procedure = static_cast<const OV_Block&>(member);
        eligible = procedure.isproperty() || procedure.hasresult();
    }
    if (!eligible || !member.ispublic()) return OV_RaiseError(Error::InvalidDefaultAttribute);
    if (defaultproperty_) return OV_RaiseError(Error::DuplicateDefaultProperty);
    defaultproperty_ = &member;
}

// Filing declarations

void Parsing::adddimblock(OV_Stmt& statement, int line) {
    initstatements_.push_back(&statement);
    addnamelessline(line);
}

void Parsing::addvariable(OV_& symbol) { names_.append(&symbol); }

void Parsing::adduserblock(OV_UserBlock& block) {
    userblocks_.append(&block);
    if (!findvariablebyname(block.getname())) addvariable(block);
}

void Parsing::adddeclaration(OV_Var& var) {
    ProcedureScope& procedure = parser().scope();
    const bool named = !var.getname().empty();
    switch (var.scope()) {
    case VarScope::Parameter: return;
    case VarScope::Iterator:
    case VarScope::Local:
        procedure.locals.append(&var);
        if (named) procedure.names.append(&var);
        return;
    case VarScope::Static:
        procedure.statics.append(&var);
        if (named) procedure.names.append(&var);
        break;
    default: addvariable(var); break;
    }
    declarations_.append(&var);
}

void Parsing::addtype(OV_Type& type) { types_.append(&type); }

int Parsing::addevent(OV_Block& event) {
    events_.append(&event);
    return eventcount() - 1;
}

void Parsing::holdnettype(OV_Type& type) {
    if (nettypes_.contains(&type)) return;
    nettypes_.append(&type);
    type.addref();
}

// Lookups

OV_* Parsing::findname(std::wstring_view name, Token token, Lookup mode) {
    if (mode != Lookup::Module && (mode != Lookup::Declaring || parser().context() == this)) {
        if (OV_Var* local = parser().scope().names.find(name)) return local;
    }
    if (mode == Lookup::Local || mode == Lookup::Static) return nullptr;

    OV_* symbol = resolve(name, token);
    if (!symbol || symbol->symbolkind() == SymbolKind::Other) return nullptr;
    if (OV_Macro* owner = symbol->getmacro()) macro_.adduse(*owner);
    return symbol;
}

OV_* Parsing::resolve(std::wstring_view name, Token token) {
    if (token == Token::Me) return macro_.defaultinstance();
    if (OV_* own = findvariablebyname(name)) return own;
    if (OV_* used = macro_.findused(name)) return used;
    return project()->resolve(name, token);
}

OV_Type* Parsing::findtypeinmodule(std::wstring_view name) const { return types_.find(name); }

OV_Type* Parsing::findtypebyname(std::wstring_view name) const { return FindTypeFromModule(macro_, name); }

OV_Block* Parsing::findevent(std::wstring_view name) const { return events_.find(name); }

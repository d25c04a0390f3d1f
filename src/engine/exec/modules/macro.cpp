// The life of a module: creation, loading, starting and destruction.
#include "engine/core/modules/macro.h"

#include "base/scope_exit.h"
#include "engine/core/dump_writer.h"
#include "engine/core/errors.h"
#include "engine/core/thread_info.h"
#include "engine/core/trace.h"
#include "engine/exec/core/code_imp.h"
#include "engine/exec/modules/macro_imp.h"
#include "engine/core/modules/macroobject.h"
#include "engine/core/modules/macrosite.h"
#include "engine/core/modules/project.h"
#include "engine/links/instance_link.h"
#include "engine/core/modules/project_scope.h"
#include "engine/exec/stmts/wrappers.h"
#include "engine/links/com_link.h"
#include "engine/parser/parsing.h"
#include "engine/types/object_types.h"
#include "engine/types/proc/user_block.h"

namespace {

// dump() picks an entry by the numeric value of kind_, so the order here has to follow MacroKind.
constexpr std::wstring_view kKindNames[] = {L"AutoUnloadKind", L"UsedKind", L"LoadedKind", L"LoadedInstanceKind"};

} // namespace

OV_Macro::OV_Macro(OV_CodeImp& unit, OV_Project& project, std::wstring_view name, OV_WStr text, bool eventMode,
                   MacroKind kind)
    : unit_(unit), project_(project), name_(name), site_(project.getmacrosite(name)), kind_(kind),
      language_(unit.options.defaultlanguage), eventMode_(eventMode) {
    // No directive overrules a host that has chosen a newer dialect as the default.
    languageChosen_ = language_ != Language::Classic;
    // False from the start for AutoUnload; adduse() clears it later for a module that comes to use
    // a loaded one that is itself not usable, so the mark spreads along the uses.
    usable = kind != MacroKind::AutoUnload;
    privatemodule = kind == MacroKind::AutoUnload;
    // A star is needed at both ends: *Setup* is hidden, *Setup is not. A name that is a single
    // star passes both tests and is hidden too.
    hidden = name.starts_with(L'*') && name.ends_with(L'*');
    CoCreateGuid(&maininterface.guid);
    CoCreateGuid(&eventinterface.guid);
    // While parsing_ is set the lookups answer from it; after endcompile() has dropped it they
    // answer from imp_.
    parsing_ = std::make_unique<Parsing>(unit, *this, std::move(text));
    {
        OV_TraceScope trace(unit, L"Create", site_.get());
    }
    project.addmacro(*this);
    site_->setmacro(this);
}

// Ends the module in a fixed order: its variables, the instances that its run owned, its default
// instance, and then its place in the project. The last call may delete this object, so nothing
// may touch the module once it has been made.
void OV_Macro::destroy() {
    const ProjectScope scope(unit_, project_);
    const OV_TraceScope trace(unit_, L"Destroy", site_.get());
    // Nothing from here on may end the module a second time.
    refcount_ = instanceRefcount_ = 1;
    loaded_ = false;
    life_ = Life::Ending;

    // Terminators may still run here, and they may call into this module.
    if (defaultInstance_) defaultInstance_->freevars();
    // Needs owned_ still filled, which leaveProject() empties further down. It does nothing for
    // kinds other than AutoUnload.
    endOwnedInstances();
    // Follows the owned instances because a disconnected instance refuses to initialise and runs
    // no terminator.
    if (defaultInstance_) defaultInstance_->disconnect();
    OV_UnbindProcedures(*this);
    unit_.thread().ddedisconnectall(this);
    breakpoints_.clear();

    leaveProject();
    life_ = Life::Ended;
    deleteUnseenCode();
}

// The module leaves its users and the project before it gives up its references on others. A
// module that ends through those releases then no longer meets this one when it walks the
// project's modules.
void OV_Macro::leaveProject() {
    leaveUsers();
    unit_.dropstart(*this);
    project_.removemacro(*this);
    releaseOwned();
    releaseReferenced();
    notifyend();
    if (instanceKind_ == InstanceKind::Object) unit_.parsemacroproperties(*this, std::nullopt);
    unit_.setmacroreferences(project_, site_.get(), {});
    project_.macrodestroyed(*this);
    // Another module may have taken the site over in its constructor by now, and its entry has to
    // stay.
    if (site_->getmacro() == this) site_->setmacro(nullptr);
}

OV_Macro::~OV_Macro() {
    // The member is cleared before the delete runs, so ~OV_Macroobject() finds no default
    // instance. That is how it recognises the prototype of a class module.
    delete std::exchange(defaultInstance_, nullptr);
    keepinstanceblock(nullptr, 0);
    // Has to come while parsing_, imp_ and type_ still lead to the types, since the lines below
    // drop all three.
    detachTypeInfo();
    if (parsing_) parsing_->release();
    parsing_.reset();
    // The compiled root lives in the arena, so the pointer to it goes before the arena is cleared.
    imp_ = nullptr;
    arena_.clear();
    if (type_) {
        type_->forgetmacro();
        type_->release();
    }
}

// Holds at most one spare block: a new one frees the one before it, and a null block just empties
// the place. The size has to be the one the block was allocated with, because the sized delete is
// given it.
void OV_Macro::keepinstanceblock(void* block, std::size_t size) {
    if (spareBlock_) ::operator delete(spareBlock_, spareBlockSize_);
    spareBlock_ = block;
    spareBlockSize_ = size;
}

// A type can outlive its module, but its type information cannot.
void OV_Macro::detachTypeInfo() {
    for (Interface* interfaceOfModule : {&maininterface, &eventinterface}) {
        if (TypeInfoCache* cache = std::exchange(interfaceOfModule->typeinfo, nullptr)) cache->detach();
    }
    PtrArray<OV_Type> types;
    if (parsing_) types.appendall(parsing_->types());
    if (imp_) types.appendall(imp_->types);
    if (type_) types.append(type_);
    for (OV_Type* type : types) {
        TypeInfoCache* cache = type->cachedtypeinfo();
        // The type lets go of its cache before the cache is detached. A type that is listed twice,
        // say as type_ and among the compiled types, gives null the second time and is passed
        // over.
        type->cachetypeinfo(nullptr);
        if (cache) cache->detach();
    }
}

// Takes over the caller's reference on the type: none is added here, and the destructor releases
// it.
void OV_Macro::setheader(InstanceKind kind, std::wstring_view objectName, OV_MacroObjectType* type) {
    type_ = type;
    instanceKind_ = kind;
    objectName_ = objectName;
    defaultInstance_ = new OV_Macroobject(*this);
    defaultInstance_->exts.borrow(*site_);
    if (!isclasslike()) return;
    // Modules that recorded this one before its kind was known hold it in uses_;
    // recordUsedInstance() moves it to their usedInstances_. The calls can also append to this
    // module's own lists, which the loop survives because neighbours() returns a copy.
    for (OV_Macro* user : neighbours()) user->recordUsedInstance(*defaultInstance_);
}

// The first choice stands. Naming the same language again passes silently, while a different one
// raises an error and changes nothing.
void OV_Macro::setlanguage(Language language) {
    if (languageChosen_) {
        if (language != language_) OV_RaiseErrorText(Error::InvalidInstruction, L"Language already defined.");
        return;
    }
    // Asked before the choice is recorded, so a refused language leaves the module open for
    // another one.
    if (language == Language::Net && !admitnet()) return;
    languageChosen_ = true;
    language_ = language;
    unit_.setlanguage(language);
    if (unit_.trace.scope) unit_.trace.scope->write(L"Language=", OV_LanguageName(language));
}

bool OV_Macro::admitnet() {
    if (unit_.isblocked(Token::OvbNet)) {
        OV_RaiseError(Error::FeatureDisabled);
        return false;
    }
    if (!unit_.netavailable()) {
        OV_RaiseError(Error::NetUnavailable);
        return false;
    }
    site_->adddefaultimport();
    return true;
}

// Counts the modules that this code may be bound to before the parser goes. deleteUnseenCode()
// later relies on these counts to keep the code of an ended module for as long as another one can
// reach it. Outside the default project, the whole project counts as seen.
void OV_Macro::endcompile() {
    for (OV_Macro* used : neighbours()) see(*used);
    if (!project_.isdefault()) {
        for (OV_Macro* member : project_.macros()) see(*member);
    }
    parsing_.reset();
}

bool OV_Macro::markloaded() {
    if (loaded_) return true;
    // A failure here leaves kind and globals as they were, so the caller can treat the module as
    // not loaded.
    if (!isclassmodule() && !defaultInstance_->execaddref()) return false;
    if (kind_ == MacroKind::Used) becomeLoadedKind();
    // Not an alternative to the line above: a Used module has just become Loaded there and has to
    // be made global as well.
    if (kind_ == MacroKind::Loaded) project_.addglobal(*this);
    loaded_ = true;
    return true;
}

// The module stops owning the root that it was loaded for, which could otherwise never be unloaded. It still
// needs the used modules whose code it calls.
void OV_Macro::becomeLoadedKind() {
    releaseOwned();
    kind_ = MacroKind::Loaded;
    for (OV_Macro* used : neighbours()) {
        // A module whose count is already zero is on its way out and must not be taken up again.
        // The reference added below is the one that releaseOwned() gives back.
        if (used->kind_ == MacroKind::Used && used->refcount_ > 0 && !owned_.contains(used)) {
            owned_.append(used);
            used->addref();
        }
    }
    if (!isclassmodule()) defaultInstance_->lockowned();
}

void OV_Macro::unload() {
    if (!loaded_) return;
    // The calls below can give up the other references, and the last line still reads members.
    const ComPtr<OV_Macro> held(this);
    // Cleared first, because releaseOwnedIfUnheld() lets nothing go while the module counts as
    // loaded.
    loaded_ = false;
    if (!isclassmodule()) defaultInstance_->execrelease();
    releaseOwnedIfUnheld();
    if (kind_ == MacroKind::Loaded) project_.removeglobal(*this);
}

void OV_Macro::takeFirstInstanceRef() {
    addref();
    if (kind_ == MacroKind::Used && !loaded_) collectowned();
}

// The module's own reference goes last, since the module may end with it.
void OV_Macro::releaseLastInstanceRef() {
    releaseOwnedIfUnheld();
    release();
}

// Uses up one reference of the caller whatever the outcome: it is released on refusal and on
// failure, and adopted by held on success.
OV_Macro::StartResult OV_Macro::start(std::wstring_view argumentText) {
    OV_CodeImp& unit = unit_;
    argumentText_ = argumentText;
    unit.beginrun(false);
    if (unit.state.execactive == Activity::EndedWhileBeginning) {
        unit.notify(Notification::Pause);
        release();
        unit.finishrun();
        return StartResult::Refused;
    }

    OV_Macroobject& instance = *defaultInstance_;
    // For an AutoUnload module the first reference leads through initializeInstance() to
    // pushMain(), so Main's frame is waiting on the stack afterwards but has not run.
    if (!instance.execaddref()) {
        // With frames still on the stack this start came from inside a run, which goes on and must
        // not be finished here.
        if (unit.state.isrunning() && unit.execstack().empty()) {
            unit.notify(Notification::Pause);
            unit.finishrun();
        }
        release();
        return StartResult::Failed;
    }
    // From here on the pushed call of Main keeps the module alive.
    const ComPtr<OV_Macro> held = ComPtr<OV_Macro>::adopt(this);
    instance.execrelease();
    notifyloaded();
    // This frame goes on top of Main's, so the module-level initialisers run before Main does.
    if (imp_->inituserblock) imp_->inituserblock->makehelp(unit, nullptr);
    unit.movependingframes();
    return StartResult::Started;
}

// Tells the host once; only notifyend() rearms it. The flag is set before the call, so a host that
// comes back here from its handler is not told again.
void OV_Macro::notifybegin() {
    if (std::exchange(notifiedBegin_, true)) return;
    const ScopedValue nesting(beginNesting_, beginNesting_ + 1);
    unit_.notify(Notification::MacroBegin, this);
}

void OV_Macro::notifyend() {
    if (std::exchange(notifiedBegin_, false)) unit_.notify(Notification::MacroEnd, this);
}

void OV_Macro::notifyloaded() {
    if (!project_.isdefault()) return;
    // The owned modules are announced before this one. size() is read afresh on each pass, so the
    // list may grow while the host handles a notification.
    for (std::size_t i = 0; i < owned_.size(); ++i) owned_[i]->notifybegin();
    notifybegin();
}

OV_WStr OV_Macro::qualifiedname() const { return OV_WStr::concat(project_.prefix(), name_); }

TypeId OV_Macro::gettype() const { return type_ ? type_->gettype() : TypeId{}; }

void OV_Macro::text(OV_WStrBuf& out) const { OV_UnparseOptional(out, imp_); }

void OV_Macro::endtext(OV_WStrBuf& out, std::wstring_view prefix, std::wstring_view suffix) const {
    if (imp_) imp_->endtext(out, prefix, suffix);
}

void OV_Macro::dump(OV_DumpWriter& writer) {
    OV_DumpWriter section(writer, L"Macro");
    section.field(L"name").append(name_);
    section.field(L"macroobjectname").append(objectName_);
    section.field(L"refcount").appendnumber(static_cast<std::int32_t>(refcount_));
    section.field(L"loaded").appendnumber(loaded_);
    section.field(L"instancerefcount").appendnumber(static_cast<std::int32_t>(instanceRefcount_));
    section.field(L"ownedrefcount").appendnumber(static_cast<std::int32_t>(ownedRefcount_));
    section.field(L"macrokind").append(kKindNames[static_cast<int>(kind_)]);
    section.field(L"classmodule").appendnumber(isclassmodule());
    section.field(L"instance").appendnumber(static_cast<int>(instanceKind_));
    section.field(L"pool_->root").appendpointer(imp_);
    if (imp_) OV_DumpObject(*imp_, section);
    if (defaultInstance_) OV_DumpObject(*defaultInstance_, section);
    OV_DumpIds(section, L"OwnedMacros", owned_);
    OV_DumpIds(section, L"UsesMacros", uses_);
    OV_DumpIds(section, L"UsesMacroobjects", usedInstances_);
    if (!imp_) return;
    OV_DumpWriter declarations(section, L"Declarations");
    endtext(declarations.builder(), L"\r\n", {});
}

std::wstring_view OV_LanguageName(Language language) {
    // Ordered by the numeric value of Language. The views point at literals, so a result outlives
    // this local array.
    constexpr std::wstring_view kNames[] = {L"OVBv90", L"OVB-COM", L"OVB.NET"};
    return kNames[static_cast<int>(language)];
}

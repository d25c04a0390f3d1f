// The life of a module instance: variables, initialisation and termination.
#include "engine/core/modules/macroobject.h"

#include <new>

#include "base/scope_exit.h"
#include "engine/core/dump_writer.h"
#include "engine/core/errors.h"
#include "engine/core/stack_guard.h"
#include "engine/core/trace.h"
#include "engine/exec/core/code_imp.h"
#include "engine/exec/modules/macro_imp.h"
#include "engine/core/modules/macrosite.h"
#include "engine/core/modules/project.h"
#include "engine/links/instance_link.h"
#include "engine/links/stream_link.h"
#include "engine/types/proc/user_block.h"

namespace {

// Tested with > before the counter is raised, so 101 levels fit and the next raises Overflow.
// Running terminators count as levels too.
constexpr int kDeepestInitialization = 100;

// Releasing an object releases those that it holds. Beyond this depth they queue up instead of nesting, so that a
// chain of any length fits the native stack.
constexpr int kDeepestRelease = 48;

// A list linked through nextDeferred_, so queuing an object allocates nothing. first and last are
// both null when it is empty. Each thread has its own, which spares a lock.
struct ReleaseQueue {
    int depth = 0;
    OV_Macroobject* first = nullptr;
    OV_Macroobject* last = nullptr;
};
constinit thread_local ReleaseQueue releaseQueue;

// A trace scope about one instance.
class InstanceTrace : public OV_TraceScope {
public:
    InstanceTrace(const OV_Macroobject& instance, std::wstring_view name)
        : OV_TraceScope(instance.macro().codeimp(), name, &instance.macro()) {
        lineptr(L"Me=", &instance);
    }
};

// Makes an instance the current one and leads to its variables.
class CurrentInstance : public VarContext {
public:
    explicit CurrentInstance(OV_Macroobject& current) : VarContext{current.macro().codeimp(), &current} {
        unit.pushmacroobject(&current);
    }
    // A copy would pop the current instance a second time.
    CurrentInstance(const CurrentInstance&) = delete;
    ~CurrentInstance() { unit.popmacroobject(); }
};

// Calls the companion's method by name, if it has one. A companion without it is left alone, and
// the outcome of the call is ignored, since the instance is ending either way.
void SayDestroyed(IDispatch& companion) {
    auto* name = const_cast<wchar_t*>(L"ModuleInstanceDestroyed");
    DISPID member = DISPID_UNKNOWN;
    DISPPARAMS noArguments{};
    if (FAILED(companion.GetIDsOfNames(IID_NULL, &name, 1, kEnglishUS, &member))) return;
    companion.Invoke(member, IID_NULL, kEnglishUS, DISPATCH_METHOD, &noArguments, nullptr, nullptr, nullptr);
}

} // namespace

OV_Macroobject::OV_Macroobject(OV_Macro& module) : module_(module) {
    const InstanceTrace trace(*this, L"CreateInstance");
}

OV_Macroobject::~OV_Macroobject() {
    // True when ~OV_Macro() deletes the instance of a class module, having cleared its pointer
    // first. The empty name takes the place of the usual one in the trace.
    const bool prototype = module_.isclassmodule() && !module_.defaultinstance();
    const InstanceTrace trace(*this, prototype ? std::wstring_view() : std::wstring_view(L"DestroyInstance"));
    freevars();
    detachDispatchObjects();
    module_.macrosite().forgetinstance(*this);
}

// A further instance keeps its variables in its own block, behind itself, so that an object costs one block. The module
// keeps the block of the instance that ended last for its next New, and the heap's recycler the others that are small.
// The variables begin where a new[] block would.
constexpr std::size_t kInlineStorageOffset =
    (sizeof(OV_Macroobject) + __STDCPP_DEFAULT_NEW_ALIGNMENT__ - 1) & ~(__STDCPP_DEFAULT_NEW_ALIGNMENT__ - 1);

// Ends an instance that create() made. Whatever is needed after the destructor is copied out
// first, as the members are gone by then. The module has to outlive the call, because it may be
// given the memory to keep.
void OV_Macroobject::discard(OV_Macroobject* instance) {
    const std::size_t blockSize = instance->blockSize_;
    OV_Macro& module = instance->module_;
    const bool inlineVariables = instance->inlineStorage_ != nullptr;
    instance->~OV_Macroobject();
    if (inlineVariables)
        module.keepinstanceblock(instance, blockSize);
    else
        ::operator delete(static_cast<void*>(instance), blockSize);
}

// Returns null without raising an error for a module that is no class, has no compiled code or has
// ended. Once the object is built, the unique_ptr discards it on a failing exit.
OV_Macroobject* OV_Macroobject::create(OV_Macro& module, std::wstring_view hostName) {
    if (!module.isclasslike() || !module.imp() || module.hasended()) return nullptr;
    // Preparing the variables clears them. When there is no room for both, the variables get a block of their own,
    // whose lack is the script's error, not the engine's.
    bool inlineVariables = module.imp()->layout.size() > 0;
    std::size_t blockSize = kInlineStorageOffset + module.imp()->layout.size();
    auto* block = static_cast<std::byte*>(module.takeinstanceblock(blockSize));
    if (!block) block = static_cast<std::byte*>(::operator new(blockSize, std::nothrow));
    if (!block) {
        inlineVariables = false;
        // inlineStorage_ stays null on this path, so makeVars() allocates the variables separately
        // and raises OutOfMemory if that fails too.
        blockSize = sizeof(OV_Macroobject);
        block = static_cast<std::byte*>(::operator new(blockSize));
    }
    OV_Macroobject* made = nullptr;
    // Nothing owns the block until the unique_ptr below exists, so a throwing constructor has to
    // give it back here.
    try {
        made = ::new (block) OV_Macroobject(module);
    } catch (...) {
        ::operator delete(block, blockSize);
        throw;
    }
    std::unique_ptr<OV_Macroobject, decltype(&discard)> instance(made, &discard);
    // Set before the first exit that can discard the instance, since discard() frees the block by
    // this size.
    instance->blockSize_ = blockSize;
    // Must precede allocatevars(), which would otherwise get separate storage. The offset is the
    // object's size rounded up to the alignment: an object of 200 bytes with an alignment of 16
    // puts the variables at byte 208.
    if (inlineVariables) instance->inlineStorage_ = block + kInlineStorageOffset;
    if (!instance->allocatevars()) return nullptr;
    const InstanceExtensions& original = module.defaultinstance()->exts;
    if (original.empty()) return instance.release();

    instance->exts.copy(original, *instance);
    if (module.instancekind() == InstanceKind::Object && !module.codeimp().newmacroinstance(*instance, hostName)) {
        OV_RaiseError(Error::CannotCreateInstance);
        return nullptr;
    }
    return instance.release();
}

OV_Macroobject::Extras& OV_Macroobject::makeExtras() {
    extras_ = std::make_unique<Extras>();
    return *extras_;
}

bool OV_Macroobject::makeVars() {
    if (!module_.imp()) return false;
    const VarLayout& layout = module_.imp()->layout;
    // Fast code knows where a standard module's variables lie, so they never move.
    if (!storage_ && !inlineStorage_) storage_ = OV_AllocVarStorage(layout.size());
    // A module without variables has a layout of size 0, for which missing storage is no error.
    if (!storage() && layout.size() > 0) {
        OV_RaiseError(Error::OutOfMemory);
        return false;
    }
    // Building runs with this instance as the current one. A layout that only needs clearing does
    // without the push and pop.
    if (layout.buildsvariables()) {
        const CurrentInstance context(*this);
        layout.prepare(context, storage(), true);
        layout.build(context);
    } else {
        layout.prepare(VarContext{module_.codeimp(), this}, storage(), true);
    }
    varsAllocated_ = true;
    return true;
}

void OV_Macroobject::destroyVars() {
    // Cleared before the variables are destructed, so that code set off by their release finds
    // them gone and runTerminator() declines to run.
    varsAllocated_ = false;
    const VarLayout& layout = module_.imp()->layout;
    if (layout.destructsvariables()) {
        const CurrentInstance context(*this);
        layout.destruct(context);
    }
    // The storage stays: the terminator of an object that goes later may still read these variables.
}

bool OV_Macroobject::takeFirstReference() {
    // Held for as long as the instance has references; terminate() adopts this one and gives it
    // back.
    module_.addref();
    if (initializeInstance()) return true;
    // Takes the ordinary way down, so that modules already locked by a half-finished
    // initialisation are let go as well.
    execrelease();
    return false;
}

bool OV_Macroobject::initializeInstance() {
    InstanceTrace trace(*this, L"InitializeInstance");
    const bool succeeded = [&] {
        if (disconnected_) return false;
        // Also lets a call through that arrives while the initialisers are still running, for
        // instance when two modules own each other.
        if (state_ != State::Fresh) return true;
        if (!allocatevars()) return false;
        // The variables of the owned modules have to exist before any initialiser runs, because
        // that code can reach a module whose own turn has not come yet.
        for (const OV_Macro* owned : module_.ownedmacros()) {
            if (!owned->isclassmodule() && !owned->defaultinstance()->allocatevars()) return false;
        }
        // pushMain() locks the owned modules itself, after Main's frame is in place.
        if (module_.macrokind() == MacroKind::AutoUnload) return pushMain();
        if (!lockowned()) return false;
        // A class is initialised by the expression that first needs it.
        if (module_.isclasslike() && module_.codeimp().syntaxcheck == SyntaxCheck::Off) return true;
        // Pending counts as success; a prototype gives that answer too.
        return initialize(Initialize::Synchronously) != InitResult::Failed;
    }();
    trace.beginresult();
    trace.linebool(L"Result=", succeeded);
    return succeeded;
}

// Main's frame is in place before the used modules are initialised, so that their code runs inside this run.
bool OV_Macroobject::pushMain() {
    OV_CodeImp& unit = module_.codeimp();
    const std::uint32_t depth = unit.execstack().count();
    module_.imp()->initializeuserblock->makehelp(unit, nullptr, FrameKind::Main);
    unit.movependingframes();
    if (lockowned() && initialize(Initialize::Synchronously) != InitResult::Failed) return true;
    // Takes Main's frame off again with whatever came above it: if the stack held 3 frames before,
    // it holds 3 again.
    unit.unwindtodepth(depth);
    return false;
}

// Takes a reference on the default instance of each owned module that is no class module, which
// initialises those that are not yet in use. If one fails, the references taken so far are given
// back.
bool OV_Macroobject::lockOwnedModules() {
    const PtrArray<OV_Macro>& owned = module_.ownedmacros();
    std::vector<OV_Macroobject*>& locked = extras().locked;
    // With the room reserved, push_back() does not have to allocate between taking a reference and
    // noting it, unless the owned list grows meanwhile.
    locked.reserve(owned.size());
    for (std::size_t i = 0; i < owned.size(); ++i) {
        if (owned[i]->isclassmodule()) continue;
        OV_Macroobject& instance = *owned[i]->defaultinstance();
        if (!instance.execaddref()) {
            unlockOwned();
            return false;
        }
        locked.push_back(&instance);
    }
    return true;
}

void OV_Macroobject::unlockOwned() {
    if (!extras_) return;
    std::vector<OV_Macroobject*>& locked = extras_->locked;
    while (!locked.empty()) {
        // Taken off the list before it is released, so that a call that comes back here does not
        // release it twice. The last one locked goes first.
        OV_Macroobject* instance = locked.back();
        locked.pop_back();
        instance->execrelease();
    }
}

OV_Macroobject::InitResult OV_Macroobject::initializeOnce(Initialize how) {
    if (isprototype()) return InitResult::Pending;
    if (state_ != State::Fresh) return InitResult::Done;
    // Set before any code runs, so a nested request for the same instance returns Done instead of
    // starting over.
    state_ = State::Initialized;
    OV_CodeImp& unit = module_.codeimp();
    if (unit.syntaxcheck != SyntaxCheck::Off) return InitResult::Done;

    const OV_MacroImp& code = *module_.imp();
    if (!allocatevars()) return InitResult::Failed;
    // In .NET the module-level initialisers do this.
    if (module_.language() != Language::Net && code.layout.postconstructsvariables())
        code.layout.postconstruct(CurrentInstance(*this));

    // An AutoUnload module is left out because its blocks are pushed as frames by pushMain() and
    // start().
    if (module_.macrokind() != MacroKind::AutoUnload && (code.initializeuserblock || code.inituserblock)) {
        // Inside a running initialiser or terminator a pushed frame would have to wait, so the
        // blocks are run at once instead.
        if (how == Initialize::Pushed && unit.initializeorterminatedepth == 0) {
            state_ = State::InitializerPushed;
            // The frame is made for the block that runs last. The module-level initialisers go
            // along as the block to run before it, unless they are the only one. The state stays
            // InitializerPushed until setinitialized() is called.
            OV_UserBlock* last = code.initializeuserblock ? code.initializeuserblock : code.inituserblock;
            last->makehelp(unit, this, FrameKind::Initialize, code.initializeuserblock ? code.inituserblock : nullptr);
            return InitResult::Pending;
        }
        if (runInitializers() == InitResult::Failed) return InitResult::Failed;
    }
    // Events are bound after the initialisers, so a handler does not meet variables that are not
    // set up yet.
    bindevents();
    return InitResult::Done;
}

OV_Macroobject::InitResult OV_Macroobject::runInitializers() {
    OV_CodeImp& unit = module_.codeimp();
    if (unit.initializeorterminatedepth > kDeepestInitialization || OV_StackIsLow()) {
        OV_RaiseError(Error::Overflow);
        // Any state but Initialized makes endinstance() skip the terminator, which fits an
        // instance whose initialiser did not run.
        state_ = State::InitializerPushed;
        return InitResult::Failed;
    }
    const ScopedValue depth(unit.initializeorterminatedepth, unit.initializeorterminatedepth + 1);
    state_ = State::Initializing;
    // The module-level initialisers come first, since the class's own initialiser may read what
    // they set.
    for (OV_UserBlock* block : {module_.imp()->inituserblock, module_.imp()->initializeuserblock}) {
        if (!block) continue;
        const auto trace = OV_TraceScope::forobject(unit, L"Initialize", &module_, block);
        if (!unit.call(this, *block, CallMode::Wait)) {
            // The instance is not initialised a second time, and no terminator will run for it.
            state_ = State::InitializerFailed;
            return InitResult::Failed;
        }
    }
    state_ = State::Initialized;
    return InitResult::Done;
}

void OV_Macroobject::setinitialized() {
    // bindevents() does nothing in another state, so this has to come first.
    state_ = State::Initialized;
    bindevents();
}

void OV_Macroobject::releaseLastReference() {
    // Held while it is terminated, so that the terminator's own call does not begin and end the instance again.
    execRefcount_ = 1;
    ReleaseQueue& queue = releaseQueue;
    // In a chain of 100 objects the first 48 nest. The 49th finds the depth at 48 and is queued,
    // and this call returns at once with the object still alive.
    if (queue.depth >= kDeepestRelease) {
        (queue.last ? queue.last->nextDeferred_ : queue.first) = this;
        queue.last = this;
        return;
    }
    const ScopedValue depth(queue.depth, queue.depth + 1);
    terminate();
    // The innermost call empties the queue while the depth still stands at 48, so the object that
    // a queued one releases is queued in turn and the rest of the chain runs in this loop. From
    // here on this may be discarded; only the queue is used.
    while (OV_Macroobject* deferred = queue.first) {
        // Unlinked before it is terminated, because terminate() can append to the queue and can
        // free the object.
        queue.first = std::exchange(deferred->nextDeferred_, nullptr);
        if (!queue.first) queue.last = nullptr;
        deferred->terminate();
    }
}

void OV_Macroobject::terminate() {
    // Takes over the reference from takeFirstReference(). It has to last beyond discard(), which
    // may hand the block to the module.
    const ComPtr<OV_Macro> module = ComPtr<OV_Macro>::adopt(&module_);
    {
        // The inner block closes the trace while the instance that it names still exists.
        const InstanceTrace trace(*this, L"TerminateInstance");
        releaseInstance();
    }
    execRefcount_ = 0;
    // The default instance belongs to the module, which deletes it in its destructor.
    if (!isdefault()) discard(this);
}

void OV_Macroobject::releaseInstance() {
    const InstanceTrace trace(*this, L"ReleaseInstance");
    endinstance();
    // Follows the terminator, which may still use the streams.
    closestreams();
    freevars();
    // Only now, since the objects in the variables may have needed those modules to the last.
    unlockOwned();
    if (!extras_) return;
    DirSearch& search = extras_->dirsearch;
    if (search.handle || search.attributes != 0 || !search.folder.empty()) search = {};
    // Moved out first, so that a call back from the companion no longer finds it here, and
    // released when the statement ends.
    if (const ComPtr<IDispatch> companion = std::move(extras_->clonedisp)) SayDestroyed(*companion);
}

// Once: the terminator of an instance that was initialised, then its objects let go.
void OV_Macroobject::endinstance() {
    if (state_ != State::Initialized || isprototype()) return;
    // No event should reach an instance that is already terminating.
    unbindevents();
    state_ = State::Terminating;
    runTerminator();
    // With Fresh set, the unbindevents() call inside disconnect() returns at once, so the events
    // are not unbound twice.
    state_ = State::Fresh;
    disconnect();
}

void OV_Macroobject::endheld() {
    endinstance();
    // Has an effect only when endinstance() returned early, as for an instance that was not
    // initialised; otherwise the disconnection is already done.
    disconnect();
}

// The terminator's errors are the host's to hear. They neither reach the code that released the object nor replace
// an error that is already on its way there.
void OV_Macroobject::runTerminator() {
    OV_CodeImp& unit = module_.codeimp();
    OV_UserBlock* terminator = module_.imp()->terminateuserblock;
    if (!terminator || unit.syntaxcheck != SyntaxCheck::Off || module_.macrokind() == MacroKind::AutoUnload ||
        module_.project().isdisconnected() || !varsAllocated_ || disconnected_) {
        return;
    }
    const auto trace = OV_TraceScope::forobject(unit, L"Terminate", &module_, terminator);
    // While the count is above zero, an object that the terminator creates is initialised at once
    // and not through a pushed frame.
    const ScopedValue depth(unit.initializeorterminatedepth, unit.initializeorterminatedepth + 1);
    const PendingBits outerErrors = unit.pending() & kPendingAnyError;
    unit.clearpending(kPendingAnyError);
    {
        // The inner block ends the private error state before the outer pending bits are put back.
        const Errorstate privateError(unit);
        unit.call(this, *terminator, CallMode::Wait);
    }
    unit.clearpending(kPendingAnyError);
    unit.setpending(outerErrors);
}

void OV_Macroobject::disconnect() {
    if (std::exchange(disconnected_, true)) return;
    // What is released here may hold the last reference to this instance.
    const bool referenced = execRefcount_ > 0;
    // Adds 1 to a count above zero, so 3 becomes 4 and falls back to 3 below. A count of 0 stays
    // as it is, since a release from 1 would start the termination of an instance that nobody
    // holds.
    execRefcount_ += referenced;
    unbindevents();
    if (varsAllocated_ && module_.imp()->layout.destructsvariables()) {
        const CurrentInstance context(*this);
        module_.imp()->layout.destruct(context);
    }
    detachDispatchObjects();
    // Can be the last reference and end the instance, so nothing may follow it.
    if (referenced) execrelease();
}

// Each takes itself off the instance's lists as it is detached.
void OV_Macroobject::detachEachDispatchObject() {
    // The loop ends only because detaching shortens the list. The local reference keeps the
    // delegate alive while it is taken off.
    while (extras_ && !extras_->delegates.empty()) {
        const ComPtr<IDispatch> delegate(extras_->delegates.back());
        OV_ReleaseNetDelegates(*delegate);
        OV_DetachModuleInstance(*delegate);
    }
    if (macrodisp) OV_DetachModuleInstance(*macrodisp);
}

void OV_Macroobject::bindevents() {
    if (state_ != State::Initialized) return;
    if (module_.language() == Language::Net) module_.project().connectnethandlers(*this, true);
    if (!exts.empty()) exts.bind(*this);
}

void OV_Macroobject::unbindevents() {
    // A fresh instance has nothing bound. Otherwise the order is the reverse of bindevents().
    if (state_ == State::Fresh) return;
    if (!exts.empty()) exts.unbind(*this);
    if (module_.language() == Language::Net) module_.project().connectnethandlers(*this, false);
}

void OV_Macroobject::closestreams() {
    if (extras_) extras_->streams.clear();
}

std::uint32_t OV_Macroobject::membercount() const { return module_.membercount() + exts.objectcount(); }

OV_* OV_Macroobject::memberat(std::int32_t index) const {
    const auto own = static_cast<std::int32_t>(module_.membercount());
    // The module's members come first and the extension objects after them: with 5 members, index
    // 6 is extension object 1. The comparison is signed, so the special negative indexes reach the
    // module.
    return index < own ? module_.memberat(index) : exts.objectat(index - own);
}

std::int32_t OV_Macroobject::memberindex(const OV_* member) const {
    const std::int32_t index = module_.memberindex(member);
    if (index != OV_Macro::kNoMember) return index;
    const std::int32_t position = exts.objectposition(member);
    // The inverse of memberat(): with 5 members, extension object 1 gets index 6.
    return position < 0 ? OV_Macro::kNoMember : static_cast<std::int32_t>(module_.membercount()) + position;
}

DWORD OV_Macroobject::advise(IUnknown& sink) {
    std::vector<ComPtr<IUnknown>>& sinks = extras().sinks;
    auto slot = std::ranges::find_if(sinks, [](const ComPtr<IUnknown>& held) { return !held; });
    // emplace() may move the elements, so the iterator has to be taken from its result.
    if (slot == sinks.end()) slot = sinks.emplace(slot);
    *slot = &sink;
    // The cookie is the slot plus one, so the first sink gets 1 and 0 stands for no connection.
    return static_cast<DWORD>(slot - sinks.begin()) + 1;
}

bool OV_Macroobject::unadvise(DWORD cookie) {
    // A cookie of 0 wraps round to 4294967295 here, so this relies on sinkat() to answer null for
    // a slot out of range.
    if (!sinkat(cookie - 1)) return false;
    // The slot is emptied and not erased, which would shift the later sinks and make their cookies
    // wrong. advise() fills it again.
    extras_->sinks[cookie - 1].reset();
    return true;
}

ComPtr<IDispatch> OV_Macroobject::eventsink(std::uint32_t slot) const {
    return QueryAs<IDispatch>(sinkat(slot), module_.eventinterface.guid);
}

void OV_Macroobject::dump(OV_DumpWriter& writer) {
    OV_DumpWriter section(writer, L"Macroobject");
    section.field(L"this").appendpointer(this);
    section.field(L"macro.id").appendname(&module_);
    section.field(L"disconnected").appendnumber(disconnected_);
    section.field(L"varsallocated").appendnumber(varsAllocated_);
    section.field(L"initializecalled").appendnumber(static_cast<int>(state_));
    section.field(L"ownedmacroslocked").appendnumber(extras_ && !extras_->locked.empty());
    section.field(L"execrefcount").appendnumber(static_cast<std::int32_t>(execRefcount_));
    section.field(L"clonedisp").appendpointer(extras_ ? extras_->clonedisp.get() : nullptr);
    section.field(L"macrodisp").appendpointer(macrodisp);
    {
        OV_DumpWriter list(section, L"Delegates");
        if (extras_) {
            for (const IDispatch* delegate : extras_->delegates) list.field(L"delegate").appendpointer(delegate);
        }
    }
    {
        OV_DumpWriter list(section, L"Exts");
        exts.dump(list);
    }
    if (!varsAllocated_) return;
    OV_DumpWriter list(section, L"Vars");
    // The variables are read through the current instance, so it has to be pushed for as long as
    // they are written out.
    const CurrentInstance context(*this);
    for (OV_Var* variable : module_.imp()->variables) {
        if (variable->varkind() != VarKind::Constant) variable->dumpin(list, context);
    }
}

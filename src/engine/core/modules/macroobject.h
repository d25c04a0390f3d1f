// One instance of a module: the storage of its variables, its files, its dispatch objects and event sinks.
//
// Every module has a default instance; New makes further ones of a class-like module. Execution references
// keep an instance alive: the first initialises it and the last terminates it.
//
// A program may keep hundreds of thousands of objects, and most of them never open a file, search a folder, hand out
// a delegate or take an event sink. What only some instances use lives in a block of its own, made on first use, so
// that the instance itself stays a few cache lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/com_ptr.h"
#include "base/handle.h"
#include "engine/core/containers.h"
#include "engine/core/modules/instance_extensions.h"
#include "engine/core/modules/macro.h"

class OV_Stream;

class OV_Macroobject final : public OV_ {
public:
    enum class State : int {
        InitializerFailed = -3,
        Initializing = -2, // the initialisers are running inside a nested execution loop
        InitializerPushed = -1,
        Fresh = 0,
        Initialized = 1,
        Terminating = 2,
    };
    enum class Initialize { Pushed, Synchronously };
    enum class InitResult : int { Failed = -1, Pending = 0, Done = 1 };

    // A Dir enumeration in progress.
    struct DirSearch {
        FindHandle handle;
        std::uint32_t attributes = 0;
        OV_WStr folder; // full path, without a closing backslash
    };

    // What few instances use.
    struct Extras {
        // The delegates that stand for the instance's procedures; not counted, like `macrodisp`.
        std::vector<IDispatch*> delegates;
        // The host's companion of an object module's instance.
        ComPtr<IDispatch> clonedisp;
        // The files numbered below 256.
        std::vector<std::unique_ptr<OV_Stream>> streams;
        DirSearch dirsearch;
        // Event sinks. A cookie is the slot's index plus one; a free slot is null.
        std::vector<ComPtr<IUnknown>> sinks;
        // The default instances of owned modules, held until the instance is terminated.
        std::vector<OV_Macroobject*> locked;
        // Set and read by Format(..., "ForceInvoke"); it governs nothing.
        bool forceinvoke = false;
    };

    explicit OV_Macroobject(OV_Macro& module);
    ~OV_Macroobject() override;

    // A further instance of a class-like module, without a reference; null when the host refuses it.
    static OV_Macroobject* create(OV_Macro& module, std::wstring_view hostName = {});

    std::wstring_view getname() const override { return module_.macroobjectname(); }
    OV_Macro* getmacro() const override { return &module_; }
    SymbolKind symbolkind() const override { return SymbolKind::ModuleInstance; }
    TypeId gettype() const override { return module_.gettype(); }
    void dump(OV_DumpWriter& writer) override;

    OV_Macro& macro() const { return module_; }
    bool isdefault() const { return module_.defaultinstance() == this; }
    bool isprototype() const { return module_.isclassmodule() && isdefault(); }
    bool isdisconnected() const { return disconnected_; }
    State state() const { return state_; }
    // The pushed initialiser has returned.
    void setinitialized();

    // The variables; null while there are none.
    std::byte* storage() const { return storage_ ? storage_.get() : inlineStorage_; }
    bool varsallocated() const { return varsAllocated_; }
    // False, with an error raised, when there is no memory.
    bool allocatevars() { return varsAllocated_ || makeVars(); }
    void freevars() {
        if (varsAllocated_) destroyVars();
    }

    // False when the instance cannot be initialised; no reference is then held.
    bool execaddref() { return execRefcount_++ > 0 || takeFirstReference(); }
    void execrelease() {
        if (--execRefcount_ == 0) releaseLastReference();
    }
    // The same, also holding what the module uses.
    bool execaddrefmacro() {
        if (!execaddref()) return false;
        module_.addinstanceref();
        return true;
    }
    void execreleasemacro() {
        OV_Macro& module = module_;
        // An AutoUnload module has no instance references, and may go with the instance.
        if (module.macrokind() == MacroKind::AutoUnload) return execrelease();
        execrelease();
        module.releaseinstanceref();
    }
    bool isheld() const { return execRefcount_ > 0; }
    // Whether releasing one execution reference would terminate the instance.
    bool islastreference() const { return execRefcount_ == 1; }
    // Holds the default instances of the modules that the module owns, until the instance is terminated.
    bool lockowned() {
        return module_.macrokind() == MacroKind::Used || module_.ownedmacros().empty() ||
               (extras_ && !extras_->locked.empty()) || lockOwnedModules();
    }
    InitResult initialize(Initialize how) {
        return state_ == State::Initialized && !isprototype() ? InitResult::Done : initializeOnce(how);
    }
    // Lets go of every object that the variables hold, and cuts the dispatch objects off.
    void disconnect();
    // Ends an instance that something still holds, as its last release would: its terminator runs while it and what it
    // holds are intact, then it lets go of what it holds. The caller holds it meanwhile.
    void endheld();
    void bindevents();
    void unbindevents();

    // The module's members followed by the extensions that are objects, as COM callers see them.
    std::uint32_t membercount() const;
    OV_* memberat(std::int32_t index) const;
    std::int32_t memberindex(const OV_* member) const;
    OV_* findcallable(std::wstring_view name) const { return module_.findcallable(name); }

    // The dispatch object that stands for this instance. It is not counted: it holds an execution reference, and
    // takes itself out when it lets go. Its delegates are in the extras.
    IDispatch* macrodisp = nullptr;
    InstanceExtensions exts;

    // Made on first use.
    Extras& extras() { return extras_ ? *extras_ : makeExtras(); }
    // Null while none have been needed.
    Extras* extrasifmade() const { return extras_.get(); }

    // Event sinks. A cookie is the slot's index plus one; a free slot is null.
    DWORD advise(IUnknown& sink);
    bool unadvise(DWORD cookie);
    std::uint32_t sinkslots() const { return extras_ ? static_cast<std::uint32_t>(extras_->sinks.size()) : 0; }
    IUnknown* sinkat(std::uint32_t slot) const { return slot < sinkslots() ? extras_->sinks[slot].get() : nullptr; }
    // The sink's interface for the module's events, or null.
    ComPtr<IDispatch> eventsink(std::uint32_t slot) const;

    void closestreams();

private:
    friend class OV_Project;

    bool takeFirstReference();
    bool lockOwnedModules();
    void releaseLastReference();
    bool initializeInstance();
    bool pushMain();
    void unlockOwned();
    void terminate();
    InitResult runInitializers();
    void releaseInstance();
    void endinstance();
    void runTerminator();
    void detachDispatchObjects() {
        if (macrodisp || (extras_ && !extras_->delegates.empty())) detachEachDispatchObject();
    }
    void detachEachDispatchObject();
    InitResult initializeOnce(Initialize how);
    bool makeVars();
    Extras& makeExtras();
    void destroyVars();
    // Destroys an instance that create() made, and gives its block back.
    static void discard(OV_Macroobject* instance);

    OV_Macro& module_;
    std::unique_ptr<std::byte[]> storage_;
    // The variables in the instance's own block, when it was made with room for them.
    std::byte* inlineStorage_ = nullptr;
    // The size of the block that holds the instance and its variables; zero for a default instance.
    std::uint32_t blockSize_ = 0;
    std::uint32_t execRefcount_ = 0;
    State state_ = State::Fresh;
    bool varsAllocated_ = false;
    bool disconnected_ = false;
    bool linked_ = false;
    // In the project's list of instances made by New.
    OV_Macroobject* previous_ = nullptr;
    OV_Macroobject* next_ = nullptr;
    OV_Macroobject* nextDeferred_ = nullptr;
    std::unique_ptr<Extras> extras_;
};

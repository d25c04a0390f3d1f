// A module ("macro"): one unit of source text in a code unit. OV_Macro is its identity, its lifetime and its
// relations with other modules; OV_MacroImp, the root of its code arena, is what compiling it produced.
//
// A module that started a load (a compile root) owns one reference on every module of its uses closure, so
// modules that use each other in a ring hold no references among themselves. A module can therefore end while
// another, whose code is bound to its own, goes on: its code then stays behind, and refuses to run.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/com_ptr.h"
#include "engine/core/code_arena.h"
#include "engine/core/containers.h"
#include "engine/core/holders.h"
#include "engine/core/language.h"
#include "engine/core/modules/module_kinds.h"

class OV_BreakStmt;
class OV_MacroImp;
class OV_Macroobject;
class OV_MacroObjectType;
class OV_Macrosite;
class OV_Project;
class OV_Stmt;
class OV_Type;
class OV_UserBlock;
class Parsing;
class TypeInfoCache;

class OV_Macro final : public OV_ {
public:
    // Member indexes that are no position.
    static constexpr std::int32_t kDefaultMember = -1;
    static constexpr std::int32_t kNoMember = -2;

    enum class StartResult : int { Refused = -1, Failed = 0, Started = 1 };

    // One of the two COM interfaces of a module. Interop builds the type information on demand.
    struct Interface {
        GUID guid{};
        TypeInfoCache* typeinfo = nullptr;
    };

    struct Line {
        OV_Stmt* statement = nullptr;
        OV_UserBlock* block = nullptr;
    };

    // The first reference belongs to the creator.
    OV_Macro(OV_CodeImp& unit, OV_Project& project, std::wstring_view name, OV_WStr text, bool eventMode,
             MacroKind kind);

    std::wstring_view getname() const override { return name_; }
    TypeId gettype() const override;
    void text(OV_WStrBuf& out) const override;
    void endtext(OV_WStrBuf& out, std::wstring_view prefix, std::wstring_view suffix) const override;
    void dump(OV_DumpWriter& writer) override;

    // Never 0, and unlike its address never that of another module.
    std::uint64_t serial() const { return serial_; }
    OV_CodeImp& codeimp() const { return unit_; }
    OV_Project& project() const { return project_; }
    OV_Macrosite& macrosite() const { return *site_; }
    CodeArena& arena() { return arena_; }
    // The compile context; null once the module is compiled.
    Parsing* parsing() const { return parsing_.get(); }
    bool iscompiling() const { return parsing_ != nullptr; }
    // Null until the module is compiled.
    OV_MacroImp* imp() const { return imp_; }
    OV_Macroobject* defaultinstance() const { return defaultInstance_; }
    OV_MacroObjectType* moduletype() const { return type_; }

    OV_WStr qualifiedname() const;
    void rename(std::wstring_view name) { name_ = name; }
    const OV_WStr& macroobjectname() const { return objectName_; }
    MacroKind macrokind() const { return kind_; }
    InstanceKind instancekind() const { return instanceKind_; }
    bool isclasslike() const { return instanceKind_ != InstanceKind::Standard; }
    bool isclassmodule() const { return instanceKind_ == InstanceKind::Class; }
    bool ispredeclared() const { return instanceKind_ >= InstanceKind::Predeclared; }
    bool isloaded() const { return loaded_; }
    bool eventmode() const { return eventMode_; }
    // The host is being told MacroBegin for this module.
    bool isnotifyingbegin() const { return beginNesting_ > 0; }
    const OV_WStr& argumenttext() const { return argumentText_; }

    Language language() const { return language_; }
    // A language directive; raises when it is refused.
    void setlanguage(Language language);
    // Prepares for the .NET dialect; raises when that is blocked or cannot be started.
    bool admitnet();
    // Ends the VERSION header: takes over the reference on `type` and creates the default instance.
    void setheader(InstanceKind kind, std::wstring_view objectName, OV_MacroObjectType* type);

    // Settings that the module's own text gives.
    OptionCompare optioncompare = OptionCompare::Unset;
    bool privatemodule = false;
    bool hidden = false;
    std::uint32_t helpcontext = 0;
    OV_WStr description;
    OV_WStr helpfile;
    // The lines of the VERSION header and the references behind it, which a host's line numbers do not count.
    std::uint32_t headerlinecount = 0;
    // A uses line may name the module.
    bool usable = false;
    // The host is being asked for a companion object.
    bool innewmacroinstance = false;

    Interface maininterface;
    Interface eventinterface;

    // Lifetime. The module ends when it has neither a reference nor the loaded mark.
    void addref() { ++refcount_; }
    void release() {
        if (--refcount_ == 0 && !loaded_) destroy();
    }
    // Ends the module now, whoever holds it.
    void destroy();
    bool hasended() const { return life_ == Life::Ended; }
    // For ComPtr.
    void AddRef() { addref(); }
    void Release() { release(); }
    // False when the default instance cannot be initialised.
    bool markloaded();
    void unload();
    void addinstanceref() {
        if (kind_ == MacroKind::AutoUnload || instanceRefcount_++ > 0) return;
        takeFirstInstanceRef();
    }
    void releaseinstanceref() {
        if (kind_ == MacroKind::AutoUnload || --instanceRefcount_ > 0) return;
        releaseLastInstanceRef();
    }

    // Pushes the run of the module and releases the creator's reference.
    StartResult start(std::wstring_view argumentText);
    using OV_::start;
    void notifybegin();
    void notifyend();
    // MacroBegin for the modules it owns and for itself, in the default project.
    void notifyloaded();

    // Relations with other modules.
    const PtrArray<OV_Macro>& ownedmacros() const { return owned_; }
    const PtrArray<OV_Macro>& usesmacros() const { return uses_; }
    const PtrArray<OV_Macroobject>& usesmacroobjects() const { return usedInstances_; }
    // A uses line of this module named `used`.
    void recorduses(OV_Macro& used);
    // This module bound a symbol of `found` without a uses line.
    void adduse(OV_Macro& found);
    // Owns `module` and all that it uses.
    void own(OV_Macro& module);
    void collectowned() { ownUsesOf(*this); }
    // At the end of a run of this AutoUnload module: the objects of the modules that no other run owns end, while the
    // standard modules that their terminators may call still run. Once.
    void endOwnedInstances();
    OV_WStr usestext() const;

    // Lookups. They answer from the compile context while there is one.
    std::span<OV_UserBlock* const> userblocks() const;
    std::span<OV_* const> members() const;
    std::uint32_t membercount() const { return static_cast<std::uint32_t>(members().size()); }
    OV_* memberat(std::int32_t index) const;
    std::int32_t memberindex(const OV_* member) const;
    OV_* findmember(std::wstring_view name) override;
    // Among the public types.
    OV_Type* findpublicname(std::wstring_view name) const;
    OV_UserBlock* findparsed(std::wstring_view name) const;
    OV_* findcallable(std::wstring_view name);
    std::int32_t callableindex(std::wstring_view name);
    // A public name of the modules that this one uses.
    OV_* findused(std::wstring_view name);
    // What a name means to code evaluated in this module.
    OV_* resolve(std::wstring_view name);
    // Misses are remembered only once every name has been declared.
    void keepmisses(bool keep) { usedNames_.keepmisses(keep); }
    Line statementatline(std::uint32_t line) const;
    std::span<OV_Block* const> events() const;
    bool hasevents() const { return !events().empty(); }
    OV_* defaultproperty() const;
    TypeId defaultmembertype() const;

    // Breakpoints. Lines count from the end of the header; line 0 clears them all.
    BreakState togglebreak(std::uint32_t line, BreakMode mode);
    bool isbreak(std::uint32_t line) const;
    // The absolute line of each, in the order in which they were set.
    std::vector<std::uint32_t> breaklines() const;
    void breaktext(OV_WStrBuf& out) const;

    // For the compile pipeline.
    void setimp(OV_MacroImp* imp) { imp_ = imp; }
    void endcompile();

    // The block of an instance that has ended, kept for the next one of the same size: null when there is none.
    void* takeinstanceblock(std::size_t size) {
        return size == spareBlockSize_ ? std::exchange(spareBlock_, nullptr) : nullptr;
    }
    // Keeps such a block, instead of one that it held before.
    void keepinstanceblock(void* block, std::size_t size);

private:
    enum class Life : std::uint8_t { Alive, Ending, Ended };

    ~OV_Macro() override;
    void leaveProject();
    void see(OV_Macro& module);
    void deleteUnseenCode();
    bool isOwnedByResident() const;
    void ownUsesOf(const OV_Macro& module);
    std::vector<OV_Macro*> neighbours() const;
    void becomeLoadedKind();
    void releaseOwned();
    void releaseReferenced();
    void releaseOwnedIfUnheld();
    void takeFirstInstanceRef();
    void releaseLastInstanceRef();
    void recordUsedInstance(OV_Macroobject& instance);
    void leaveUsers();
    OV_* findUsedUncached(std::wstring_view name);
    void detachTypeInfo();

    static inline std::atomic<std::uint64_t> lastSerial_ = 0;

    const std::uint64_t serial_ = ++lastSerial_;
    OV_CodeImp& unit_;
    OV_Project& project_;
    OV_WStr name_;
    OV_WStr objectName_;
    OV_WStr argumentText_;
    ComPtr<OV_Macrosite> site_;
    CodeArena arena_;
    std::unique_ptr<Parsing> parsing_;
    OV_MacroImp* imp_ = nullptr;
    OV_Macroobject* defaultInstance_ = nullptr;
    OV_MacroObjectType* type_ = nullptr;

    PtrArray<OV_Macro> owned_;
    PtrArray<OV_Macro> referenced_;
    PtrArray<OV_Macro> seen_; // the modules that its code may be bound to
    PtrArray<OV_Macro> uses_;
    PtrArray<OV_Macroobject> usedInstances_;
    NameCache usedNames_{NameCache::Misses::Keep};
    std::vector<std::unique_ptr<OV_BreakStmt>> breakpoints_;
    void* spareBlock_ = nullptr;
    std::size_t spareBlockSize_ = 0;

    std::uint32_t refcount_ = 1;
    std::uint32_t instanceRefcount_ = 0;
    std::uint32_t ownedRefcount_ = 0; // how many AutoUnload roots own it
    std::uint32_t seenCount_ = 0;     // how many modules have seen it
    std::uint16_t beginNesting_ = 0;
    Life life_ = Life::Alive;
    bool ownedInstancesEnded_ = false;
    MacroKind kind_;
    InstanceKind instanceKind_ = InstanceKind::Standard;
    Language language_;
    bool languageChosen_ = false;
    bool loaded_ = false;
    bool eventMode_;
    bool notifiedBegin_ = false;
};

// "OVBv90", "OVB-COM" or "OVB.NET".
std::wstring_view OV_LanguageName(Language language);

// The first public member of that name in the standard modules; failing that, and outside .NET, the first public
// enum element of the classes.
OV_* OV_FindPublicMember(std::span<OV_Macro* const> standardModules, std::span<OV_Macroobject* const> classes,
                         std::wstring_view name, Language language);

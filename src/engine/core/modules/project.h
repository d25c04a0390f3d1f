// A group of modules. Every code unit has a nameless default project and may have named ones; a host chooses
// one by putting "name>" in front of a module's name. The thread's selected project says where new modules
// go and where names are looked up (see project_scope.h).
#pragma once

#include <cstdint>

#include "base/com_ptr.h"
#include "engine/core/holders.h"
#include "engine/core/modules/extension_holder.h"
#include "engine/core/modules/module_kinds.h"

class OV_Macroobject;
class OV_Macrosite;
class OV_Type;

class OV_Project final : public ExtensionHolder {
public:
    enum class LoadMode {
        Load,     // a missing list of modules is an empty project
        Required, // a missing list is a failure
        Start,    // the first module listed is the start module
    };

    // A new project lives until its keep mark is dropped. One with a name joins the unit's list.
    OV_Project(OV_CodeImp& unit, std::wstring_view name = {}, bool hidden = false);
    ~OV_Project() override;

    std::wstring_view getname() const override { return name_; }
    void dump(OV_DumpWriter& writer) override;

    void addref() override { ++refcount_; }
    void release() override {
        if (--refcount_ == 0 && !kept_) delete this;
    }
    void dropkeep();
    OV_Project& project() const override { return const_cast<OV_Project&>(*this); }
    // "name>", or nothing for the default project.
    OV_WStr prefix() const;
    OV_WStr qualifiedname() const override { return prefix(); }
    void rename(std::wstring_view name, bool hidden);

    bool isdefault() const { return default_; }
    bool ishidden() const { return hidden_; }
    bool isdisconnected() const { return disconnected_; }
    std::uint32_t loadcount() const { return loadCount_; }
    bool isloadedasreference() const { return loadedAsReference_; }
    OV_Macro* startmacro() const { return startMacro_; }

    // A named project as a whole.
    bool load(LoadMode mode, bool asReference);
    // Undoes one load; true when the project is not loaded any more.
    bool releaseload(bool keepReferenceFlag);
    // `keep` spares the application's extensions; `disconnect` also ends every handler, instance and module.
    void disconnect(bool keep, bool disconnect);
    // Disconnects the instances of a module and unloads it; of every module for null.
    void endinstances(OV_Macro* module);
    // The objects made by New of a module, or of every module for null.
    void disconnectNewInstances(const OV_Macro* module);
    // The objects made by New of a module, ended one after another.
    void endNewInstances(const OV_Macro& module);

    const PtrArray<OV_Macro>& macros() const { return macros_; }
    const PtrArray<OV_Macrosite>& macrosites() const { return sites_; }
    const PtrArray<OV_Macro>& globalmacros() const { return globalMacros_; }
    const PtrArray<OV_Macroobject>& globalmacroobjects() const { return globalInstances_; }
    OV_Macro* findmacro(std::wstring_view name) const;
    OV_Macrosite* findmacrosite(std::wstring_view name) const;
    // Creates the site when there is none.
    ComPtr<OV_Macrosite> getmacrosite(std::wstring_view name);
    // Renames the module and the site of a name; false when neither exists or the new name is taken.
    bool renamemacro(std::wstring_view name, std::wstring_view newName);

    // For modules and sites, as they come and go.
    void addmacro(OV_Macro& module);
    void removemacro(OV_Macro& module);
    void macrodestroyed(OV_Macro& module);
    void removemacrosite(OV_Macrosite& site);
    void addglobal(OV_Macro& module);
    void removeglobal(OV_Macro& module);

    // Makes the dispatch object of an instance from New and lists the instance; null on failure. Handed, it takes over
    // the caller's execution reference to the instance, made or not.
    ComPtr<IDispatch> newmacroobjectdisp(OV_Macroobject& instance, bool handed = false);
    // The dispatch object lets go: takes the instance off the list and releases its execution reference.
    void unlinkmacroobject(OV_Macroobject& instance);

    // The listed instance whose address ends in these 32 bits, or null.
    OV_Macroobject* findnewinstance(std::uint32_t key) const;

    // Name resolution. None of these raises an error.
    // A predeclared instance, a public member of a loaded module or an enum element of a loaded class.
    OV_* findglobal(std::wstring_view name);
    // The same in the projects that this one references, then here, then among the built-in routines.
    OV_* resolve(std::wstring_view name, OV_Tokentype token);
    // Whether resolve finds anything; a miss is not remembered.
    bool resolves(std::wstring_view name, OV_Tokentype token);
    // A public type name of the loaded modules that are not private.
    OV_Type* findpublic(std::wstring_view name) const;
    OV_Type* findpublicordatatype(std::wstring_view name);
    OV_Type* findtype(std::wstring_view name);
    void keepmisses(bool keep) { globalNames_.keepmisses(keep); }

    // The words that an editor colours in a module (empty: in the whole project), each followed by a blank.
    OV_WStr insightnames(std::wstring_view moduleName = {}) const;

    // Breakpoints by module name.
    BreakState setbreak(std::wstring_view moduleName, std::uint32_t line, BreakMode mode);
    bool isbreak(std::wstring_view moduleName, std::uint32_t line) const;
    void breaktext(OV_WStrBuf& out, std::wstring_view moduleName) const;
    void breaktext(OV_WStrBuf& out) const;
    void clearbreaks();

private:
    bool loadReferencedProjects();
    bool loadModules(std::wstring_view listText, LoadMode mode);
    bool compileModules(std::wstring_view listText, LoadMode mode);
    std::vector<OV_Macro*> globalModules() const;
    void unload();
    OV_* findGlobalUncached(std::wstring_view name);

    OV_WStr name_;
    PtrArray<OV_Macrosite> sites_;
    PtrArray<OV_Macro> macros_;
    PtrArray<OV_Macro> globalMacros_;
    PtrArray<OV_Macroobject> globalInstances_;
    NameCache globalNames_{NameCache::Misses::Keep};
    std::vector<OV_Macro*> unmarked_; // of a load in progress; each still has its creator's reference
    std::vector<ComPtr<OV_Project>> loadedReferences_;
    OV_Macro* startMacro_ = nullptr;
    // The instances made by New, newest first, and where a walk over them goes on.
    OV_Macroobject* firstNew_ = nullptr;
    OV_Macroobject* lastNew_ = nullptr;
    OV_Macroobject* nextNew_ = nullptr;
    std::uint32_t refcount_ = 0;
    std::uint32_t loadCount_ = 0;
    bool kept_ = true;
    bool default_;
    bool hidden_;
    bool disconnected_ = false;
    bool loadedAsReference_ = false;
};

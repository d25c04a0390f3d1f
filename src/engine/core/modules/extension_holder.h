// What a project and a macrosite have in common: both hold extensions, type libraries and data types, for
// all the project's modules or for one, and the handlers that hosts have bound to their procedures.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/containers.h"
#include "engine/core/holders.h"

class ExtensionRegistry;
class OV_Entrypoints;
class OV_Macroobject;
class OV_Macrosite;
class OV_Project;
class OV_Type;
class PrototypeRegistry;

// The application's list is filled by the host, the user's from '#Reference lines.
enum class ExtensionList : int { Application = 0, User = 1 };

class ExtensionHolder : public OV_ {
public:
    explicit ExtensionHolder(OV_CodeImp& unit);
    ~ExtensionHolder() override;

    virtual void addref() = 0;
    virtual void release() = 0;
    // For ComPtr.
    void AddRef() { addref(); }
    void Release() { release(); }

    OV_CodeImp& codeimp() const { return unit_; }
    virtual OV_Project& project() const = 0;
    virtual OV_Macrosite* asmacrosite() { return nullptr; }
    virtual OV_WStr qualifiedname() const = 0;

    ExtensionRegistry& registry() const { return *registry_; }
    PrototypeRegistry& prototypes() const { return *prototypes_; }

    // Binds or releases the cached type information of every entry, around a compile. A project includes the
    // default project's entries.
    void lockextensions(bool lock);
    // Empties one list of every registry; only with `system` the engine's own entries go too.
    void removeextensions(ExtensionList list, bool system = false);
    // Cuts the extensions of a list off from the modules that handle their events.
    void unbindextensions(ExtensionList list);
    void cleartypemap();
    // The caches, one for each dialect, of the names of a project's extensions, data types and constants.
    bool namecachesfilled() const;
    void fillnamecaches(bool fill);
    // Appends those names, each followed by a blank.
    void insightnames(OV_WStrBuf& out) const;
    OV_Type* finddatatype(std::wstring_view name) const;
    // The projects that this one references: the application's, then the user's, each newest first.
    std::vector<OV_Project*> referencedprojects() const;
    // Connects or disconnects the .NET events of the extensions to the procedures of an instance.
    void connectnethandlers(OV_Macroobject& instance, bool connect);
    // A module has chosen the .NET dialect.
    void adddefaultimport();
    // These concern the handlers, and are defined with them.
    void deleteentrypoints();
    OV_Entrypoints* findentrypoints(const GUID& interfaceId) const;
    // A site has handlers of each list; Application includes its cloned prototypes. A project's count as Application.
    void destroyhandlers(ExtensionList list);
    // An instance goes: nothing may call into it any more.
    void forgetinstance(OV_Macroobject& instance);
    // The sections "ApplicationExtensions" and "UserExtensions".
    void dumpextensions(OV_DumpWriter& writer) const;

private:
    OV_CodeImp& unit_;
    std::unique_ptr<ExtensionRegistry> registry_;
    std::unique_ptr<PrototypeRegistry> prototypes_;
};

// Keeps a holder's type information bound.
class ExtensionLock {
public:
    explicit ExtensionLock(ExtensionHolder& holder) : holder_(holder) { holder_.lockextensions(true); }
    ExtensionLock(const ExtensionLock&) = delete;
    ~ExtensionLock() { holder_.lockextensions(false); }

private:
    ExtensionHolder& holder_;
};

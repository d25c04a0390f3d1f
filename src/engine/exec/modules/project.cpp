// A project's modules, sites and instances, and its end.
#include "engine/core/modules/project.h"

#include "engine/core/dump_writer.h"
#include "engine/core/trace.h"
#include "engine/exec/core/code_imp.h"
#include "engine/core/modules/macroobject.h"
#include "engine/core/modules/macrosite.h"
#include "engine/links/instance_link.h"

namespace {

// Counted references to a list's elements, last first, for walks that change the list.
template <class T> std::vector<ComPtr<T>> HoldLastFirst(const PtrArray<T>& list) {
    return {list.items().rbegin(), list.items().rend()};
}

} // namespace

OV_Project::OV_Project(OV_CodeImp& unit, std::wstring_view name, bool hidden)
    : ExtensionHolder(unit), name_(name), default_(name.empty()), hidden_(hidden) {
    if (!default_) unit.addproject(*this);
}

OV_Project::~OV_Project() { codeimp().removeproject(*this); }

void OV_Project::dropkeep() {
    addref();
    kept_ = false;
    release();
}

OV_WStr OV_Project::prefix() const { return default_ ? OV_WStr() : OV_WStr::concat(name_, L">"); }

void OV_Project::rename(std::wstring_view name, bool hidden) {
    name_ = name;
    hidden_ = hidden;
}

OV_Macro* OV_Project::findmacro(std::wstring_view name) const { return macros_.find(name); }

OV_Macrosite* OV_Project::findmacrosite(std::wstring_view name) const { return sites_.find(name); }

ComPtr<OV_Macrosite> OV_Project::getmacrosite(std::wstring_view name) {
    if (OV_Macrosite* site = findmacrosite(name)) return site;
    auto site = ComPtr<OV_Macrosite>::adopt(new OV_Macrosite(codeimp(), *this, name));
    sites_.append(site.get());
    return site;
}

bool OV_Project::renamemacro(std::wstring_view name, std::wstring_view newName) {
    // Every module has a site of its name.
    OV_Macrosite* site = findmacrosite(name);
    if (!site || findmacrosite(newName)) return false;
    site->rename(newName);
    sites_.nameschanged();
    if (OV_Macro* module = site->getmacro()) module->rename(newName);
    macros_.nameschanged();
    return true;
}

void OV_Project::addmacro(OV_Macro& module) { macros_.append(&module); }

void OV_Project::removemacro(OV_Macro& module) {
    macros_.remove(&module);
    std::erase(unmarked_, &module);
}

void OV_Project::macrodestroyed(OV_Macro& module) {
    if (&module == startMacro_) {
        startMacro_ = nullptr;
        unload();
    } else if (!default_) {
        dropkeep();
    }
}

void OV_Project::removemacrosite(OV_Macrosite& site) { sites_.remove(&site); }

void OV_Project::addglobal(OV_Macro& module) {
    if (globalMacros_.contains(&module) || globalInstances_.contains(module.defaultinstance())) return;
    globalNames_.clear();
    if (module.isclasslike()) {
        globalInstances_.append(module.defaultinstance());
    } else {
        globalMacros_.append(&module);
    }
    if (module.eventmode()) codeimp().addinvocation(module);
}

void OV_Project::removeglobal(OV_Macro& module) {
    if (!globalMacros_.contains(&module) && !globalInstances_.contains(module.defaultinstance())) return;
    globalNames_.clear();
    globalMacros_.remove(&module);
    globalInstances_.remove(module.defaultinstance());
    if (module.eventmode()) codeimp().removeinvocation(module);
}

ComPtr<IDispatch> OV_Project::newmacroobjectdisp(OV_Macroobject& instance, bool handed) {
    ComPtr<IDispatch> dispatch = OV_NewModuleInstance(instance, handed);
    if (!dispatch) return nullptr;
    instance.linked_ = true;
    instance.next_ = std::exchange(firstNew_, &instance);
    (instance.next_ ? instance.next_->previous_ : lastNew_) = &instance;
    return dispatch;
}

OV_Macroobject* OV_Project::findnewinstance(std::uint32_t key) const {
    OV_Macroobject* instance = firstNew_;
    while (instance && static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(instance)) != key)
        instance = instance->next_;
    return instance;
}

void OV_Project::unlinkmacroobject(OV_Macroobject& instance) {
    if (std::exchange(instance.linked_, false)) {
        if (nextNew_ == &instance) nextNew_ = instance.next_;
        (instance.previous_ ? instance.previous_->next_ : firstNew_) = instance.next_;
        (instance.next_ ? instance.next_->previous_ : lastNew_) = instance.previous_;
        instance.previous_ = instance.next_ = nullptr;
    }
    instance.execreleasemacro();
}

// Disconnecting one instance may delete any number of others; they move the cursor on as they go.
void OV_Project::disconnectNewInstances(const OV_Macro* module) {
    for (nextNew_ = firstNew_; nextNew_;) {
        OV_Macroobject& instance = *std::exchange(nextNew_, nextNew_->next_);
        if (!module || &instance.macro() == module) instance.disconnect();
    }
}

// Those of a module that only hold each other, at the end of the run that owned it. All are held until each has ended,
// the oldest first, so that every terminator runs and sees its own variables, and those that it holds, as they were.
void OV_Project::endNewInstances(const OV_Macro& module) {
    std::vector<OV_Macroobject*> ending;
    for (OV_Macroobject* instance = lastNew_; instance; instance = instance->previous_) {
        if (&instance->macro() == &module && instance->isheld() && instance->execaddref()) ending.push_back(instance);
    }
    for (OV_Macroobject* instance : ending) instance->endheld();
    for (OV_Macroobject* instance : ending) instance->execrelease();
}

void OV_Project::endinstances(OV_Macro* module) {
    const std::vector<ComPtr<OV_Macro>> modules =
        module ? std::vector{ComPtr<OV_Macro>(module)} : HoldLastFirst(macros_);
    disconnectNewInstances(module);
    for (const ComPtr<OV_Macro>& ending : modules) {
        if (OV_Macroobject* instance = ending->defaultinstance()) instance->disconnect();
    }
    for (const ComPtr<OV_Macro>& ending : modules) ending->unload();
}

void OV_Project::disconnect(bool keep, bool disconnect) {
    const ComPtr<OV_Project> held(this);
    const OV_TraceScope trace(codeimp(), disconnect ? L"Disconnect" : L"");
    if (disconnect) disconnected_ = true;
    deleteentrypoints();
    if (disconnect) unbindextensions(ExtensionList::User);
    if (!keep) unbindextensions(ExtensionList::Application);
    if (disconnect) {
        for (const ComPtr<OV_Macrosite>& site : HoldLastFirst(sites_)) site->disconnect(keep);
        destroyhandlers(ExtensionList::Application);
        endinstances(nullptr);
        if (loadCount_ > 0) unload();
        removeextensions(ExtensionList::User);
    }
    if (disconnect && !keep) {
        for (const ComPtr<OV_Macrosite>& site : HoldLastFirst(sites_)) {
            site->removeextensions(ExtensionList::User);
            site->removeextensions(ExtensionList::Application, true);
        }
    }
    if (!keep) removeextensions(ExtensionList::Application, disconnect);
    cleartypemap();
}

void OV_Project::dump(OV_DumpWriter& writer) {
    constexpr std::uint32_t kKeepMark = 0x4000;
    OV_DumpWriter section(writer, L"Project");
    section.field(L"name").append(default_ ? L"(default)" : name_.c_str());
    section.field(L"hidden").appendnumber(hidden_);
    section.field(L"defaultproject").appendnumber(default_);
    section.field(L"disconnected").appendnumber(disconnected_);
    section.field(L"loadcount").appendnumber(static_cast<std::int32_t>(loadCount_));
    section.field(L"startmacro.id").appendname(startMacro_, L"(none)");
    section.field(L"firstnewmacroobject").appendpointer(firstNew_);
    section.field(L"lastnewmacroobject").appendpointer(lastNew_);
    section.field(L"nextnewmacroobject").appendpointer(nextNew_);
    section.field(L"refcount").appendnumber(static_cast<std::int32_t>(refcount_ + (kept_ ? kKeepMark : 0)));
    OV_DumpEach(section, L"Macrosites", sites_);
    OV_DumpEach(section, L"Macros", macros_);
    {
        OV_DumpWriter list(section, L"NewMacroobjects");
        for (OV_Macroobject* instance = firstNew_; instance; instance = instance->next_) OV_DumpObject(*instance, list);
    }
    OV_DumpIds(section, L"GlobalMacros", globalMacros_);
    OV_DumpIds(section, L"GlobalMacroobjects", globalInstances_);
    dumpextensions(section);
}

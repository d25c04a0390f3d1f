/*
 * Gives projects and sites their common face to the extensions: most calls go on to the registry
 * that each holder owns, with the steps around them that the registry cannot take itself. Those
 * steps are locking the default project along with another project, keeping the holder alive
 * during removal, and deleting entry points when the name caches are reset. The remaining
 * functions walk both extension lists to collect projects, hook .NET handlers, or write names and
 * dumps.
 */
#include "engine/core/modules/extension_holder.h"

#include "engine/core/dump_writer.h"
#include "engine/core/trace.h"
#include "engine/exec/core/code_imp.h"
#include "engine/exec/extensions/extension_registry.h"
#include "engine/exec/extensions/prototype_registry.h"
#include "engine/core/modules/project.h"
#include "engine/links/net_link.h"
#include "engine/core/type.h"

#include <ranges>

ExtensionHolder::ExtensionHolder(OV_CodeImp& unit)
    : unit_(unit), registry_(std::make_unique<ExtensionRegistry>(*this)),
      prototypes_(std::make_unique<PrototypeRegistry>()) {}

ExtensionHolder::~ExtensionHolder() = default;

void ExtensionHolder::lockextensions(bool lock) {
    registry_->lock(lock);
    OV_Project* shared = unit_.defaultproject();
    // Lookups that fail in a project go on to the default project, so its registry is locked too.
    // The test against this keeps the default project from counting one call twice.
    if (!asmacrosite() && shared && shared != this) shared->registry().lock(lock);
}

void ExtensionHolder::removeextensions(ExtensionList list, bool system) {
    // A registry that becomes empty releases its holder, which may be the last reference; this one
    // lasts until the function returns.
    const ComPtr<ExtensionHolder> held(this);
    const OV_TraceScope trace(unit_, list == ExtensionList::User ? L"RemoveReferences" : L"RemoveExtensions", this);
    // Runs before the clear, while the site's extensions are still in the list.
    if (list == ExtensionList::Application && asmacrosite()) destroyhandlers(list);
    registry_->clear(list, system);
}

void ExtensionHolder::unbindextensions(ExtensionList list) {
    // A copy: unbinding may be the end of a module, and so of its references.
    for (const auto& extension : std::vector(registry_->list(list).extensions)) extension->unbind();
}

void ExtensionHolder::cleartypemap() { registry_->cleartypemap(); }

bool ExtensionHolder::namecachesfilled() const { return registry_->namecachesfilled(); }

void ExtensionHolder::fillnamecaches(bool fill) {
    // The caches are emptied even when they are to be filled, so no earlier answer survives a
    // refill.
    registry_->clearnamecaches();
    deleteentrypoints();
    if (fill) registry_->fillnamecaches();
}

OV_Type* ExtensionHolder::finddatatype(std::wstring_view name) const { return registry_->findtype(name); }

std::vector<OV_Project*> ExtensionHolder::referencedprojects() const {
    // The pointers are not counted: they rely on the extensions staying in the lists. A project
    // that is referenced from both lists appears twice.
    std::vector<OV_Project*> projects;
    for (const auto& lists : registry_->lists()) {
        for (const auto& extension : std::views::reverse(lists.extensions)) {
            if (OV_Project* other = extension->project()) projects.push_back(other);
        }
    }
    return projects;
}

void ExtensionHolder::connectnethandlers(OV_Macroobject& instance, bool connect) {
    for (const auto& lists : registry_->lists()) {
        for (const auto& extension : lists.extensions) extension->hookevents(instance, connect);
    }
}

void ExtensionHolder::adddefaultimport() { OV_NetContextAddImport(registry_->netcontext(), L"System"); }

void ExtensionHolder::insightnames(OV_WStrBuf& out) const {
    for (const auto& lists : registry_->lists()) {
        for (const auto& constants : lists.constants) constants->appendnames(out, false);
        for (const auto& library : lists.libraries) library->appendnames(out);
        for (const auto& extension : lists.extensions) {
            if (const OV_DefExt* defined = extension->asdefext()) defined->appendnames(out);
        }
        for (const auto& type : lists.types) {
            // Types that are not resolved yet are left out, so the result can grow later.
            if (type->isresolved()) out.appendterm(type->getname(), L' ');
        }
    }
}

void ExtensionHolder::dumpextensions(OV_DumpWriter& writer) const {
    for (const ExtensionList which : {ExtensionList::Application, ExtensionList::User}) {
        OV_DumpWriter section(writer, which == ExtensionList::User ? L"UserExtensions" : L"ApplicationExtensions");
        const ExtensionRegistry::Lists& lists = registry_->list(which);
        for (const auto& extension : lists.extensions) OV_DumpObject(*extension, section);
        for (const auto& constants : lists.constants) OV_DumpObject(*constants, section);
        for (const auto& library : lists.libraries) OV_DumpObject(*library, section);
    }
}

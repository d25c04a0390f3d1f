/*
 * Keeps the list of extensions that one macro object works with. The list is filled either by
 * sharing what a site's registry holds or by cloning from another object's list, then bound to the
 * instance and later unbound. Object positions count only the entries that are objects, so they
 * differ from indexes into the list.
 */
#include "engine/core/modules/instance_extensions.h"

#include "engine/exec/extensions/extension_registry.h"
#include "engine/core/modules/macroobject.h"
#include "engine/core/modules/macrosite.h"

InstanceExtensions::InstanceExtensions() = default;
InstanceExtensions::~InstanceExtensions() = default;

void InstanceExtensions::borrow(OV_Macrosite& site) {
    items_.clear();
    for (const auto& lists : site.registry().lists()) {
        for (const auto& extension : lists.extensions) items_.push_back(extension.item);
    }
}

// The objects of a type library belong to no site, and stay shared.
void InstanceExtensions::copy(const InstanceExtensions& original, OV_Macroobject&) {
    // Entries are appended in the original's order, one for one, so a list that starts empty lines
    // up with the original index by index.
    for (const ComPtr<OV_Ext>& extension : original.items_) {
        OV_DefExt* own = extension->site() ? extension->asdefext() : nullptr;
        items_.push_back(own ? ComPtr<OV_Ext>(own->clone()) : extension);
    }
}

OV_Ext* InstanceExtensions::copyof(const OV_Ext& original) const {
    for (const ComPtr<OV_Ext>& extension : items_) {
        const OV_DefExt* defined = extension->asdefext();
        if (defined && defined->original() == &original) return extension.get();
    }
    return nullptr;
}

void InstanceExtensions::bind(OV_Macroobject& instance) {
    for (const ComPtr<OV_Ext>& extension : items_) {
        extension->setevents(&instance);
        if (instance.macro().language() == Language::Net) extension->hookevents(instance, true);
    }
}

void InstanceExtensions::unbind(OV_Macroobject& instance) {
    for (const ComPtr<OV_Ext>& extension : items_) {
        // The reverse of bind: events are unhooked while the extension is still bound to the
        // instance.
        if (instance.macro().language() == Language::Net) extension->hookevents(instance, false);
        extension->unbind();
    }
}

std::uint32_t InstanceExtensions::objectcount() const {
    return static_cast<std::uint32_t>(std::ranges::count_if(items_, [](const auto& item) { return item->isobject(); }));
}

OV_* InstanceExtensions::objectat(std::uint32_t position) const {
    for (const ComPtr<OV_Ext>& extension : items_) {
        // The countdown runs only for objects, as && stops before it otherwise. For object,
        // non-object, object and position 1, the first lowers it to 0, the second is passed over
        // and the third is returned.
        if (extension->isobject() && position-- == 0) return extension.get();
    }
    return nullptr;
}

std::int32_t InstanceExtensions::objectposition(const OV_* wanted) const {
    std::int32_t position = 0;
    for (const ComPtr<OV_Ext>& extension : items_) {
        if (!extension->isobject()) continue;
        // The wanted object may be the entry itself or the one it was cloned from. Null matches
        // nothing and gives -1.
        if (extension.get() == wanted || (wanted && extension->asdefext()->original() == wanted)) return position;
        ++position;
    }
    return -1;
}

void InstanceExtensions::dump(OV_DumpWriter& writer) const {
    for (const ComPtr<OV_Ext>& extension : items_) OV_DumpObject(*extension, writer);
}

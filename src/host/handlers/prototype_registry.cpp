// The prototypes of a macrosite or a project, and how the procedures of a module are bound to them.
#include "engine/exec/extensions/prototype_registry.h"

#include "engine/core/errors.h"
#include "engine/core/modules/macroobject.h"
#include "engine/core/modules/macrosite.h"
#include "engine/core/modules/project.h"
#include "engine/links/instance_link.h"
#include "engine/types/proc/user_block.h"
#include "host/handlers/factories.h"
#include "host/handlers/handler.h"

namespace {

// An editor and a WithEvents variable may each have asked for the same name, so every prototype of it is bound. False
// when there is none.
bool BindIn(const ExtensionHolder& holder, OV_UserBlock& procedure, std::wstring_view name, bool needsHandlesOptional) {
    const PtrArray<OV_Prototype>& prototypes = holder.prototypes().bindable();
    bool found = false;
    // The scan runs from the first match to the end of the list and passes over other names, so
    // prototypes of one name need not be neighbours.
    for (std::int32_t i = prototypes.indexofname(name); i >= 0 && i < std::ssize(prototypes); ++i) {
        OV_Prototype& prototype = *prototypes[i];
        const OV_Entrypoint& signature = *prototype.entrypoint();
        if (!OV_SameName(prototype.getname(), name) || (needsHandlesOptional && !signature.handlesoptional)) continue;
        // Set before the checks, so a prototype that refuses the procedure still counts as found,
        // and the caller does not go on to the project.
        found = true;
        // A handler that already has a procedure is reported as in use, whatever the signature.
        // The first error ends the scan, but earlier bindings of this call stay.
        const Error error = prototype.handler().procedure() ? Error::HandlerInUse : signature.mismatchof(procedure);
        if (error != Error::None) {
            OV_RaiseError(error);
            break;
        }
        prototype.handler().bind(procedure);
    }
    return found;
}

template <class Condition> void UnbindWhere(const PtrArray<OV_Prototype>& prototypes, Condition condition) {
    // The host hears of each in the trace, and may change the list meanwhile.
    for (std::size_t i = 0; i < prototypes.size(); ++i) {
        OV_Handler& handler = prototypes[i]->handler();
        // The procedure is tested first because a condition may dereference it, as the one in
        // OV_UnbindProcedures does.
        if (handler.procedure() && condition(handler)) handler.unbind();
    }
}

// Ends only because destroying a handler takes its prototype off this list, which the prototype's
// destructor does. Working from the back needs no index that the removal could upset.
void DestroyHandlersOf(const PtrArray<OV_Prototype>& prototypes) {
    while (!prototypes.empty()) prototypes.back()->handler().destroy();
}

} // namespace

PrototypeRegistry::PrototypeRegistry() = default;

PrototypeRegistry::~PrototypeRegistry() = default;

void PrototypeRegistry::addprototype(OV_Prototype& prototype) {
    // Clones are kept apart from both lists, so they never turn up in a search by name or in the
    // text for editors.
    if (prototype.iscloned()) return clones_.append(&prototype);
    List& target = list(prototype.list());
    if (!prototype.objectname().empty()) target.objectnames.add(prototype.objectname());
    target.prototypes.append(&prototype);
}

// Mirrors addprototype. A prototype's kind, name and entry point are constant, so the same list
// and object name are found again.
void PrototypeRegistry::removeprototype(OV_Prototype& prototype) {
    if (prototype.iscloned()) return clones_.remove(&prototype);
    List& target = list(prototype.list());
    if (!prototype.objectname().empty()) target.objectnames.remove(prototype.objectname());
    target.prototypes.remove(&prototype);
}

void PrototypeRegistry::destroyhandlers(ExtensionList which) {
    // The clones have no list of their own in ExtensionList and go together with the Application
    // handlers, ahead of them.
    if (which == ExtensionList::Application) DestroyHandlersOf(clones_);
    DestroyHandlersOf(list(which).prototypes);
}

// The prefix "*" asks for the object names alone. Any other prefix selects whole declarations, one
// per line, by the start of their names without regard to case.
void PrototypeRegistry::namestext(OV_WStrBuf& out, std::wstring_view prefix) const {
    for (const List& each : lists_) {
        if (prefix == L"*") {
            each.objectnames.unparse(out);
            continue;
        }
        for (const OV_Prototype* prototype : each.prototypes) {
            if (OV_StartsWithNoCase(prototype->getname(), prefix))
                out.append(prototype->prototypetext()).append(L"\r\n");
        }
    }
}

void PrototypeRegistry::addentrypoints(std::unique_ptr<OV_Entrypoints> entrypoints) {
    entrypoints_.push_back(std::move(entrypoints));
}

OV_Entrypoints* PrototypeRegistry::findentrypoints(const GUID& interfaceId) const {
    const auto found =
        std::ranges::find_if(entrypoints_, [&](const auto& each) { return each->interfaceid == interfaceId; });
    return found == entrypoints_.end() ? nullptr : found->get();
}

// The member is emptied before the entry points are destroyed, so code that runs during their
// release finds an empty list. Prototypes that share an entry point keep it alive through their
// own pointers.
void PrototypeRegistry::deleteentrypoints() { std::exchange(entrypoints_, {}).clear(); }

void ExtensionHolder::deleteentrypoints() { prototypes().deleteentrypoints(); }

OV_Entrypoints* ExtensionHolder::findentrypoints(const GUID& interfaceId) const {
    return prototypes().findentrypoints(interfaceId);
}

void ExtensionHolder::destroyhandlers(ExtensionList list) {
    // Entry points hold references to their holder, and destroying the handlers may drop the last
    // one; this reference keeps the object valid for the lines that follow.
    const ComPtr<ExtensionHolder> held(this);
    prototypes().destroyhandlers(list);
    deleteentrypoints();
}

void ExtensionHolder::forgetinstance(OV_Macroobject& instance) {
    // Only clones are made with an instance. They are unbound, not destroyed, and stay registered.
    UnbindWhere(prototypes().clones(), [&](const OV_Handler& handler) { return handler.instance() == &instance; });
}

void OV_BindProcedure(OV_UserBlock& procedure) {
    const OV_Macro& module = procedure.module();
    // Leaves before any name is built when neither place has something to bind to.
    if (module.macrosite().prototypes().bindable().empty() && module.project().prototypes().bindable().empty()) return;
    // A procedure whose name comes out empty here can be bound only to an entry point marked
    // `handlesoptional`.
    const bool needsHandlesOptional = procedure.fullnametext(false).empty();
    const OV_WStr name = procedure.fullnametext(true);
    // The macrosite has precedence; the project is tried only when the site has no eligible
    // prototype of the name.
    if (!BindIn(module.macrosite(), procedure, name, needsHandlesOptional))
        BindIn(module.project(), procedure, name, needsHandlesOptional);
}

void OV_UnbindProcedures(OV_Macro& module) {
    // The project's prototypes may be bound to procedures of other modules, which must keep their
    // bindings.
    const auto isOfModule = [&](const OV_Handler& handler) { return &handler.procedure()->module() == &module; };
    OV_Macrosite& site = module.macrosite();
    UnbindWhere(site.prototypes().clones(), isOfModule);
    UnbindWhere(site.prototypes().bindable(), isOfModule);
    UnbindWhere(module.project().prototypes().bindable(), isOfModule);
    // The next module of this name may see other types.
    site.deleteentrypoints();
}

std::wstring OV_PrototypesText(OV_Project& project, std::wstring_view moduleName, std::wstring_view prefix) {
    OV_WStrBuf text;
    // An unknown module name is no error: the text then holds only the project's prototypes.
    if (const OV_Macrosite* site = project.findmacrosite(moduleName)) site->prototypes().namestext(text, prefix);
    project.prototypes().namestext(text, prefix);
    return text;
}

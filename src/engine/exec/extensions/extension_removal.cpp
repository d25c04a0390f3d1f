// The texts with which a host takes extensions away:  [<project> ">"] ("{Disconnect}" | [<module>] ["|" ["{}"]])
#include "engine/core/trace.h"
#include "engine/exec/core/code_imp.h"
#include "engine/exec/extensions/extension_registry.h"
#include "engine/core/modules/macrosite.h"
#include "engine/core/modules/project.h"
#include "engine/core/modules/project_scope.h"
#include "engine/links/host_link.h"

namespace {

constexpr std::wstring_view kReleaseInstances = L"{}";

bool Refuse(const OV_TraceScope& trace, std::wstring_view reason) {
    trace.write(reason);
    return false;
}

// The objects that extensions have created for themselves. Each is made again when it is next used.
void ReleaseCreatedObjects(const ExtensionHolder& holder) {
    for (const auto& lists : holder.registry().lists()) {
        for (const auto& extension : std::vector(lists.extensions)) {
            if (OV_DefExt* defined = extension->asdefext()) defined->releaseobject();
        }
    }
}

bool RemoveFromProject(OV_Project& project, std::wstring_view prefix) {
    const OV_CodeImp& unit = project.codeimp();
    project.registry().clearnamecaches();
    if (!unit.state.isidle()) return false;
    if (prefix == kReleaseInstances) {
        for (const OV_Macrosite* site : project.macrosites()) ReleaseCreatedObjects(*site);
        ReleaseCreatedObjects(project);
        return true;
    }
    if (!prefix.empty() || !project.macros().empty()) return false;
    if (unit.extensions.userextension) {
        project.removeextensions(ExtensionList::User);
    } else {
        project.disconnect(false, false);
    }
    return true;
}

bool RemoveFromSite(OV_Macrosite& site, std::wstring_view prefix, const OV_TraceScope& trace) {
    const OV_CodeImp& unit = site.codeimp();
    if (prefix == kReleaseInstances) {
        if (!unit.state.isidle()) return Refuse(trace, L"Can't release instances while running.");
        ReleaseCreatedObjects(site);
        return true;
    }
    if (!prefix.empty()) return Refuse(trace, L"Unknown prefix.");
    if (site.getmacro()) {
        return Refuse(trace, L"Module specific extensions can't be removed for a module that still exists.");
    }
    site.removeextensions(unit.extensions.userextension ? ExtensionList::User : ExtensionList::Application);
    return true;
}

bool Remove(OV_Project& project, OV_Macrosite* site, std::wstring_view prefix, const OV_TraceScope& trace) {
    const ExtensionState& state = project.codeimp().extensions;
    if (state.newmacroobject) return Refuse(trace, L"Extensions can't be removed during NewInstance.");
    if (state.userextension == ExtensionState::kParsingProperties) {
        return Refuse(trace, L"Extensions can't be removed during ParseProperties.");
    }
    return site ? RemoveFromSite(*site, prefix, trace) : RemoveFromProject(project, prefix);
}

} // namespace

bool OV_CodeImp::removeextensions(std::wstring_view text) {
    const auto scope = ProjectScope::selectsplit(*this, text);
    OV_Project* project = scope.project();
    if (!project) return false;
    if (scope.name().empty() && scope.rest() == L"{Disconnect}") {
        // The default project keeps the application's extensions: the engine's own are among them.
        project->disconnect(project->isdefault(), true);
        if (options.dotnetautocleanup) host_.netcleanup();
        return true;
    }

    OV_WStr siteName = scope.name();
    std::wstring_view prefix = scope.rest();
    if (text.find(L'|') == text.npos && !prefix.empty() && prefix != kReleaseInstances) {
        siteName = mapmacroname(std::exchange(prefix, {}));
    }
    const ComPtr<OV_Macrosite> site = siteName.empty() ? nullptr : project->getmacrosite(siteName);
    OV_TraceScope trace(*this, extensions.userextension ? L"RemoveReferences" : L"RemoveExtensions", site.get(),
                        prefix);
    const bool removed = Remove(*project, site.get(), prefix, trace);
    trace.beginresult();
    trace.linebool(L"Result=", removed);
    return removed;
}

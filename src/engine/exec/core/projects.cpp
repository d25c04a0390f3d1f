// The unit's projects, and the modules of the one that is selected.

#include "engine/core/thread_info.h"
#include "engine/exec/core/code_imp.h"
#include "engine/core/modules/macro.h"
#include "engine/core/modules/macrosite.h"
#include "engine/core/modules/project.h"
#include "engine/core/modules/project_scope.h"

#include <algorithm>

ProjectRegistry& OV_Projects(OV_CodeImp& unit) { return unit; }

const ProjectRegistry& OV_Projects(const OV_CodeImp& unit) { return unit; }

// Each ComPtr in the copy holds a reference, so a caller can close projects while walking the list
// without the remaining entries dangling.
std::vector<ComPtr<OV_Project>> OV_CodeImp::heldprojects() const { return {projects_.begin(), projects_.end()}; }

OV_Project* OV_CodeImp::findproject(std::wstring_view name) const {
    if (name.starts_with(L'<')) name.remove_prefix(1);
    const auto found = std::find_if(projects_.begin(), projects_.end(), [name](const OV_Project* project) {
        return OV_SameName(project->getname(), name);
    });
    return found == projects_.end() ? nullptr : *found;
}

OV_Project* OV_CodeImp::createproject(std::wstring_view name) {
    const ProjectName wanted = OV_UnbracketName(name);
    if (wanted.name.empty() || findproject(wanted.name)) return nullptr;
    return new OV_Project(*this, wanted.name, wanted.hidden);
}

bool OV_CodeImp::destroyproject(OV_Project& project) {
    if (!state.isidle() || project.isdefault()) return false;
    // Both refusals live here and not in closeproject, so code that calls closeproject directly
    // has to check for an idle unit and the default project itself.
    closeproject(project);
    return true;
}

void OV_CodeImp::closeproject(OV_Project& project) {
    const ProjectScope scope(*this, project);
    project.disconnect(false, true);
    project.dropkeep();
}

OV_Macro* OV_CodeImp::findmacro(std::wstring_view name) const {
    const OV_Project* project = selectedproject();
    return project ? project->findmacro(name) : nullptr;
}

OV_Macrosite* OV_CodeImp::findmacrosite(std::wstring_view name) const {
    const OV_Project* project = selectedproject();
    return project ? project->findmacrosite(name) : nullptr;
}

std::wstring OV_CodeImp::loadedmacroname(int index) const {
    const OV_Project* project = selectedproject();
    // The cast also rejects negative indexes: -1 becomes the largest std::size_t and fails the
    // same bound check.
    if (!project || static_cast<std::size_t>(index) >= project->macros().size()) return {};
    return project->macros()[index]->qualifiedname();
}

OV_Entrypoints* OV_CodeImp::findentrypoints(OV_Macrosite* site, const GUID& interfaceId) const {
    // A given site is the whole search; when it has no match, the selected project is not tried.
    if (site) return site->findentrypoints(interfaceId);
    const OV_Project* project = selectedproject();
    return project ? project->findentrypoints(interfaceId) : nullptr;
}

void OV_CodeImp::addinvocation(OV_Macro& module) {
    invocations_.push_back(&module);
    if (invocations_.size() == 1) notify(Notification::FirstInvocationBegin);
}

void OV_CodeImp::removeinvocation(OV_Macro& module) {
    // One call erases every entry of the module, however often it was added. From [A, B, A],
    // removing A leaves [B] and sends nothing; removing B then sends the notification. The count
    // check keeps a module that was not listed from sending it again.
    if (std::erase(invocations_, &module) > 0 && invocations_.empty()) notify(Notification::LastInvocationEnd);
}

// Ending one module can unload others.
bool OV_CodeImp::endinvocations() {
    for (std::size_t index = invocations_.size(); index-- > 0;) {
        // The list may have shrunk below index meanwhile. If ending entry 4 of five leaves two
        // entries, indexes 3 and 2 are skipped and the loop goes on with 1.
        if (index >= invocations_.size()) continue;
        OV_Macro* module = invocations_[index];
        const ProjectScope scope(*this, module->project());
        module->project().endinstances(module);
    }
    // False tells the caller that some invocation outlasted the pass, or was added during it.
    return invocations_.empty();
}

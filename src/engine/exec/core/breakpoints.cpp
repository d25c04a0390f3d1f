// Breakpoints belong to modules and their sites. The unit adds one of its own: the temporary one of "run to line".

#include "engine/exec/core/code_imp.h"
#include "engine/core/modules/macro.h"
#include "engine/core/modules/project.h"

BreakState OV_CodeImp::setbreak(std::wstring_view moduleName, int line, BreakMode mode) {
    clearstepto();
    OV_Project* project = selectedproject();
    if (!project) return BreakState::Refused;
    if (!moduleName.empty()) return project->setbreak(moduleName, line, mode);
    if (mode != BreakMode::Toggle) return BreakState::Refused;
    project->clearbreaks();
    return BreakState::Cleared;
}

void OV_CodeImp::clearbreaks() {
    clearstepto();
    // A project may be held by nothing but its breakpoints.
    for (const auto& project : heldprojects()) project->clearbreaks();
    if (defaultproject_) defaultproject_->clearbreaks();
}

void OV_CodeImp::breakstext(OV_WStrBuf& text) const {
    if (defaultproject_) defaultproject_->breaktext(text);
    for (const OV_Project* project : projects_) project->breaktext(text);
}

void OV_CodeImp::setstepto(std::wstring_view moduleName, int line) {
    clearstepto();
    OV_Project* project = selectedproject();
    if (!project || project->isbreak(moduleName, line)) return;
    stepto_ = {OV_WStr::concat(project->prefix(), moduleName), line};
    if (OV_Macro* module = project->findmacro(moduleName)) module->togglebreak(line, BreakMode::Set);
}

// The project that is selected by now need not be the target's.
void OV_CodeImp::clearstepto() {
    if (stepto_.line == 0) return;
    const RunToLine target = std::exchange(stepto_, {});
    const auto clearIn = [&target](const OV_Project* project) {
        for (OV_Macro* module : project->macros()) {
            if (OV_SameName(module->qualifiedname(), target.module)) module->togglebreak(target.line, BreakMode::Clear);
        }
    };
    if (defaultproject_) clearIn(defaultproject_);
    for (const OV_Project* project : projects_) clearIn(project);
}

void OV_CodeImp::applystepto(OV_Macro& module) {
    if (stepto_.line == 0 || !OV_SameName(module.qualifiedname(), stepto_.module)) return;
    if (module.isbreak(stepto_.line)) {
        stepto_ = {};
    } else {
        module.togglebreak(stepto_.line, BreakMode::Set);
    }
}

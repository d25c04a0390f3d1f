// A named project is loaded and unloaded as a whole, from the host's list of its modules:
//
//     '#Reference ...
//     ' a comment
//     one module name per line
#include "base/scope_exit.h"
#include "engine/exec/core/code_imp.h"
#include "engine/exec/modules/compile.h"
#include "engine/core/modules/macroobject.h"
#include "engine/core/modules/project.h"
#include "engine/core/modules/project_scope.h"
#include "engine/exec/modules/uses_lines.h"

bool OV_Project::load(LoadMode mode, bool asReference) {
    if (loadCount_ > 0) {
        if (mode == LoadMode::Start) return false;
        ++loadCount_;
        if (!asReference) loadedAsReference_ = false;
        return true;
    }
    const ComPtr<OV_Project> held(this);
    loadCount_ = 1;
    addref(); // the load's reference
    codeimp().notify(Notification::MacroBegin, nullptr, this);

    bool loaded = loadReferencedProjects();
    if (loaded) {
        const std::optional<std::wstring> listText = codeimp().readproject();
        loaded = listText ? loadModules(*listText, mode) : mode == LoadMode::Load;
    }
    if (!loaded) {
        unload();
        return false;
    }
    loadedAsReference_ = asReference && (loadCount_ == 1 || loadedAsReference_);
    return true;
}

bool OV_Project::loadReferencedProjects() {
    for (OV_Project* other : referencedprojects()) {
        const ProjectScope scope(codeimp(), *other);
        if (!other->load(LoadMode::Load, true)) return false;
        loadedReferences_.emplace_back(other);
    }
    return true;
}

bool OV_Project::loadModules(std::wstring_view listText, LoadMode mode) {
    bool loaded = compileModules(listText, mode);
    while (loaded && !unmarked_.empty()) {
        OV_Macro& module = *unmarked_.back();
        loaded = module.markloaded();
        if (!loaded) break;
        unmarked_.pop_back();
        module.notifybegin();
        module.release();
    }
    if (loaded) {
        for (std::size_t i = 0; i < macros_.size(); ++i) OV_RestoreBreakpoints(*macros_[i]);
    } else if (OV_Macro* start = std::exchange(startMacro_, nullptr)) {
        start->release();
    }
    return loaded;
}

bool OV_Project::compileModules(std::wstring_view listText, LoadMode mode) {
    OV_CodeImp& unit = codeimp();
    const CompileMode compiling(unit);
    if (!unit.setmacroreferences(*this, nullptr, listText)) return false;
    const ExtensionLock bound(*this);

    std::wstring_view startName;
    while (!listText.empty()) {
        const std::wstring_view name = TakeLine(listText);
        if (name.empty() || name.starts_with(L'\'')) continue;
        if (mode == LoadMode::Start && startName.empty()) {
            startName = name;
            continue;
        }
        if (findmacro(name)) continue;
        OV_Macro* module = OV_LoadListedMacro(unit, name, MacroKind::Loaded);
        if (!module) return false;
        unmarked_.push_back(module);
        module->usable = false;
        if (OV_ParseDeclarations1(*module) != LoadResult::Okay) return false;
        // The modules of a project see one another while they are compiled.
        addglobal(*module);
    }
    if (!startName.empty()) {
        startMacro_ = OV_LoadListedMacro(unit, startName, MacroKind::AutoUnload);
        if (!startMacro_ || OV_ParseDeclarations1(*startMacro_) != LoadResult::Okay) return false;
    }
    const auto everyModule = [&](LoadResult (*pass)(OV_Macro&)) {
        for (std::size_t i = 0; i < macros_.size(); ++i) {
            if (macros_[i]->iscompiling() && pass(*macros_[i]) != LoadResult::Okay) return false;
        }
        return true;
    };
    return everyModule(OV_ParseDeclarations2) && everyModule(OV_ParseDefinitions);
}

bool OV_Project::releaseload(bool keepReferenceFlag) {
    if (loadCount_ == 0) return true;
    if (loadCount_ > 1) {
        --loadCount_;
        if (!keepReferenceFlag) loadedAsReference_ = false;
        return false;
    }
    unload();
    return true;
}

void OV_Project::unload() {
    if (std::exchange(loadCount_, 0) == 0) return;
    OV_CodeImp& unit = codeimp();
    const ProjectScope scope(unit, *this);
    {
        // The modules call one another, so all of them stay until the last has been terminated.
        const std::vector<ComPtr<OV_Macro>> modules(macros_.items().rbegin(), macros_.items().rend());
        for (const ComPtr<OV_Macro>& module : modules) {
            module->notifyend();
            if (module == startMacro_) continue;
            module->unload();
            removeglobal(*module);
        }
        for (OV_Macro* module : std::exchange(unmarked_, {})) module->release();
        disconnectNewInstances(nullptr);
        // An instance that the host still holds would keep its module in the project.
        for (const ComPtr<OV_Macro>& module : modules) {
            if (OV_Macroobject* instance = module->defaultinstance(); instance && instance->macrodisp)
                instance->disconnect();
        }
    }
    for (const ComPtr<OV_Project>& other : std::exchange(loadedReferences_, {})) other->releaseload(true);
    loadedAsReference_ = false;
    startMacro_ = nullptr;
    unit.notify(Notification::MacroEnd, nullptr, this);
    unit.setmacroreferences(*this, nullptr, {});
    release();
    if (!default_) dropkeep();
}

// The order of the steps, and the modules that are loaded on the way. The passes are in compile_passes.cpp.
#include "engine/exec/modules/compile.h"

#include "engine/core/errors.h"
#include "engine/core/memory.h"
#include "engine/core/stack_guard.h"
#include "engine/exec/core/code_imp.h"
#include "engine/exec/modules/compile_step.h"
#include "engine/core/modules/macro.h"
#include "engine/core/modules/project.h"
#include "engine/exec/modules/uses_lines.h"
#include "engine/parser/parser.h"
#include "engine/parser/parsing.h"

namespace {

struct LoadedModule {
    ComPtr<OV_Macro> module; // the creator's reference
    LoadResult result = LoadResult::Okay;
};

LoadedModule LoadModule(OV_CodeImp& unit, std::wstring_view name, bool eventMode, MacroKind kind) {
    if (OV_RaiseIfOutOfMemory()) return {nullptr, LoadResult::AllocFailed};
    OV_Project* project = unit.selectedproject();
    if (!project) return {nullptr, LoadResult::SyntaxErrors};
    std::optional<std::wstring> text = unit.readmacro(OV_WStr::concat(project->prefix(), name));
    if (!text) return {nullptr, LoadResult::NotFound};
    return {ComPtr<OV_Macro>::adopt(new OV_Macro(unit, *project, name, std::move(*text), eventMode, kind))};
}

LoadResult ReportLineError(const OV_Macro& module, const UsesLine& line, Error error,
                           LoadResult result = LoadResult::SyntaxErrors) {
    OV_CodeImp& unit = module.codeimp();
    unit.parser().counterror();
    unit.setparseerror(error, OV_ErrorText(error), module.qualifiedname(), line.text, static_cast<int>(line.number), 0);
    return result;
}

LoadResult ParseDeclarations(OV_Macro& module, OV_Macro& root);

LoadResult UseModule(OV_Macro& user, OV_Macro& root, const UsesLine& line, const OV_TraceScope& trace) {
    if (line.name.empty()) return ReportLineError(user, line, Error::InvalidUses);
    if (!user.project().isdefault()) return ReportLineError(user, line, Error::FeatureDisabled);
    if (OV_StackIsLow()) return ReportLineError(user, line, Error::Overflow);
    const std::wstring name = user.codeimp().mapmacroname(line.name, user.getname());
    trace.write(L"Uses=", name);

    LoadedModule used{user.project().findmacro(name)};
    if (used.module) {
        if (!used.module->usable) return ReportLineError(user, line, Error::InvalidUsesDependency);
    } else {
        used = LoadModule(user.codeimp(), name, false, MacroKind::Used);
        if (!used.module) {
            const Error error = used.result == LoadResult::NotFound ? Error::ModuleNotFound : Error::OutOfMemory;
            return ReportLineError(user, line, error, used.result);
        }
        used.result = ParseDeclarations(*used.module, root);
    }
    // The root owns a module that failed too, and takes it along when it goes.
    user.recorduses(*used.module);
    root.own(*used.module);
    return used.result;
}

LoadResult LoadUses(OV_Macro& module, OV_Macro& root) {
    CompileStep step(module, L"LoadUses");
    for (const UsesLine& line : FindUsesLines(module.parsing()->source())) {
        const LoadResult result = UseModule(module, root, line, step);
        if (result != LoadResult::Okay) return step.finish(result);
    }
    return step.finish(LoadResult::Okay);
}

LoadResult ParseDeclarations(OV_Macro& module, OV_Macro& root) {
    LoadResult result = OV_ParseDeclarations1(module);
    if (result == LoadResult::Okay) result = LoadUses(module, root);
    return result == LoadResult::Okay ? OV_ParseDeclarations2(module) : result;
}

// The root's bodies, then those of the modules that it brought in.
LoadResult ParseAllDefinitions(OV_Macro& root) {
    LoadResult result = OV_ParseDefinitions(root);
    for (std::size_t i = 0; i < root.ownedmacros().size() && result == LoadResult::Okay; ++i) {
        if (OV_Macro& owned = *root.ownedmacros()[i]; owned.iscompiling()) result = OV_ParseDefinitions(owned);
    }
    return result;
}

LoadedModule CompileRoot(OV_CodeImp& unit, std::wstring_view name, bool eventMode, MacroKind kind) {
    const CompileMode compiling(unit);
    LoadedModule root = LoadModule(unit, name, eventMode, kind);
    if (!root.module) return root;
    {
        const ExtensionLock bound(root.module->project());
        root.result = ParseDeclarations(*root.module, *root.module);
        // With room for more errors, the bodies are worth reading even after a bad declaration.
        if (root.result == LoadResult::Okay || root.module->defaultinstance()) {
            root.result = std::min(root.result, ParseAllDefinitions(*root.module));
        }
    }
    if (unit.parser().errorcount() > 0) root.result = LoadResult::SyntaxErrors;
    if (root.result != LoadResult::Okay) return {nullptr, root.result};
    root.module->collectowned();
    return root;
}

} // namespace

CompileMode::CompileMode(OV_CodeImp& unit) : unit_(unit) {
    unit.errorstate().clear();
    unit.clearpending(kPendingError);
    unit.openerroroutput();
}

CompileMode::~CompileMode() {
    unit_.closeerroroutput();
    unit_.parser().reseterrors();
    unit_.clearpending(kPendingError);
}

OV_Macro* OV_LoadListedMacro(OV_CodeImp& unit, std::wstring_view name, MacroKind kind) {
    LoadedModule loaded = LoadModule(unit, name, false, kind);
    if (loaded.result == LoadResult::NotFound) OV_RaiseErrorText(Error::ModuleNotFound, name);
    return loaded.module.detach();
}

void OV_RestoreBreakpoints(OV_Macro& module) {
    OV_CodeImp& unit = module.codeimp();
    if (unit.syntaxcheck != SyntaxCheck::Off) return;
    for (const std::uint32_t line : module.macrosite().breaklines()) module.togglebreak(line, BreakMode::Set);
    unit.applystepto(module);
}

LoadResult OV_ParseMacro(OV_CodeImp& unit, std::wstring_view name, bool eventMode, MacroKind kind) {
    CompileStep step(unit, L"Parse", name);
    step.write(L"DefaultLanguage=", OV_LanguageName(unit.parser().language()));
    LoadedModule root = CompileRoot(unit, name, eventMode, kind);
    if (!root.module) return step.finish(root.result);

    OV_Macro& module = *root.module;
    if (kind == MacroKind::Loaded && !module.markloaded()) return step.finish(LoadResult::SyntaxErrors);
    if (kind != MacroKind::AutoUnload) module.notifyloaded();
    for (OV_Macro* owned : module.ownedmacros()) OV_RestoreBreakpoints(*owned);
    OV_RestoreBreakpoints(module);
    if (kind != MacroKind::Loaded) module.addref();
    return step.finish(LoadResult::Okay);
}

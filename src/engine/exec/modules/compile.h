// The compile pipeline: reads a module's text from the host, declares its names in two passes with the
// modules it uses loaded in between, compiles the procedure bodies and registers the module.
#pragma once

#include <string_view>

#include "engine/core/modules/module_kinds.h"

class OV_CodeImp;
class OV_Macro;

// The whole pipeline for one compile root, in the thread's selected project. A module of kind AutoUnload or
// LoadedInstance keeps its creator's reference: the caller finds it by name and goes on.
LoadResult OV_ParseMacro(OV_CodeImp& unit, std::wstring_view name, bool eventMode, MacroKind kind);

// The steps on their own, for a project that compiles its modules side by side.

// While this lives, errors are reported as syntax errors instead of being raised into a run.
class [[nodiscard]] CompileMode {
public:
    explicit CompileMode(OV_CodeImp& unit);
    CompileMode(const CompileMode&) = delete;
    ~CompileMode();

private:
    OV_CodeImp& unit_;
};

// Reads and creates a module; null, with the failure reported, when there is no such module.
OV_Macro* OV_LoadListedMacro(OV_CodeImp& unit, std::wstring_view name, MacroKind kind);
// The header, the directives and the events.
LoadResult OV_ParseDeclarations1(OV_Macro& module);
// Every other module-level line.
LoadResult OV_ParseDeclarations2(OV_Macro& module);
// The procedure bodies. Success ends the module's compilation.
LoadResult OV_ParseDefinitions(OV_Macro& module);
// Sets the breakpoints that were asked for before the module was loaded.
void OV_RestoreBreakpoints(OV_Macro& module);

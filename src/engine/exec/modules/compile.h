// The compile pipeline: reads a module's text from the host, declares its names in two passes with the
// modules it uses loaded in between, compiles the procedure bodies and registers the module.
#pragma once

#include <string_view>

#include "engine/exec/modules/module_kinds.h"

class OV_CodeImp;
class OV_Macro;

// The whole pipeline for one compile root, in the thread's selected project. A module of kind AutoUnload or
// LoadedInstance keeps its creator's reference: the caller finds it by name and goes on.
LoadResult OV_ParseMacro(OV_CodeImp& unit, std::wstring_view name, bool eventMode, MacroKind kind);

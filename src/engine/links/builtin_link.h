// All that the engine asks of the built-in library.
#pragma once

#include "engine/core/language.h"
#include "engine/exec/stmts/prototypes.h"

#include <span>

class OV_Block;

// What the library adds to the registry. Each is asked once for the COM dialect and once for .NET, on any thread, and
// what it answers must last as long as the DLL.

// One block for each routine, known by its token().
std::span<OV_Block* const> BuiltinRoutines(Language language);
// The file statements, SendKeys and whatever else EngineInstructions() lacks.
std::span<const InstrPrototype> BuiltinInstructions(Language language);
// Begin Dialog.
std::span<const StmtPrototype> BuiltinStatements();

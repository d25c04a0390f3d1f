// All that the engine asks of the built-in library.
#pragma once

#include "engine/core/language.h"
#include "engine/parser/prototypes.h"
#include "engine/values/expr/expr.h"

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

// Calls of routines

// Runs the one-value handler of a BuiltinKind::Simple routine. The argument may be null, and has not been coerced.
void OV_CallSimpleBuiltin(OV_CodeImp& unit, OV_Block& routine, OV_Value* argument, OV_Value& result);
// Evaluates and coerces the arguments and calls the routine, as the execute() of the node that `frame` belongs to. The
// slot for a result is on top of the value stack, and is dropped unless the call is read.
bool OV_RunBuiltinCall(OV_CodeImp& unit, ExecFrame& frame, OV_Block& routine, const FrozenExprs& arguments,
                       Access access);

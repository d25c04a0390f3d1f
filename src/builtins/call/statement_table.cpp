// The statements of the built-in library, which have a grammar of their own.
#include "engine/links/builtin_link.h"

std::span<const InstrPrototype> BuiltinInstructions(Language) { return {}; }

std::span<const StmtPrototype> BuiltinStatements() { return {}; }

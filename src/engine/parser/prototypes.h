// The keywords that begin the statements of this folder, each with the function that parses the rest of it.
#pragma once

#include <span>

#include "engine/parser/tokens.h"

class OV_Instr;
class OV_Parse;
class OV_Stmt;

// A statement that must stand alone on its line.
struct StmtPrototype {
    Token token;
    OV_Stmt* (*parse)(OV_Parse& parser);
};

struct InstrPrototype {
    Token token;
    OV_Instr* (*parseinstr)(OV_Parse& parser);
};

// Both tables serve every dialect.
std::span<const StmtPrototype> EngineStatements();
std::span<const InstrPrototype> EngineInstructions();

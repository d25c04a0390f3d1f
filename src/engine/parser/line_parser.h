// Turns the source lines of a procedure body into statements.
#pragma once

class OV_Instr;
class OV_Parse;
class OV_Stmt;

// [<label>:] [<block line> | <declaration> | <instructions>] ['<comment>]
// The statement is appended to the parser's statement list; never null.
OV_Stmt* ParseStatementLine(OV_Parse& parser);

// <instruction> [: <instruction>]...   up to the end of the line or an Else; null when there is none.
OV_Instr* ParseInstructionLine(OV_Parse& parser);

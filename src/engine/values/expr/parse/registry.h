// What a keyword means, by dialect: which routine parses a line that starts with it, and which built-in routine or
// operator it names. The rows live with the code that they lead to; here they are gathered, once for the process, into
// arrays indexed by token. The classic setting shares the COM dialect's answers.
#pragma once

#include "engine/core/language.h"
#include "engine/parser/prototypes.h"
#include "engine/parser/block.h"
#include "engine/parser/tokens.h"
#include "engine/values/operator_table.h"

class BuiltinRegistry {
public:
    // Never null: an empty line is a comment, and any other line without a keyword of its own declares variables.
    static BlockParser findblock(Language language, Token token);

    // Null when the token names none.
    static OV_Block* findroutine(Language language, Token token);
    static const DyAdicOpDesc* findbinaryop(Language language, Token token);
    static const MonAdicOpDesc* findunaryop(Language language, Token token);
    static const InstrPrototype* findinstr(Language language, Token token);
    static const StmtPrototype* findstmt(Language language, Token token);
};

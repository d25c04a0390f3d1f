// What a keyword means, by dialect: which routine parses a line that starts with it, and which built-in routine or
// operator it names. Each question is one look into an array indexed by token. The classic setting shares the COM
// dialect's answers.
#pragma once

#include "engine/core/language.h"
#include "engine/parser/block.h"
#include "engine/parser/tokens.h"

class BuiltinRegistry {
public:
    // Never null: an empty line is a comment, and any other line without a keyword of its own declares variables.
    static BlockParser findblock(Language language, Token token);
    // Null when the token names none.
    static OV_Block* findroutine(Language language, Token token);
};

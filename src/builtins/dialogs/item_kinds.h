// The kinds of item that a UserDialog can have: one row each, from which its line is parsed and its control made.
#pragma once

#include "builtins/dialogs/fields.h"
#include "engine/core/signature_letters.h"

#include <memory>
#include <span>

class OV_Var;

// What follows the arguments on an item's line.
enum class ItemTail {
    Name,           // ["," "." <name>]
    NameAndOption,  // ["," "." <name> ["," <option>]]
    Field,          // "." <name>
    FieldAndOption, // "." <name> ["," <option>]
    List,           // <array> ["(" ")"] "," "." <name> ["," <option>]
};

struct DlgItemKind {
    Token keyword;
    ArgumentGrammar grammar; // of the arguments: x, y, width, height, caption, picture type
    ItemTail tail;
    const wchar_t* windowclass; // null when it has no control
    int inset;
    // A Picture's option is its picture type.
    DWORD (*windowstyle)(int option);
};

std::span<const DlgItemKind> DlgItemKinds();

// What an item's line says, apart from its arguments.
struct ItemDeclaration {
    std::wstring name;
    OV_Var* listarray = nullptr;
    int option = 0;
};

// `controlId` is the one that the item's place gives it.
std::unique_ptr<OV_FieldUserRecElem> MakeItemField(Token keyword, const ItemDeclaration& item, int controlId,
                                                   Language language);

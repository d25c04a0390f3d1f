// What the Type, Structure and Enum blocks of a module have in common: a header line, lines of members, an End line.
#pragma once

#include "engine/core/strings.h"
#include "engine/parser/declaration_kinds.h"
#include "engine/parser/tokens.h"

#include <functional>
#include <string>

class OV_Macro;
class OV_Parse;

struct TypeDeclaration {
    std::wstring name;
    OV_Macro* module = nullptr;
    AccessLevel access = AccessLevel::Private;
    std::wstring headercomment{};
    std::wstring endcomment{};

    bool ispublic() const { return access != AccessLevel::Private; }
    // The whole block around the text of its lines.
    void text(OV_WStrBuf& out, std::wstring_view keyword, std::wstring_view lines) const;
};

// <name> [comment] NL { <member line> NL } End <keyword> [comment]
// `parseLine` is called for each line that is not empty. The parser stays at the end of the End line.
TypeDeclaration ParseTypeBlock(OV_Parse& parser, AccessLevel access, Token keyword,
                               const std::function<void()>& parseLine);

// Takes the comment that ends the line; empty when there is none.
std::wstring ParseLineComment(OV_Parse& parser);

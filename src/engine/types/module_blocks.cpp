/*
 * Turns the parsed blocks of a module back into source text. Each text() writes a block's opening
 * line, with a trailing comment where the block keeps one, while endtext() wraps what it writes in
 * the caller's prefix and suffix.
 */
#include "engine/parser/module_blocks.h"

#include "engine/parser/keywords.h"
#include "engine/core/type.h"
#include "engine/types/vars/var.h"

namespace {

// Blanks may stand between the quote and the number sign: "'  #x" is a directive, while "' x" and
// a lone quote are not.
bool IsDirective(std::wstring_view line) {
    const size_t first = line.find_first_not_of(L" \t", 1);
    return line.starts_with(L'\'') && first != line.npos && line[first] == L'#';
}

} // namespace

void AppendComment(OV_WStrBuf& out, const OV_Text* comment) {
    if (comment) comment->text(out.appendchar(L' '));
}

void OV_CommentBlock::endtext(OV_WStrBuf& out, std::wstring_view prefix, std::wstring_view suffix) const {
    for (const OV_Text* line : lines_) {
        if (IsDirective(line->getname())) out.append(prefix).append(line->getname()).append(suffix);
    }
}

void OV_ImportsBlock::text(OV_WStrBuf& out) const {
    out.append(L"Imports ");
    if (alias_) out.append(getname()).append(L" = ");
    out.append(target());
    AppendComment(out, comment_);
}

void OV_DimBlock::text(OV_WStrBuf& out) const {
    accesstext(out);
    // Dim is implied by an access word, so it is written only without one; any other keyword is
    // written in both cases.
    if (access() == AccessLevel::None || token() != Token::Dim) out.appendterm(OV_TokenText(token()), L' ');
    if (line_.withEvents) out.append(L"WithEvents ");
    for (const OV_Var* variable : line_.variables) {
        if (variable != line_.variables.front()) out.append(L", ");
        variable->decltext(out);
    }
    AppendComment(out, line_.comment);
}

void OV_TypeBlock::text(OV_WStrBuf& out) const {
    accesstext(out);
    type_.text(out);
}

void OV_TypeBlock::endtext(OV_WStrBuf& out, std::wstring_view prefix, std::wstring_view suffix) const {
    accesstext(out.append(prefix));
    out.appendterm(OV_TokenText(keyword_), L' ').append(type_.getname()).append(suffix);
}

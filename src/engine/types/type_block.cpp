#include "engine/types/type_block.h"

#include "engine/core/errors.h"
#include "engine/core/holders.h"
#include "engine/parser/parser.h"

void TypeDeclaration::text(OV_WStrBuf& out, std::wstring_view keyword, std::wstring_view lines) const {
    const auto endLine = [&out](std::wstring_view comment) {
        if (!comment.empty()) out.appendchar(L' ').append(comment);
    };
    out.appendterm(keyword, L' ').append(name);
    endLine(headercomment);
    out.append(L"\r\n").append(lines).append(L"\r\nEnd ").append(keyword);
    endLine(endcomment);
}

std::wstring ParseLineComment(OV_Parse& parser) { return std::wstring(OV_NameOf(parser.parsecomment())); }

TypeDeclaration ParseTypeBlock(OV_Parse& parser, AccessLevel access, Token keyword,
                               const std::function<void()>& parseLine) {
    TypeDeclaration declaration{std::wstring(OV_NameOf(parser.declaretypename(true, Error::InvalidTypeName))),
                                parser.macro(), access};
    if (parser.parsesuffix()) OV_RaiseError(Error::TypeNameInUse);
    declaration.headercomment = ParseLineComment(parser);

    // A module may end directly behind a member, without the End line.
    bool behindMember = false;
    while (parser.nextline()) {
        if (parser.accept(Token::End)) {
            parser.expect(keyword);
            declaration.endcomment = ParseLineComment(parser);
            return declaration;
        }
        behindMember = !parser.at(Token::EndOfLine);
        if (behindMember) parseLine();
    }
    if (!behindMember) OV_RaiseError(Error::UnexpectedEndOfFile);
    return declaration;
}

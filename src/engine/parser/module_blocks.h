// The blocks that module-level lines leave behind. Parsing such a line has already had all its effect, so a block only
// remembers enough to give the line's source text back.
#pragma once

#include "engine/core/holders.h"
#include "engine/parser/block.h"
#include "engine/parser/tokens.h"

class OV_Type;
class OV_Var;

// A line whose text is settled when it is parsed.
class TextBlock : public OV_Block {
public:
    TextBlock(Token keyword, const OV_Text* text) : keyword_(keyword), text_(text) {}

    Token token() const override { return keyword_; }
    void text(OV_WStrBuf& out) const override { OV_UnparseOptional(out, text_); }

private:
    Token keyword_;
    const OV_Text* text_;
};

using OV_DefBlock = TextBlock;
using OV_OptionBlock = TextBlock;
using OV_AttributeBlock = TextBlock;
using OV_PoundBlock = TextBlock;

// The header and end of a Class block, which is not implemented and whose body is dropped.
class OV_ClassBlock final : public TextBlock {
public:
    explicit OV_ClassBlock(const OV_Text* text) : TextBlock(Token::Class, text) {}
    int lastline() const override { return 0; }
};

// A run of comment and empty lines.
class OV_CommentBlock final : public OV_Block {
public:
    OV_CommentBlock(CodeArena& arena, const PtrArray<OV_Text>& lines) : lines_(arena, lines) {}

    Token token() const override { return Token::Comment; }
    int lastline() const override { return static_cast<int>(lines_.size()); }
    void text(OV_WStrBuf& out) const override { lines_.unparse(out, L"\n"); }
    // Only the directives.
    void endtext(OV_WStrBuf& out, std::wstring_view prefix, std::wstring_view suffix) const override;

private:
    OV_IdxsImp<OV_Text> lines_;
};

// With an alias, the block is the symbol that the alias names.
class OV_ImportsBlock final : public OV_Block {
public:
    OV_ImportsBlock(OV_Macro& module, const OV_Text* alias, const OV_Text* target, const OV_Text* comment)
        : module_(module), alias_(alias), target_(target), comment_(comment) {}

    std::wstring_view target() const { return OV_NameOf(target_); }
    std::wstring_view getname() const override { return OV_NameOf(alias_); }
    Token token() const override { return Token::Imports; }
    SymbolKind symbolkind() const override { return SymbolKind::ImportsAlias; }
    OV_Macro* getmacro() const override { return &module_; }
    // It is no member of its module.
    bool ispublic() const override { return false; }
    void text(OV_WStrBuf& out) const override;

private:
    OV_Macro& module_;
    const OV_Text* alias_;
    const OV_Text* target_;
    const OV_Text* comment_;
};

// Dim, Public, Private or Const.
class OV_DimBlock final : public OV_Block {
public:
    struct Line {
        Token keyword = Token::Dim;
        BlockHeader header;
        bool withEvents = false;
        PtrArray<OV_Var> variables;
        const OV_Text* comment = nullptr;
    };

    explicit OV_DimBlock(Line line) : OV_Block(line.header.access), line_(std::move(line)) {}

    Token token() const override { return line_.keyword; }
    int firstline() const override { return line_.header.line; }
    void text(OV_WStrBuf& out) const override;

private:
    Line line_;
};

using OV_DimNopBlock = OV_DimBlock;
using OV_ConstDimNopBlock = OV_DimBlock;

// Enum, Type or Structure.
class OV_TypeBlock final : public OV_Block {
public:
    OV_TypeBlock(AccessLevel access, Token keyword, const OV_Type& type)
        : OV_Block(access), keyword_(keyword), type_(type) {}

    Token token() const override { return keyword_; }
    int lastline() const override { return 0; }
    void text(OV_WStrBuf& out) const override;
    // Only the header.
    void endtext(OV_WStrBuf& out, std::wstring_view prefix, std::wstring_view suffix) const override;

private:
    Token keyword_;
    const OV_Type& type_;
};

using OV_EnumBlock = OV_TypeBlock;
using OV_StructureBlock = OV_TypeBlock;

// Appends a blank and the comment, if there is one.
void AppendComment(OV_WStrBuf& out, const OV_Text* comment);

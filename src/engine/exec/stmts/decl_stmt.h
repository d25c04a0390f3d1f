// Declarations and remarks inside a procedure. The call frame prepares the locals, so these lines only keep
// their source text, except for Dim and Static in the .NET dialect, which give variables their initial values.
#pragma once

#include "engine/core/holders.h"
#include "engine/types/proc/stmt.h"

class OV_Construct;
class OV_MacroVar;
class OV_Var;

// A keyword and the rest of its line: Rem or Attribute.
class TextNopStmt final : public OV_NopStmt {
public:
    TextNopStmt(Token keyword, OV_Text* rest) : keyword_(keyword), rest_(rest) {}
    static OV_Stmt* parserem(OV_Parse& parser);
    static OV_Stmt* parseattribute(OV_Parse& parser);

    Token token() const override { return keyword_; }
    void text(OV_WStrBuf& out) const override;

private:
    Token keyword_;
    OV_Text* rest_;
};

using OV_RemNopStmt = TextNopStmt;
using OV_AttributeNopStmt = TextNopStmt;

// Dim, Const or Static with nothing to run.
class OV_DimNopStmt final : public OV_NopStmt {
public:
    OV_DimNopStmt(Token keyword, CodeArena& arena, const PtrArray<OV_Var>& variables)
        : keyword_(keyword), variables_(arena, variables) {}
    // In the .NET dialect the first two give an OV_DimStmt.
    static OV_Stmt* parsedim(OV_Parse& parser);
    static OV_Stmt* parsestatic(OV_Parse& parser);
    static OV_Stmt* parseconst(OV_Parse& parser);

    Token token() const override { return keyword_; }
    void text(OV_WStrBuf& out) const override;

private:
    Token keyword_;
    OV_IdxsImp<OV_Var> variables_;
};

using OV_ConstDimNopStmt = OV_DimNopStmt;
using OV_StaticDimNopStmt = OV_DimNopStmt;

// Dim <name> [As <type>] [= <value>] [, ...]
class OV_DimStmt : public OV_Stmt {
public:
    OV_DimStmt(CodeArena& arena, const PtrArray<OV_Construct>& items) : items_(arena, items) {}

    const OV_IdxsImp<OV_Construct>& items() const { return items_; }
    // Whether running it does anything.
    bool hascode() const;

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    Token token() const override { return Token::Dim; }
    void text(OV_WStrBuf& out) const override;

private:
    OV_IdxsImp<OV_Construct> items_;
};

// Runs once for each module instance.
class OV_StaticDimStmt final : public OV_DimStmt {
public:
    OV_StaticDimStmt(CodeArena& arena, const PtrArray<OV_Construct>& items, OV_MacroVar& done)
        : OV_DimStmt(arena, items), done_(done) {}

    bool start(OV_CodeImp& unit) override;
    Token token() const override { return Token::Static; }

private:
    OV_MacroVar& done_;
};

// The lines of a UserDialog block. Compiling them declares a record type; running them builds the call frame's template
// anew, because positions and captions are expressions.
#pragma once

#include "builtins/dialogs/dialog_type.h"
#include "builtins/dialogs/item_kinds.h"
#include "engine/types/proc/stmt.h"
#include "engine/values/expr/expr.h"

class OV_Text;

// All that the first line says.
struct DialogHeader {
    OV_Text* name = nullptr;
    ExprList arguments; // those of x, y, width, height, title and font that are given
    bool hasposition = false;
    bool hastitle = false;
    bool hasfont = false;
    OV_UserBlock* function = nullptr;
};

class OV_BeginDlgStmt final : public OV_Stmt {
public:
    OV_BeginDlgStmt(CodeArena& arena, DialogHeader header)
        : header_(std::move(header)), arguments_(arena, header_.arguments) {}
    // Both in dialog_parse.cpp. The second reads the other lines of the block.
    static OV_Stmt* parse(OV_Parse& parser);
    void declaretypes(OV_Parse& parser) override;

    Token token() const override { return Token::Begin; }
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void text(OV_WStrBuf& out) const override;

private:
    DialogHeader header_;
    FrozenExprs arguments_;
    ComPtr<OV_Type> type_;
};

// The line of one item.
class OV_DlgStmt final : public OV_Stmt {
public:
    OV_DlgStmt(CodeArena& arena, const DlgItemKind& kind, const ExprList& arguments, const ItemDeclaration& item,
               const OV_FieldUserRecElem& field)
        : kind_(kind), arguments_(arena, arguments), field_(field), listarray_(item.listarray), option_(item.option) {}

    Token token() const override { return kind_.keyword; }
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void text(OV_WStrBuf& out) const override;

private:
    std::wstring defaultcaption() const;

    const DlgItemKind& kind_;
    FrozenExprs arguments_;
    const OV_FieldUserRecElem& field_;
    const OV_Var* listarray_;
    int option_;
};

class OV_EndDlgStmt final : public OV_Stmt {
public:
    Token token() const override { return Token::End; }
    bool start(OV_CodeImp&) override { return true; }
    void text(OV_WStrBuf& out) const override { out.append(L"End Dialog"); }
};

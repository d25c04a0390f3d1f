// Rem, Dialog, Debug and Mid.
#pragma once

#include "engine/core/holders.h"
#include "engine/types/proc/stmt.h"

class OV_DlgMacroVar;
class OV_Expr;

// Rem <text>, after a colon or a Then.
class OV_RemInstr final : public OV_Instr {
public:
    explicit OV_RemInstr(OV_Text* remark) : remark_(remark) {}
    static OV_Instr* parseinstr(OV_Parse& parser);

    bool start(OV_CodeImp&) override { return true; }
    Token token() const override { return Token::Rem; }
    void unparseargs(OV_WStrBuf& out) const override { out.append(OV_NameOf(remark_)); }

private:
    OV_Text* remark_;
};

// Dialog <variable> [, <default button>]
class OV_DialogInstr final : public OV_Instr {
public:
    OV_DialogInstr(OV_DlgMacroVar& dialog, OV_Expr* defaultButton) : dialog_(dialog), defaultButton_(defaultButton) {}
    static OV_Instr* parseinstr(OV_Parse& parser);

    bool start(OV_CodeImp& unit) override;
    Token token() const override { return Token::Dialog; }
    void unparseargs(OV_WStrBuf& out) const override;

private:
    OV_DlgMacroVar& dialog_;
    OV_Expr* defaultButton_;
};

class OV_DebugInstr : public OV_Instr {
public:
    static OV_Instr* parseinstr(OV_Parse& parser);

    Token token() const override { return Token::Debug; }
    void unparsekeyword(OV_WStrBuf& out) const override { out.appendterm(getname(), L'.'); }
};

// Debug.Clear
class OV_ClearDebugInstr final : public OV_DebugInstr {
public:
    bool start(OV_CodeImp& unit) override;
    void unparseargs(OV_WStrBuf& out) const override { out.append(L"Clear"); }
};

// Debug.Print [<item> [; <item>]... [;]]
class OV_PrintDebugInstr final : public OV_DebugInstr {
public:
    OV_PrintDebugInstr(CodeArena& arena, const PtrArray<OV_Expr>& items, bool lineEnd)
        : items_(arena, items), lineEnd_(lineEnd) {}

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    bool argdone(OV_CodeImp& unit, ExecFrame& frame) override;
    void unparseargs(OV_WStrBuf& out) const override;

private:
    OV_IdxsImp<OV_Expr> items_;
    bool lineEnd_;
};

// Mid[$](<target>, <start> [, <length>]) = <replacement>
class OV_MidInstr final : public OV_Instr {
public:
    // The operands are in source order.
    OV_MidInstr(CodeArena& arena, const PtrArray<OV_Expr>& operands) : operands_(arena, operands) {}
    static OV_Instr* parseinstr(OV_Parse& parser);

    OV_Expr& target() const { return *operands_[0]; }
    OV_Expr& startindex() const { return *operands_[1]; }
    // Null when it is left out.
    OV_Expr* length() const { return operands_.size() > 3 ? operands_[2] : nullptr; }
    OV_Expr& replacement() const { return *operands_.back(); }

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    Token token() const override { return Token::Mid; }
    void unparsekeyword(OV_WStrBuf& out) const override { out.append(getname()); }
    void unparseargs(OV_WStrBuf& out) const override;

private:
    OV_IdxsImp<OV_Expr> operands_;
};

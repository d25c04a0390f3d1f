// The instructions that change the flow of control, or the way errors do.
#pragma once

#include "engine/core/containers.h"
#include "engine/types/proc/stmt.h"

class OV_Expr;
class OV_Label;
class OV_UserBlockHelp;

// On Error Resume Next
class OV_OnerrorInstr : public OV_Instr {
public:
    static OV_Instr* parseinstr(OV_Parse& parser);

    // Null for Resume Next and GoTo 0.
    virtual const OV_Label* label() const { return nullptr; }

    bool start(OV_CodeImp& unit) override;
    Token token() const override { return Token::On; }
    void unparseargs(OV_WStrBuf& out) const override;
};

// On Error GoTo <label>|0
class OV_GotoOnerrorInstr final : public OV_OnerrorInstr {
public:
    explicit OV_GotoOnerrorInstr(const OV_Label* label) : label_(label) {}
    const OV_Label* label() const override { return label_; }

    bool start(OV_CodeImp& unit) override;
    void checklabels() const override;
    void unparseargs(OV_WStrBuf& out) const override;

private:
    const OV_Label* label_;
};

// An instruction that continues on another line. It may have to leave Try and Using blocks on the way; when a
// Finally body runs first, the block's End Try takes the jump up again.
class JumpInstr : public OV_Instr {
public:
    bool start(OV_CodeImp& unit) override { return jump(unit); }
    bool endsline() const override { return true; }

    // False while anything is pending.
    bool jump(OV_CodeImp& unit) const;
    // The blocks that do not enclose this line are left.
    virtual StmtIndex destination(const OV_UserBlockHelp& call) const = 0;

protected:
    virtual void arrive(OV_CodeImp& unit, OV_UserBlockHelp& call) const = 0;
};

// GoTo <label>
class OV_GotoInstr : public JumpInstr {
public:
    explicit OV_GotoInstr(const OV_Label* label) : label_(label) {}
    static OV_Instr* parseinstr(OV_Parse& parser);

    // Null only for Resume Next.
    const OV_Label* label() const { return label_; }

    StmtIndex destination(const OV_UserBlockHelp& call) const override;
    void checklabels() const override;
    Token token() const override { return Token::GoTo; }
    void unparseargs(OV_WStrBuf& out) const override;

protected:
    void arrive(OV_CodeImp& unit, OV_UserBlockHelp& call) const override;

private:
    const OV_Label* label_;
};

// Resume <label>|Next
class OV_ResumeGotoInstr final : public OV_GotoInstr {
public:
    using OV_GotoInstr::OV_GotoInstr;
    static OV_Instr* parseinstr(OV_Parse& parser);

    bool start(OV_CodeImp& unit) override;
    StmtIndex destination(const OV_UserBlockHelp& call) const override;
    Token token() const override { return Token::Resume; }

private:
    void arrive(OV_CodeImp& unit, OV_UserBlockHelp& call) const override;
};

// Exit <keyword>
class OV_ExitInstr : public JumpInstr {
public:
    explicit OV_ExitInstr(Token keyword) : keyword_(keyword) {}
    static OV_Instr* parseinstr(OV_Parse& parser);

    Token token() const override { return Token::Exit; }
    void unparseargs(OV_WStrBuf& out) const override;

private:
    Token keyword_;
};

// Exit Sub|Function|Property
class OV_BlockExitInstr final : public OV_ExitInstr {
public:
    using OV_ExitInstr::OV_ExitInstr;
    StmtIndex destination(const OV_UserBlockHelp& call) const override;

private:
    void arrive(OV_CodeImp& unit, OV_UserBlockHelp& call) const override;
};

// Exit For|Do|While|Try
class OV_JumpExitInstr final : public OV_ExitInstr {
public:
    // `loops` are the For loops that are left, `block` among them if it is one.
    OV_JumpExitInstr(OV_JumpStmt& block, CodeArena& arena, const PtrArray<OV_JumpStmt>& loops)
        : OV_ExitInstr(block.exitkeyword()), block_(block), loops_(arena, loops) {}

    OV_JumpStmt& block() const { return block_; }
    const OV_IdxsImp<OV_JumpStmt>& loops() const { return loops_; }
    StmtIndex destination(const OV_UserBlockHelp&) const override { return block_.chainend(); }

private:
    void arrive(OV_CodeImp& unit, OV_UserBlockHelp& call) const override;

    OV_JumpStmt& block_;
    OV_IdxsImp<OV_JumpStmt> loops_;
};

// Return <result>
class OV_ReturnInstr final : public JumpInstr {
public:
    explicit OV_ReturnInstr(OV_Expr& result) : result_(result) {}
    static OV_Instr* parseinstr(OV_Parse& parser);

    OV_Expr& result() const { return result_; }

    bool start(OV_CodeImp& unit) override { return OV_::start(unit); }
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    StmtIndex destination(const OV_UserBlockHelp& call) const override;
    Token token() const override { return Token::Return; }
    void unparseargs(OV_WStrBuf& out) const override;

private:
    void arrive(OV_CodeImp& unit, OV_UserBlockHelp& call) const override;

    OV_Expr& result_;
};

// Throw [<exception>]
class OV_ThrowInstr final : public OV_Instr {
public:
    OV_ThrowInstr(OV_Expr* exception, int catchDepth) : exception_(exception), catchDepth_(catchDepth) {}
    static OV_Instr* parseinstr(OV_Parse& parser);

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    Token token() const override { return Token::Throw; }
    void unparseargs(OV_WStrBuf& out) const override;

private:
    OV_Expr* exception_;
    int catchDepth_; // of the Try block whose exception a bare Throw raises again
};

// An instruction that is only its keyword.
template <Token kKeyword> class BareInstr : public OV_Instr {
public:
    Token token() const override { return kKeyword; }
    void unparseargs(OV_WStrBuf&) const override {}
};

class OV_EndInstr final : public BareInstr<Token::End> {
public:
    static OV_Instr* parseinstr(OV_Parse& parser);
    bool start(OV_CodeImp& unit) override;
};

// Exit All
class OV_AllExitInstr final : public BareInstr<Token::Exit> {
public:
    bool start(OV_CodeImp& unit) override;
    void unparseargs(OV_WStrBuf& out) const override;
};

class OV_StopInstr final : public BareInstr<Token::Stop> {
public:
    static OV_Instr* parseinstr(OV_Parse& parser);
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
};

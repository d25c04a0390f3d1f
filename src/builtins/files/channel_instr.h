// The statements that deal with a file as a whole: Open, Close, Name, Seek, Lock and Unlock.
#pragma once

#include "builtins/files/file_instr.h"
#include "builtins/files/file_modes.h"

// Open <name> For <mode> [Access <access>] [Shared | Lock <access>] As [#]<number> [Len = <length>]
class OV_OpenInstr final : public FileInstr {
public:
    OV_OpenInstr(OV_Parse& parser, const ExprList& operands, const OpenOptions& options)
        : FileInstr(parser, Token::Open, operands), options_(options) {}
    static OV_Instr* parseinstr(OV_Parse& parser);

    void unparseargs(OV_WStrBuf& out) const override;

private:
    void perform(OV_CodeImp& unit) const override;
    bool haslength() const { return operands().size() > 2; }

    OpenOptions options_;
};

// Close [[#]<number> [, [#]<number>]...]
class OV_CloseInstr final : public FileInstr {
public:
    using FileInstr::FileInstr;
    static OV_Instr* parseinstr(OV_Parse& parser);

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    bool argdone(OV_CodeImp& unit, ExecFrame& frame) override;
    void unparseargs(OV_WStrBuf& out) const override;
};

// Name <old> As <new>
class OV_NameInstr final : public FileInstr {
public:
    using FileInstr::FileInstr;
    static OV_Instr* parseinstr(OV_Parse& parser);

    void unparseargs(OV_WStrBuf& out) const override { operands().unparse(out, L" As "); }

private:
    void perform(OV_CodeImp& unit) const override;
};

// Seek [#]<number>, <position>
class OV_SeekInstr final : public FileInstr {
public:
    using FileInstr::FileInstr;
    static OV_Instr* parseinstr(OV_Parse& parser);

    void unparseargs(OV_WStrBuf& out) const override;

private:
    void perform(OV_CodeImp& unit) const override;
};

// {Lock | Unlock} [#]<number> [, [<first>] [To <last>]]
class OV_LockInstr final : public FileInstr {
public:
    OV_LockInstr(OV_Parse& parser, Token keyword, const ExprList& operands, bool hasFirst, bool hasLast)
        : FileInstr(parser, keyword, operands), hasFirst_(hasFirst), hasLast_(hasLast) {}
    static OV_Instr* parselock(OV_Parse& parser) { return parse(parser, Token::Lock); }
    static OV_Instr* parseunlock(OV_Parse& parser) { return parse(parser, Token::Unlock); }

    void unparseargs(OV_WStrBuf& out) const override;

private:
    static OV_Instr* parse(OV_Parse& parser, Token keyword);
    void perform(OV_CodeImp& unit) const override;

    bool hasFirst_;
    bool hasLast_;
};

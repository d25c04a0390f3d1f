// What a line may have around its statement: a label, a comment, a breakpoint, further instructions.
#pragma once

#include "engine/core/holders.h"
#include "engine/types/proc/stmt.h"

class OV_UserBlock;

// One object per name and body, made at the first mention.
class OV_Label final : public OV_ {
public:
    explicit OV_Label(OV_Text* name) : name_(name) {}

    std::wstring_view getname() const override { return OV_NameOf(name_); }
    StmtIndex line() const { return line_; }
    bool isdefined() const { return line_ != kNoStatement; }
    void define(StmtIndex line);
    // For the instructions that jump here.
    void requiredefined() const;

private:
    OV_Text* name_;
    StmtIndex line_ = kNoStatement;
};

// Forwards everything to the statement inside.
class WrapperStmt : public OV_Stmt {
public:
    explicit WrapperStmt(OV_Stmt& statement) : statement_(statement) {}
    OV_Stmt& statement() const { return statement_; }

    bool start(OV_CodeImp& unit) override { return statement_.start(unit); }
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override { return statement_.execute(unit, frame); }
    bool argdone(OV_CodeImp& unit, ExecFrame& frame) override { return statement_.argdone(unit, frame); }
    void text(OV_WStrBuf& out) const override { statement_.text(out); }
    void checklabels() const override { statement_.checklabels(); }
    void declaretypes(OV_Parse& parser) override { statement_.declaretypes(parser); }
    OV_Stmt* unwrapped() override { return statement_.unwrapped(); }
    OV_JumpStmt* asjumpstmt() override { return statement_.asjumpstmt(); }
    int trydepth(Direction direction) const override { return statement_.trydepth(direction); }
    int withdepth(Direction direction) const override { return statement_.withdepth(direction); }
    TypeId withtype() const override { return statement_.withtype(); }

private:
    OV_Stmt& statement_;
};

class OV_LabelStmt final : public WrapperStmt {
public:
    OV_LabelStmt(OV_Label& label, OV_Stmt& statement) : WrapperStmt(statement), label_(label) {}
    const OV_Label& label() const { return label_; }
    void text(OV_WStrBuf& out) const override;

private:
    OV_Label& label_;
};

class OV_CommentStmt final : public WrapperStmt {
public:
    OV_CommentStmt(OV_Stmt& statement, OV_Text& comment) : WrapperStmt(statement), comment_(comment) {}
    bool isnop() const override { return statement().isnop(); }
    void text(OV_WStrBuf& out) const override;

private:
    OV_Text& comment_;
};

// A breakpoint: a heap object that stands in the body, in place of the statement of its line, while it lives.
class OV_BreakStmt final : public WrapperStmt {
public:
    OV_BreakStmt(OV_Stmt& statement, OV_UserBlock& procedure, std::uint32_t line);
    ~OV_BreakStmt() override;

    OV_UserBlock& procedure() const { return procedure_; }
    std::uint32_t line() const { return line_; }

    bool start(OV_CodeImp& unit) override;
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    OV_JumpStmt* jumpinto(OV_CodeImp& unit) override;

private:
    OV_UserBlock& procedure_;
    std::uint32_t line_;
};

// The first and the last line of a procedure: places to stop at, with nothing to do.
class OV_UserBlockStmt final : public OV_Stmt {
public:
    enum class Kind { Header, End, NamelessEnd };

    OV_UserBlockStmt(const OV_UserBlock& procedure, Kind kind) : procedure_(procedure), kind_(kind) {}
    Kind kind() const { return kind_; }

    bool start(OV_CodeImp&) override { return true; }
    void text(OV_WStrBuf& out) const override;

private:
    const OV_UserBlock& procedure_;
    Kind kind_;
};

// <instruction> : <instruction> ...
class OV_MultiInstr final : public OV_Instr {
public:
    OV_MultiInstr(CodeArena& arena, const PtrArray<OV_Instr>& instructions);

    // Those that can run: an instruction that jumps ends its line.
    const OV_IdxsImp<OV_Instr>& reachable() const { return reachable_; }

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void checklabels() const override;
    void unparsekeyword(OV_WStrBuf&) const override {}
    void unparseargs(OV_WStrBuf& out) const override { instructions_.unparse(out, L" : "); }

private:
    OV_IdxsImp<OV_Instr> instructions_;
    OV_IdxsImp<OV_Instr> reachable_;
};

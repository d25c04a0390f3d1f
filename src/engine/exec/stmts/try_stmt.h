// Try and Using: the blocks that must be told when they are left. Each keeps a trap record in the call frame
// from its first line to its last; see trap_record.h for what the frame does with it.
#pragma once

#include "engine/core/containers.h"
#include "engine/types/proc/stmt.h"

class OV_Construct;
class OV_Expr;
class OV_MacroVar;
class OV_Var;
struct _Box;

class GuardedBlock : public OV_JumpStmt {
public:
    // 1 for the outermost Try or Using of a procedure.
    int depth() const { return depth_; }
    // Where an error in the body continues; kNoStatement when the block lets it pass.
    virtual StmtIndex errortarget() const = 0;
    // The Finally line, or kNoStatement.
    virtual StmtIndex finallyindex() const { return kNoStatement; }

    int trydepth(Direction direction) const override { return direction == Direction::Forward ? depth_ : depth_ - 1; }

protected:
    explicit GuardedBlock(int depth) : depth_(depth) {}

private:
    int depth_;
};

class OV_TryJumpStmt final : public GuardedBlock {
public:
    explicit OV_TryJumpStmt(int depth) : GuardedBlock(depth) {}
    static OV_Stmt* parse(OV_Parse& parser);

    StmtIndex errortarget() const override { return target() == chainend() ? kNoStatement : target(); }
    StmtIndex finallyindex() const override { return finally_; }
    void setfinally(StmtIndex index) { finally_ = index; }
    // Continues in the Finally body if that is still due, else at End Try.
    void leavealongchain(OV_CodeImp& unit) const;

    OV_Stmt* parseclose(OV_Parse& parser, bool endSeen) override;
    bool start(OV_CodeImp& unit) override;
    Token exitkeyword() const override { return Token::Try; }
    Token token() const override { return Token::Try; }

private:
    StmtIndex finally_ = kNoStatement;
};

// A Catch or Finally line.
class TrySection : public OV_JumpStmt {
public:
    explicit TrySection(OV_TryJumpStmt& block) : block_(block) {}
    OV_TryJumpStmt& block() const { return block_; }

    int trydepth(Direction) const override { return block_.depth(); }
    Token exitkeyword() const override { return Token::Try; }

private:
    OV_TryJumpStmt& block_;
};

// Catch [<variable> [As <type>]] [When <condition>]
class OV_CatchJumpStmt final : public TrySection {
public:
    OV_CatchJumpStmt(OV_TryJumpStmt& block, OV_Var* variable, TypeId declaredType, OV_Expr* condition)
        : TrySection(block), variable_(variable), declaredType_(declaredType), condition_(condition) {}

    // Either may be null.
    OV_Var* variable() const { return variable_; }
    OV_Expr* condition() const { return condition_; }

    OV_Stmt* parseclose(OV_Parse& parser, bool endSeen) override;
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    Token token() const override { return Token::Catch; }
    void text(OV_WStrBuf& out) const override;

private:
    bool bindexception(OV_CodeImp& unit, _Box* exception) const;
    bool passon(OV_CodeImp& unit, ExecFrame& frame) const;

    OV_Var* variable_;
    TypeId declaredType_;
    OV_Expr* condition_;
};

class OV_FinallyJumpStmt final : public TrySection {
public:
    using TrySection::TrySection;

    OV_Stmt* parseclose(OV_Parse& parser, bool endSeen) override;
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    Token token() const override { return Token::Finally; }
};

// End Try or End Using: what was interrupted by the block's clean-up goes on from here.
class GuardedBlockEnd final : public OV_EndStmt {
public:
    explicit GuardedBlockEnd(GuardedBlock& block) : OV_EndStmt(block, block.token()), depth_(block.depth()) {}

    bool start(OV_CodeImp& unit) override;
    int trydepth(Direction direction) const override { return direction == Direction::Forward ? depth_ - 1 : depth_; }

private:
    int depth_;
};

using OV_TryEndStmt = GuardedBlockEnd;
using OV_UsingEndStmt = GuardedBlockEnd;

// Its exitblock disposes of the resources.
class OV_UsingJumpStmt : public GuardedBlock {
public:
    static OV_Stmt* parse(OV_Parse& parser);

    StmtIndex errortarget() const override { return chainend(); }
    OV_Stmt* parseclose(OV_Parse& parser, bool endSeen) override;
    bool start(OV_CodeImp& unit) override;
    Token token() const override { return Token::Using; }

protected:
    using GuardedBlock::GuardedBlock;
};

// Using <declaration> [, <declaration>]...
class OV_ConstructUsingJumpStmt final : public OV_UsingJumpStmt {
public:
    OV_ConstructUsingJumpStmt(int depth, CodeArena& arena, const PtrArray<OV_Construct>& declarations)
        : OV_UsingJumpStmt(depth), declarations_(arena, declarations) {}

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void exitblock(OV_CodeImp& unit) const override;
    void text(OV_WStrBuf& out) const override;

private:
    OV_IdxsImp<OV_Construct> declarations_;
};

// Using <resource>
class OV_VarUsingJumpStmt final : public OV_UsingJumpStmt {
public:
    OV_VarUsingJumpStmt(int depth, OV_Expr& resource, OV_MacroVar& holder)
        : OV_UsingJumpStmt(depth), resource_(resource), holder_(holder) {}

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void exitblock(OV_CodeImp& unit) const override;
    void text(OV_WStrBuf& out) const override;

private:
    OV_Expr& resource_;
    OV_MacroVar& holder_;
};

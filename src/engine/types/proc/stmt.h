// The statement model. A procedure body is an array with exactly one statement per source line, so a jump,
// a breakpoint and an error report all address a statement by its index. Blocks do not nest as objects: each
// line of a block holds the index of the line that continues or closes it, and a statement changes the flow
// only by moving the indexes of the call frame.
#pragma once

#include <cstdint>

#include "engine/core/object.h"

class OV_CodeImp;
class OV_JumpStmt;
class OV_Parse;
class Parsing;

// A statement's place in its body: the line's distance from the header line.
using StmtIndex = std::int32_t;
inline constexpr StmtIndex kNoStatement = -1;

// The stages with which one statement hands its exec frame to another.
inline constexpr std::int32_t kStageFromChain = -2; // a failed test, to the next ElseIf, Case or Catch
inline constexpr std::int32_t kStageFromBlock = -3; // Next to its For, Select to its first Case

constexpr bool IsHandedOver(const ExecFrame& frame) {
    return frame.stage == kStageFromChain || frame.stage == kStageFromBlock;
}

// The way in which the debugger's set-next-statement passes over a statement.
enum class Direction { Backward, Forward };

class OV_Stmt : public OV_ {
public:
    // What trydepth and withdepth answer for a statement that does not change the nesting.
    static constexpr int kSameDepth = -2;

    // Reports the labels that the statement uses and the body does not define.
    virtual void checklabels() const {}
    // Called once the statement stands in the body.
    virtual void declaretypes(OV_Parse& parser) {}
    // The debugger never stops on such a statement.
    virtual bool isnop() const { return false; }

    // The statement without its label, comment and breakpoint.
    virtual OV_Stmt* unwrapped() { return this; }
    virtual OV_JumpStmt* asjumpstmt() { return nullptr; }
    // The same, asked by a running statement that is about to continue in this one.
    virtual OV_JumpStmt* jumpinto(OV_CodeImp& unit) { return asjumpstmt(); }

    // The nesting in force after passing this statement.
    virtual int trydepth(Direction direction) const { return kSameDepth; }
    virtual int withdepth(Direction direction) const { return kSameDepth; }
    // The type of the With object that this statement opens.
    virtual TypeId withtype() const { return {}; }
};

// An empty or unparsable line, or the continuation of a longer statement.
class OV_NopStmt : public OV_Stmt {
public:
    bool start(OV_CodeImp&) override { return true; }
    bool isnop() const override { return true; }
};

// A simple statement: one that may stand after a colon or in a single-line If. Each keyword has a static
// `OV_Instr* parseinstr(OV_Parse&)`, called with the keyword consumed.
class OV_Instr : public OV_Stmt {
public:
    void text(OV_WStrBuf& out) const override;
    virtual void unparsekeyword(OV_WStrBuf& out) const;
    virtual void unparseargs(OV_WStrBuf& out) const = 0;
    // The instruction to store in the body in place of this one.
    virtual OV_Instr* asinstr(Parsing& context) { return this; }
    // True when what follows on the line can never run.
    virtual bool endsline() const { return false; }
};

// A line that opens or continues a block. Each keyword that opens one has a static `OV_Stmt* parse(OV_Parse&)`,
// called with the keyword consumed.
class OV_JumpStmt : public OV_Stmt {
public:
    StmtIndex index() const { return index_; }
    // The next line of the chain: an ElseIf, Case or Catch, or the line that closes the block.
    StmtIndex target() const { return target_; }
    // The line that closes the block.
    StmtIndex chainend() const { return end_; }
    bool encloses(StmtIndex statement) const { return index_ < statement && statement <= end_; }

    // Parses the current line if it continues or closes this block; otherwise null.
    virtual OV_Stmt* parseclose(OV_Parse& parser, bool endSeen) = 0;
    // The word with which Exit names the block; no token when Exit cannot leave it.
    virtual Token exitkeyword() const { return {}; }
    // Gives up what the block holds while it runs.
    virtual void exitblock(OV_CodeImp& unit) const {}

    void place(StmtIndex index) { index_ = index; }
    void link(OV_Stmt& closer, StmtIndex index);

    OV_JumpStmt* asjumpstmt() override { return this; }
    // Reached in sequence, the previous branch is over and the block is left; handed over, this branch runs.
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    // Execution continues after the line that closes the block.
    void jumptoend(OV_CodeImp& unit) const;

private:
    StmtIndex index_ = kNoStatement;
    StmtIndex target_ = kNoStatement;
    StmtIndex end_ = kNoStatement;
    OV_JumpStmt* previous_ = nullptr;
};

// A line that closes a block. Unless a class says otherwise it reads "End <keyword>" and does nothing.
class OV_EndStmt : public OV_Stmt {
public:
    explicit OV_EndStmt(OV_JumpStmt& opener, Token keyword) : opener_(opener), keyword_(keyword) {}

    // For a chain, its last link.
    OV_JumpStmt& opener() const { return opener_; }
    StmtIndex target() const { return opener_.index(); }

    Token token() const override { return Token::End; }
    void text(OV_WStrBuf& out) const override;

private:
    OV_JumpStmt& opener_;
    Token keyword_;
};

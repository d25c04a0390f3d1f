// The call frame of a script procedure: an execution help that steps through the statements of the body, so
// that a call never recurses on the native stack.
//
// A call is one block of the code unit's last-in-first-out pool: this object, directly behind it the storage of
// the parameters and locals, and behind that room for as many trap records as the body can nest.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/help.h"
#include "engine/types/proc/user_block.h"

class GuardedBlock;
class JumpInstr;
class OV_Macroobject;
class OV_OnerrorInstr;
struct TrapRecord;
namespace fast {
class Machine;
struct Op;
} // namespace fast

class OV_UserBlockHelp final : public OV_Help {
public:
    static constexpr int kDeepestCall = 32766;

    OV_UserBlock& block() const { return block_; }
    OV_Macroobject* instance() const { return instance_; }
    // The caller's frame, or null.
    OV_UserBlockHelp* previous() const { return previous_; }
    FrameKind kind() const { return kind_; }
    // Stepping never stops in this frame.
    bool nostop() const;
    // The value-stack count at the call: the arguments lie just below it.
    std::uint32_t stackbase() const { return stackbase_; }
    std::byte* storage() { return reinterpret_cast<std::byte*>(this + 1); }
    VarContext varcontext() { return {unit_, instance_, hasstorage_ ? storage() : nullptr}; }

    // The help that takes the errors which this call does not handle; null for most frames.
    OV_Help* receiver() const { return receiver_; }
    void setreceiver(OV_Help* receiver) { receiver_ = receiver; }

    // The UserDialog template that the last Begin Dialog of this call has made; null before one has run.
    OV_* dialogtemplate() const { return dialogtemplate_.get(); }
    void setdialogtemplate(std::unique_ptr<OV_> dialog) { dialogtemplate_ = std::move(dialog); }

    // The program counter.
    StmtIndex current() const { return current_; }
    StmtIndex next() const { return next_; }
    void setpc(StmtIndex index) {
        current_ = next_ = index;
        if (awaited_) [[unlikely]]
            abandoncall();
    }
    void advancepc() { ++next_; }
    OV_Stmt* statementat(StmtIndex index) const { return block_.statementat(index); }
    int currentline() const { return block_.lineofindex(current_); }
    // The debugger's set-next-statement. It refuses a line inside a Try or With block that is not running.
    bool gotoline(int line);

    // On Error. The resume index is kNoStatement unless a handler is running.
    StmtIndex resumeindex() const { return resumeindex_; }
    const OV_OnerrorInstr* onerror() const { return onerror_; }
    void setonerror(const OV_OnerrorInstr* handler);
    void resethandler();

    bool handleserrors() const;
    // Moves to the Catch, Finally or On Error handler that takes the unit's current error.
    void enterhandler();

    // Try and Using.
    int trapdepth() const { return trapdepth_; }
    // The record of a depth, counted from 1; null when there is none.
    TrapRecord* trap(int depth);
    void entertrap(const GuardedBlock& block);
    // Drops the records above a depth, disposing of their resources and forgetting their errors.
    void settrapdepth(int depth);
    // The end of a block: its untaken error is raised, or the jump that waited for it goes on.
    void endtrap(int depth);
    // Leaves the blocks that do not enclose the jump's destination. False when a Finally body runs first or an
    // error came up.
    bool leavetraps(const JumpInstr& jump);

    // With. A held value is known by the index of its With line.
    std::uint32_t withdepth() const { return withdepth_; }
    // The top of the value stack is held from now on.
    void enterwith(StmtIndex opener);
    void leavewith(StmtIndex opener);
    void dropwiths() { setwithdepth(0); }
    void dropwithsinside(const OV_JumpStmt& block);
    // The value of that With line; null, with the error raised, when it is not held. Only for the current frame.
    OV_Value* withobject(StmtIndex opener) const;
    // The same without the error.
    OV_Value* heldwith(StmtIndex opener) const;
    // The value held last, or null.
    OV_Value* innermostwith() const;

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void leave(OV_CodeImp& unit, const ExecFrame& frame) override;
    // The frame makes its own step check before each statement.
    void pause(OV_CodeImp&) override {}
    // The call-stack line.
    void text(OV_WStrBuf& out) const override;
    void dump(OV_DumpWriter& writer) override;

private:
    friend class OV_UserBlock;
    friend class fast::Machine;

    OV_UserBlockHelp(OV_CodeImp& unit, OV_UserBlock& block, OV_Macroobject* instance, FrameKind kind,
                     OV_UserBlock* nextBlock);

    void pushrunning();
    // What stands for the frame on the exec stack: the mark of the call's end, and above it the frame running.
    static ExecFrame endmark();
    ExecFrame running();
    void dismantle();
    void endhandler();
    void abandoncall();
    std::uint32_t stackedargs() const { return kind_ == FrameKind::Direct ? 0 : block_.argcount(); }
    void buildstorage();
    void releasestorage();
    void finishinstance(bool returned);
    OV_UserBlockHelp* outermain() const;
    bool begin();
    bool startnext();
    bool stepnext();
    bool canmoveto(StmtIndex target) const;

    TrapRecord* traps() const;
    int trappingdepth() const;
    void entertraphandler(int depth);
    void leavefilter(int depth);
    void droptrap();
    bool closetrap();
    std::uint32_t depthofwith(StmtIndex opener) const;
    void setwithdepth(std::uint32_t depth);

    OV_CodeImp& unit_;
    OV_UserBlock& block_;
    OV_Macroobject* instance_; // holds an execution reference; null when none could be had
    OV_UserBlockHelp* previous_;
    OV_UserBlock* nextblock_; // runs before the first statement of an Initialize frame
    const OV_OnerrorInstr* onerror_ = nullptr;
    OV_Help* receiver_ = nullptr;
    std::unique_ptr<OV_> dialogtemplate_;
    const fast::Op* awaited_ = nullptr; // the direct call that this frame waits for
    std::uint32_t stackbase_;
    StmtIndex current_ = 0;
    StmtIndex next_ = 0;
    StmtIndex resumeindex_ = kNoStatement;
    std::uint32_t withdepth_ = 0;
    int trapdepth_ = 0;
    Language savedlanguage_;
    FrameKind kind_;
    bool hasstorage_ = false;
};

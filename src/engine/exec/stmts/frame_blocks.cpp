// What a call frame keeps for the blocks that are running in it: With values, trap records and the On Error handler.

#include "engine/core/errors.h"
#include "engine/exec/stmts/control_instr.h"
#include "engine/exec/stmts/try_stmt.h"
#include "engine/exec/stmts/wrappers.h"
#include "engine/types/proc/call_frame.h"
#include "engine/types/proc/trap_record.h"

namespace {

bool Encloses(const TrapRecord& record, StmtIndex statement) {
    return record.block && record.block->encloses(statement);
}

// Follows one kind of nesting along the lines that a move passes over.
class DepthWalk {
public:
    explicit DepthWalk(int depth) : depth_(depth), lowest_(depth) {}

    void pass(int depth) {
        if (depth == OV_Stmt::kSameDepth) return;
        depth_ = depth;
        lowest_ = std::min(lowest_, depth);
    }
    bool enteredblock() const { return depth_ > lowest_; }

private:
    int depth_;
    int lowest_;
};

} // namespace

// With

void OV_UserBlockHelp::enterwith(StmtIndex opener) {
    unit_.heldwiths.push_back(opener);
    ++withdepth_;
}

void OV_UserBlockHelp::leavewith(StmtIndex opener) {
    if (const std::uint32_t depth = depthofwith(opener)) setwithdepth(depth - 1);
}

void OV_UserBlockHelp::dropwithsinside(const OV_JumpStmt& block) {
    while (withdepth_ > 0 && block.encloses(unit_.heldwiths.back())) setwithdepth(withdepth_ - 1);
}

OV_Value* OV_UserBlockHelp::heldwith(StmtIndex opener) const {
    const std::uint32_t depth = depthofwith(opener);
    return depth > 0 ? unit_.valuestack().at(stackbase_ + depth - 1) : nullptr;
}

OV_Value* OV_UserBlockHelp::withobject(StmtIndex opener) const {
    OV_Value* held = heldwith(opener);
    if (!held) OV_RaiseError(Error::WrongWith);
    return held;
}

OV_Value* OV_UserBlockHelp::innermostwith() const {
    return withdepth_ > 0 ? unit_.valuestack().at(stackbase_ + withdepth_ - 1) : nullptr;
}

// Counted from 1; 0 when no value of that line is held. The current frame's lines are the last of the unit's list.
std::uint32_t OV_UserBlockHelp::depthofwith(StmtIndex opener) const {
    std::uint32_t depth = withdepth_;
    for (auto line = unit_.heldwiths.rbegin(); depth > 0 && *line != opener; ++line) --depth;
    return depth;
}

// One at a time: releasing a value may run a terminator, with With blocks of its own.
void OV_UserBlockHelp::setwithdepth(std::uint32_t depth) {
    while (withdepth_ > depth) {
        unit_.heldwiths.pop_back();
        unit_.valuestack().popto(stackbase_ + --withdepth_);
    }
}

// Try and Using

TrapRecord* OV_UserBlockHelp::traps() const {
    return reinterpret_cast<TrapRecord*>(const_cast<OV_UserBlockHelp*>(this)->storage() + block_.framesize());
}

TrapRecord* OV_UserBlockHelp::trap(int depth) {
    return depth >= 1 && depth <= trapdepth_ ? traps() + depth - 1 : nullptr;
}

void OV_UserBlockHelp::entertrap(const GuardedBlock& block) {
    settrapdepth(block.depth() - 1);
    while (trapdepth_ < block.depth()) new (traps() + trapdepth_++) TrapRecord;
    trap(trapdepth_)->block = &block;
}

void OV_UserBlockHelp::settrapdepth(int depth) {
    while (trapdepth_ > depth) droptrap();
}

void OV_UserBlockHelp::droptrap() {
    TrapRecord& record = traps()[--trapdepth_];
    const GuardedBlock* block = record.block;
    record.~TrapRecord();
    if (block) block->exitblock(unit_);
}

// Drops the top record and raises the error that no Catch took. False when an error is pending then.
bool OV_UserBlockHelp::closetrap() {
    const TrapRecord record = std::move(*trap(trapdepth_));
    droptrap();
    if (record.untaken) record.error.raise(unit_);
    return !unit_.failed();
}

void OV_UserBlockHelp::endtrap(int depth) {
    settrapdepth(depth);
    if (trapdepth_ < depth) return;
    const JumpInstr* jump = trap(depth)->jump;
    if (closetrap() && jump) jump->jump(unit_);
}

bool OV_UserBlockHelp::leavetraps(const JumpInstr& jump) {
    const StmtIndex destination = jump.destination(*this);
    while (trapdepth_ > 0) {
        TrapRecord& record = *trap(trapdepth_);
        if (Encloses(record, destination)) break;
        if (const StmtIndex finally = record.duefinally(); finally != kNoStatement) {
            record.jump = &jump;
            setpc(finally);
            return false;
        }
        if (!closetrap()) return false;
    }
    return true;
}

// Errors

void OV_UserBlockHelp::setonerror(const OV_OnerrorInstr* handler) {
    resethandler();
    onerror_ = handler;
}

void OV_UserBlockHelp::resethandler() {
    resumeindex_ = kNoStatement;
    unit_.errorstate().clear();
}

// The depth of the innermost block that takes errors, or 0.
int OV_UserBlockHelp::trappingdepth() const {
    int depth = trapdepth_;
    while (depth > 0 && traps()[depth - 1].errortarget() == kNoStatement) --depth;
    return depth;
}

bool OV_UserBlockHelp::handleserrors() const {
    return trappingdepth() > 0 || (onerror_ && resumeindex_ == kNoStatement);
}

void OV_UserBlockHelp::enterhandler() {
    unit_.valuestack().popto(stackbase_ + withdepth_);
    if (const int depth = trappingdepth()) return entertraphandler(depth);

    const OV_Label* label = onerror_->label();
    if (!label) return setpc(next_);
    while (trapdepth_ > 0 && !Encloses(*trap(trapdepth_), label->line())) droptrap();
    resumeindex_ = next_;
    setpc(label->line());
}

void OV_UserBlockHelp::entertraphandler(int depth) {
    TrapRecord& record = *trap(depth);
    if (record.phase == TrapRecord::Phase::Filtering) return leavefilter(depth);
    setpc(record.errortarget());
    record.phase = TrapRecord::Phase::Matching;
    record.error = TrappedError::capture(unit_);
    record.untaken = true;
    record.jump = nullptr;
    settrapdepth(depth);
    dropwithsinside(*record.block);
}

// An error in a When condition is dropped: the exception that the Catch lines are asked about stays, and the next
// of them is asked.
void OV_UserBlockHelp::leavefilter(int depth) {
    TrapRecord& record = *trap(depth);
    static_cast<ErrorDetails&>(unit_.errorstate()) = std::move(record.filtered);
    record.phase = TrapRecord::Phase::Matching;
    settrapdepth(depth);
    setpc(record.filterexit);
}

// The debugger's set-next-statement

bool OV_UserBlockHelp::canmoveto(StmtIndex target) const {
    const Direction direction = target > current_ ? Direction::Forward : Direction::Backward;
    DepthWalk tries(trapdepth_);
    DepthWalk withs(static_cast<int>(withdepth_));
    for (StmtIndex index = current_; index != target;) {
        const OV_Stmt& passed = *statementat(direction == Direction::Forward ? index++ : --index);
        tries.pass(passed.trydepth(direction));
        withs.pass(passed.withdepth(direction));
    }
    return !tries.enteredblock() && !withs.enteredblock();
}

bool OV_UserBlockHelp::gotoline(int line) {
    const StmtIndex target = block_.indexofline(line);
    if (target == kNoStatement || !hasstorage_ || !canmoveto(target)) return false;

    setpc(target);
    unit_.state.errorhalt = ErrorHalt::None;
    unit_.unwindto(this);
    unit_.valuestack().popto(stackbase_ + withdepth_);

    while (trapdepth_ > 0 && !Encloses(*trap(trapdepth_), target)) droptrap();
    // Back in the body of a Try, the block takes errors again.
    if (TrapRecord* record = trap(trapdepth_); record && target < record->block->target()) {
        *record = TrapRecord{record->block};
    }
    while (withdepth_ > 0 && !statementat(unit_.heldwiths.back())->asjumpstmt()->encloses(target)) {
        setwithdepth(withdepth_ - 1);
    }
    return true;
}

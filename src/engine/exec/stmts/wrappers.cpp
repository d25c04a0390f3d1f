#include "engine/exec/stmts/wrappers.h"

#include "engine/core/errors.h"
#include "engine/exec/stmts/flow.h"

namespace {

// One hit of a breakpoint. It refers to the statement alone, so the breakpoint may go while the run is paused.
class OV_BreakHelp final : public OV_Help {
public:
    explicit OV_BreakHelp(OV_Stmt& statement) : statement_(statement) {}

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override {
        // The run stops once at the breakpoint; resumed, the statement starts.
        enum class BreakStage : std::int32_t {
            Reached = ExecFrame::kFresh,
            Stopped = 1,
            Finished = ExecFrame::kFinished
        };
        if (StageOf<BreakStage>(frame) == BreakStage::Reached) {
            SetStage(frame, BreakStage::Stopped);
            if (!unit.stoprequest()) return false;
        }
        SetStage(frame, BreakStage::Finished);
        return statement_.start(unit);
    }

    void text(OV_WStrBuf& out) const override { statement_.text(out.append(L"Break: ")); }

private:
    OV_Stmt& statement_;
};

std::span<OV_Instr* const> UpToFirstJump(std::span<OV_Instr* const> instructions) {
    const auto jump = std::ranges::find_if(instructions, &OV_Instr::endsline);
    return jump == instructions.end() ? instructions : instructions.first(jump - instructions.begin() + 1);
}

} // namespace

void OV_Label::define(StmtIndex line) {
    if (isdefined()) return OV_RaiseError(Error::IdentifierInUse);
    line_ = line;
}

void OV_Label::requiredefined() const {
    if (!isdefined()) OV_RaiseErrorText(Error::GoToLabelNotDefined, getname());
}

void OV_LabelStmt::text(OV_WStrBuf& out) const { statement().text(out.append(label_.getname()).append(L": ")); }

void OV_CommentStmt::text(OV_WStrBuf& out) const {
    statement().text(out);
    out.appendchar(L' ').append(comment_.getname());
}

OV_BreakStmt::OV_BreakStmt(OV_Stmt& statement, OV_UserBlock& procedure, std::uint32_t line)
    : WrapperStmt(statement), procedure_(procedure), line_(line) {
    procedure_.setbreakpoint(procedure_.indexofline(line_), *this);
}

OV_BreakStmt::~OV_BreakStmt() { procedure_.clearbreakpoint(procedure_.indexofline(line_), statement()); }

bool OV_BreakStmt::start(OV_CodeImp& unit) { return OV_StartOwned(*new (unit) OV_BreakHelp(statement()), unit); }

// Reached only when a Next or a Select hands its frame to this line.
bool OV_BreakStmt::execute(OV_CodeImp& unit, ExecFrame& frame) {
    frame.object = &statement();
    return unit.stoprequest() && frame.object->execute(unit, frame);
}

OV_JumpStmt* OV_BreakStmt::jumpinto(OV_CodeImp& unit) {
    OV_JumpStmt* jump = asjumpstmt();
    if (jump) unit.stoprequest();
    return jump;
}

void OV_UserBlockStmt::text(OV_WStrBuf& out) const {
    if (kind_ == Kind::Header) procedure_.headertext(out);
    if (kind_ == Kind::End) procedure_.endtext2(out);
}

OV_MultiInstr::OV_MultiInstr(CodeArena& arena, const PtrArray<OV_Instr>& instructions)
    : instructions_(arena, instructions), reachable_(arena, UpToFirstJump(instructions.items())) {}

// An instruction that failed and still reported itself finished must not let the rest of the line run.
bool OV_MultiInstr::execute(OV_CodeImp& unit, ExecFrame& frame) {
    while (static_cast<std::uint32_t>(frame.stage) < reachable_.count()) {
        if (!StartChecked(unit, *reachable_[frame.stage++])) return false;
    }
    return true;
}

void OV_MultiInstr::checklabels() const {
    for (const OV_Instr* instruction : instructions_) instruction->checklabels();
}

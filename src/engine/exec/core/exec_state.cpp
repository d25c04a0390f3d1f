#include "engine/exec/core/exec_state.h"

#include "engine/core/dump_writer.h"
#include "engine/exec/core/code_imp.h"

bool Execstate::stopaftercall() {
    if (paused || running < RunMode::Call) return false;
    running = istraced() ? RunMode::TracedCallThenStop : RunMode::CallThenStop;
    return true;
}

void Execstate::dump(OV_DumpWriter& parent) const {
    OV_DumpWriter section(parent, L"Execstate");
    section.field(L"running").appendnumber(runningcode());
    section.field(L"execactive").appendnumber(static_cast<int>(execactive));
    section.field(L"polling").appendnumber(static_cast<int>(polling));
    section.field(L"stepping").appendnumber(static_cast<int>(stepping));
    section.field(L"targetstackdepth").appendnumber(targetstackdepth);
    section.field(L"errorhalt").appendnumber(static_cast<int>(errorhalt));
}

ExecstateSaver::ExecstateSaver(OV_CodeImp& unit) : unit_(unit), saved_(std::exchange(unit.state, {})) {
    unit.resetpolling();
}

ExecstateSaver::~ExecstateSaver() {
    if (!restored_) unit_.state = saved_;
}

void ExecstateSaver::restore() {
    restored_ = true;
    const Execstate nested = std::exchange(unit_.state, saved_);
    if (saved_.isidle() || nested.isidle() || saved_.paused == nested.paused) return;
    // The host last heard of the nested state. The notification brings both back to the saved one.
    unit_.state.paused = nested.paused;
    unit_.notify(saved_.paused ? Notification::Pause : Notification::Resume);
}

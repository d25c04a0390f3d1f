#include "engine/exec/core/exec_state.h"

#include "engine/exec/core/code_imp.h"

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

// The verbs that control a run and its breakpoints.
#include "host/debugger/action.h"

namespace {

// Runs until a statement is reached below the call depth `target`, and pauses there.
void Step(OV_Code& unit, int target) {
    if (unit.runcommand(Command::Run, target) == RunStatus::Running) unit.runcommand(Command::Stop);
}

BreakMode BreakModeOf(int number) {
    return number > 0 ? BreakMode::Set : number < 0 ? BreakMode::Clear : BreakMode::Toggle;
}

// Line 0 stands for all the breakpoints of the module or, without one, of the project.
BreakState ChangeBreak(OV_CodeImp& unit, const ModuleArgument& module) {
    const int line = module.first;
    if (line < 0 || (line > 0 && module.name().empty())) return BreakState::Refused;
    return unit.setbreak(module.name(), line, line == 0 ? BreakMode::Toggle : BreakModeOf(module.second));
}

void RunToLine(const ActionRequest& request, const ModuleArgument& module, int line) {
    const DebugStart start = request.unit.preparestep(module.name(), false);
    if (!start.ready) return;
    if (start.stepinto) return Step(request.unit, kRunOneStatement);
    if (line > 0) request.imp().setstepto(module.name(), line);
    request.unit.runcommand(Command::Run, kRunFreely);
}

} // namespace

void ActionBreak(const ActionRequest& request) {
    const ModuleArgument module(request);
    const BreakState state = ChangeBreak(request.imp(), module);
    Reply reply(L"!break", request.argument);
    reply.field(L"LineNum", module.first).field(L"OnOff", static_cast<int>(state));
    request.imp().notifyaction(reply, kUnrequested);
}

void ActionClearAll(const ActionRequest& request) {
    request.imp().setbreak({}, 0, BreakMode::Toggle);
    request.imp().notifyaction(L"!breaks", kUnrequested);
}

void ActionEnd(const ActionRequest& request) {
    const ModuleArgument module(request);
    request.unit.endmacro(module.name());
}

void ActionInto(const ActionRequest& request) {
    const ModuleArgument module(request);
    if (request.unit.preparestep(module.name(), true).ready) Step(request.unit, kRunOneStatement);
}

void ActionJump(const ActionRequest& request) {
    const ModuleArgument module(request);
    const int line = module.first;
    const int level = module.second;
    if (level >= 0) request.unit.runcommand(Command::Unwind, level);
    if (line > 0 && !request.imp().state.isactive()) request.imp().setnextstatement(line);
}

void ActionOut(const ActionRequest& request) {
    const ModuleArgument module(request);
    if (request.unit.preparestep(module.name(), false).ready) Step(request.unit, request.imp().stackdepth);
}

void ActionOver(const ActionRequest& request) {
    const ModuleArgument module(request);
    const DebugStart start = request.unit.preparestep(module.name(), true);
    if (start.ready) Step(request.unit, start.stepinto ? kRunOneStatement : request.imp().stackdepth + 1);
}

void ActionPause(const ActionRequest& request) { request.unit.pause(); }

void ActionRun(const ActionRequest& request) { RunToLine(request, ModuleArgument(request), ModuleArgument::kAbsent); }

void ActionTo(const ActionRequest& request) {
    const ModuleArgument module(request);
    RunToLine(request, module, module.first);
}

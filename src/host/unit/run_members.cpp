// The members that start, pause and end a run.
#include "engine/core/names.h"
#include "engine/core/modules/project_scope.h"
#include "host/unit/code.h"
#include "host/unit/traced.h"

HRESULT OV_Code::get_IsActive(VARIANT_BOOL* result) { return statusis(RunStatus::Running, result); }

HRESULT OV_Code::get_IsIdle(VARIANT_BOOL* result) { return statusis(RunStatus::Idle, result); }

HRESULT OV_Code::get_IsStopped(VARIANT_BOOL* result) { return statusis(RunStatus::Paused, result); }

HRESULT OV_Code::get_IsPaused(VARIANT_BOOL* result) {
    return standard(__func__, result, [&] { return ispaused(); });
}

HRESULT OV_Code::Run(short depth, VARIANT_BOOL* result) {
    const std::wstring_view traceName = depth < kRunTraced ? L"" : L"Run";
    const int target = depth == kRunBreakAtOnce ? depth : std::min<int>(depth, kRunDeepestTarget);
    return command(traceName, Command::Run, target, RunStatus::Running, result);
}

HRESULT OV_Code::Step(VARIANT_BOOL* result) {
    return command(L"Step", Command::Run, kRunOneStatement, RunStatus::Running, result);
}

HRESULT OV_Code::Continue(VARIANT_BOOL* result) {
    return command(L"Resume", Command::Resume, 0, RunStatus::Running, result);
}

HRESULT OV_Code::Stop(VARIANT_BOOL* result) { return command(L"Stop", Command::Stop, 0, RunStatus::Paused, result); }

HRESULT OV_Code::Halt(VARIANT_BOOL* result) { return command(L"Halt", Command::Halt, 0, RunStatus::Paused, result); }

HRESULT OV_Code::HaltAll(VARIANT_BOOL* result) { return command(L"End", Command::End, 0, RunStatus::Idle, result); }

HRESULT OV_Code::Shutdown(VARIANT_BOOL* result) {
    return command(L"Shutdown", Command::Shutdown, 0, RunStatus::Idle, result);
}

HRESULT OV_Code::get_Paused(VARIANT_BOOL* result) {
    return standard(__func__, result, [&] { return stepinto_ == StepIntoRequest::Requested || isstopped(); });
}

HRESULT OV_Code::put_Paused(VARIANT_BOOL value) {
    return standard(__func__, [&] {
        if (value)
            pause();
        else if (runcommand(Command::Resume) == RunStatus::Running)
            runcommand(Command::Run, kRunFreely);
    });
}

HRESULT OV_Code::get_Running(VARIANT_BOOL* result) {
    return standard(__func__, result, [&] { return !isidle() || imp_.running(); });
}

HRESULT OV_Code::put_Running(VARIANT_BOOL value) {
    return standard(__func__, [&] {
        const std::wstring target = imp_.gettarget();
        if (value)
            starttarget(target);
        else
            endmacro(target);
    });
}

void OV_Code::starttarget(std::wstring_view moduleName) {
    const DebugStart start = debugstart(moduleName, false);
    if (!start.ready || eventmode_ || OV_IsHiddenName(moduleName)) return;
    if (!start.stepinto)
        runcommand(Command::Run, kRunFreely);
    else if (runcommand(Command::Run, kRunOneStatement) == RunStatus::Running)
        runcommand(Command::Stop);
}

HRESULT OV_Code::Start(BSTR macroName, VARIANT_BOOL* result) {
    return standard(__func__, result, [&] {
        const OV_TraceScope trace(imp_, L"Start", nullptr, BstrView(macroName));
        return startmodule(BstrView(macroName));
    });
}

HRESULT OV_Code::RunFile(BSTR macroName, VARIANT_BOOL* result) {
    return standard(__func__, result, [&] {
        OV_TraceScope trace(imp_, L"RunFile", nullptr, BstrView(macroName));
        return TraceResult(trace, runmodule(BstrView(macroName)));
    });
}

HRESULT OV_Code::RunThis(BSTR code, VARIANT_BOOL* result) {
    return standard(__func__, result, [&] {
        OV_TraceScope trace(imp_, L"RunThis");
        imp_.setmacrorunthiscode(BstrView(code));
        return TraceResult(trace, runmodule(imp_.macrorunthisname()));
    });
}

// Queues the module's Main. The command line is the module's name, then the script's Command text.
bool OV_Code::startmodule(std::wstring_view commandLine) {
    const auto [name, argument] = OV_SplitName(commandLine);
    const auto scope = ProjectScope::selectmapped(imp_, name);
    return refreshhiddencode() && modulecommand(ModuleCommand::Start, scope.name(), argument);
}

// A program that is stopped stays so: the module runs on top of it, until its own frames are gone.
bool OV_Code::runmodule(std::wstring_view commandLine) {
    const bool wasStopped = isstopped();
    const int mainDepth = imp_.stackdepth + 1;
    if (!startmodule(commandLine)) return false;
    runcommand(Command::Run, mainDepth);
    if (wasStopped) runcommand(Command::Stop);
    return true;
}

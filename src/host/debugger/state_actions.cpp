// The verbs that ask about the unit and its modules.
#include "engine/core/process_services.h"
#include "engine/core/modules/macro.h"
#include "engine/core/modules/project.h"
#include "host/debugger/action.h"
#include "host/handlers/factories.h"

void AskAttach(const ActionRequest& request) {
    Reply reply(L"!attach", request.argument);
    reply.field(L"Version", OV_VersionText());
    reply.field(L"DesignModeVisible", request.unit.getdesignmodevisible());
    reply.field(L"EventMode", request.unit.geteventmode());
    reply.field(L"HoverEvaluation", true);
    request.answer(reply.field(L"FileName", request.imp().gettarget()));
}

void AskBreaks(const ActionRequest& request) {
    const ModuleArgument module(request);
    Reply reply(L"!breaks", request.argument);
    if (module.name().empty())
        request.imp().breakstext(reply);
    else if (const OV_Project* project = request.imp().selectedproject())
        project->breaktext(reply, module.name());
    request.answer(reply);
}

void AskLoaded(const ActionRequest& request) {
    // The names come first: asking for a caption lets the host unload a module.
    std::vector<OV_WStr> names;
    if (const OV_Project* project = request.imp().selectedproject()) {
        for (const OV_Macro* module : project->macros()) names.push_back(module->qualifiedname());
    }
    Reply reply(L"!loaded");
    for (const OV_WStr& name : names)
        reply.appendterm(name, L'|').append(request.imp().getmacrocaption(name)).append(kLineEnd);
    request.answer(reply);
}

void AskPrototypes(const ActionRequest& request) {
    const ModuleArgument module(request);
    Reply reply(L"!prototypes", request.argument);
    if (OV_Project* project = request.imp().selectedproject())
        reply.append(OV_PrototypesText(*project, module.name(), module.rest()));
    request.answer(reply);
}

void AskRead(const ActionRequest& request) {
    const ModuleArgument module(request);
    Reply reply(L"!read", request.argument);
    if (const std::optional<std::wstring> text = request.imp().readmacro(module.name()))
        reply.field(L"Caption", request.imp().getmacrocaption(module.name())).append(L"Data=").append(*text);
    request.answer(reply);
}

void AskStack(const ActionRequest& request) {
    Reply reply(L"!stack", request.argument);
    request.answer(reply.append(request.imp().stacktext(OV_WStr(request.argument).toint())));
}

void AskState(const ActionRequest& request) {
    const ModuleArgument module(request);
    OV_Code& unit = request.unit;
    const ModuleResult moduleState = request.imp().macrocommandtry(ModuleCommand::Query, module.name());
    const RunStatus status = unit.runcommand(Command::Status);

    Reply reply(L"!state", request.argument);
    reply.field(L"MacroActive", moduleState == ModuleResult::Running || moduleState == ModuleResult::RunningInnermost);
    reply.field(L"MacroLoaded", moduleState != ModuleResult::NotFound);
    reply.field(L"DesignMode", unit.getdesignmode());
    reply.field(L"DesignModeVisible", unit.getdesignmodevisible());
    reply.field(L"EventMode", unit.geteventmode());
    reply.field(L"EventModeLoaded", request.imp().running());
    reply.field(L"IsActive", status == RunStatus::Running);
    reply.field(L"IsIdle", status == RunStatus::Idle);
    reply.field(L"IsStopped", status == RunStatus::Paused);
    reply.field(L"Depth", request.imp().stackdepth);
    reply.field(L"Paused", status == RunStatus::Paused || unit.stepinto() == StepIntoRequest::Requested);
    request.answer(reply.field(L"Running", status != RunStatus::Idle));
}

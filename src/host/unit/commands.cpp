// The unit's own run logic, between its members, the debugger and handler calls on one side and the command state
// machine on the other.
#include "base/scope_exit.h"
#include "engine/core/names.h"
#include "engine/core/strings.h"
#include "host/handlers/invoke_state.h"
#include "host/unit/code.h"
#include "host/unit/traced.h"

namespace {

constexpr wchar_t kHiddenCodeName[] = L"*xHiddenCode*";

} // namespace

HRESULT OV_Code::command(std::wstring_view traceName, Command code, int argument, RunStatus expected,
                         VARIANT_BOOL* result) {
    return standard(__func__, result, [&] {
        OV_TraceScope trace(imp_, traceName);
        return TraceResult(trace, runcommand(code, argument) == expected);
    });
}

HRESULT OV_Code::statusis(RunStatus expected, VARIANT_BOOL* result) {
    return command({}, Command::Status, 0, expected, result);
}

bool OV_Code::modulecommand(ModuleCommand mode, std::wstring_view name, std::wstring_view argument) {
    return imp_.macrocommand(mode, name, argument, ModuleReport::ToHost) == Error::None;
}

bool OV_Code::ismacroknown(std::wstring_view name) {
    return imp_.macrocommandtry(ModuleCommand::Query, name) != ModuleResult::NotFound;
}

// The hidden code belongs to the default project, whichever one the member that needs it has selected.
bool OV_Code::refreshhiddencode() {
    if (!hiddencodechanged_) return true;
    const ApiEntryFrame inDefaultProject(imp_);
    if (!unloadhiddencode()) return false;
    hiddencodechanged_ = false;
    if (imp_.settings.hiddencode.empty() || modulecommand(ModuleCommand::Load, kHiddenCodeName)) return true;
    hiddencodechanged_ = true;
    return false;
}

bool OV_Code::unloadhiddencode() {
    return imp_.macrocommandtry(ModuleCommand::Unload, kHiddenCodeName) == ModuleResult::Unloaded;
}

DebugStart OV_Code::debugstart(std::wstring_view moduleName, bool stepping) {
    if (ismacroknown(moduleName)) return {.ready = true};
    if (!refreshhiddencode()) return {};
    imp_.clearstepto();

    const bool forEvents = eventmode_ || OV_IsHiddenName(moduleName);
    if (forEvents && imp_.stackdepth == 0) {
        if (stepping)
            runcommand(Command::Run, kRunOneStatement);
        else
            runcommand(Command::Stop);
    }
    paused_ = false;
    stepinto_ = StepIntoRequest::Armed;
    const ScopeExit disarm([this] { stepinto_ = StepIntoRequest::None; });
    const bool started = modulecommand(forEvents ? ModuleCommand::LoadInEventMode : ModuleCommand::Start, moduleName);
    return {.ready = started && !paused_, .stepinto = stepinto_ == StepIntoRequest::Requested};
}

DebugStart OV_Code::preparestep(std::wstring_view moduleName, bool stepping) {
    if (ispaused()) return {};
    imp_.clearstepto();
    const bool forEvents = eventmode_ || OV_IsHiddenName(moduleName);
    if (forEvents && !ismacroknown(moduleName)) return debugstart(moduleName, stepping);
    if (isstopped()) return {.ready = runcommand(Command::Resume) == RunStatus::Running};
    if (forEvents || ismacroknown(moduleName)) return {};
    return debugstart(moduleName, stepping);
}

bool OV_Code::endmacro(std::wstring_view moduleName) {
    if (runcommand(Command::End) != RunStatus::Idle) return false;
    return !OV_IsHiddenName(moduleName) ||
           imp_.macrocommandtry(ModuleCommand::Unload, moduleName) == ModuleResult::Unloaded;
}

void OV_Code::pause() {
    if (stepinto_ == StepIntoRequest::Armed) stepinto_ = StepIntoRequest::Requested;
    const bool designing = designmode_ && !imp_.running();
    if (designing || !isidle()) {
        runcommand(Command::Stop);
        return;
    }
    runcommand(Command::Run, kRunOneStatement);
    onnotify(Notification::CommandPosted);
}

void OV_Code::onnotify(Notification code) {
    if (isclosing()) return;
    switch (code) {
    case Notification::Begin:
    case Notification::End:
        if (!imp_.evalscope) imp_.clearstepto();
        // While modules wait for events, the host sees one long run and not each handler's.
        if (imp_.running()) return;
        break;
    case Notification::Pause:
        paused_ = true;
        if (imp_.running() && isidle()) runcommand(Command::Run, kRunOneStatement);
        break;
    case Notification::Halted:
        if (imp_.endinvocations()) return;
        code = Notification::End;
        break;
    default: break;
    }
    imp_.sendnotify(code);
}

bool OV_Code::handlerbegin() {
    if (imp_.posted.deferredcommand != Command::None || imp_.endrepeated()) return false;
    ++activehandlers_;
    return true;
}

bool OV_Code::handlerend() {
    --activehandlers_;
    return imp_.enddeferred();
}

bool OV_Code::ishandlertop() const { return invokestate && invokestate->mainuserblockhelp == imp_.mainframe; }

// [ "{" frame [ "," language ] "}" { " " } ] expression
PrefixedExpression OV_Code::evalprefix(std::wstring_view text) const {
    PrefixedExpression parsed{.text = text, .language = static_cast<EvalKind>(imp_.options.applanguage)};
    if (!text.starts_with(L'{')) return parsed;

    const std::size_t end = std::min(text.find(L'}'), text.size());
    const std::wstring_view prefix = text.substr(1, end - 1);
    parsed.frame = OV_WStr(prefix).toint();
    if (const std::size_t comma = prefix.find(L','); comma != prefix.npos) {
        const auto language = static_cast<EvalKind>(OV_WStr(prefix.substr(comma + 1)).toint());
        if (language >= EvalKind::KeepErrors && language <= EvalKind::Net) parsed.language = language;
    }
    parsed.text = text.substr(std::min(text.find_first_not_of(L' ', end + 1), text.size()));
    return parsed;
}

void OV_StopCodeUnit(OV_CodeImp& unit) {
    VARIANT_BOOL stopped;
    OV_Code::of(unit).Stop(&stopped);
}

void OV_HaltCodeUnit(OV_CodeImp& unit) {
    VARIANT_BOOL halted;
    OV_Code::of(unit).HaltAll(&halted);
}

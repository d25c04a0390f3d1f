#include "builtins/routines/engine_routines.h"

#include "builtins/dialogs/dialog_boxes.h"
#include "engine/core/errors.h"
#include "engine/exec/core/error_location.h"
#include "engine/core/modules/macro.h"
#include "engine/core/modules/project_scope.h"
#include "engine/links/host_link.h"
#include "engine/links/instance_link.h"
#include "engine/parser/parser.h"
#include "engine/types/proc/call_frame.h"
#include "engine/types/proc/user_block.h"
#include "engine/values/runtime/value_bridge.h"
#include "engine/values/runtime/variants.h"
#include "engine/values/stack_helpers.h"

namespace {

// What the host resolves a module's name against; nothing after an error.
std::optional<OV_WStr> BaseNameHere() {
    std::array<wchar_t, 4096> buffer{};
    const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
    if (length == 0 || length >= buffer.size()) {
        OV_RaiseError(Error::DriveNotFound);
        return {};
    }
    const std::wstring_view folder(buffer.data(), length);
    return OV_WStr::concat(folder, folder.ends_with(L'\\') ? L"" : L"\\", L"*.bas");
}

// Acts on the module that the first argument names, with its project selected.
template <class Action> void WithNamedModule(BuiltinCall& call, Action action) {
    const std::optional<OV_WStr> baseName = BaseNameHere();
    if (!baseName) return;
    const OV_WStr text = OV_ValueToText(call[0]);
    const ProjectScope scope = ProjectScope::selectin(call.unit, text, nullptr, *baseName);
    action(call, scope.name());
}

// Acts on a hidden module whose code is the first argument, unless that is empty.
template <class Action> void WithModuleOfText(BuiltinCall& call, Action action) {
    const OV_WStr code = OV_ValueToText(call[0]);
    if (code.empty()) return;
    call.unit.setmacrorunthiscode(code);
    action(call, call.unit.macrorunthisname());
}

void StartModule(BuiltinCall& call, std::wstring_view name) {
    const OV_WStr argument = call.given(1) ? OV_ValueToText(call[1]) : OV_WStr();
    call.unit.macrocommand(ModuleCommand::Start, name, argument, ModuleReport::RaiseAndFinish);
}

void TakeOverReport(const Errorreport& report, Errorstate& record) {
    record.code = report.errornumber;
    record.text = OV_WStr::concat(report.errordesc, L"\r\n[", report.errorfile, L"#",
                                  std::to_wstring(report.errorlinenum), L"] ", report.errorline);
    record.helpfile = report.errorhelpfile;
    record.context = report.errorhelpcontext;
}

// What is wrong becomes the result, and is no error of the caller's. Without a report from the compiler (the module does
// not exist, say) it is the command's own error.
void CheckModule(BuiltinCall& call, std::wstring_view name) {
    OV_CodeImp& unit = call.unit;
    Errorstate record(unit);
    if (unit.macrocommand(ModuleCommand::MacroCheck, name, {}, ModuleReport::Raise) == Error::None) return;
    if (unit.errorreport().errornumber != Error::None) TakeOverReport(unit.errorreport(), record);
    unit.clearpending(kPendingAnyError);
    unit.clearerrorreport();
    call.result().setdisp(unit.host().geterrobject(&record).get());
}

// The command leaves a reference on the module, which is not needed once the object holds it.
void LoadModuleObject(BuiltinCall& call, std::wstring_view name) {
    OV_CodeImp& unit = call.unit;
    const ModuleInstanceKind kind = call[1].getbool() ? ModuleInstanceKind::New : ModuleInstanceKind::Default;
    if (unit.macrocommand(ModuleCommand::LoadAsUsed, name, {}, ModuleReport::Raise) != Error::None) return;
    if (const auto module = ComPtr<OV_Macro>::adopt(unit.findmacro(name)))
        call.result().setdisp(OV_GetModuleInstance(*module->defaultinstance(), kind).get());
}

bool IsHidden(const OV_Macro& module) {
    return module.hidden || (module.getname().starts_with(L'*') && module.getname().ends_with(L'*'));
}

// The one being compiled, or else the innermost running one that is not hidden; may be null.
const OV_Macro* VisibleModule(OV_CodeImp& unit) {
    if (const OV_Macro* compiling = unit.parser().macro()) return IsHidden(*compiling) ? nullptr : compiling;
    for (const OV_UserBlockHelp* frame = unit.currentframe(); frame; frame = frame->previous()) {
        if (!IsHidden(frame->block().module())) return &frame->block().module();
    }
    return nullptr;
}

} // namespace

// Texts. The depth says in which call frame one is read: 0 is the procedure that asks.

// Eval(text [, depth])
void OV_BuiltinEval(BuiltinCall& call) {
    if (!call.unit.evaluatevariant(OV_ValueToText(call[0]), call.int16or(1, 0), EvalKind::KeepErrors, true)) return;
    Variant value = OV_PopVariantBoxed(call.unit);
    OV_VariantUnref(value);
    OV_VariantAssignTo(value, call.result());
}

// Execute text [, depth]
void OV_BuiltinExecute(BuiltinCall& call) { call.unit.executetext(OV_ValueToText(call[0]), call.int16or(1, 0)); }

// Assign target, value [, depth]
void OV_BuiltinAssign(BuiltinCall& call) {
    call.unit.evaluatebody(OV_ValueToText(call[0]), call.int16or(2, 0), OV_ValueToText(call[1]), EvalKind::KeepErrors);
}

// Modules

void OV_BuiltinMacroRun(BuiltinCall& call) { WithNamedModule(call, StartModule); }
void OV_BuiltinMacroRunThis(BuiltinCall& call) { WithModuleOfText(call, StartModule); }
void OV_BuiltinMacroCheck(BuiltinCall& call) { CheckModule(call, OV_ValueToText(call[0])); }
void OV_BuiltinMacroCheckThis(BuiltinCall& call) { WithModuleOfText(call, CheckModule); }
void OV_BuiltinModuleLoad(BuiltinCall& call) { WithNamedModule(call, LoadModuleObject); }
void OV_BuiltinModuleLoadThis(BuiltinCall& call) { WithModuleOfText(call, LoadModuleObject); }

// Where the script runs

// Only the root of a drive keeps its separator.
void OV_BuiltinMacroDir(BuiltinCall& call) {
    const OV_Macro* module = VisibleModule(call.unit);
    const std::wstring file = module ? call.unit.mapmacroname(module->qualifiedname()) : std::wstring();
    const size_t separator = file.find_last_of(L"\\/");
    if (separator == file.npos) return OV_RaiseError(Error::DirectoryNotFound);
    const bool isRoot = separator > 0 && file[separator - 1] == L':';
    OV_SetValueText(call.result(), {file.data(), isRoot ? separator + 1 : separator});
}

// CallersLine([depth])
void OV_BuiltinCallersLine(BuiltinCall& call) {
    OV_SetValueText(call.result(), call.unit.frametext(call.int16or(0, 0) + 1));
}

void OV_BuiltinCommand(BuiltinCall& call) {
    const OV_UserBlockHelp* frame = call.unit.currentframe();
    OV_SetValueText(call.result(), frame ? frame->block().module().argumenttext().view() : L"");
}

// The statement "Error number" raises an error; the function Error([number]) describes one.
void OV_BuiltinError(BuiltinCall& call) {
    if (!call.isread() && !call.given(0)) return OV_RaiseError(Error::InvalidArgument);
    const Errorstate& current = call.unit.errorstate();
    const std::int32_t number = call.int32or(0, static_cast<std::int32_t>(current.code));
    const auto error = static_cast<Error>(number);
    if (call.isread() && error == current.code)
        return OV_SetValueText(call.result(), SplitErrorText(current.text).message);
    if (!std::in_range<std::uint16_t>(number)) return OV_RaiseError(Error::Overflow);
    call.isread() ? OV_SetValueText(call.result(), OV_ErrorText(error)) : OV_RaiseError(error);
}

// Wait [seconds] waits for nothing but its time-out.
void OV_BuiltinWait(BuiltinCall& call) {
    if (call.phase == CallPhase::Start) call.wait(0);
    if (call.phase == CallPhase::Poll) call.repeat();
}

// AboutOrvalexBasic [seconds]
void OV_BuiltinAbout(BuiltinCall& call) {
    constexpr double kDefaultSeconds = 3, kLongestSeconds = USER_TIMER_MAXIMUM / 1000;
    const double seconds = call.given(0) ? call[0].getdbl() : kDefaultSeconds;
    const UINT wholeSeconds = seconds > 0 ? static_cast<UINT>(std::min(seconds, kLongestSeconds)) : 0;
    const std::wstring caption = call.unit.name();
    if (!OV_ShowAboutBox(call.unit, caption.c_str(), wholeSeconds * 1000)) call.repeat();
}

// Loading, starting, unloading, renaming and checking modules, on behalf of the host or of a script.

#include "base/scope_exit.h"
#include "engine/core/errors.h"
#include "engine/exec/core/code_imp.h"
#include "engine/exec/core/crash_guard.h"
#include "engine/exec/modules/compile.h"
#include "engine/core/modules/macro.h"
#include "engine/core/modules/project.h"
#include "engine/core/modules/project_scope.h"
#include "engine/links/host_link.h"
#include "engine/types/proc/call_frame.h"
#include "engine/types/proc/user_block.h"

namespace {

// Done, Started and Unloaded are no errors and give None, which macrocommand takes as success.
Error ErrorOf(ModuleResult result) {
    switch (result) {
    case ModuleResult::Running:
    case ModuleResult::RunningInnermost: return Error::MacroAlreadyRunning;
    case ModuleResult::Refused: return Error::AlreadyEvaluating;
    case ModuleResult::Failed: return Error::CannotAllocateModule;
    case ModuleResult::SyntaxErrors: return Error::ModuleHasSyntaxErrors;
    case ModuleResult::NotFound: return Error::ModuleNotFound;
    default: return Error::None;
    }
}

ModuleResult ResultOf(LoadResult result) {
    switch (result) {
    case LoadResult::AllocFailed: return ModuleResult::Failed;
    case LoadResult::NotFound: return ModuleResult::NotFound;
    case LoadResult::SyntaxErrors: return ModuleResult::SyntaxErrors;
    default: return ModuleResult::Done;
    }
}

bool IsLoad(ModuleCommand mode) { return mode == ModuleCommand::Load || mode == ModuleCommand::LoadInEventMode; }

SyntaxCheck CheckOf(ModuleCommand mode) {
    if (mode == ModuleCommand::SyntaxCheck) return SyntaxCheck::Syntax;
    return mode == ModuleCommand::MacroCheck ? SyntaxCheck::Module : SyntaxCheck::Off;
}

// Start alone gives AutoUnload. A module of another kind counts as resident in runonmodule, which
// then spares it a new load.
MacroKind KindOf(ModuleCommand mode) {
    if (mode == ModuleCommand::Start) return MacroKind::AutoUnload;
    return mode == ModuleCommand::LoadAsUsed ? MacroKind::LoadedInstance : MacroKind::Loaded;
}

OV_Project::LoadMode ProjectModeOf(ModuleCommand mode) {
    if (mode == ModuleCommand::Start) return OV_Project::LoadMode::Start;
    return mode == ModuleCommand::Load ? OV_Project::LoadMode::Load : OV_Project::LoadMode::Required;
}

// Hidden modules and the untitled sheets of an editor other than macros ("?A") are started to wait for events.
bool StartsInEventMode(const CodeUnitHost& host, std::wstring_view name) {
    if (OV_IsHiddenName(name)) return true;
    // A star in front leaves the choice to the host. With one at the end as well, as in
    // "*xMacroRunThis4*", the module is not started in event mode.
    if (name.starts_with(L'*')) return !name.ends_with(L'*') && host.geteventmode();
    return name.starts_with(L'?') && !name.starts_with(L"?A");
}

} // namespace

// One module command in the selected project.
class ModuleCommandRunner {
public:
    ModuleCommandRunner(OV_CodeImp& unit, OV_Project& project, ModuleCommand mode, std::wstring_view name,
                        std::wstring_view argument)
        : unit_(unit), project_(project), mode_(mode), name_(name), argument_(argument) {}

    ModuleResult run() {
        if (project_.isdefault()) return runonmodule();
        // A named project is loaded, started and unloaded as a whole.
        switch (mode_) {
        case ModuleCommand::Unload: return project_.releaseload(false) ? ModuleResult::Unloaded : ModuleResult::Running;
        case ModuleCommand::Rename: return name_.empty() ? renameproject() : runonmodule();
        case ModuleCommand::Query:
            // With a name the question is about that module, without one about the project, whose
            // load count answers it.
            if (!name_.empty()) return runonmodule();
            return project_.loadcount() > 0 ? ModuleResult::Running : ModuleResult::NotFound;
        case ModuleCommand::LoadAsUsed: return useprojectmodule();
        // With the name cleared, the steps that follow act on the project as a whole, and a start
        // takes the module that startmacro gives.
        default: name_.clear(); return runonmodule();
        }
    }

private:
    // A project that is loaded already keeps its state.
    ModuleResult useprojectmodule() {
        if (project_.loadcount() == 0) {
            if (const ModuleResult result = loadmodule(); result != ModuleResult::Done) return result;
        }
        // Looked up after the load, which may have created the module. One that is still compiling
        // cannot be used yet.
        OV_Macro* module = project_.findmacro(name_);
        if (!module || module->iscompiling()) return ModuleResult::NotFound;
        // The new use gets its own reference, just as for a resident module in runonresident.
        module->addref();
        return ModuleResult::Started;
    }

    ModuleResult runonmodule() {
        OV_Macro* module = project_.findmacro(name_);
        if (mode_ == ModuleCommand::Query) return query();
        // The host is still hearing of this module's beginning, so the command leaves the module
        // alone.
        if (module && module->isnotifyingbegin()) return ModuleResult::NotFound;
        if (module && module->macrokind() != MacroKind::AutoUnload) {
            if (const auto result = runonresident(*module)) return *result;
        }
        // Comes after the resident modules, which may be used or unloaded even now. While error
        // output is open, nothing is compiled, renamed or destroyed below.
        if (unit_.erroroutputopen()) return ModuleResult::Refused;

        const ModuleResult use = useof(module);
        switch (mode_) {
        case ModuleCommand::Unload: return destroy(module, use);
        case ModuleCommand::Rename: return renamemodule();
        case ModuleCommand::Start:
            // There is room for one posted start. A second one is refused and does not replace the
            // first.
            if (unit_.state.isactive() && unit_.posted.pendingmacro) return ModuleResult::Refused;
            [[fallthrough]];
        case ModuleCommand::Load:
        case ModuleCommand::LoadInEventMode:
        case ModuleCommand::LoadAsUsed:
        case ModuleCommand::SyntaxCheck:
        case ModuleCommand::MacroCheck:
            // Done goes on as NotFound does: a module that exists but is not in use is unloaded by
            // loadmodule and then loaded afresh.
            return use == ModuleResult::Running || use == ModuleResult::RunningInnermost ? use : loadandgoon();
        default: return ModuleResult::NotFound;
        }
    }

    // A module that stays loaded is not compiled again just to be loaded.
    std::optional<ModuleResult> runonresident(OV_Macro& module) {
        if (IsLoad(mode_)) return module.markloaded() ? ModuleResult::Started : ModuleResult::Running;
        if (mode_ == ModuleCommand::LoadAsUsed) {
            module.addref();
            return ModuleResult::Started;
        }
        // No result sends the command back to runonmodule, which goes on with it as for any other
        // module.
        if (mode_ != ModuleCommand::Unload) return {};
        // Ending the instances can destroy the module, so it is not touched again. Looking the
        // name up shows whether it is gone.
        project_.endinstances(&module);
        return project_.findmacro(name_) ? ModuleResult::Running : ModuleResult::Unloaded;
    }

    // Done when the module exists and is not in use.
    ModuleResult useof(const OV_Macro* module) const {
        if (!module) return ModuleResult::NotFound;
        // While the unit is beginning or has an activity, an existing module counts as running,
        // whatever the call frames say.
        if (unit_.state.isbeginning() || unit_.state.execactive > Activity::None) return ModuleResult::Running;
        // The first loop steps over the module's own frames on top, the second looks for it
        // further out. From the innermost frame outwards, M M A gives RunningInnermost for M, M A
        // M gives Running, and A alone gives Done.
        const OV_UserBlockHelp* frame = unit_.currentframe();
        while (frame && &frame->block().module() == module) frame = frame->previous();
        const bool innermost = frame != unit_.currentframe();
        while (frame && &frame->block().module() != module) frame = frame->previous();
        return frame ? ModuleResult::Running : innermost ? ModuleResult::RunningInnermost : ModuleResult::Done;
    }

    // The host may unload the module on hearing what was deferred.
    ModuleResult query() {
        unit_.notify(Notification::Flush);
        const OV_Macro* module = project_.findmacro(name_);
        // A module that is still being compiled is not reported as present.
        return module && module->iscompiling() ? ModuleResult::NotFound : useof(module);
    }

    ModuleResult destroy(OV_Macro* module, ModuleResult use) {
        // A module that does not exist counts as unloaded, so an unload can be repeated without an
        // error.
        if (use != ModuleResult::Done && use != ModuleResult::NotFound) return use;
        if (module) module->destroy();
        return ModuleResult::Unloaded;
    }

    ModuleResult renameproject() {
        const ProjectName wanted = OV_UnbracketName(argument_);
        const OV_Project* namesake = unit_.findproject(wanted.name);
        // Finding the project itself under the new name is no conflict, so a rename may change
        // just the hidden mark. An empty name or that of another project is turned down.
        if (wanted.name.empty() || (namesake && namesake != &project_)) return ModuleResult::NotFound;
        project_.rename(wanted.name, wanted.hidden);
        return ModuleResult::Done;
    }

    ModuleResult renamemodule() {
        const OV_WStr newName = ProjectScope::select(unit_, argument_, &project_).name();
        return project_.renamemacro(name_, newName) ? ModuleResult::Done : ModuleResult::NotFound;
    }

    ModuleResult loadandgoon() {
        OV_Macro* module = nullptr;
        {
            // The check applies to this block alone and is over before the module is started
            // below.
            const ScopedValue checking(unit_.syntaxcheck, CheckOf(mode_));
            if (const ModuleResult result = loadmodule(); result != ModuleResult::Done) return result;
            if (CheckOf(mode_) != SyntaxCheck::Off) {
                // A check leaves nothing loaded. Its result is Done even if this unload does not
                // succeed.
                unit_.macrocommandtry(ModuleCommand::Unload, name_);
                return ModuleResult::Done;
            }
            if (!project_.isdefault() && IsLoad(mode_)) return ModuleResult::Done;
            // Of a named project only a start comes this far, and startmacro tells which of its
            // modules is to run.
            module = project_.isdefault() ? project_.findmacro(name_) : project_.startmacro();
        }
        if (!module) return ModuleResult::NotFound;
        return mode_ == ModuleCommand::Start ? start(*module) : ModuleResult::Done;
    }

    ModuleResult loadmodule() {
        // Loading replaces modules and runs the parser, so it is refused during an error halt and
        // while the unit cannot be interrupted.
        if (unit_.state.inerrorhalt() || !unit_.isinterruptible()) return ModuleResult::Refused;
        // The old module goes first, by way of a runner of its own. NotFound means that there was
        // none; any other answer, such as Running, ends the load with the old module still in
        // place.
        const ModuleResult unloaded = unit_.macrocommandtry(ModuleCommand::Unload, name_);
        if (unloaded != ModuleResult::Unloaded && unloaded != ModuleResult::NotFound) return unloaded;

        if (!project_.isdefault())
            return project_.load(ProjectModeOf(mode_), false) ? ModuleResult::Done : ModuleResult::SyntaxErrors;
        // A start derives the event mode from the module's name. The other commands get it just
        // when they ask for it by LoadInEventMode.
        const bool eventMode = mode_ == ModuleCommand::Start ? StartsInEventMode(unit_.host(), name_)
                                                             : mode_ == ModuleCommand::LoadInEventMode;
        // One deeper for the length of the parse, so a module that is loaded from within it counts
        // as nested.
        const ScopedValue loading(unit_.parsedepth_, unit_.parsedepth_ + 1);
        return ResultOf(OV_ParseMacro(unit_, name_, eventMode, KindOf(mode_)));
    }

    ModuleResult start(OV_Macro& module) {
        // While code is active, the start is posted, and Started means no more than that. In an
        // evaluation nothing can be put off, so the module is started at once and macrocommand can
        // have it finished.
        if (unit_.state.isactive() && !unit_.evalscope) {
            unit_.posted.pendingmacro = &module;
            unit_.posted.pendingmacroarg = argument_;
            unit_.setpending(kPendingCommand);
            return ModuleResult::Started;
        }
        unit_.command(Command::Resume);
        switch (module.start(argument_)) {
        // A refused start gives Done, which is no error, and which keeps macrocommand from running
        // anything to its end.
        case OV_Macro::StartResult::Refused: return ModuleResult::Done;
        case OV_Macro::StartResult::Failed: return ModuleResult::Failed;
        default: return ModuleResult::Started;
        }
    }

    OV_CodeImp& unit_;
    OV_Project& project_;
    ModuleCommand mode_;
    std::wstring name_; // a copy, for the caller's may be that of a module which the command destroys
    // Still the caller's text, which must last as long as the command. A posted start stores its
    // argument in the unit.
    std::wstring_view argument_;
};

ModuleResult OV_CodeImp::macrocommandtry(ModuleCommand mode, std::wstring_view name, std::wstring_view argument) {
    // The reference keeps the project alive while the command runs, even if the command unloads
    // it.
    const ComPtr<OV_Project> project = selectedproject();
    if (!project) return ModuleResult::NotFound;
    ModuleCommandRunner runner(*this, *project, mode, name, argument);
    // Stands as the result if the guard ends the command before the runner has returned.
    ModuleResult result = ModuleResult::NotFound;
    CrashGuard::run(*this, L"OV_CodeImp::macrocommandtry", {static_cast<int>(mode), name, argument},
                    [&] { result = runner.run(); });
    return result;
}

Error OV_CodeImp::macrocommand(ModuleCommand mode, std::wstring_view name, std::wstring_view argument,
                               ModuleReport report) {
    clearerrorreport();
    // Both marks are taken before the command. Call frames beyond this depth afterwards belong to
    // what the command has started.
    const int callerDepth = stackdepth;
    const std::uint32_t callerFrames = execstack_.count();
    const ModuleResult result = macrocommandtry(mode, name, argument);
    if (result == ModuleResult::Started && evalscope && report == ModuleReport::RaiseAndFinish)
        finishstartedmodule(name, callerDepth, callerFrames);

    const Error error = ErrorOf(result);
    if (error == Error::None) return error;
    // A command from the host fills the error report; otherwise the error is raised.
    if (report == ModuleReport::ToHost) {
        reportmoduleerror(error, name);
    } else {
        OV_RaiseErrorText(error, name);
    }
    return error;
}

// An evaluation cannot wait on the exec stack, so the module that it has started runs now.
void OV_CodeImp::finishstartedmodule(std::wstring_view name, int callerDepth, std::uint32_t callerFrames) {
    const bool wasPaused = state.paused;
    // An idle unit is simply set running. In an active one the module runs nested on a cleared run
    // state, so the state of the code around it is kept aside meanwhile.
    if (!state.isactive()) {
        command(Command::Run, callerDepth + 1);
    } else {
        ExecstateSaver saver(*this);
        runnested(RunMode::Normal, callerFrames);
        // Called here and not left to the destructor, because it also tells the host if the nested
        // run ended paused and the saved state is not, or the other way round.
        saver.restore();
    }
    // A frame that is left above the caller's means that the module did not run to its end. The
    // error is raised while that frame still exists; the loop then removes what remains. An error
    // halt gets no second error.
    if (stackdepth > callerDepth && !state.inerrorhalt()) OV_RaiseErrorText(Error::FunctionTerminated, name);
    while (currentframe_ && stackdepth > callerDepth) popcallframe(currentframe_);
    // A unit that was paused on entry is stopped again after the nested run.
    if (wasPaused) command(Command::Stop);
}

// A report that is there already, such as a syntax error's, says more than the command's own error.
void OV_CodeImp::reportmoduleerror(Error error, std::wstring_view name) {
    // An existing description is kept in either case. With none, active code has the error raised
    // in it, while an idle unit gets it through the parser's way of reporting.
    if (errorreport_.errordesc.empty() && state.isactive()) {
        OV_RaiseErrorText(error, name);
        errorreport_.errordesc = errorstate().text;
        // The source line is added as a second line where there is one, except for syntax errors.
        if (error != Error::ModuleHasSyntaxErrors && !errorreport_.errorline.empty())
            errorreport_.errordesc += L"\r\n" + errorreport_.errorline;
    } else if (errorreport_.errordesc.empty()) {
        // Error output must be open here, or setparseerror would fill in the report without the
        // module name and without logging it.
        openerroroutput();
        const ScopeExit closeOutput([this] { closeerroroutput(); });
        setparseerror(error, OV_WStr::concat(OV_ErrorText(error), L" ", name), name, {}, 0,
                      Errorreport::kUnknownOffset);
    }
    // Comes after error output has been closed again. While code is active, the host is not
    // notified from here.
    if (!state.isactive()) notify(Notification::Errors);
}

void OV_CodeImp::dropstart(const OV_Macro& module) {
    // A start that was posted for another module stays. kPendingCommand is not cleared below, so
    // whoever handles it may find no module to start.
    if (posted.pendingmacro != &module) return;
    posted.pendingmacro = nullptr;
    posted.pendingmacroarg.clear();
}

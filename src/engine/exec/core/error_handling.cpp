// Recording an error, and what becomes of it at the next step boundary: a call frame traps it, an error receiver hands
// it to an outside caller, or the unit enters the error halt.

#include "base/scope_exit.h"
#include "engine/core/errors.h"
#include "engine/core/memory.h"
#include "engine/exec/core/code_imp.h"
#include "engine/core/modules/macro.h"
#include "engine/links/net_link.h"
#include "engine/parser/parser.h"
#include "engine/types/proc/call_frame.h"
#include "engine/values/eval/direct_eval.h"

PendingBits OV_CodeImp::errorbit() const {
    return evalscope && !evalscope->keepserrors() && !erroroutputopen_ ? kPendingEvalError : kPendingError;
}

bool OV_CodeImp::evaluationissilent() const { return evalscope && evalscope->issimple(); }

void OV_CodeImp::raiseerrorinfo(Error code, std::wstring_view source, std::wstring_view text,
                                std::wstring_view helpFile, std::uint32_t helpContext, IUnknown* exception) {
    if (posted.pendingcommand == Command::End || parser_->ignoringerrors()) return;
    if (state.paused && !erroroutputopen_ && !evalscope) return;
    if (code == Error::CallFailed) {
        command(Command::Halt);
        return;
    }

    if (erroroutputopen_) {
        const OV_WStr message = text.empty() ? OV_ErrorText(code) : OV_WStr(text);
        ReportParseError(*parser_, code, message, {}, static_cast<int>(helpContext));
        if (evalscope) setpending(kPendingEvalError);
    } else {
        // The first error of a step is the one that counts.
        const PendingBits bit = errorbit();
        if (pending_ & (bit | kPendingError)) return;
        errorstate().set(code, source, text, helpFile, helpContext, exception);
        setpending(bit);
        if (bit == kPendingEvalError && !state.isactive()) evalerrorreport();
    }
    crashonerror();
}

void OV_CodeImp::raiseerrorinfo(const ErrorDetails& error) {
    raiseerrorinfo(error.code, error.source, error.text, error.helpfile, error.context, error.ex.get());
}

// The error's text is added when there is memory for it.
void OV_CodeImp::noteoutofmemory() noexcept {
    errorstate().clear();
    errorstate().code = Error::OutOfMemory;
    setpending(errorbit() | kPendingOutOfMemory);
    try {
        errorstate().text = OV_ErrorText(Error::OutOfMemory);
    } catch (const std::bad_alloc&) {
        // The number has to do.
    }
}

void OV_CodeImp::crashonerror() {
    if (options.crashonerror && !evaluationissilent()) userdump(L"OV_CodeImp::crashonerror", errorstate().text);
}

void OV_CodeImp::ensureexception() {
    if (errorstate().ex) return;
    ComPtr<IUnknown> exception = OV_CreateCOMException(*this, errorstate());
    errorstate().ex = std::move(exception);
}

void OV_CodeImp::handlepending(bool force) {
    PendingBits work = pending_;
    clearpending(kPendingError | kPendingCommand);
    if (work & kPendingOutOfMemory) OV_RaiseIfOutOfMemory();
    if (work & kPendingCommand) runposted();
    if (!state.isidle() && (force || (work & kPendingAnyError))) {
        if (dispatcherror(force)) {
            work &= ~kPendingEvalError;
        } else if (evalscope) {
            // Nothing in the called code took the error, and its statement did not finish: the call stops here, and
            // the error ends the evaluation that made it, also one whose errors count as the program's.
            setpending(errorbit());
            work |= kPendingEvalError;
        }
    }
    if (work & (kPendingOutOfMemory | kPendingEvalError)) {
        const ScopedValue betweenSteps(state.execactive, Activity::None);
        command(Command::Stop);
    }
}

void OV_CodeImp::runposted() {
    const ScopedValue betweenSteps(state.execactive, Activity::None);
    if (OV_Macro* module = std::exchange(posted.pendingmacro, nullptr)) {
        const std::wstring argument = std::exchange(posted.pendingmacroarg, {});
        if (module->start(argument) != OV_Macro::StartResult::Started && errorstate().code != Error::None)
            raiseerrorinfo(errorstate());
    }
    if (posted.pendingcommand != Command::None)
        command(std::exchange(posted.pendingcommand, Command::None), posted.pendingcommandarg);
}

// True when the error has found a taker.
bool OV_CodeImp::dispatcherror(bool force) {
    OV_UserBlockHelp* frame = currentframe_;
    while (frame && !frame->handleserrors() && !frame->receiver()) frame = frame->previous();

    if (frame && frame->handleserrors()) {
        clearpending(kPendingEvalError);
        unwindto(frame);
        frame->enterhandler();
        return true;
    }
    if (frame && (force || frame->receiver()->ishandlerdone())) {
        state.errorhalt = ErrorHalt::None;
        clearpending(kPendingEvalError);
        errorstate().text += OV_WStr::concat(L"\r\n", currentframetext());
        frame->receiver()->unwind(*this);
        return true;
    }
    entererrorhalt(frame != nullptr);
    return false;
}

void OV_CodeImp::entererrorhalt(bool declined) {
    if (evalscope) {
        if (!parser_->lineisbad()) evalerrorreport();
        return;
    }
    if (state.inerrorhalt()) return;
    state.errorhalt = declined ? ErrorHalt::Declined : ErrorHalt::Halted;
    // The host may answer by resuming, which hands the error to the receiver after all.
    if (declined) notify(Notification::HandleError);
    if (state.inerrorhalt()) reporterror();
}

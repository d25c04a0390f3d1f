// Telling the host what the unit is doing. Pause and Resume are more than news: sending them is what changes the run
// state, so that the host's picture and the unit's cannot drift apart.

#include "base/scope_exit.h"
#include "engine/core/dump.h"
#include "engine/core/errors.h"
#include "engine/core/thread_info.h"
#include "engine/core/trace.h"
#include "engine/core/callback_member.h"
#include "engine/exec/core/code_imp.h"
#include "engine/exec/core/unit_dump.h"
#include "engine/links/dialog_link.h"
#include "engine/links/host_link.h"
#include "engine/parser/parser.h"

namespace {

// The notifications that an attached debugger hears too; null for the others.
const wchar_t* DebuggerName(Notification code) {
    switch (code) {
    case Notification::Errors: return L"Errors";
    case Notification::Begin: return L"Begin";
    case Notification::End: return L"End";
    case Notification::Pause: return L"Pause";
    case Notification::Resume: return L"Resume";
    case Notification::ErrorLog: return L"ErrorLog";
    case Notification::MacroBegin: return L"MacroBegin";
    case Notification::MacroEnd: return L"MacroEnd";
    case Notification::Halted: return L"Halted";
    case Notification::PrototypeChange: return L"PrototypeChange";
    case Notification::ShowForm: return L"ShowForm";
    case Notification::HandleError: return L"HandleError";
    case Notification::DebugClear: return L"DebugClear";
    case Notification::EventModeChanged: return L"EventModeChanged";
    case Notification::ErrorThrown: return L"ErrorThrown";
    default: return nullptr;
    }
}

// Continues the text that sendnotify has begun with the event name. An ErrorLog with two errors
// reads "!notify_ErrorLog 2", a line break, then the error fields; events without a case here stay
// a bare name.
void AppendDebuggerDetails(OV_CodeImp& unit, Notification code, OV_WStrBuf& text) {
    switch (code) {
    case Notification::Errors: text.append(L"\r\n").append(OV_ErrorFields(unit)); break;
    case Notification::Pause: text.append(L"\r\n").append(unit.stacktext()); break;
    case Notification::ErrorLog:
        text.append(L" ").appendnumber(unit.parser().errorcount()).append(L"\r\n").append(OV_ErrorFields(unit));
        break;
    case Notification::MacroBegin:
    case Notification::MacroEnd: text.append(L" \"").append(unit.modulename()).append(L"\"\r\n"); break;
    case Notification::EventModeChanged:
        text.append(L"\r\nDesignModeVisible=").appendnumber(unit.host().getdesignmodevisible());
        text.append(L"\r\nEventMode=").appendnumber(unit.host().geteventmode());
        break;
    default: break;
    }
}

void TraceReport(const OV_TraceScope& scope, const Errorreport& report) {
    // Works on a copy, so the marker inserted below never gets into the report itself.
    std::wstring line = report.errorline;
    // A negative offset means no position is known and no marker is set. Larger offsets are cut to
    // the line's length, because insert throws past the end: offset 12 in a line of 9 characters
    // puts the marker at 9.
    if (report.erroroffset >= 0)
        line.insert(std::min<std::size_t>(report.erroroffset, line.size()), OV_LoadString(StringId::Here));
    scope.write(L"ErrorDesc=", report.errordesc);
    scope.write(L"ErrorMacroName=", report.errorfile);
    scope.write(L"ErrorLine=", line);
    scope.writenumber(L"ErrorLineNum=", report.errorlinenum);
    scope.writenumber(L"ErrorOffset=", report.erroroffset);
}

void TellDialog(OV_CodeImp& unit, Notification code) {
    const auto tell = [&unit](Notification event) {
        OV_Info* dialog = unit.thread().topdialog();
        // The topmost dialog of the thread may belong to another unit, which must not hear this
        // unit's events.
        if (dialog && &dialog->codeimp() == &unit) dialog->event(event);
    };
    tell(code);
    // A unit that is still paused when a modal state ends has its dialog told of the pause again.
    // The dialog is looked up afresh, since handling the first event may have changed which one is
    // on top.
    if (code == Notification::ModalEnd && unit.state.paused) tell(Notification::Pause);
}

// Marks an error halt as being notified, which keeps the host's commands from reporting it again. A halt that the
// host has cleared or replaced meanwhile stays as the host left it.
class [[nodiscard]] NotifyingHalt {
public:
    explicit NotifyingHalt(ErrorHalt& halt) : halt_(halt) {
        // A halt that is already being notified is not marked again, so a nested notification
        // leaves the mark for the outer one to remove.
        marked_ = halt == ErrorHalt::Halted || halt == ErrorHalt::Declined;
        if (marked_) halt = halt == ErrorHalt::Halted ? ErrorHalt::HaltedNotifying : ErrorHalt::DeclinedNotifying;
    }
    ~NotifyingHalt() {
        if (marked_ && halt_ == ErrorHalt::HaltedNotifying) halt_ = ErrorHalt::Halted;
        if (marked_ && halt_ == ErrorHalt::DeclinedNotifying) halt_ = ErrorHalt::Declined;
    }

private:
    // Refers to the unit's own field, which lets the destructor see what the host did to the halt
    // during the call.
    ErrorHalt& halt_;
    bool marked_;
};

} // namespace

void OV_CodeImp::notify(Notification code, OV_Macro* module, OV_Project* project) {
    // Runs before the module and project are set below, so a deferred notification sent from in
    // there does not carry this call's values.
    code = flushdeferred(code);
    // Flush comes back only when nothing was deferred, and then there is nothing to send.
    if (code == Notification::Flush) return;

    const ScopedValue concernedModule(settings.notificationmacro, module);
    const ScopedValue concernedProject(settings.notificationproject, project);
    // The dialog is told before the unit's state changes, and also hears what preparenotification
    // withholds from the host.
    TellDialog(*this, code);
    if (!preparenotification(code)) return;
    {
        const NotifyingHalt notifying(state.errorhalt);
        host_.onnotify(code);
    }
    // Beginning lasts until the host has returned from hearing Begin. If the host moved the state
    // on meanwhile, that newer state is kept.
    if (code == Notification::Begin && state.execactive == Activity::Beginning) state.execactive = Activity::None;
}

// Sends what has to go before `code`, and answers what is then left to send.
Notification OV_CodeImp::flushdeferred(Notification code) {
    if (pendingnotify_ != DeferredNotification::Begin && pendingnotify_ != DeferredNotification::End) return code;
    // Cleared before anything is sent: the nested notify calls below come through here again and
    // would otherwise find the same notification without end. The cast needs Begin and End to have
    // equal values in both enums.
    const auto deferred = static_cast<Notification>(std::exchange(pendingnotify_, DeferredNotification::None));
    if (deferred == Notification::End) {
        host_.pendingnotify(false);
        // A pause overtakes a waiting End: Pause is sent here, and the caller then sends End in
        // place of it.
        if (code == Notification::Pause) {
            notify(Notification::Pause);
            return Notification::End;
        }
    }
    // A request equal to the deferred one merges with it, so End on top of a waiting End reaches
    // the host once. A Begin on top of a waiting End goes out as End, then Begin.
    if (code == Notification::Flush || code == deferred) return deferred;
    notify(deferred);
    return code;
}

// Applies the notification to the unit. False when the host is not to hear it.
bool OV_CodeImp::preparenotification(Notification code) {
    switch (code) {
    case Notification::Errors:
        if (evalscope) return false;
        command(Command::Stop);
        // Whoever asked for the module reports its failure.
        return parsedepth_ == 0;
    case Notification::Pause:
        // A unit that is not running keeps its state, yet the host still hears the Pause.
        if (state.isrunning()) {
            state.paused = true;
            resetpolling();
        }
        return true;
    case Notification::Resume: state.paused = false; return true;
    case Notification::ErrorLog:
        if (!evalscope && trace.scope) TraceReport(*trace.scope, errorreport_);
        return !evalscope;
    // Counted per thread, not per unit, so each ModalBegin needs its ModalEnd.
    case Notification::ModalBegin: ++thread_.modal; return true;
    case Notification::ModalEnd: --thread_.modal; return true;
    case Notification::MacroBegin:
    case Notification::MacroEnd: return syntaxcheck == SyntaxCheck::Off;
    default: return true;
    }
}

void OV_CodeImp::sendnotify(Notification code) {
    // The first and last invocation are folded into Begin and End, so neither the callback nor the
    // debugger sees separate codes for them.
    if (code == Notification::FirstInvocationBegin) code = Notification::Begin;
    if (code == Notification::LastInvocationEnd) code = Notification::End;
    if (callback) {
        CallbackMember(*this, L"Notify").call(static_cast<short>(code));
    } else {
        OV_DefaultNotify(*this, code);
    }

    const wchar_t* name = settings.synchronized ? DebuggerName(code) : nullptr;
    if (!name) return;
    OV_WStrBuf text;
    // The inner appends run before the call, so the details land behind the name.
    AppendDebuggerDetails(*this, code, text.append(L"!notify_").append(name));
    notifyaction(text, kUnsolicitedReply);
}

void OV_CodeImp::notifyaction(std::wstring_view text, int id) {
    if (trace.scope) trace.scope->write(text);
    CallbackMember(*this, L"NotifyAction").call(text, id);
}

void OV_CodeImp::postprototypeschanged() {
    // Only the first change since the last report alerts the thread; later ones are covered by the
    // flag already set.
    if (!std::exchange(prototypeschanged_, true)) thread_.notifyprototypes();
}

void OV_CodeImp::prototypeschanged() {
    // The flag falls before the host is told, so a change made while it handles the notification
    // is posted anew.
    if (std::exchange(prototypeschanged_, false)) notify(Notification::PrototypeChange);
}

// The error report: what the host reads after a run-time error that nothing trapped, or after a syntax error.

#include "base/scope_exit.h"
#include "engine/core/strings.h"
#include "engine/exec/core/code_imp.h"
#include "engine/exec/core/error_location.h"
#include "engine/links/host_link.h"
#include "engine/parser/parser.h"
#include "engine/types/proc/call_frame.h"
#include "engine/values/eval/direct_eval.h"

void OV_CodeImp::clearerrorreport() {
    if (!evaluationissilent()) errorreport_ = {};
}

void OV_CodeImp::closeerroroutput() {
    erroroutputopen_ = false;
    parser_->reseterrors();
    clearpending(kPendingError);
}

// False when the report is to stay as it is.
bool OV_CodeImp::beginreport() {
    clearerrorreport();
    // Set ahead of the test for silence, so a silent evaluation has its error pending too, though
    // its report is not filled in.
    if (erroroutputopen_ || evalscope) setpending(errorbit());
    return !evaluationissilent();
}

void OV_CodeImp::logerror() {
    if (callback) {
        notify(Notification::ErrorLog);
    } else {
        OV_ErrorBox(errorreport_);
    }
}

void OV_CodeImp::fillerrorreport(const ErrorLocation& raisedAt) {
    if (!beginreport()) return;
    const Errorstate& error = errorstate();
    const auto [message, suffix] = SplitErrorText(error.text);
    // An origin carried in the text wins over raisedAt, the place where the error surfaced here.
    const ErrorLocation& location = suffix ? *suffix : raisedAt;
    errorreport_.errordesc = ErrorDescription(error.code, message);
    errorreport_.errorhelpcontext = error.context;
    errorreport_.errorhelpfile = error.helpfile;
    errorreport_.errornumber = error.code;
    errorreport_.errorsource = error.source;
    errorreport_.errorline = location.linetext;
    errorreport_.erroroffset = Errorreport::kUnknownOffset;
    logerrorat(location.module, location.line);
}

void OV_CodeImp::logerrorat(std::wstring_view moduleName, int lineNumber) {
    // Without open error output nothing is logged, and the report keeps the empty file and line
    // number that beginreport left.
    if (!erroroutputopen_) return;
    errorreport_.errorfile = moduleName;
    errorreport_.errorlinenum = lineNumber;
    logerror();
}

void OV_CodeImp::reporterror() {
    if (state.errorhalt == ErrorHalt::HaltedNotifying || state.errorhalt == ErrorHalt::DeclinedNotifying) return;
    {
        openerroroutput();
        // Runs at the end of the inner block, so kPendingError is cleared and the parser's errors
        // are reset before the host is notified.
        const ScopeExit closeOutput([this] { closeerroroutput(); });
        OV_WStrBuf lineText;
        if (const OV_Stmt* statement = currentframe_ ? statementat(currentframe_->current()) : nullptr)
            statement->text(lineText);
        // The location holds views only. The temporary from modulename() lasts until the call has
        // returned, which is long enough.
        fillerrorreport({modulename(), currentline(), lineText});
    }
    notify(Notification::Errors);
    handlepending();
}

void OV_CodeImp::evalerrorreport() {
    parser_->marklinebad();
    // Needs an open evalscope. Once the evaluation has called into a procedure, the current frame
    // differs from the one it began in, and that frame's text stands in for the source line.
    const bool insideCall = currentframe_ != evalscope->initialframe();
    fillerrorreport({{}, 0, insideCall ? currentframetext() : std::wstring()});
}

void OV_CodeImp::setparseerror(Error code, std::wstring_view text, std::wstring_view moduleName,
                               std::wstring_view lineText, int lineNumber, int offset) {
    if (!beginreport()) return;
    errorreport_.errornumber = code;
    errorreport_.errordesc = text;
    errorreport_.errorhelpcontext = kErrorHelpContext;
    errorreport_.errorhelpfile = helpfile();
    errorreport_.errorline = lineText;
    errorreport_.erroroffset = offset;
    logerrorat(moduleName, lineNumber);
}

void OV_CodeImp::reporttext(std::wstring_view text) {
    clearerrorreport();
    // An empty text just clears the report, without a log entry or a notification.
    if (text.empty()) return;
    errorreport_.errordesc = text;
    errorreport_.errorhelpcontext = kErrorHelpContext;
    errorreport_.errorhelpfile = helpfile();
    // Called directly and not through logerrorat, so the text is logged whether or not error
    // output is open.
    logerror();
    notify(Notification::Errors);
}

// Evaluating a text for the host or the debugger, whether the program is idle, running or paused.

#include "base/scope_exit.h"
#include "engine/core/dump.h"
#include "engine/core/memory.h"
#include "engine/core/names.h"
#include "engine/core/services.h"
#include "engine/core/trace.h"
#include "engine/exec/core/code_imp.h"
#include "engine/exec/core/crash_guard.h"
#include "engine/parser/parser.h"
#include "engine/values/eval/direct_eval.h"
#include "engine/values/runtime/value_text.h"
#include "engine/values/runtime/variants.h"
#include "engine/values/stack_helpers.h"

namespace {

constexpr std::wstring_view kSimplePrefix = L"{Simple}";
constexpr std::wstring_view kTraceCommand = L"call ***";

EvalScope OpenScope(OV_CodeImp& unit, int depth, EvalKind kind, bool simple = false) {
    std::optional<Language> dialect;
    // Kinds above Default carry the number of a language, so the values of EvalKind and Language
    // must stay in step.
    if (kind > EvalKind::Default) dialect = static_cast<Language>(kind);
    const EvalMode mode = kind == EvalKind::KeepErrors ? EvalMode::KeepErrors : EvalMode::ClearReportOnEntry;
    // Built directly in the caller's variable, without a copy or move. The unit keeps the scope's
    // address in evalscope, so it must not change place.
    return EvalScope(unit, depth, dialect, mode, simple);
}

// Nothing when the object has no default value worth showing. Asking is no error.
std::optional<Variant> DefaultValueOf(OV_CodeImp& unit, OV_Value& object) {
    const Errorstate privateErrors(unit);
    Variant value = object.getvariant();
    OV_VariantDefaultValue(value);
    // A failure is wiped out, pending bits and report alike, and the caller falls back on the
    // object's own text.
    if (unit.failed()) {
        unit.clearpending(kPendingAnyError);
        unit.clearerrorreport();
        return {};
    }
    if (value.vt == VT_EMPTY || value.vt == VT_ERROR) return {};
    return value;
}

Bstr PopDisplayText(OV_CodeImp& unit) {
    // Pops the value on each way out. The reference taken below is valid only until then.
    const ScopeExit pop([&unit] { unit.valuestack().pop(); });
    OV_Value& value = *unit.valuestack().top();
    OV_WStrBuf text;
    value.displaytext(text);
    // An object's own text stands unless a default value replaces it. After a failure the object
    // is not asked for one.
    if (unit.failed() || !value.isdispatch()) return text.bstr();
    if (const std::optional<Variant> defaultValue = DefaultValueOf(unit, value)) {
        text.clear();
        DisplayValueText(*defaultValue, text);
    }
    return text.bstr();
}

// How the evaluator is to read a statement. It takes the words Call, Let and Set itself.
Access AccessOfStatement(OV_CodeImp& unit, std::wstring_view text) {
    ParseScope trial(unit, text, TextUser::None);
    OV_Parse& parser = trial.parser();
    if (parser.at(Token::Call)) return Access::Read;
    if (parser.at(Token::Let) || parser.at(Token::Set)) return Access::Let;
    // Skips the leading operand, then a suffix with its arguments, so that compoundop looks at
    // what follows the target. Unless it finds a call there, the statement is taken as an
    // assignment.
    parser.skipoperand();
    if (parser.parsesuffix() && parser.at(Token::LeftParen)) parser.skipoperand();
    return parser.compoundop() == Access::Call ? Access::Call : Access::Let;
}

} // namespace

// The request neither sees nor disturbs what the program has pending.
template <class Request> auto OV_CodeImp::isolated(Request request) -> decltype(request()) {
    // With memory short, or a command or held end waiting, the request does not run. The caller
    // then gets the empty value of its type: an empty text, a null pointer or false.
    if (OV_RaiseIfOutOfMemory() || posted.pendingcommand != Command::None || posted.heldend != Command::None) return {};
    if (pending_ == 0) return request();
    // Declared before privateErrors and so run after that has ended. It clears the request's error
    // bits, and no others, before the program's saved bits are set again.
    const ScopeExit restore([this, saved = std::exchange(pending_, 0)] {
        clearpending(kPendingAnyError);
        setpending(saved);
    });
    const Errorstate privateErrors(*this);
    return request();
}

Bstr OV_CodeImp::evaluate(std::wstring_view text, int depth, std::optional<std::wstring_view> assignment,
                          EvalKind kind) {
    Bstr result;
    // The result is assigned inside the guarded call, so it stays empty if the body does not get
    // to its end.
    CrashGuard::run(*this, L"evaluate", {text, depth, assignment.value_or(L""), static_cast<int>(kind)},
                    [&] { result = evaluatebody(text, depth, assignment, kind); });
    return result;
}

Bstr OV_CodeImp::evaluatebody(std::wstring_view text, int depth, std::optional<std::wstring_view> assignment,
                              EvalKind kind, bool simple) {
    return isolated([&]() -> Bstr {
        // "{Simple}x" evaluates "x" with simple set, in upper or lower case. In an assignment the
        // prefix is left in the text.
        if (!assignment && !simple && OV_StartsWithNoCase(text, kSimplePrefix)) {
            text.remove_prefix(kSimplePrefix.size());
            simple = true;
        }
        // Tested after the prefix has been cut off, so the command is also found behind it.
        if (!assignment && text.starts_with(kTraceCommand)) {
            tracecommand(text.substr(kTraceCommand.size()));
            return {};
        }

        EvalScope scope = OpenScope(*this, depth, kind, simple);
        if (!assignment) return OV_EvalForDebugger(scope, text, Access::Read) ? PopDisplayText(*this) : Bstr();
        // The assignment runs as one statement, "text = value". Whatever it leaves on the value
        // stack is dropped, after a failure too.
        const std::uint32_t valuesBefore = valuestack_.count();
        OV_EvalForDebugger(scope, OV_WStr::concat(text, L" = ", *assignment), Access::Let);
        valuestack_.popto(valuesBefore);
        return {};
    });
}

ComPtr<IDispatch> OV_CodeImp::evaluateobject(std::wstring_view text, int depth, EvalKind kind) {
    ComPtr<IDispatch> result;
    CrashGuard::run(*this, L"evaluateobject", {text, depth, static_cast<int>(kind)}, [&] {
        result = isolated([&]() -> ComPtr<IDispatch> {
            EvalScope scope = OpenScope(*this, depth, kind);
            return OV_EvalForDebugger(scope, text, Access::Read) ? OV_PopDispQI(*this) : nullptr;
        });
    });
    return result;
}

bool OV_CodeImp::evaluatevariant(std::wstring_view text, int depth, EvalKind kind, bool keepResult) {
    bool succeeded = false;
    CrashGuard::run(*this, L"evaluatevariant", {text, depth, static_cast<int>(kind), keepResult}, [&] {
        succeeded = isolated([&] {
            EvalScope scope = OpenScope(*this, depth, kind);
            if (!OV_EvalForDebugger(scope, text, Access::Read)) return false;
            // With keepResult the value stays on the value stack, and the caller has to take it
            // off. A false result promises no value there.
            if (!keepResult) valuestack_.pop();
            return true;
        });
    });
    return succeeded;
}

void OV_CodeImp::executetext(std::wstring_view text, int depth) {
    isolated([&] {
        EvalScope scope = OpenScope(*this, depth, EvalKind::KeepErrors);
        const std::uint32_t valuesBefore = valuestack_.count();
        // The statement is classified with the scope already open, so the trial parse runs in the
        // language that the scope has set.
        const bool succeeded = OV_EvalForDebugger(scope, text, AccessOfStatement(*this, text));
        valuestack_.popto(valuesBefore);
        return succeeded;
    });
}

// "call ***" starts collecting the trace; with a text after it, it writes a dump that contains what was collected.
void OV_CodeImp::tracecommand(std::wstring_view argument) {
    if (argument.empty()) {
        // A repeated command while the trace is being collected keeps the running scope and what
        // it has gathered.
        if (!executiontrace_) {
            settracebuffer();
            executiontrace_ = std::make_unique<OV_TraceScope>(*this, L"ExecutionTrace");
        }
        OV_DebugPrintLine(L"Trace exec/internal activity until the next dump.");
        return;
    }
    // The dump comes first, since ending the trace empties the buffer.
    userdump(kUserDumpReason, argument);
    if (executiontrace_) endexecutiontrace();
    OV_DebugPrintLine(
        OV_WStr::concat(kUserDumpReason, L"(", argument, L") has been appended to this file:\r\n", OV_DumpFileName()));
}

void OV_CodeImp::endexecutiontrace() {
    // The scope ends while the buffer flag, the buffer and the depth are still as it knew them.
    executiontrace_.reset();
    trace.flags &= ~TraceState::kBuffer;
    trace.buffer = std::wstring();
    trace.depth = 0;
}

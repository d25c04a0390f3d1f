// Writing the diagnostic dump of a code unit, on request and from a crash filter.

#include "base/scope_exit.h"
#include "base/seh_guard.h"
#include "engine/core/crash_report.h"
#include "engine/core/dump.h"
#include "engine/core/process_services.h"
#include "engine/core/stack_guard.h"
#include "engine/core/thread_info.h"
#include "engine/exec/core/code_imp.h"
#include "engine/exec/core/unit_dump.h"
#include "engine/links/com_link.h"

#include <csignal>

namespace {

constexpr std::wstring_view kDumpLineBreak = L"\r\n";

OV_WStr LocalTimeText() {
    SYSTEMTIME time;
    GetLocalTime(&time);
    DATE date = 0;
    SystemTimeToVariantTime(&time, &date);
    return OV_DateText(date);
}

void OV_DumpHeader(OV_CodeImp& unit, std::wstring_view name, std::wstring_view arguments) {
    OV_RotateLogFiles();
    OV_DumpAppend(OV_WStr::concat(L"\uFEFF", name, L"(", arguments, L")\r\n\r\n"));

    OV_WStrBuf text;
    text.append(L"Local Time: ").append(LocalTimeText()).append(kDumpLineBreak);
    text.append(L"Version: ").append(OV_AboutText()).append(kDumpLineBreak);
    text.append(L"ThreadId=0x").append(HexDigits(unit.thread().threadid())).append(kDumpLineBreak);
    if (unit.dumping.exception) AppendExceptionFacts(text, *unit.dumping.exception);
    OV_DumpAppend(text);
}

void FlushOnAbort(int) {
    if (OV_CodeImp* unit = OV_CurrentCodeImp()) unit->flushtrace();
}

// A second fault ends the dump, and nothing else.
void WriteCrashDump(OV_CodeImp& unit, EXCEPTION_POINTERS* fault, std::wstring_view name,
                    std::wstring_view arguments) noexcept {
    const ScopeExit restore([previous = std::signal(SIGABRT, FlushOnAbort)] { std::signal(SIGABRT, previous); });
    const ScopedValue afterwards(unit.dumping, unit.dumping);
    try {
        SehGuard([&] { unit.dumpall(fault, name, arguments); });
    } catch (const std::bad_alloc&) {
        // The fault matters more to the host than its dump does.
    }
}

// A fiber has a stack of its own but stays on this thread, whose state the dump reads.
template <class Action> void RunOnFreshStack(Action action) {
    constexpr SIZE_T kStackBytes = 1024 * 1024;
    const bool wasFiber = IsThreadAFiber();
    struct Job {
        Action& action;
        void* caller;
    } job{action, wasFiber ? GetCurrentFiber() : ConvertThreadToFiber(nullptr)};
    if (!job.caller) return;

    const auto run = [](void* parameter) {
        static_cast<Job*>(parameter)->action();
        SwitchToFiber(static_cast<Job*>(parameter)->caller);
    };
    if (void* fiber = CreateFiberEx(0, kStackBytes, 0, run, &job)) {
        SwitchToFiber(fiber);
        DeleteFiber(fiber);
    }
    if (!wasFiber) ConvertFiberToThread();
}

} // namespace

void OV_CodeImp::dumpall(EXCEPTION_POINTERS* fault, std::wstring_view name, std::wstring_view arguments) {
    if (dumping.builder) return;
    OV_WStrBuf builder;
    const ScopedValue inProgress(dumping, DumpState{&builder, fault});

    OV_DumpHeader(*this, name, arguments);
    builder.append(trace.buffer).append(kDumpLineBreak);
    UnitDump(*this, builder).write();
    flushtrace();
    OV_DumpProcessorState(fault);
    OV_DumpParagraph(L"End-Of-Dump");
}

// Writes what the dump in progress has gathered.
void OV_CodeImp::flushtrace() {
    if (!dumping.builder) return;
    OV_DumpParagraph(*dumping.builder);
    dumping.builder->clear();
}

int OV_CrashFilter(EXCEPTION_POINTERS* fault, std::wstring_view name, std::wstring_view arguments) {
    if (OV_CodeImp* unit = OV_CurrentCodeImp(); unit && unit->options.crashdump) {
        const auto write = [&] { WriteCrashDump(*unit, fault, name, arguments); };
        // An overflow of the stack, met while reporting one, would end the process at once.
        OV_StackIsLow() ? RunOnFreshStack(write) : write();
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

OV_WStr OV_ErrorFields(OV_CodeImp& unit) {
    // The host is asked for the caption, and may clear the report meanwhile.
    const Errorreport report = unit.errorreport();
    OV_WStrBuf out;
    OV_DumpField(out, L"Number", static_cast<std::int32_t>(report.errornumber));
    OV_DumpField(out, L"Desc", report.errordesc);
    OV_DumpField(out, L"Source", report.errorsource);
    OV_DumpField(out, L"HelpContext", static_cast<std::int32_t>(report.errorhelpcontext));
    OV_DumpField(out, L"HelpFile", report.errorhelpfile);
    OV_DumpField(out, L"MacroName", report.errorfile);
    OV_DumpField(out, L"MacroCaption", unit.getmacrocaption(report.errorfile));
    OV_DumpField(out, L"LineNum", report.errorlinenum);
    OV_DumpField(out, L"Offset", report.erroroffset);
    OV_DumpField(out, L"Line", report.errorline);
    return out;
}

/*
 * Keeps a count of the guards open on a unit and turns a processor exception into one crash dump.
 * The filter hands the fault to report, which joins the guard's arguments with commas and passes
 * them on to OV_CrashFilter; the exception then continues its search for a handler.
 */
#include "engine/exec/core/crash_guard.h"

#include "engine/core/dump.h"
#include "engine/core/strings.h"
#include "engine/exec/core/code_imp.h"
#include "engine/exec/core/unit_dump.h"

CrashGuard::CrashGuard(OV_CodeImp& unit, std::wstring_view operation, std::initializer_list<Argument> arguments)
    : unit_(unit), operation_(operation), arguments_(arguments) {
    ++unit_.executedepth_;
}

CrashGuard::~CrashGuard() {
    // The record's address identifies a fault only while guards are open, so the outermost one
    // forgets it.
    if (--unit_.executedepth_ == 0) unit_.reportedfault_ = nullptr;
}

int CrashGuard::filter(EXCEPTION_POINTERS* fault, void* guard) noexcept {
    try {
        static_cast<CrashGuard*>(guard)->report(*fault);
    } catch (const std::bad_alloc&) {
        // The fault matters more to the host than its dump does.
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

// Nested guards all see the same exception; the innermost reports it.
void CrashGuard::report(EXCEPTION_POINTERS& fault) {
    if (std::exchange(reported_, true)) return;
    if (std::exchange(unit_.reportedfault_, fault.ExceptionRecord) == fault.ExceptionRecord) return;
    OV_WStrBuf text;
    for (const Argument& argument : arguments_) {
        if (&argument != arguments_.begin()) text.appendchar(L',');
        argument.number ? text.appendnumber(*argument.number) : text.append(argument.text);
    }
    OV_CrashFilter(&fault, operation_, text);
}

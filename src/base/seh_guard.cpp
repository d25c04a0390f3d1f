#include "base/seh_guard.h"

#include <malloc.h>

namespace {

// The C++ runtime raises its exceptions with "GCC" in the low three bytes of the code.
bool IsCppException(DWORD code) { return (code & 0x00FFFFFF) == 0x00474343; }

int Classify(EXCEPTION_POINTERS* fault, FaultFilter filter, void* context, DWORD& code) {
    code = fault->ExceptionRecord->ExceptionCode;
    if (IsCppException(code)) return EXCEPTION_CONTINUE_SEARCH;
    return filter ? filter(fault, context) : EXCEPTION_EXECUTE_HANDLER;
}

// The compiler guards only calls, so the call must stay one whatever the optimiser knows of the function.
// The filter notes the code, because not every C runtime passes it on to the handler.
[[clang::optnone, gnu::noinline]] DWORD Try(void (*function)(void*), void* argument, FaultFilter filter,
                                            void* context) {
    DWORD code = 0;
    __try {
        function(argument);
    } __except (Classify(static_cast<EXCEPTION_POINTERS*>(_exception_info()), filter, context, code)) {
        return code;
    }
    return 0;
}

} // namespace

DWORD CallGuarded(void (*function)(void*), void* argument, FaultFilter filter, void* filterContext) {
    const DWORD code = Try(function, argument, filter, filterContext);
    // Without its guard page back, the next overflow would end the process.
    if (code == EXCEPTION_STACK_OVERFLOW) _resetstkoflw();
    return code;
}

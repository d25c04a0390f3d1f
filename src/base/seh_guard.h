// The one place where structured exceptions (access violations, stack overflows and the like) are caught.
// Destructors of the frames between the fault and the guard cannot be relied on to run, so keep owners outside the
// guarded call.
#pragma once

#include "base/platform.h"

// Sees the fault before the stack is unwound, which is the time to write a dump. Returns EXCEPTION_EXECUTE_HANDLER
// to catch it or EXCEPTION_CONTINUE_SEARCH to pass it on.
using FaultFilter = int (*)(EXCEPTION_POINTERS* fault, void* context);

// Calls `function(argument)`. Returns 0, or the code of the exception that ended the call. A C++ exception passes
// through.
DWORD CallGuarded(void (*function)(void*), void* argument, FaultFilter filter = nullptr, void* filterContext = nullptr);

// The same for a lambda:  if (DWORD code = SehGuard([&] { result = object->Invoke(...); })) ...
template <class Action> DWORD SehGuard(Action action, FaultFilter filter = nullptr, void* filterContext = nullptr) {
    return CallGuarded([](void* argument) { (*static_cast<Action*>(argument))(); }, &action, filter, filterContext);
}

// The border of the DLL. Exhausted memory is the only thing thrown inside it, and it must not reach a caller.
#pragma once

#include "base/platform.h"

#include <new>

// The body of a COM method: E_OUTOFMEMORY when memory runs out.
template <class Work> HRESULT GuardComMethod(Work&& work) noexcept {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

// The body of an export or a window procedure: 0, null or nothing when memory runs out.
template <class Work> auto GuardExport(Work&& work) noexcept -> decltype(work()) {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return decltype(work())();
    }
}

#include "engine/core/stack_guard.h"

#include <cstdint>

#include "base/platform.h"
#include "engine/core/errors.h"

namespace {

// Room for reporting the error, and for the host's callbacks while that happens.
constexpr std::uintptr_t kHeadroom = 128 * 1024;

// The lowest address of the region reserved for the running stack. A host may switch fibers, so the answer
// is kept together with the top of the stack that it was found for.
std::uintptr_t StackBottom() {
    static thread_local const void* knownTop = nullptr;
    static thread_local std::uintptr_t bottom = 0;
    const void* top = reinterpret_cast<const NT_TIB*>(NtCurrentTeb())->StackBase;
    if (top != knownTop) {
        MEMORY_BASIC_INFORMATION region{};
        VirtualQuery(&region, &region, sizeof region);
        bottom = reinterpret_cast<std::uintptr_t>(region.AllocationBase);
        knownTop = top;
    }
    return bottom;
}

} // namespace

bool OV_StackIsLow() {
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) < StackBottom() + kHeadroom;
}

bool OV_StackExhausted() {
    if (!OV_StackIsLow()) return false;
    OV_RaiseError(Error::Overflow);
    return true;
}

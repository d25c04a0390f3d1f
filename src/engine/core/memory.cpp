#include "engine/core/memory.h"

#include "engine/core/errors.h"
#include "ovb/automation.h"
#include "base/recycler.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kSmallReserveBytes = 1000;
constexpr std::size_t kLargeReserveBytes = 60000;

constinit std::atomic<void*> smallReserve = nullptr;
constinit std::atomic<void*> largeReserve = nullptr;
constinit std::atomic<bool> reserveSpent = false;
constinit std::atomic<bool> userWasTold = false;

constinit std::atomic<std::size_t> plannedSuccesses = 0;
constinit std::atomic<std::size_t> plannedFailures = 0;
// While failures are planned the heap counts as full, except for the reserve that has been given up since.
constinit std::atomic<std::size_t> plannedRoom = 0;

bool IsPlannedFailure(std::size_t size) {
    if (plannedFailures.load(std::memory_order_relaxed) == 0) [[likely]]
        return false;
    if (plannedSuccesses > 0) {
        --plannedSuccesses;
        return false;
    }
    if (plannedRoom >= size) {
        plannedRoom -= size;
        return false;
    }
    --plannedFailures;
    return true;
}

void GiveBack(std::size_t size) {
    if (plannedFailures.load(std::memory_order_relaxed) != 0) [[unlikely]]
        plannedRoom += size;
}

bool GiveUp(std::atomic<void*>& reserve, std::size_t size) {
    void* block = reserve.exchange(nullptr);
    std::free(block);
    if (block) GiveBack(size);
    return block != nullptr;
}

void TellUser() {
    if (userWasTold.exchange(true) || OA_IgnoreDialogsGet()) return;
    MessageBoxW(nullptr, L"Out of memory.  Please shut down all applications and restart windows.", L"Orvalex Basic",
                MB_ICONERROR | MB_SYSTEMMODAL | MB_SETFOREGROUND);
}

} // namespace

void* OV_TryAllocate(std::size_t size) noexcept {
    if (IsPlannedFailure(size)) return nullptr;
    void* recycled = Recycler::takeBlock(size);
    return recycled ? recycled : std::malloc(Recycler::blockSize(size));
}

bool OV_InitReserve() {
    OV_FreeReserve();
    smallReserve = std::malloc(kSmallReserveBytes);
    largeReserve = std::malloc(kLargeReserveBytes);
    reserveSpent = false;
    userWasTold = false;
    return smallReserve != nullptr;
}

void OV_FreeReserve() {
    GiveUp(smallReserve, kSmallReserveBytes);
    GiveUp(largeReserve, kLargeReserveBytes);
}

// One failure is forgiven without a word; the second is taken as the end of the heap.
bool OV_NewHandler() {
    if (GiveUp(smallReserve, kSmallReserveBytes)) return true;
    reserveSpent = true;
    const bool released = GiveUp(largeReserve, kLargeReserveBytes);
    TellUser();
    return released;
}

bool OV_OutOfMemory() { return reserveSpent.load(std::memory_order_relaxed); }

bool OV_RaiseIfOutOfMemory() {
    if (!OV_OutOfMemory()) return false;
    OV_RaiseError(Error::OutOfMemory);
    return true;
}

void OV_FailAllocations(std::size_t successes, std::size_t failures) {
    plannedSuccesses = successes;
    plannedFailures = failures;
    plannedRoom = 0;
}

AllocationPlan OV_AllocationPlanLeft() { return {plannedSuccesses, plannedFailures}; }

void* operator new(std::size_t size) {
    do {
        if (void* memory = OV_TryAllocate(size)) [[likely]]
            return memory;
    } while (OV_NewHandler());
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return OV_TryAllocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return OV_TryAllocate(size); }

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t size) noexcept {
    if (memory && !Recycler::keepBlock(memory, size)) std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

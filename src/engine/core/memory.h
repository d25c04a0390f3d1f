// Small allocations never fail visibly. When the heap refuses one, a reserve is given up to let it through; once that is
// spent the engine accepts no new work. Only when nothing is left to give up does `new` throw std::bad_alloc, which the
// guards around runs, compilations and COM methods turn into an error.
//
// Memory whose size a script chooses must not go that way, or one oversized request would disable every code unit for
// good: `new (std::nothrow)` and OV_TryAllocate leave the reserve alone and answer null.
#pragma once

#include <cstddef>

// Null when the heap refuses. The memory goes back through `operator delete`.
void* OV_TryAllocate(std::size_t size) noexcept;

bool OV_InitReserve();
void OV_FreeReserve();
// Gives up a part of the reserve. False when there is nothing left to give.
bool OV_NewHandler();
// Whether the reserve is spent, which it is from the second failure on.
bool OV_OutOfMemory();
// The same, raising the error in the current code unit.
bool OV_RaiseIfOutOfMemory();

// For tests: after `successes` more allocations the heap is full, and refuses the next `failures`, except for as much
// as the reserve gives up meanwhile. (0, 0) ends it.
void OV_FailAllocations(std::size_t successes, std::size_t failures = static_cast<std::size_t>(-1));
// For tests: what is left of that plan.
struct AllocationPlan {
    std::size_t successes, failures;
};
AllocationPlan OV_AllocationPlanLeft();

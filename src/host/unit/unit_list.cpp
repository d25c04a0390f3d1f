#include "host/unit/unit_list.h"

#include "engine/core/locks.h"
#include "host/unit/code.h"
#include "interop/startup.h"
#include "ovb/window_procedures.h"

namespace {

constexpr DWORD kPollingPeriod = 100; // milliseconds

// All three are guarded by the global lock.
std::vector<OV_Code*> listedUnits;
int liveUnitCount = 0;
HANDLE pollingQueue = nullptr;

HANDLE StartPollingTimer() {
    const HANDLE queue = CreateTimerQueue();
    HANDLE timer = nullptr;
    if (!queue || CreateTimerQueueTimer(&timer, queue, OV_PollingTimer, nullptr, 0, kPollingPeriod, 0)) return queue;
    DeleteTimerQueueEx(queue, nullptr);
    return nullptr;
}

template <class Test> ComPtr<OV_Code> FindUnit(Test test) {
    const ScopedLock global(OV_GlobalLock);
    const auto found = std::ranges::find_if(listedUnits, test);
    if (found == listedUnits.end() || !(*found)->tryAddRef()) return nullptr;
    return ComPtr<OV_Code>::adopt(*found);
}

} // namespace

ProcessServices::ProcessServices() {
    const ScopedLock global(OV_GlobalLock);
    if (liveUnitCount == 0) {
        OV_InteropStartup();
        pollingQueue = StartPollingTimer();
    }
    ++liveUnitCount;
}

ProcessServices::~ProcessServices() {
    OV_Lock global(OV_GlobalLock);
    if (--liveUnitCount > 0) return;
    const HANDLE queue = std::exchange(pollingQueue, nullptr);
    OV_InteropShutdown();
    // The deletion waits for a tick in progress, which needs the lock.
    global.unlock();
    if (queue) DeleteTimerQueueEx(queue, INVALID_HANDLE_VALUE);
}

void OV_ListCodeUnit(OV_Code& unit) {
    const ScopedLock global(OV_GlobalLock);
    unit.imp().usepolltimer(pollingQueue != nullptr);
    listedUnits.push_back(&unit);
}

void OV_UnlistCodeUnit(OV_Code& unit) {
    const ScopedLock global(OV_GlobalLock);
    std::erase(listedUnits, &unit);
}

ComPtr<OV_Code> OV_FindCodeUnit(std::uint32_t id) {
    return FindUnit([id](const OV_Code* unit) { return unit->id() == id; });
}

ComPtr<OV_Code> OV_FindCodeUnit(const _CodeUnit* object) {
    return FindUnit([object](const OV_Code* unit) { return unit == object; });
}

void CALLBACK OV_PollingTimer(void*, BOOLEAN) {
    const ScopedLock global(OV_GlobalLock);
    for (OV_Code* unit : listedUnits) unit->imp().markpoll();
}

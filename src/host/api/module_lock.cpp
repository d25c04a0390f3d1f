// Tells a host when the DLL may be unloaded. Every COM object holds one lock, and a host may take more.
#include "base/com_object.h"
#include "base/memory_guard.h"
#include "engine/core/locks.h"
#include "ovb/library.h"

namespace {

std::vector<OvbOwnerProc> owners; // guarded by the global lock

void CallOwners() {
    // An owner that makes and releases an object gets here again, and must not start a second pass.
    static bool calling = false;
    const ScopedLock global(OV_GlobalLock);
    if (std::exchange(calling, true)) return;
    // An owner may register another, which is called in the same pass.
    for (std::size_t i = 0; i < owners.size(); ++i) owners[i]();
    owners.clear();
    calling = false;
}

} // namespace

int OV_FreeLibraryOkay() { return LiveComObject::count() == 0; }

int CU_FreeLibraryOkay() { return OV_FreeLibraryOkay(); }

int OV_CodeClassLock(short change) {
    if (change != 0) OV_LockModule(change > 0);
    return !OV_FreeLibraryOkay();
}

void OV_RegisterOwner(OvbOwnerProc owner) {
    if (!owner) return;
    GuardExport([owner] {
        const ScopedLock global(OV_GlobalLock);
        owners.push_back(owner);
        LiveComObject::onLastUnlock = CallOwners;
    });
}

void OV_Yield(void*) {}

void CU_Yield() {}

void CU_UsesMultipleThreads() {}

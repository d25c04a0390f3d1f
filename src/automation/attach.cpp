#include "automation/attach.h"

#include "automation/support/thread_state.h"

bool OA_Attach(HINSTANCE, DWORD reason, void*) {
    // A language module still in use stays loaded: no library may be freed from inside the loader.
    if (reason == DLL_THREAD_DETACH || reason == DLL_PROCESS_DETACH) {
        OA_ForgetOwedUnlocks(OA_GetThreadState());
        OA_GetThreadState() = {};
    }
    return true;
}

#include "engine/core/attach.h"

#include "engine/core/memory.h"
#include "engine/core/thread_info.h"
#include "engine/links/dialog_link.h"
#include "ovb/window_procedures.h"

#include <iterator>

namespace {

struct WindowClass {
    const wchar_t* name;
    WNDPROC procedure;
    int extraBytes;
};

const WindowClass kWindowClasses[] = {
    {kDynDlgWindowClass, OV_DynDlgWindowProc, 0},
    {kTimerWindowClass, OV_TimerWindowProc, 0},
    {kPictureWindowClass, OV_PictureWindowProc, sizeof(HBITMAP)},
};

void OV_RegisterWindowClasses(HINSTANCE module) {
    for (const WindowClass& entry : kWindowClasses) {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = entry.procedure;
        windowClass.cbWndExtra = entry.extraBytes;
        windowClass.hInstance = module;
        windowClass.lpszClassName = entry.name;
        RegisterClassW(&windowClass);
    }
}

void OV_UnregisterWindowClasses(HINSTANCE module) {
    for (auto entry = std::rbegin(kWindowClasses); entry != std::rend(kWindowClasses); ++entry)
        UnregisterClassW(entry->name, module);
}

bool AttachProcess(HINSTANCE module) {
    if (!OV_InitReserve()) return false;
    const BYTE major = LOBYTE(GetVersion());
    OV_OsVersion4 = major >= 4;
    OV_OsVersion5 = major >= 5;
    OV_OsVersion6 = major >= 6;
    OV_RegisterWindowClasses(module);
    return true;
}

// The thread's window goes first: a class that still has one cannot be unregistered, and would point into the unloaded
// DLL when it is loaded again.
void DetachProcess(HINSTANCE module) {
    OV_FreeThreadInfo();
    OV_UnregisterWindowClasses(module);
    OV_FreeReserve();
}

} // namespace

bool OV_EngineAttach(HINSTANCE module, DWORD reason, void* reserved) {
    // When the whole process ends, the libraries that cleaning up would call may be gone already.
    const bool processIsEnding = reserved != nullptr;
    if (reason == DLL_PROCESS_ATTACH) return AttachProcess(module);
    if (reason == DLL_THREAD_DETACH) OV_FreeThreadInfo();
    if (reason == DLL_PROCESS_DETACH && !processIsEnding) DetachProcess(module);
    return true;
}

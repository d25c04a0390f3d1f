// The DLL's entry point. The layers come up from the bottom and go down from the top.

#include "automation/attach.h"
#include "engine/core/attach.h"
#include "ide/attach.h"
#include "ovb/library.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* reserved) {
    if (reason == DLL_PROCESS_ATTACH) {
        return OA_Attach(module, reason, reserved) && OV_EngineAttach(module, reason, reserved) &&
               IdeAttach(module, reason, reserved);
    }
    return IdeAttach(module, reason, reserved) && OV_EngineAttach(module, reason, reserved) &&
           OA_Attach(module, reason, reserved);
}

void OVB9_LINK() {}

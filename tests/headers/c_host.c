/* Compiled, never run: the public headers are C and need nothing but each other. */
#include "ovb/api.h"
#include "ovb/callback.h"
#include "ovb/code_unit.h"
#include "ovb/handlers.h"
#include "ovb/library.h"
#include "ovb/types.h"
#include "ovb/window_procedures.h"
#include "ovb/interfaces.h"

ULONG RunGreeting(const OvbCallBackProcs* procs) {
    _CodeUnit* unit = CU_CreateCodeUnitW(L"");
    IDispatch* callback = CB_CreateCallBack(NULL, procs, NULL);
    CU_SetCallBack(unit, callback);
    callback->lpVtbl->Release(callback);
    CU_RunThisW(unit, L"Debug.Print \"Hello\"");
    return unit->lpVtbl->Release(unit);
}

/* Calling script procedures through the objects of CU_CreateHandler, CU_CreateHandlers and CU_Fire,
 * and reading the result of CU_Query. All belong to their unit's thread.
 *
 * An argument list is always consumed. Failure gives 0 or null. Returned BSTRs and interfaces, and
 * whatever is written to a VARIANT or EXCEPINFO, are the caller's. */
#pragma once

#include "ovb/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The DISPIDs of _Handler. */
typedef enum OvbHandlerMember {
    OVB_HANDLER_EXISTS = 0,
    OVB_HANDLER_CALL = 1,
    OVB_HANDLER_EVALUATE = 2,
    OVB_HANDLER_START = 3,
    OVB_HANDLER_STEP_INTO = 4,
    OVB_HANDLER_CALL_PA = 5,
    OVB_HANDLER_EVALUATE_PA = 6,
    OVB_HANDLER_START_PA = 7,
    OVB_HANDLER_PROTOTYPE = 8,
    OVB_HANDLER_PROC_NAME = 9,
    OVB_HANDLER_IS_MODULE_LOADED = 10,
    OVB_HANDLER_CALL_BY_REF_PA = 12,
    OVB_HANDLER_EVALUATE_BY_REF_PA = 13,
} OvbHandlerMember;

/* The DISPIDs of the fire-control object. */
typedef enum OvbFireMember {
    OVB_FIRE_BUSY = 1,
    OVB_FIRE_CALL = 2,
    OVB_FIRE_EVAL = 3,
    OVB_FIRE_RESULT = 4,
    OVB_FIRE_SUCCEEDED = 5,
} OvbFireMember;

/* A handler stands for one procedure, and exists once a loaded module has it. `error` may be null. */
OVB_API int CU_HandlerExists(IDispatch* handler);
OVB_API int CU_HandlerCall(IDispatch* handler, struct OaArgList* arguments, EXCEPINFO* error);
OVB_API int CU_HandlerEvaluate(IDispatch* handler, struct OaArgList* arguments, EXCEPINFO* error, VARIANT* result);
OVB_API int CU_HandlerStart(IDispatch* handler, struct OaArgList* arguments, EXCEPINFO* error);
OVB_API int CU_HandlerStepInto(IDispatch* handler);
OVB_API void CU_HandlerStepIntoPut(IDispatch* handler, VARIANT_BOOL value);
OVB_API BSTR CU_HandlerPrototypeA(IDispatch* handler);
OVB_API BSTR CU_HandlerPrototypeW(IDispatch* handler);
OVB_API BSTR CU_HandlerProcNameA(IDispatch* handler);
OVB_API BSTR CU_HandlerProcNameW(IDispatch* handler);
OVB_API int CU_HandlerIsModuleLoaded(IDispatch* handler);

/* One handler of a collection, by event name or by position from 0. */
OVB_API IDispatch* CU_HandlersItem(IDispatch* handlers, const wchar_t* name);
OVB_API IDispatch* CU_HandlersIndex(IDispatch* handlers, short index);

/* Fire control calls a procedure by name: the list holds the name, then the arguments. */
OVB_API int CU_FireBusy(IDispatch* fire);
OVB_API int CU_FireCall(IDispatch* fire, struct OaArgList* arguments);
OVB_API int CU_FireEval(IDispatch* fire, struct OaArgList* arguments);
OVB_API int CU_FireResult(IDispatch* fire, VARIANT* result);
OVB_API int CU_FireSucceeded(IDispatch* fire);

/* The item at a position from 0 of a _Handlers or a _Result, in the form that OA_CreateEnum takes.
 * A null `item` only asks whether there is one. */
OVB_API int OV_HandlersGetItem(IDispatch* handlers, ULONG index, VARIANT* item);
OVB_API int OV_ResultGetItem(IDispatch* result, ULONG index, VARIANT* item);

#ifdef __cplusplus
}
#endif

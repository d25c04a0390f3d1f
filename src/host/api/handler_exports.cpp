// The CU_ functions of handlers, handler collections and fire control. Each invokes one DISPID.
#include "ovb/automation.h"
#include "ovb/handlers.h"

namespace {

constexpr DISPID kHandlersItem = 0;
constexpr DISPID kHandlersIndex = 3;

} // namespace

int CU_HandlerExists(IDispatch* handler) { return OA_InvokeBOOL(handler, OVB_HANDLER_EXISTS, nullptr, nullptr); }

int CU_HandlerCall(IDispatch* handler, OaArgList* arguments, EXCEPINFO* error) {
    return OA_Invoke(handler, OVB_HANDLER_CALL, arguments, error);
}

int CU_HandlerEvaluate(IDispatch* handler, OaArgList* arguments, EXCEPINFO* error, VARIANT* result) {
    return OA_InvokeVariant(handler, OVB_HANDLER_EVALUATE, arguments, error, result);
}

int CU_HandlerStart(IDispatch* handler, OaArgList* arguments, EXCEPINFO* error) {
    return OA_Invoke(handler, OVB_HANDLER_START, arguments, error);
}

int CU_HandlerStepInto(IDispatch* handler) { return OA_InvokeBOOL(handler, OVB_HANDLER_STEP_INTO, nullptr, nullptr); }

void CU_HandlerStepIntoPut(IDispatch* handler, VARIANT_BOOL value) {
    OaArgList arguments;
    OA_ArgStart(1, &arguments);
    OA_ArgAddBOOL(&arguments, value);
    OA_InvokePut(handler, OVB_HANDLER_STEP_INTO, &arguments, nullptr);
}

BSTR CU_HandlerPrototypeA(IDispatch* handler) {
    return OA_InvokeBSTRA(handler, OVB_HANDLER_PROTOTYPE, nullptr, nullptr);
}

BSTR CU_HandlerPrototypeW(IDispatch* handler) {
    return OA_InvokeBSTRW(handler, OVB_HANDLER_PROTOTYPE, nullptr, nullptr);
}

BSTR CU_HandlerProcNameA(IDispatch* handler) {
    return OA_InvokeBSTRA(handler, OVB_HANDLER_PROC_NAME, nullptr, nullptr);
}

BSTR CU_HandlerProcNameW(IDispatch* handler) {
    return OA_InvokeBSTRW(handler, OVB_HANDLER_PROC_NAME, nullptr, nullptr);
}

int CU_HandlerIsModuleLoaded(IDispatch* handler) {
    return OA_InvokeBOOL(handler, OVB_HANDLER_IS_MODULE_LOADED, nullptr, nullptr);
}

IDispatch* CU_HandlersItem(IDispatch* handlers, const wchar_t* name) {
    OaArgList arguments;
    OA_ArgStart(1, &arguments);
    OA_ArgAddStringW(&arguments, name);
    return OA_InvokeDisp(handlers, kHandlersItem, &arguments, nullptr);
}

IDispatch* CU_HandlersIndex(IDispatch* handlers, short index) {
    OaArgList arguments;
    OA_ArgStart(1, &arguments);
    OA_ArgAddI2(&arguments, index);
    return OA_InvokeDisp(handlers, kHandlersIndex, &arguments, nullptr);
}

int CU_FireBusy(IDispatch* fire) { return OA_InvokeBOOL(fire, OVB_FIRE_BUSY, nullptr, nullptr); }

int CU_FireCall(IDispatch* fire, OaArgList* arguments) {
    return OA_InvokeBOOL(fire, OVB_FIRE_CALL, arguments, nullptr);
}

int CU_FireEval(IDispatch* fire, OaArgList* arguments) {
    return OA_InvokeBOOL(fire, OVB_FIRE_EVAL, arguments, nullptr);
}

int CU_FireResult(IDispatch* fire, VARIANT* result) {
    return OA_InvokeVariant(fire, OVB_FIRE_RESULT, nullptr, nullptr, result);
}

int CU_FireSucceeded(IDispatch* fire) { return OA_InvokeBOOL(fire, OVB_FIRE_SUCCEEDED, nullptr, nullptr); }

#include "ovb/automation/invoke.h"

#include "automation/support/thread_state.h"
#include "base/excep_info.h"
#include "base/scope_exit.h"
#include "base/variant.h"
#include "ovb/automation/strings.h"

// One for each call in progress on the thread. A list's `busy` cannot tell a list that a callee is reading from one
// that overflowed, and only the second may be released.
struct ListInUse {
    const OaArgList* list;
    const ListInUse* outer;
};

namespace {

constexpr WORD kMethodOrGet = DISPATCH_METHOD | DISPATCH_PROPERTYGET;

struct Call {
    IDispatch* object;
    DISPID member;
    OaArgList* list;
    EXCEPINFO* error;
};

bool IsBeingInvoked(const OaArgList& list) {
    for (const ListInUse* use = OA_GetThreadState().listInUse; use; use = use->outer)
        if (use->list == &list) return true;
    return false;
}

HRESULT Send(const Call& call, WORD flags, VARIANT* result) {
    DISPID valueName = DISPID_PROPERTYPUT;
    DISPPARAMS arguments{};
    if (flags == DISPATCH_PROPERTYPUT) arguments.rgdispidNamedArgs = &valueName;
    if (call.list) {
        arguments.rgvarg = call.list->args;
        arguments.cArgs = call.list->count;
        arguments.cNamedArgs = flags == DISPATCH_PROPERTYPUT ? 1 : 0;
    }

    OaThreadState& state = OA_GetThreadState();
    const ListInUse use{call.list, state.listInUse};
    const ScopedValue inUse(state.listInUse, &use);
    ExcepInfo exception;
    UINT badArgument = 0;
    const HRESULT status =
        call.object->Invoke(call.member, IID_NULL, kEnglishUS, flags, &arguments, result, &exception, &badArgument);
    if (status == DISP_E_EXCEPTION) {
        exception.fillIn();
        if (call.error) *call.error = exception.detach();
    }
    return status;
}

bool Convert(VARIANT& value, VARTYPE type) {
    return type == VT_VARIANT || value.vt == type ||
           SUCCEEDED(VariantChangeTypeEx(&value, &value, OA_NlsGetThreadLocale(), 0, type));
}

// Only S_OK is success. After a call that failed, the list stays busy until it is started again.
bool OA_InvokeCore(const Call& call, WORD flags, VARIANT* result = nullptr, VARTYPE resultType = VT_VARIANT) {
    OaArgList* const list = call.list;
    if (result) VariantInit(result);
    if (list && list->busy && IsBeingInvoked(*list)) return false;
    if (!call.object || (list && list->busy)) {
        OA_ArgRelease(list);
        if (list) list->busy = false;
        return false;
    }

    if (list) list->busy = true;
    if (call.error) *call.error = {};
    const HRESULT status = Send(call, flags, result);
    OA_ArgRelease(list);
    if (status != S_OK || (result && !Convert(*result, resultType))) return false;
    if (list) list->busy = false;
    return true;
}

// What the result holds passes to the caller. After a failure every field of it reads as zero.
VARIANT Fetch(const Call& call, VARTYPE type) {
    Variant result;
    return OA_InvokeCore(call, kMethodOrGet, &result, type) ? result.detach() : VARIANT{};
}

} // namespace

int OA_Invoke(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error) {
    return OA_InvokeCore({object, member, list, error}, DISPATCH_METHOD);
}

int OA_InvokePut(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error) {
    return OA_InvokeCore({object, member, list, error}, DISPATCH_PROPERTYPUT);
}

int OA_InvokeVariant(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error, VARIANT* result) {
    return OA_InvokeCore({object, member, list, error}, kMethodOrGet, result);
}

int OA_InvokeBOOL(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error) {
    return Fetch({object, member, list, error}, VT_BOOL).boolVal;
}

short OA_InvokeI2(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error) {
    return Fetch({object, member, list, error}, VT_I2).iVal;
}

LONG OA_InvokeI4(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error) {
    return Fetch({object, member, list, error}, VT_I4).lVal;
}

LONGLONG OA_InvokeI8(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error) {
    return Fetch({object, member, list, error}, VT_I8).llVal;
}

INT_PTR OA_InvokeIP(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error) {
    return Fetch({object, member, list, error}, VT_I8).llVal;
}

float OA_InvokeR4(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error) {
    return Fetch({object, member, list, error}, VT_R4).fltVal;
}

double OA_InvokeR8(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error) {
    return Fetch({object, member, list, error}, VT_R8).dblVal;
}

BSTR OA_InvokeBSTRW(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error) {
    return Fetch({object, member, list, error}, VT_BSTR).bstrVal;
}

IDispatch* OA_InvokeDisp(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error) {
    return Fetch({object, member, list, error}, VT_DISPATCH).pdispVal;
}

IUnknown* OA_InvokeUnk(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error) {
    return Fetch({object, member, list, error}, VT_UNKNOWN).punkVal;
}

BSTR OA_InvokeBSTRA(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error) {
    return OA_2BSTRA(OA_InvokeBSTRW(object, member, list, error));
}

int OA_InvokeError() {
    ShowProgrammingError("OA_InvokeError[Silent] is no longer supported.", "Program Error");
    return 0;
}

int OA_InvokeErrorSilent() { return OA_InvokeError(); }

#pragma once

#include "base/com_ptr.h"
#include "base/variant.h"
#include "engine/exec/core/exec_state.h"

class OV_Code;
class OV_DumpWriter;
class OV_Help;
class OV_Macroobject;
class OV_UserBlock;
class OV_UserBlockHelp;

// One call from COM into a script procedure. It is its unit's innermost for as long as it lives.
struct HandlerInvokeState {
    HandlerInvokeState(OV_Code& owner, IDispatch* object, bool fromEventSink, EXCEPINFO* exception);
    HandlerInvokeState(const HandlerInvokeState&) = delete;
    HandlerInvokeState& operator=(const HandlerInvokeState&) = delete;
    ~HandlerInvokeState();

    void dump(OV_DumpWriter& parent) const;

    OV_Code& unit;
    HandlerInvokeState* previous;
    OV_UserBlockHelp* mainuserblockhelp; // the innermost host invocation when the call began
    OV_Help* errortrap = nullptr;        // lies below the procedure's frame on the exec stack
    Stepping stepping;                   // what the unit gets back afterwards
    ComPtr<IDispatch> disp;              // the handler or sink
    bool eventsink;
    bool pop = false; // a function's result waits on the value stack
    bool busy = false;
    bool succeeded = false;
    OV_Macroobject* macroobject = nullptr;
    OV_UserBlock* userblock = nullptr;
    HRESULT hresult = S_OK;
    EXCEPINFO* excepinfo;
    Variant result;
};

/*
 * Links the calls running in a unit into a chain, innermost first: the constructor puts the new
 * state at the head, in owner.invokestate, and the destructor puts the former head back. States
 * must therefore end in the reverse order of their start, as locals do.
 */
#include "host/handlers/invoke_state.h"

#include "engine/core/dump_writer.h"
#include "engine/core/help.h"
#include "host/unit/code.h"

HandlerInvokeState::HandlerInvokeState(OV_Code& owner, IDispatch* object, bool fromEventSink, EXCEPINFO* exception)
    : unit(owner), previous(std::exchange(owner.invokestate, this)), mainuserblockhelp(owner.imp().mainframe),
      stepping(owner.imp().state.stepping), disp(object), eventsink(fromEventSink), excepinfo(exception) {
    // Cleared first, so a call that raises nothing leaves no stale error with the caller.
    if (exception) *exception = {};
}

HandlerInvokeState::~HandlerInvokeState() {
    // A remaining error trap is unwound while this state is still the unit's innermost.
    if (errortrap) unit.imp().unwindthrough(errortrap);
    unit.invokestate = previous;
}

void HandlerInvokeState::dump(OV_DumpWriter& parent) const {
    OV_DumpWriter section(parent, L"HandlerInvokeState");
    section.field(L"pmainuserblockhelp").appendpointer(mainuserblockhelp);
    section.field(L"errortrap").appendpointer(errortrap);
    section.field(L"stepping").appendnumber(static_cast<int>(stepping));
    section.field(L"pdisp").appendpointer(disp.get());
    section.field(L"fEventSink").appendnumber(eventsink);
    section.field(L"fPop").appendnumber(pop);
    section.field(L"fBusy").appendnumber(busy);
    section.field(L"fSucceeded").appendnumber(succeeded);
    section.field(L"macroobject").appendpointer(macroobject);
    section.field(L"userblock").appendpointer(userblock);
    section.field(L"hresult").appendnumber(hresult, 16);
    section.field(L"pexcepinfo").appendpointer(excepinfo);
    if (previous) previous->dump(section);
}

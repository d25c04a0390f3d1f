/*
 * Builds each trace line in a text buffer and hands it to the unit's debugtrace. The two event
 * functions check for a trace scope themselves; the two argument functions do not, so a caller
 * that wants to save the work checks first.
 */
#include "host/handlers/handler_trace.h"

#include "engine/types/proc/user_block.h"
#include "engine/values/runtime/value_text.h"

namespace {

// Indexed by HandlerEvent, so the words must stay in the order of its enumerators.
constexpr const wchar_t* kEventWords[] = {L"Add ", L"Remove ", L"Connect ", L"Disconnect ", L"Advise ", L"Unadvise "};

OV_WStrBuf EventLine(HandlerEvent event, std::wstring_view subject, const void* address) {
    OV_WStrBuf line;
    line.append(kEventWords[static_cast<int>(event)]).append(subject).appendpointer(address);
    return line;
}

// The value that a property takes is not among the listed parameters. With argcount 3 and
// takesvalue true, indexes 0 and 1 have names and index 2 becomes Arg3.
std::wstring ParameterName(const OV_UserBlock& procedure, int index) {
    const int listed = procedure.argcount() - procedure.takesvalue();
    return index >= 0 && index < listed ? std::wstring(procedure.argname(index)) : L"Arg" + std::to_wstring(index + 1);
}

} // namespace

void TraceHandler(OV_CodeImp& unit, HandlerEvent event, const void* handler, std::wstring_view name) {
    if (!unit.trace.scope) return;
    unit.debugtrace(TraceLine::Event, EventLine(event, L"Handler ", handler).append(L" '").appendterm(name, L'\''));
}

void TraceSink(OV_CodeImp& unit, HandlerEvent event, const void* sink, const void* handlers) {
    if (!unit.trace.scope) return;
    OV_WStrBuf line = EventLine(event, L"Sink ", sink);
    if (handlers) line.append(L" Handlers=").appendpointer(handlers);
    unit.debugtrace(TraceLine::Event, line);
}

void OV_TraceArgument(OV_CodeImp& unit, TraceLine kind, std::wstring_view name, const VARIANT& value) {
    OV_WStrBuf line;
    line.appendterm(name, L'=');
    const VARIANT* shown = &value;
    // A null inner pointer ends the walk; such a VARIANT keeps its VT_BYREF and is then written by
    // the test below.
    for (; shown->vt == (VT_BYREF | VT_VARIANT) && shown->pvarVal; shown = shown->pvarVal)
        line.append(L"Variant@").appendpointer(shown->pvarVal).appendchar(L'^');
    if (shown->vt & VT_BYREF)
        line.appendterm(OV_VariantTypeName(*shown), L'@').appendpointer(shown->byref).appendchar(L'^');
    DisplayValueText(*shown, line);
    unit.debugtrace(kind, line);
}

void TraceArguments(OV_CodeImp& unit, TraceLine kind, const OV_UserBlock& procedure, const DispatchCall& call) {
    const DISPPARAMS& arguments = call.arguments;
    for (UINT position = 0; position < arguments.cArgs; ++position) {
        const VARIANT& value = call.argument(position);
        if (kind != TraceLine::Detail && !(value.vt & VT_BYREF)) continue;
        // COM stores arguments last first, with the named ones in the lowest slots. Of three
        // arguments with one named, position 0 is slot 2 and keeps its own index, while position 2
        // is slot 0 and takes its index from rgdispidNamedArgs[0].
        const UINT slot = arguments.cArgs - 1 - position;
        const int index = slot < arguments.cNamedArgs ? arguments.rgdispidNamedArgs[slot] : static_cast<int>(position);
        const bool isNewValue = slot == 0 && procedure.takesvalue();
        OV_TraceArgument(unit, kind, isNewValue ? L"NewValue" : ParameterName(procedure, index), value);
    }
}

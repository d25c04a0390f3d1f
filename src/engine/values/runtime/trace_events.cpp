// The trace lines that describe objects and arguments.

#include "engine/core/trace.h"
#include "engine/core/exec_context.h"
#include "engine/parser/block.h"
#include "engine/values/runtime/value_text.h"
#include "engine/values/runtime/variants.h"

namespace {

constexpr int kAssignedValue = -1;

void AppendArgumentName(OV_WStrBuf& line, const OV_Block* procedure, int index) {
    if (index == kAssignedValue)
        line.append(L"NewValue");
    else if (!procedure)
        line.append(L"Result");
    else if (index < 0 || index >= procedure->argcount())
        line.append(L"Arg").appendnumber(index + 1);
    else
        line.append(procedure->argname(index));
}

} // namespace

void OV_TraceScope::event(TraceEvent what, std::wstring_view text) const {
    constexpr const wchar_t* kWords[] = {L"Add ", L"Remove ", L"Connect ", L"Disconnect ", L"Advise ", L"Unadvise "};
    if (enabled_) OV_Context(unit_).debugtrace(TraceLine::Event, OV_WStr::concat(kWords[static_cast<int>(what)], text));
}

void OV_TraceScope::handler(TraceEvent what, const void* address, std::wstring_view name) const {
    if (!enabled_) return;
    event(what, OV_WStrBuf().append(L"Handler ").appendpointer(address).append(L" '").appendterm(name, L'\''));
}

void OV_TraceScope::sink(TraceEvent what, const void* address, std::optional<std::int32_t> handlerCount) const {
    if (!enabled_) return;
    OV_WStrBuf text;
    text.append(L"Sink ").appendpointer(address);
    if (handlerCount) text.append(L" Handlers=0x").appendnumber(*handlerCount, 16);
    event(what, text);
}

void OV_TraceArgument(OV_CodeImp& unit, TraceLine kind, const OV_Block* procedure, int index, const VARIANT& value) {
    OV_WStrBuf line;
    AppendArgumentName(line, procedure, index);
    line.appendchar(L'=');
    const VARIANT* inner = &value;
    for (; inner->vt == kVariantReference; inner = inner->pvarVal)
        line.append(L"Variant@").appendpointer(inner->pvarVal).appendchar(L'^');
    if (OV_VariantIsByref(*inner))
        line.appendterm(TypeId::fromvariant(*inner).name(), L'@').appendpointer(inner->byref).appendchar(L'^');
    DisplayValueText(*inner, line);
    OV_Context(unit).debugtrace(kind, line);
}

// The arguments are stored last first, the named ones before the others.
void OV_TraceArguments(OV_CodeImp& unit, TraceLine kind, const OV_Block& procedure, const DISPPARAMS& arguments) {
    for (UINT position = 0; position < arguments.cArgs; ++position) {
        const UINT slot = arguments.cArgs - 1 - position;
        const DISPID id = slot < arguments.cNamedArgs ? arguments.rgdispidNamedArgs[slot] : position;
        const bool assigned = id == DISPID_PROPERTYPUT;
        if (kind == TraceLine::Detail || (!assigned && OV_VariantIsByref(arguments.rgvarg[slot])))
            OV_TraceArgument(unit, kind, &procedure, assigned ? kAssignedValue : id, arguments.rgvarg[slot]);
    }
}

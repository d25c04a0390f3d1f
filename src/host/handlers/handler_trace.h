// The trace lines of handlers, sinks and the calls that go through them.
#pragma once

#include "engine/core/trace.h"
#include "host/handlers/unit_object.h"

enum class HandlerEvent { Add, Remove, Connect, Disconnect, Advise, Unadvise };

// Each writes one line, and only inside a trace scope. `handlers` may be null.
void TraceHandler(OV_CodeImp& unit, HandlerEvent event, const void* handler, std::wstring_view name);
void TraceSink(OV_CodeImp& unit, HandlerEvent event, const void* sink, const void* handlers = nullptr);

// name=value, with the way to a value that is passed by reference.
void OV_TraceArgument(OV_CodeImp& unit, TraceLine kind, std::wstring_view name, const VARIANT& value);
// Before the call (TraceLine::Detail) every argument; after it those that it may have changed.
void TraceArguments(OV_CodeImp& unit, TraceLine kind, const OV_UserBlock& procedure, const DispatchCall& call);

// All that the engine asks of the host layer: the COM object that owns a code implementation, and the few services
// that look a code unit up by its id.
#pragma once

#include "base/com_ptr.h"
#include "engine/core/notification.h"

#include <cstdint>

class Errorstate;
class OV_CodeImp;
class OV_DumpWriter;
class OV_Handlers;
class OV_Macro;
class OV_Macroobject;
class OV_Sinkdisp;
struct Errorreport;
struct _NetUtil;

// Interface ids of one unit alone, by which it knows its own objects when they come back as IDispatch.
struct PrivateIds {
    IID delegate;
    IID engineobject;
    IID eventsink;
};

// The code unit object as its code implementation sees it. The interface pointers are borrowed.
class CodeUnitHost {
public:
    // The unit as the host's callbacks receive it.
    virtual IDispatch* dispatch() = 0;
    virtual std::uint32_t id() const = 0;
    virtual ITypeInfo* classtypeinfo() const = 0;
    virtual IDispatch* basicobject() const = 0;
    virtual IDispatch* errobject() const = 0;
    // A new Err object around a copy of `record`; without one, the unit's own.
    virtual ComPtr<IDispatch> geterrobject(const Errorstate* record) = 0;
    virtual const PrivateIds& privateids() const = 0;

    // The managed helper is started once; later calls answer how that went.
    virtual bool trystartnet() = 0;
    // Starts it on first use. Null when there is none.
    virtual _NetUtil* getnetutil() = 0;
    // True also when there is no helper.
    virtual bool netcleanup() = 0;

    virtual bool geteventmode() const = 0;
    virtual bool getdesignmodevisible() const = 0;
    // How many handler calls of the host are in progress.
    virtual std::uint32_t getactivehandlers() const = 0;
    bool hasactivehandlers() const { return getactivehandlers() != 0; }
    // Whether the innermost handler call belongs to the innermost host invocation.
    virtual bool ishandlertop() const = 0;

    // Decides what becomes of a notification, and passes on to OV_CodeImp::sendnotify what the host is to hear.
    virtual void onnotify(Notification code) = 0;
    // Starts or stops the timer that delivers a deferred End. False when there is no timer to be had.
    virtual bool pendingnotify(bool on) = 0;

    virtual void dump(OV_DumpWriter& parent) = 0;

protected:
    ~CodeUnitHost() = default;
};

// The code implementation of a unit, with a reference that keeps the unit alive.
struct HeldCodeImp {
    ComPtr<IUnknown> reference;
    OV_CodeImp* unit = nullptr;

    explicit operator bool() const { return unit != nullptr; }
    OV_CodeImp& operator*() const { return *unit; }
    OV_CodeImp* operator->() const { return unit; }
};

// The code implementation of the live unit with that id; empty when there is none, or when another thread is
// destroying it.
HeldCodeImp OV_TimerWindowCodeImp(std::uint32_t unitId);
// Work that other threads have queued for a unit. Nothing happens when the unit is gone.
void OV_RunQueuedActions(std::uint32_t unitId);
void OV_RunDeferredHandlers(std::uint32_t unitId);
// What the Stop and HaltAll members of the unit do.
void OV_StopCodeUnit(OV_CodeImp& unit);
void OV_HaltCodeUnit(OV_CodeImp& unit);

// What the user sees in place of a host callback.
void OV_DefaultDoEvents(OV_CodeImp& unit);
void OV_DefaultNotify(OV_CodeImp& unit, Notification code);
void OV_ErrorBox(const Errorreport& report);

// The handlers of a WithEvents variable: for each event, the module's procedure named by `prefix` and the event's name.
// A collection comes with one reference, and may be null; the other functions accept that.
OV_Handlers* OV_CreateHandlersEx(OV_Macro& module, std::wstring_view prefix, ITypeInfo* sourceType);
OV_Handlers* OV_CreateHandlersFor(OV_Macro& module, std::wstring_view prefix, std::wstring_view netTypeName);
void OV_HandlersRelease(OV_Handlers* handlers);
void OV_HandlersDump(OV_Handlers* handlers, OV_DumpWriter& writer);

// Event sinks. Every function accepts a null sink.

// The mode of a sink that only dispatches events to their handlers.
inline constexpr DISPID kSinkDispatchOnly = -1;

// A sink with one reference; null for a null or empty collection.
OV_Sinkdisp* OV_CreateSinkdisp(OV_Handlers* handlers, ITypeInfo* sourceType, DISPID mode);
void OV_SinkdispRelease(OV_Sinkdisp* sink);
// The instance in which the handlers run; null deactivates the sink.
void OV_SinkdispSetActive(OV_Sinkdisp* sink, OV_Macroobject* instance);
bool OV_SinkdispConnect(OV_Sinkdisp* sink, IUnknown* source, IUnknown* netSource);
void OV_SinkdispDisconnect(OV_Sinkdisp* sink);
void OV_SinkdispDump(OV_Sinkdisp* sink, OV_DumpWriter& writer);
// The mode in which any event without a handler asks the host to open its code.
inline constexpr DISPID kSinkOpensAnyEvent = -2;
// Unconnected, with the same handlers, source type and mode.
OV_Sinkdisp* OV_CloneSinkdisp(OV_Sinkdisp* sink);
// Adds the handlers of an instance to the .NET events of `source`, or removes them.
void OV_SinkdispNetEvents(OV_Sinkdisp* sink, OV_Macroobject& instance, IUnknown* source, bool add);

// Extensions

// The handlers of an extension's events: the procedures of the site's module or, without a site, of any module of the
// selected project.
OV_Handlers* OV_CreateHandlersEx(OV_CodeImp& unit, class OV_Macrosite* site, std::wstring_view prefix,
                                 ITypeInfo* sourceType);
OV_Handlers* OV_CreateHandlersFor(OV_CodeImp& unit, OV_Macrosite* site, std::wstring_view prefix,
                                  std::wstring_view netTypeName);
// Null unless the object implements IReDispatch.
ComPtr<IDispatch> OV_WrapReDispatch(IDispatch* object);

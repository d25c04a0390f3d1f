/*
 * Receives the events of a source object through IDispatch and hands them to the script procedures
 * that handle them. connect ties the sink to one source, either through a connection point or
 * through the handlers' own net events, and disconnect undoes both. Invoke looks up the handler by
 * the event's DISPID and runs it through raiseevent; when the unit cannot be entered, the call is
 * queued and runqueuedcalls runs it later. The flag advised_ governs both ways: without it, events
 * are refused and queued calls dropped. The functions at the end offer the sink to callers by
 * pointer.
 */
#include "host/handlers/sink.h"

#include "base/class_table.h"
#include "base/type_desc.h"
#include "engine/core/dump_writer.h"
#include "engine/core/modules/macroobject.h"
#include "engine/links/net_link.h"
#include "engine/links/typelib_link.h"
#include "engine/types/proc/user_block.h"
#include "host/handlers/ole_position.h"
#include "interop/com/object_services.h"

OV_Sinkdisp::OV_Sinkdisp(OV_Handlers& handlers, ITypeInfo* sourceType, DISPID mode)
    : handlers_(&handlers), mode_(mode), privateid_(handlers.link()->peek()->privateids().eventsink) {
    // Registers the class by its IDispatch pointer, the same kind of pointer that
    // OV_SinkHandlerFromDisp later tests.
    ClassTable<OV_Sinkdisp>::learn(static_cast<IDispatch*>(this));
    if (sourceType) setsourcetype(sourceType);
}

// Type and id change together, because findInterface answers to the id while names are looked up
// in the type.
void OV_Sinkdisp::setsourcetype(ITypeInfo* type) {
    sourcetype_ = type;
    sourceid_ = OV_TypeInfoGuid(type);
}

void OV_Sinkdisp::trace(TraceEvent what, std::optional<std::int32_t> handlerCount) const {
    const OV_Code* unit = handlers_->link()->peek();
    if (unit && unit->imp().trace.scope) unit->imp().trace.scope->sink(what, this, handlerCount);
}

// Only a change of instance is traced. The connection to the source is not touched, even by a null
// instance.
void OV_Sinkdisp::setactive(OV_Macroobject* instance) {
    if (std::exchange(instance_, instance) == instance) return;
    trace(instance ? TraceEvent::Connect : TraceEvent::Disconnect, static_cast<std::int32_t>(handlers_->count()));
}

bool OV_Sinkdisp::connect(IUnknown* source, IUnknown* netSource) {
    const ApiEntryLink entry(handlers_->link());
    if (!entry.entered()) return false;
    // A sink has one source at a time, so the earlier one is let go even if the new connection
    // then fails.
    disconnect();
    if (netSource) {
        netsource_ = OV_QueryBox(netSource);
        if (!netsource_) return false;
        // Remembered apart from instance_, which setactive may change, so that disconnect removes
        // the handlers from the instance that got them.
        netinstance_ = instance_;
        handlers_->neteventhandlers(netinstance_, *netsource_, true);
    } else if (!advise(entry.unit().imp(), source)) {
        return false;
    }
    trace(TraceEvent::Advise);
    return true;
}

bool OV_Sinkdisp::advise(OV_CodeImp& unit, IUnknown* source) {
    // A script's object is of the declared class and has no other events.
    if (source && !OV_InstanceFromDisp(unit, source)) {
        if (const ComPtr<ITypeInfo> actual = OV_SourceTypeInfo(source)) setsourcetype(actual.get());
    }
    point_ = OV_FindConnectionPoint(source, sourcetype_.get(), Reach::ThroughExtender);
    advised_ = static_cast<bool>(point_); // a source may fire from inside Advise
    const std::optional<DWORD> cookie = point_ ? OV_Advise(point_.get(), unknown()) : std::nullopt;
    // Takes back the flag that was set early and drops the point, so that a later disconnect has
    // nothing to unadvise.
    if (!cookie) {
        advised_ = false;
        point_.reset();
        return false;
    }
    cookie_ = *cookie;
    source_ = source;
    return true;
}

void OV_Sinkdisp::disconnect() {
    // Unadvising can make the source release its reference to this sink, which may be the last
    // one.
    const ComPtr<OV_Sinkdisp> keepAlive(this);
    source_ = nullptr;
    // Cleared before Unadvise, so that an event fired meanwhile is refused.
    advised_ = false;
    // The point is moved out of the member first, so a disconnect that happens during Unadvise
    // finds nothing left to undo.
    if (const ComPtr<IConnectionPoint> point = std::move(point_)) {
        trace(TraceEvent::Unadvise);
        OV_Unadvise(point.get(), std::exchange(cookie_, 0));
    }
    if (const ComPtr<_Box> source = std::move(netsource_)) handlers_->neteventhandlers(netinstance_, *source, false);
}

// A global extension's handlers may lie in any module, and then run in its default instance. A class has none to offer.
SinkHandler OV_Sinkdisp::targetof(const OV_Handler& handler) const {
    OV_UserBlock* procedure = handler.procedure();
    if (!procedure) return {};
    const OV_Macro& module = procedure->module();
    if (instance_ && &instance_->macro() == &module) return {procedure, instance_};
    return module.isclassmodule() ? SinkHandler{} : SinkHandler{procedure, module.defaultinstance()};
}

SinkHandler OV_Sinkdisp::boundprocedure(DISPID event) const {
    const OV_Handler* handler = handlers_->findbydispid(event);
    return handler ? targetof(*handler) : SinkHandler{};
}

HRESULT OV_Sinkdisp::raiseevent(OV_Code& unit, OV_Handler& handler, const DispatchCall& call) {
    const OV_CodeImp& imp = unit.imp();
    const SinkHandler target = targetof(handler);
    // The source is told S_OK although the event is dropped, because there is no procedure for it,
    // the unit is paused or events are frozen.
    if (!target.procedure || imp.state.paused || imp.settings.freezecount > 0) return S_OK;
    // Events whose entry point describes a position have their arguments converted before the
    // procedure sees them.
    if (const std::optional<OlePosition>& position = handler.prototype()->entrypoint()->position)
        ConvertOlePosition(*position, source_, call);
    return handler.callhandler(unit, true, target.instance, call, CallMannerNow(imp));
}

void OV_Sinkdisp::runqueuedcall(OV_Code& unit, QueuedCall& queued) {
    // The sink may have been disconnected between the event and this moment; the event is then
    // dropped.
    if (!advised_) return;
    // Points into the queued call's own vectors, which therefore must live until raiseevent
    // returns. Nobody waits for an answer, so the places for result and exception are null.
    DISPPARAMS arguments{queued.arguments.data(), queued.namedids.data(), static_cast<UINT>(queued.arguments.size()),
                         static_cast<UINT>(queued.namedids.size())};
    raiseevent(unit, static_cast<OV_Handler&>(*queued.handler),
               {DISPATCH_METHOD, arguments, nullptr, nullptr, nullptr});
}

// In a designer, an event that has no code yet asks the host for an editor.
void OV_Sinkdisp::editeventcode(OV_CodeImp& unit, DISPID event) const {
    // Unless any event may open the editor, the event that fired is replaced by the first function
    // of the source type. If the type has none, nothing is opened.
    const bool opensFirstEvent = mode_ != kSinkOpensAnyEvent;
    if (opensFirstEvent) {
        const FuncDesc first(sourcetype_.get(), 0);
        event = first ? first->memid : DISPID_UNKNOWN;
    }
    if (event == DISPID_UNKNOWN) return;
    const std::wstring name = OV_TypeInfoMemberName(sourcetype_.get(), event);
    if (!name.empty()) unit.editeventcode(handlers_->prefix() + name, opensFirstEvent);
}

// A source usually asks its sink for the event interface by that interface's own id. Both this id
// and the private one lead to the same IDispatch.
void* OV_Sinkdisp::findInterface(REFIID iid) {
    return ComObject::findInterface(iid == sourceid_ || iid == privateid_ ? IID_IDispatch : iid);
}

HRESULT OV_Sinkdisp::QueryInterface(REFIID iid, void** result) {
    // Error information is offered for the source's interface, so it depends on a known source
    // type. Without one the base class answers.
    if (result && sourcetype_ && iid == IID_ISupportErrorInfo)
        return NewErrorInfoSupport(*unknown(), sourceid_, result);
    return ComObject::QueryInterface(iid, result);
}

HRESULT OV_Sinkdisp::GetTypeInfoCount(UINT* count) {
    // The sink offers no type information of its own, which is why GetTypeInfo refuses every
    // index.
    return ReturnResult(count, [] { return 0; });
}

HRESULT OV_Sinkdisp::GetTypeInfo(UINT, LCID, ITypeInfo** result) {
    if (result) *result = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT OV_Sinkdisp::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    if (iid != IID_NULL || !sourcetype_) return DISP_E_UNKNOWNINTERFACE;
    if (count == 0) return E_INVALIDARG;
    // Further names would be those of parameters, which are not supported. A single name is looked
    // up in the source type.
    return count > 1 ? DISP_E_NONAMEDARGS : sourcetype_->GetIDsOfNames(names, count, ids);
}

HRESULT OV_Sinkdisp::Invoke(DISPID event, REFIID iid, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                            EXCEPINFO* exception, UINT* badArgument) {
    return GuardInvoke(iid, flags, arguments, result, exception, badArgument, [&](const DispatchCall& call) {
        const ApiEntryLink entry(handlers_->link());
        // A failed link is an error. One that is valid but not entered is a different case, which
        // leads to the queue below.
        if (!entry) return E_FAIL;
        if (!sourcetype_) return DISP_E_UNKNOWNINTERFACE;
        // An event is a method call, so property puts are refused along with calls to a sink that
        // is not advised.
        if (!advised_ || (flags & kPutFlags)) return E_INVALIDARG;
        OV_Handler* handler = handlers_->findbydispid(event);
        // The source may fire events that the script does not handle, and these succeed without
        // doing anything.
        if (!handler) return S_OK;

        const ComPtr<OV_Sinkdisp> keepAlive(this); // the handler may disconnect it
        if (handler->procedure()) {
            if (entry.entered()) return raiseevent(entry.unit(), *handler, call);
            // The unit cannot run the procedure now, so the source gets S_OK at once and its call
            // has no result.
            entry.unit().queuecall(*this, *handler, call.arguments);
        } else if (entry.entered() && (mode_ == kSinkOpensAnyEvent || mode_ == event) && handler->prototype() &&
                   !handler->ismoduleloaded()) {
            // Reached only for a known event without a procedure whose module is not loaded, and
            // only if the mode allows any event or names this one.
            editeventcode(entry.unit().imp(), event);
        }
        return S_OK;
    });
}

void OV_Sinkdisp::dumpfields(OV_DumpWriter& section) const {
    section.field(L"Macroobject").appendpointer(instance_);
    section.field(L"macro.id").appendname(instance_ ? &instance_->macro() : nullptr, L"(none)");
    section.field(L"ConnectionPoint").appendpointer(point_.get());
    section.field(L"Cookie").appendnumber(static_cast<std::int32_t>(cookie_));
    section.field(L"Handlers").appendpointer(handlers_.get());
}

// The queue is asked again after each call, so calls that are added while one runs are handled
// too. An entry without a sink is skipped.
void OV_Code::runqueuedcalls() {
    while (std::optional<QueuedCall> queued = popcall()) {
        if (queued->sink) static_cast<OV_Sinkdisp&>(*queued->sink).runqueuedcall(*this, *queued);
    }
}

// Null when there are no handlers or the first has no prototype. Otherwise the caller owns one
// reference, which OV_SinkdispRelease gives back.
OV_Sinkdisp* OV_CreateSinkdisp(OV_Handlers* handlers, ITypeInfo* sourceType, DISPID mode) {
    if (!handlers || handlers->count() == 0 || !handlers->at(0)->prototype()) return nullptr;
    return MakeComObject<OV_Sinkdisp>(*handlers, sourceType, mode).detach();
}

// The clone also comes with a reference that the caller must release.
OV_Sinkdisp* OV_CloneSinkdisp(OV_Sinkdisp* sink) { return sink ? sink->clone().detach() : nullptr; }

// Takes over the caller's reference without adding one and then drops it.
void OV_SinkdispRelease(OV_Sinkdisp* sink) { ComPtr<OV_Sinkdisp>::adopt(sink).reset(); }

void OV_SinkdispSetActive(OV_Sinkdisp* sink, OV_Macroobject* instance) {
    if (sink) sink->setactive(instance);
}

bool OV_SinkdispConnect(OV_Sinkdisp* sink, IUnknown* source, IUnknown* netSource) {
    return sink && sink->connect(source, netSource);
}

void OV_SinkdispDisconnect(OV_Sinkdisp* sink) {
    if (sink) sink->disconnect();
}

// Adds or removes the net handlers for the given instance alone. The sink's own connection is not
// changed, so disconnect does not undo what was added here.
void OV_SinkdispNetEvents(OV_Sinkdisp* sink, OV_Macroobject& instance, IUnknown* source, bool add) {
    if (const ComPtr<_Box> box = sink ? OV_QueryBox(source) : nullptr)
        sink->handlers().neteventhandlers(&instance, *box, add);
}

void OV_SinkdispDump(OV_Sinkdisp* sink, OV_DumpWriter& writer) {
    OV_DumpWriter section(writer, L"SinkDisp");
    section.field(L"this").appendpointer(sink);
    // A null sink still gets its section, with nothing but the pointer.
    if (sink) sink->dumpfields(section);
}

SinkHandler OV_SinkHandlerFromDisp(OV_CodeImp& unit, IDispatch& sink, DISPID event) {
    // A foreign sink may say yes to the private id too.
    const ComPtr<IDispatch> own = QueryAs<IDispatch>(&sink, unit.host().privateids().eventsink);
    // The cast is allowed only after the class table has recognised the pointer as one of this
    // class.
    return ClassTable<OV_Sinkdisp>::holds(own.get()) ? static_cast<OV_Sinkdisp&>(*own).boundprocedure(event)
                                                     : SinkHandler{};
}

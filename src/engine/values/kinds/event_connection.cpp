/*
 * Drives one event sink through its life: created and activated for the instance, connected to and
 * disconnected from its sources, and finally deactivated and released.
 */
#include "engine/values/kinds/event_connection.h"

#include "engine/core/errors.h"
#include "engine/links/host_link.h"

#include <utility>

EventConnection::EventConnection(OV_Handlers* handlers, ITypeInfo* source, OV_Macroobject* instance)
    : sink_(OV_CreateSinkdisp(handlers, source, kSinkDispatchOnly)) {
    OV_SinkdispSetActive(sink_, instance);
}

void EventConnection::connect(IUnknown* source, IUnknown* netSource) {
    if (sink_ && !OV_SinkdispConnect(sink_, source, netSource)) OV_RaiseError(Error::Automation);
}

void EventConnection::disconnect() { OV_SinkdispDisconnect(sink_); }

void EventConnection::close() {
    OV_SinkdispSetActive(sink_, nullptr);
    // The pointer is null afterwards, so the destructor's close after an explicit one cannot
    // release the sink twice.
    OV_SinkdispRelease(std::exchange(sink_, nullptr));
}

void EventConnection::dump(OV_DumpWriter& writer) const { OV_SinkdispDump(sink_, writer); }

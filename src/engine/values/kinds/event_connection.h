// The event sink of a WithEvents variable, which follows the variable from one object to the next. A variable none of
// whose events has a handler has no sink.
#pragma once

#include "base/platform.h"

class OV_DumpWriter;
class OV_Handlers;
class OV_Macroobject;
class OV_Sinkdisp;

class EventConnection {
public:
    EventConnection(OV_Handlers* handlers, ITypeInfo* source, OV_Macroobject* instance);
    EventConnection(const EventConnection&) = delete;
    EventConnection& operator=(const EventConnection&) = delete;
    ~EventConnection() { close(); }

    // `netSource` is the box, for an object of the managed helper. Raises an automation error when it fails.
    void connect(IUnknown* source, IUnknown* netSource);
    void disconnect();
    // Deactivates the sink and lets go of it.
    void close();
    void dump(OV_DumpWriter& writer) const;

private:
    OV_Sinkdisp* sink_;
};

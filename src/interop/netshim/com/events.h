// AddHandler and RemoveHandler on COM objects and script objects. Each handler is a sink of its own on the object's
// connection point. The object owns its sinks, so a handler does not keep its source alive.
#pragma once

#include "interop/netshim/values/net_value.h"

#include <vector>

class EventSink;

class EventHandlers : public std::enable_shared_from_this<EventHandlers> {
public:
    void add(const NetValue& source, std::wstring_view event, const NetValue& delegate);
    // Removes the equal handler that was added last, if there is one.
    void remove(const NetValue& source, std::wstring_view event, const NetValue& delegate);

private:
    friend EventSink;

    std::vector<EventSink*> sinks_; // each takes itself off when it goes
};

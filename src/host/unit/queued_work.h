// What other threads leave for a code unit's own thread to run from its message loop.
#pragma once

#include "base/com_ptr.h"
#include "base/variant.h"

#include <memory>
#include <string>
#include <vector>

// A debugger's request.
struct QueuedAction {
    std::wstring text;
    int id = 0;
};

// An event, with copies of its arguments in the order of DISPPARAMS.
struct QueuedCall {
    ComPtr<IDispatch> sink;
    ComPtr<IDispatch> handler;
    std::vector<Variant> arguments;
    std::vector<DISPID> namedids;
    std::shared_ptr<void> orphan{}; // in place of an event: an object that only the unit's thread may destroy
};

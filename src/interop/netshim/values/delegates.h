// A delegate stands for a script's procedure. The engine keeps, with each AddressOf object, a record of the delegates
// made from it, and uses that to cut them loose when the procedure's module ends.
#pragma once

#include "interop/netshim/values/net_value.h"
#include "ovb/interfaces.h"

struct DelegateTarget {
    ComPtr<IDispatch> procedure;  // null once its module has ended
    ComPtr<ComCallback> callback; // null when the procedure is called directly
};

struct NetDelegate final : NetObject {
    std::shared_ptr<DelegateTarget> target;
};

// The engine's record. It owns nothing, or the AddressOf object would keep itself alive.
struct DelegateRecord final : NetObject {
    NetValue newDelegate(const NetClass& type, IDispatch* procedure, ComCallback* callback);
    void release();

    std::weak_ptr<DelegateTarget> target;
};

// Of an AddressOf object that came as a plain value.
NetValue NewDelegate(const NetClass& type, const NetValue& procedure);
bool IsSameDelegate(const NetValue& left, const NetValue& right);
bool IsReleased(const NetValue& delegate);
// The procedure may change `arguments`.
NetValue CallDelegate(const NetValue& delegate, std::span<NetValue> arguments);

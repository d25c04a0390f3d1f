// A copy of one of a script's Structures, kept in an Object.
#pragma once

#include "interop/netshim/values/net_value.h"

class NetRecord final : public NetObject {
public:
    static NetValue copyOf(IRecordInfo& info, void* data);

    Variant toVariant() const;
    std::wstring typeName() const;
    // No value when the Structure has no such field.
    std::optional<NetValue> field(std::wstring_view name) const;

private:
    Variant record_;
};

// Finding a member by its name, and calling it.
#pragma once

#include "interop/netshim/members/member.h"

enum class Use { Call, Get, Put };

// With Use::Put the first argument is the value. The empty name is the default member.
NetValue InvokeOnValue(const NetValue& self, std::wstring_view name, Use use, std::span<NetValue> arguments);
// The empty name is the constructor.
NetValue InvokeOnType(const NetClass& type, std::wstring_view name, Use use, std::span<NetValue> arguments);

// A member of the type or of a base; null when there is none.
const Member* FindMember(const NetClass& type, std::wstring_view name);
// Those that a script can name, each once.
std::vector<const Member*> VisibleMembers(const NetClass& type);
bool IsCreatable(const NetClass& type);

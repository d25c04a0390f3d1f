// A member call as the engine sends it.
#pragma once

#include "interop/netshim/values/net_class.h"
#include "ovb/interfaces.h"

struct MemberRequest {
    // The whole body of BoxInvokeMember and InvokeMember.
    HRESULT perform(_Box** exception, _Box** result) const;

    _Box* box;
    TypeId type; // as declared
    BSTR name;
    short invokeKind;
    SAFEARRAY** arguments;
    SAFEARRAY* argumentNames;
};

// The type of a member's result, which is not known before the call; no type when there is no such member.
TypeId ValidateMember(const NetClass* type, BSTR name);

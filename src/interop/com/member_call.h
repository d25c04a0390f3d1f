// A late-bound call as the language means it. `obj.Items(2)` reads the same whether Items takes an index, or takes
// nothing and yields a collection or an array. Only the server knows which, so the call is made as it is written, and
// the other readings are tried when the server refuses the arguments.
#pragma once

#include "base/platform.h"
#include "engine/core/operators.h"

class OV_CodeImp;

enum class Attempt {
    AsWritten,
    Quiet,           // no other reading is tried, and no error is raised
    OnYieldedObject, // the arguments have moved on to the default member of what the member yielded
    Last,
};

struct MemberCall {
    IDispatch* object;
    DISPID member;
    DISPPARAMS parameters;
    Access access; // not a compound assignment
    VARIANT* result = nullptr;
    Attempt attempt = Attempt::AsWritten;
};

bool OV_CallMember(OV_CodeImp& unit, const MemberCall& call);

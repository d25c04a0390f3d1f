// What the calls into the managed helper have in common: finding the helper, and the three ways in which its members
// answer. A test or a name never raises an error; any other failure does.
#pragma once

#include "base/bstr.h"
#include "base/com_ptr.h"
#include "base/safe_array.h"
#include "engine/core/type_id.h"
#include "interop/com/com_error.h"
#include "ovb/interfaces.h"

#include <span>

// Starts it on first use. Null when there is none.
_NetUtil* OV_NetHelper(OV_CodeImp& unit);
// That of the thread's current unit.
_NetUtil* OV_NetHelper();
// Until then no object of this process is a box.
bool OV_AnyNetHelperStarted();

// The helper's name for a type, and for the type of its elements.
inline LONG TypeCode(TypeId type) { return static_cast<LONG>(type.bits()); }
inline LONG ElementCode(TypeId type) { return TypeCode(type.element()); }

inline VARIANT_BOOL AsVariantBool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

// A list of indexes or lengths; null, with an error raised, when there is no memory for it.
SafeArray OV_IndexArray(std::span<const std::int32_t> values);

// False, with the error raised, when the call failed or the .NET code threw.
inline bool CheckManagedCall(IUnknown* callee, HRESULT status, _Box* exception = nullptr) {
    if (SUCCEEDED(status) && !exception) return true;
    OV_RaiseComError(callee, status, exception);
    return false;
}

// In each of these the member's last parameter is its result, and `object` may be null.

template <class Object, class Member, class... Arguments>
bool AskManaged(Object* object, Member member, Arguments... arguments) {
    VARIANT_BOOL answer = VARIANT_FALSE;
    return object && SUCCEEDED((object->*member)(arguments..., &answer)) && answer != VARIANT_FALSE;
}

// A text or an interface, which is null on failure.
template <class Owner, class Object, class Member, class... Arguments>
Owner GetManaged(Object* object, Member member, Arguments... arguments) {
    Owner result;
    if (!object || FAILED((object->*member)(arguments..., result.put()))) return {};
    return result;
}

template <class Owner, class Object, class Member, class... Arguments>
Owner GetManagedOrRaise(Object* object, Member member, Arguments... arguments) {
    Owner result;
    if (!object || !CheckManagedCall(object, (object->*member)(arguments..., result.put()))) return {};
    return result;
}

template <class Number, class Object, class Member, class... Arguments>
Number NumberManagedOrRaise(Object* object, Member member, Arguments... arguments) {
    Number result = 0;
    return object && CheckManagedCall(object, (object->*member)(arguments..., &result)) ? result : 0;
}

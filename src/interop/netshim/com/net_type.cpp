/*
 * Answers the engine's questions about one type from its NetClass. The cookie of Connect goes into
 * a map shared with the helper that made this object, where CookieFromVT reads it. Calls and
 * checks of members are passed on to MemberRequest and ValidateMember.
 */
#include "interop/netshim/com/net_type.h"

#include "interop/netshim/com/member_request.h"
#include "interop/netshim/members/invocation.h"

HRESULT NetType::get_Name(BSTR* result) {
    return Answer(result, [&] { return type_.fullName; });
}
HRESULT NetType::get_VT(LONG* result) {
    return Answer(result, [&] { return type_.code.bits(); });
}
HRESULT NetType::Createable(VARIANT_BOOL* result) {
    return Answer(result, [&] { return IsCreatable(type_); });
}
// A second Connect replaces the cookie of the first, even through another NetType for the same
// type.
HRESULT NetType::Connect(LONGLONG cookie) {
    return Guard([&] { (*cookies_)[type_.id] = cookie; });
}
// CookieFromVT answers 0 for the type from here on.
HRESULT NetType::Disconnect() {
    return Guard([&] { cookies_->erase(type_.id); });
}

HRESULT NetType::InvokeMember(_Box* box, BSTR name, short invokeKind, SAFEARRAY** arguments, SAFEARRAY* names,
                              _Box** exception, _Box** result) {
    // perform reports exceptions through `exception`, so there is no Guard around it.
    return MemberRequest{box, type_.code, name, invokeKind, arguments, names}.perform(exception, result);
}

HRESULT NetType::Keywords(BSTR* result) {
    return Answer(result, [&] {
        // Members named A and B give `.A .B `, with a blank after the last one too.
        std::wstring words;
        for (const Member* member : VisibleMembers(type_)) words.append(L".").append(member->name).append(L" ");
        return words;
    });
}

HRESULT NetType::Validate(BSTR name, short, SAFEARRAY*, SAFEARRAY*, LONG* result) {
    // Only the name is checked. An empty one is valid, as it asks for the type itself.
    return Answer(result, [&] { return ValidateMember(&type_, name).bits(); });
}

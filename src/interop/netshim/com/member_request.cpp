#include "interop/netshim/com/member_request.h"

#include "interop/netshim/com/box.h"
#include "interop/netshim/members/invocation.h"

namespace {

enum InvokeKind : WORD { kGet = 1, kPut = 2, kOnType = 16, kByName = 0x8000 };

// CallByName sends its own call type, which is the flag of IDispatch::Invoke, and the assigned value last.
Use UseOf(WORD kind) {
    if (!(kind & kByName)) return kind & kPut ? Use::Put : kind & kGet ? Use::Get : Use::Call;
    return kind & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF) ? Use::Put : Use::Get;
}

// A Char comes as a text, and a structure that was never assigned as Nothing: the declared type knows better.
NetValue Receiver(const MemberRequest& request) {
    NetValue self = Unbox(request.box);
    const NetClass* declared = request.type.isarray() ? nullptr : FindClass(request.type);
    return declared && declared->isValueType() ? Convert(self, *declared) : self;
}

NetValue Invoke(const MemberRequest& request, std::span<NetValue> arguments) {
    const auto kind = static_cast<WORD>(request.invokeKind);
    const Use use = UseOf(kind);
    const std::wstring_view name = BstrView(request.name);
    if (SafeArrayElementCount(request.argumentNames) > 0) Throw(Error::AutomationNamedParameter);
    if (kind & kByName) {
        if (use == Use::Put && !arguments.empty()) std::ranges::rotate(arguments, arguments.end() - 1);
    } else if (kind & kOnType) {
        const NetClass* type = FindClass(request.type);
        if (!type) Throw(Error::InvalidTypeName);
        return InvokeOnType(*type, name, use, arguments);
    }
    return InvokeOnValue(Receiver(request), name, use, arguments);
}

} // namespace

HRESULT MemberRequest::perform(_Box** exception, _Box** result) const {
    if (!result) return E_POINTER;
    *result = nullptr;
    return GuardCall(exception, [&] {
        const SafeArrayAccess<_Box*> boxes(arguments ? *arguments : nullptr);
        std::vector<NetValue> values;
        for (_Box* argument : boxes) values.push_back(Unbox(argument));

        const NetValue value = Invoke(*this, values);
        // An argument's box may be shared with other variables, so a changed one gets a new box.
        for (std::size_t index = 0; index < values.size() && UseOf(invokeKind) != Use::Put; ++index) {
            if (!AreEqual(values[index], Unbox(boxes[index]))) ReplaceBox(&boxes[index], values[index]);
        }
        if (!value.isNothing()) *result = NewBox(value).detach();
    });
}

TypeId ValidateMember(const NetClass* type, BSTR name) {
    return type && (BstrView(name).empty() || FindMember(*type, BstrView(name))) ? TypeId::NetObject : TypeId();
}

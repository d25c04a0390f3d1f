/*
 * Resolves a member name against a value or a type and makes the call. A value is tried as a COM
 * object first, then as an array or a record, and last against the tables of its class and the
 * bases. A type goes straight to the tables, with its constructor under the empty name. Both ways
 * end in Invoke, which checks the object, the assignment and the number of arguments before it
 * runs the row's function.
 */
#include "interop/netshim/members/invocation.h"

#include "interop/netshim/com/late_calls.h"
#include "interop/netshim/values/delegates.h"
#include "interop/netshim/values/net_record.h"

namespace {

std::wstring Quoted(std::wstring_view type, std::wstring_view member) {
    return L"'" + std::wstring(type) + L'.' + std::wstring(member) + L"'";
}

[[noreturn]] void ThrowMissing(std::wstring_view type, std::wstring_view member) {
    // An empty name gets here when the caller asked for a default member and DefaultMemberOf had
    // none to offer.
    if (member.empty()) Throw(Error::NoSuchMember, L"'" + std::wstring(type) + L"' has no default member.");
    Throw(Error::NoSuchMember, Quoted(type, member) + L" is not available.");
}

// Searches the type's own table and not those of its bases. Constructors rely on this, as they are
// not inherited.
const Member* FindOwnMember(const NetClass& type, std::wstring_view name) {
    if (!type.members) return nullptr;
    for (const Member& member : type.members()) {
        if (SameName(member.name, name)) return &member;
    }
    return nullptr;
}

NetValue Invoke(const Member& member, Use use, Call call) {
    // A lambda, so that the text is put together just when an error needs it.
    const auto name = [&] { return Quoted(call.type.fullName, member.name); };
    if (!member.shared && call.self.isNothing()) Throw(Error::ObjectIsNothing, name() + L" needs an object.");
    // Handled before the count check below, since a property row allows 0 arguments while an
    // assignment brings the value as one.
    if (use == Use::Put) {
        if (!member.set || call.count() != 1) Throw(Error::NoSuchMember, name() + L" can't be assigned.");
        member.set(call, call[0]);
        return {};
    }
    if (call.count() < member.leastArguments || call.count() > member.mostArguments)
        Throw(Error::AutomationParameterCount, L"Wrong number of parameters for " + name() + L".");
    return member.get(call);
}

NetValue AccessElement(NetArray& array, Use use, std::span<NetValue> arguments) {
    std::vector<LONG> indexes;
    // For a Put the bool becomes an offset of 1, which skips the value standing before the
    // indexes.
    for (const NetValue& index : arguments.subspan(use == Use::Put)) indexes.push_back(ToInt32(index));
    if (use != Use::Put) return array.get(indexes);
    array.set(indexes, arguments[0]);
    return {};
}

std::wstring_view DefaultMemberOf(const NetValue& value) {
    if (value.isText()) return L"Chars";
    return value.object<NetDelegate>() ? L"Invoke" : L"";
}

} // namespace

NetValue InvokeOnValue(const NetValue& self, std::wstring_view name, Use use, std::span<NetValue> arguments) {
    if (self.isNothing()) Throw(Error::ObjectIsNothing);
    if (use == Use::Put && arguments.empty()) Throw(Error::AutomationParameterCount);
    if (const ComPtr<IDispatch> object = QueryAs<IDispatch>(self.comObject())) {
        // A name that the object does not know gives DISPID_UNKNOWN and falls through to the
        // tables, so their members can still be called on a COM object.
        const DISPID member = name.empty() ? DISPID_VALUE : MemberId(*object, name);
        // A call and a read are sent with both flags, so the object may answer with a method or a
        // property.
        const WORD flags = use == Use::Put ? DISPATCH_PROPERTYPUT : DISPATCH_METHOD | DISPATCH_PROPERTYGET;
        if (member != DISPID_UNKNOWN) return CallLate(*object, member, flags, arguments);
    }
    if (name.empty()) {
        if (auto* array = self.object<NetArray>()) return AccessElement(*array, use, arguments);
        name = DefaultMemberOf(self);
    }
    // A record's fields come before the rows of its class, so a field hides a member of the same
    // name when it is read without arguments.
    if (const auto* record = self.object<NetRecord>(); record && use == Use::Get && arguments.empty()) {
        if (std::optional<NetValue> field = record->field(name)) return *field;
    }
    const Member* member = name == kConstructor ? nullptr : FindMember(*self.type(), name);
    if (!member) ThrowMissing(TypeNameOf(self, Naming::Full), name);
    return Invoke(*member, use, {*self.type(), self, arguments});
}

NetValue InvokeOnType(const NetClass& type, std::wstring_view name, Use use, std::span<NetValue> arguments) {
    // Settled before the constructor is looked up, so a row that wants at least one argument does
    // not stop New without any.
    if (name.empty() && arguments.empty() && type.isValueType()) return NetValue::defaultOf(type);
    const Member* member = name.empty() ? FindOwnMember(type, kConstructor) : FindMember(type, name);
    if (!member) ThrowMissing(type.fullName, name.empty() ? kConstructor : name);
    return Invoke(*member, use, {type, {}, arguments});
}

const Member* FindMember(const NetClass& type, std::wstring_view name) {
    // Goes from the type towards its bases, so a row of the derived type hides one of the same
    // name further up.
    for (const NetClass* owner = &type; owner; owner = owner->parent()) {
        if (const Member* member = FindOwnMember(*owner, name)) return member;
    }
    return nullptr;
}

std::vector<const Member*> VisibleMembers(const NetClass& type) {
    std::vector<const Member*> visible;
    for (const NetClass* owner = &type; owner; owner = owner->parent()) {
        if (!owner->members) continue;
        for (const Member& member : owner->members()) {
            // The derived type's rows are listed first, so a base's row with a name already seen
            // is left out, in agreement with FindMember.
            const bool listed = std::ranges::find(visible, member.name, &Member::name) != visible.end();
            if (!listed && member.name != kConstructor) visible.push_back(&member);
        }
    }
    return visible;
}

bool IsCreatable(const NetClass& type) {
    // Value types can have their default value, and delegates are let through by their kind, so
    // neither needs a constructor row.
    return type.isValueType() || type.code.is(kDelegateKind) || FindOwnMember(type, kConstructor);
}

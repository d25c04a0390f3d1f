// Object, and the small classes: Type, DBNull, Delegate and EventArgs.

#include "interop/netshim/format/format.h"
#include "interop/netshim/members/member.h"
#include "interop/netshim/values/delegates.h"

namespace {

// Takes the class from the call, so the same function makes a plain Object and an EventArgs.
NetValue NewPlainObject(const Call& call) { return {call.type.id, std::make_shared<NetObject>()}; }

// With one argument it is the instance's method, with two the shared one.
NetValue Equals(const Call& call) {
    // The row is a shared one, so Invoke lets both forms through without asking for an object, and
    // the count tells them apart.
    return call.count() == 1 ? AreEqual(call.self, call[0]) : AreEqual(call[0], call[1]);
}

// An Int32 is its own hash. Other values hash their formatted text, so values that format alike
// get the same code, and the cast cuts the hash to an int.
NetValue HashCode(const Call& call) {
    if (call.self.is(ClassId::Int32)) return call.self;
    return static_cast<int>(std::hash<std::wstring>()(FormatValue(call.self)));
}

// ToString may come without a format; call.text(0) then gives an empty string instead of reading
// past the arguments.
constexpr Member kObjectMembers[] = {
    Shared(kConstructor, 0, 0, NewPlainObject),
    Shared(L"Equals", 1, 2, Equals),
    Method(L"GetHashCode", 0, 0, HashCode),
    Method(L"GetType", 0, 0, [](const Call& call) { return TypeOfValue(call.self); }),
    Shared(L"ReferenceEquals", 2, 2, [](const Call& call) { return IsSameReference(call[0], call[1]); }),
    Method(L"ToString", 0, 1, [](const Call& call) { return FormatValue(call.self, call.text(0)); }),
};

// The rows of Type go through here, so a value that holds no type object ends in a type mismatch
// rather than a null dereference.
const NetTypeObject& Described(const NetValue& value) {
    const auto* type = value.object<NetTypeObject>();
    if (!type) Throw(Error::TypeMismatch);
    return *type;
}

NetValue TypeName(const Call& call) {
    const std::wstring& fullName = Described(call.self).fullName;
    // Keeps what follows the last dot: "System.String" gives "String". Without a dot rfind answers
    // npos, and npos + 1 wraps to 0, so the whole name is kept.
    return fullName.substr(fullName.rfind(L'.') + 1);
}

NetValue BaseType(const Call& call) {
    const NetClass* parent = Described(call.self).type.parent();
    // A class at the top of its chain has no parent and answers Nothing.
    return parent ? TypeValue(*parent) : NetValue();
}

constexpr Member kTypeMembers[] = {
    Property(L"BaseType", BaseType),
    Property(L"FullName", [](const Call& call) { return Described(call.self).fullName; }),
    Property(L"IsArray", [](const Call& call) { return Described(call.self).type.id == ClassId::Array; }),
    Method(L"IsInstanceOfType", 1, 1, [](const Call& call) { return IsInstance(call[0], Described(call.self).type); }),
    Property(L"IsValueType", [](const Call& call) { return Described(call.self).type.isValueType(); }),
    Property(L"Name", TypeName),
    Property(L"Namespace", [](const Call& call) { return Described(call.self).type.nameSpace(); }),
};

constexpr Member kDBNullMembers[] = {
    Constant(L"Value", [](const Call&) { return NetValue::from(Variant::null()); }),
};

NetValue DynamicInvoke(const Call& call) {
    // An array that stands alone is spread into separate arguments here, while the Invoke row
    // passes it on as one. The vector is a copy, so what the delegate assigns to an argument stays
    // in it; Invoke hands over the caller's own span.
    std::vector<NetValue> arguments = call.rest(0);
    return CallDelegate(call.self, arguments);
}

// The rows accept any number of arguments, because a table shared by all delegates can't know how
// many a particular one takes. InvokeOnValue uses the name "Invoke" as a delegate's default
// member.
constexpr Member kDelegateMembers[] = {
    Method(L"DynamicInvoke", 0, Member::kAny, DynamicInvoke),
    Method(L"Invoke", 0, Member::kAny, [](const Call& call) { return CallDelegate(call.self, call.arguments); }),
};

// Empty is a Constant row, whose function runs at each read, so each read makes a new object.
constexpr Member kEventArgsMembers[] = {
    Shared(kConstructor, 0, 0, NewPlainObject),
    Constant(L"Empty", NewPlainObject),
};

} // namespace

std::span<const Member> ObjectMembers() { return kObjectMembers; }
std::span<const Member> TypeMembers() { return kTypeMembers; }
std::span<const Member> DBNullMembers() { return kDBNullMembers; }
std::span<const Member> DelegateMembers() { return kDelegateMembers; }
std::span<const Member> EventArgsMembers() { return kEventArgsMembers; }

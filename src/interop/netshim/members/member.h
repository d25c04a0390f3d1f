// The members of a type are a table, one row for each name. A row's function tells its overloads apart by the arguments
// that it is given.
#pragma once

#include "interop/netshim/values/conversions.h"
#include "interop/netshim/values/net_array.h"
#include "interop/netshim/values/net_exception.h"

// What a member's function is given. It may assign to an argument, which a ByRef variable then receives.
struct Call {
    std::size_t count() const { return arguments.size(); }
    NetValue& operator[](std::size_t index) const { return arguments[index]; }
    int integer(std::size_t index) const { return ToInt32(arguments[index]); }
    int integer(std::size_t index, int absent) const { return index < count() ? integer(index) : absent; }
    std::wstring text(std::size_t index) const { return index < count() ? ToText(arguments[index]) : std::wstring(); }
    // The arguments from `first` on, or the elements of an array that stands there alone.
    std::vector<NetValue> rest(std::size_t first) const;

    const NetClass& type;
    const NetValue& self; // Nothing in a call on the type
    std::span<NetValue> arguments;
};

struct Member {
    enum class Kind { Method, Property, Constant };
    static constexpr std::size_t kAny = SIZE_MAX;

    std::wstring_view name;
    Kind kind;
    bool shared;
    std::size_t leastArguments;
    std::size_t mostArguments;
    NetValue (*get)(const Call& call);
    void (*set)(const Call& call, const NetValue& value) = nullptr;
};

inline constexpr std::wstring_view kConstructor = L"New";

// A row takes a function, or a lambda without captures whose result converts to a NetValue.
struct MemberFunction {
    constexpr MemberFunction(NetValue (*function)(const Call&)) : pointer(function) {}
    template <class Lambda>
        requires std::is_class_v<Lambda>
    constexpr MemberFunction(Lambda) : pointer([](const Call& call) -> NetValue { return Lambda()(call); }) {}

    NetValue (*pointer)(const Call&);
};

constexpr Member Method(std::wstring_view name, std::size_t least, std::size_t most, MemberFunction function) {
    return {name, Member::Kind::Method, false, least, most, function.pointer};
}
constexpr Member Shared(std::wstring_view name, std::size_t least, std::size_t most, MemberFunction function) {
    return {name, Member::Kind::Method, true, least, most, function.pointer};
}
constexpr Member Property(std::wstring_view name, MemberFunction get, decltype(Member::set) set = nullptr) {
    return {name, Member::Kind::Property, false, 0, 0, get.pointer, set};
}
constexpr Member Constant(std::wstring_view name, MemberFunction get) {
    return {name, Member::Kind::Constant, true, 0, 0, get.pointer};
}

// The member of an enumeration, whose table is in the order of the values.
template <int Value> constexpr Member Enumerator(std::wstring_view name) {
    return Constant(name, [](const Call& call) { return NetValue(call.type.id, Variant(Value)); });
}

// Rows that several types share.
NetValue CompareToArgument(const Call& call);
NetValue CompareArguments(const Call& call);
// Parse and TryParse in terms of a function that answers Nothing for a text that it cannot read.
using TextReader = NetValue (*)(const NetClass& type, std::wstring_view text);
NetValue ParseWith(TextReader read, const Call& call);
bool TryParseWith(TextReader read, const Call& call);
template <TextReader Read>
inline constexpr Member kParse = Shared(L"Parse", 1, 1, [](const Call& call) { return ParseWith(Read, call); });
template <TextReader Read>
inline constexpr Member kTryParse =
    Shared(L"TryParse", 2, 2, [](const Call& call) { return TryParseWith(Read, call); });

// Throws unless `count` things from `start` on lie within `size`.
void CheckRange(int start, int count, std::size_t size);

std::span<const Member> ObjectMembers();
std::span<const Member> TypeMembers();
std::span<const Member> ExceptionMembers();
std::span<const Member> DBNullMembers();
std::span<const Member> DelegateMembers();
std::span<const Member> EventArgsMembers();
std::span<const Member> BooleanMembers();
std::span<const Member> IntegerMembers();
std::span<const Member> FloatMembers();
std::span<const Member> DecimalMembers();
std::span<const Member> CharMembers();
std::span<const Member> StringMembers();
std::span<const Member> StringComparisonMembers();
std::span<const Member> StringSplitOptionsMembers();
std::span<const Member> ArrayMembers();
std::span<const Member> DateMembers();
std::span<const Member> DayOfWeekMembers();
std::span<const Member> TimeSpanMembers();

#include "interop/netshim/values/net_class.h"

#include "engine/core/error_codes.h"
#include "interop/netshim/members/member.h"

namespace {

constexpr TypeId Numbered(TypeKind kind, ClassId id) { return {kind, static_cast<std::uint32_t>(id)}; }

constexpr NetClass kClasses[] = {
#define NET_BUILTIN(name, word, type, vartype, members)                                                                \
    {ClassId::name, ClassId::Object, L"System." #name, TypeId::type, members, word, vartype},
#define NET_CLASS(space, name, base, kind, members)                                                                    \
    {ClassId::name, ClassId::base, space "." #name, Numbered(kind, ClassId::name), members},
#define NET_EXCEPTION(space, name, parent, number, text)                                                               \
    {.id = ClassId::name,                                                                                              \
     .base = ClassId::parent,                                                                                          \
     .fullName = space "." #name,                                                                                      \
     .code = Numbered(kClassKind, ClassId::name),                                                                      \
     .members = ExceptionMembers,                                                                                      \
     .errorNumber = static_cast<std::int32_t>(number),                                                                 \
     .message = text},
#include "interop/netshim/values/classes.def"
};

static_assert(kClasses[static_cast<int>(ClassId::TimeSpan)].code == TypeId::TimeSpan);

template <class Test> const NetClass* FindClassIf(Test test) {
    const auto found = std::ranges::find_if(kClasses, test);
    return found == std::end(kClasses) ? nullptr : found;
}

} // namespace

const NetClass* NetClass::parent() const { return id == ClassId::Object ? nullptr : &ClassOf(base); }

bool NetClass::derivesFrom(ClassId ancestor) const {
    const NetClass* type = this;
    while (type && type->id != ancestor) type = type->parent();
    return type;
}

std::span<const NetClass> AllClasses() { return kClasses; }
const NetClass& ClassOf(ClassId id) { return kClasses[static_cast<int>(id)]; }

const NetClass* FindClass(TypeId code) {
    code = code.element().withoutenum();
    if (code == TypeId::Variant || code == TypeId::Object) return &ClassOf(ClassId::Object);
    if (code == TypeId::Currency) return &ClassOf(ClassId::Decimal);
    if (code == TypeId::Null) return &ClassOf(ClassId::DBNull);
    if (code.isstring() && code != TypeId::Char) return &ClassOf(ClassId::String);
    return FindClassIf([&](const NetClass& type) { return type.code == code; });
}

const NetClass* FindClass(std::wstring_view fullName) {
    return FindClassIf([&](const NetClass& type) { return SameName(type.fullName, fullName); });
}

const NetClass* FindBuiltinClass(VARTYPE vartype) {
    return FindClassIf([&](const NetClass& type) { return type.vartype == vartype; });
}

bool SameName(std::wstring_view left, std::wstring_view right) {
    const auto upper = [](wchar_t letter) { return letter >= L'a' && letter <= L'z' ? letter - L'a' + L'A' : letter; };
    return std::ranges::equal(left, right, {}, upper, upper);
}

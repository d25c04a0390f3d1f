// The stand-in loads no assemblies: all the types that it knows are the rows of classes.def, and so have the same type
// ids in every code unit.
#pragma once

#include "engine/core/type_id.h"

#include <span>
#include <string_view>

struct Member;

enum class ClassId {
#define NET_BUILTIN(name, ...) name,
#define NET_CLASS(space, name, ...) name,
#define NET_EXCEPTION(space, name, ...) name,
#include "interop/netshim/values/classes.def"
};

inline constexpr TypeKind kClassKind = TypeKind::NetClass;
inline constexpr TypeKind kStructureKind = TypeKind::NetValue;
inline constexpr auto kEnumKind = static_cast<TypeKind>(0x81);
inline constexpr auto kDelegateKind = static_cast<TypeKind>(0xB0);

inline constexpr std::wstring_view kCoreAssembly = L"mscorlib";

struct NetClass {
    std::wstring_view name() const { return fullName.substr(fullName.rfind(L'.') + 1); }
    std::wstring_view nameSpace() const { return fullName.substr(0, fullName.rfind(L'.')); }
    // What the language calls it: Integer for Int32.
    std::wstring_view basicName() const { return word ? word : name(); }
    // Null for Object.
    const NetClass* parent() const;
    bool derivesFrom(ClassId ancestor) const;
    bool isEnum() const { return code.is(kEnumKind); }
    bool isValueType() const { return code.isnumber() || id == ClassId::Char || isEnum() || code.is(kStructureKind); }

    ClassId id;
    ClassId base;
    std::wstring_view fullName;
    TypeId code;
    std::span<const Member> (*members)() = nullptr;
    const wchar_t* word = nullptr;
    VARTYPE vartype = VT_VARIANT; // of an array's elements
    std::int32_t errorNumber = 0;
    const wchar_t* message = nullptr;
};

std::span<const NetClass> AllClasses();
const NetClass& ClassOf(ClassId id);
// Each is null for a type that the stand-in does not know. The rank of a code is ignored.
const NetClass* FindClass(TypeId code);
const NetClass* FindClass(std::wstring_view fullName);
const NetClass* FindBuiltinClass(VARTYPE vartype);

// Names of types and members are compared without regard to case.
bool SameName(std::wstring_view left, std::wstring_view right);

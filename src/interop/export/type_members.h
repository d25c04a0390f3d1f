// The functions and variables that one piece of a module's type information lists, with their member ids.
#pragma once

#include "engine/links/com_link.h"

#include <vector>

class OV_Block;

struct TypeMembers {
    template <class T> struct Member {
        MEMBERID id;
        T* symbol;
    };

    TypeMembers(const OV_Macro& module, OV_Type& type, TypeInfoKind kind);

    // Of a property, its first part. Null when there is none.
    OV_* find(MEMBERID id) const;
    // MEMBERID_NIL when there is none.
    MEMBERID idOf(std::wstring_view name) const;

    // Each part of a property is a function of its own.
    std::vector<Member<OV_Block>> functions;
    std::vector<Member<OV_>> variables;

private:
    void addElements(OV_Type& type);
    void addModuleMembers(const OV_Macro& module);
};

// A delegate's one member.
inline constexpr MEMBERID kDelegateInvokeId = 0x10000;

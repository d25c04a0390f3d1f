// Reads the text in which a host lists the members of an object. "ovb/automation/objects.h" describes the language.
#pragma once

#include "base/platform.h"

#include <string>
#include <string_view>
#include <vector>

struct ParameterDefinition {
    std::wstring name;
    VARTYPE type;
};

// One function of the object's table.
struct MethodDefinition {
    std::wstring name;
    DISPID id = DISPID_UNKNOWN;
    WORD flags = DISPATCH_METHOD;
    std::vector<ParameterDefinition> parameters;
    VARTYPE resultType = VT_EMPTY;
};

struct TypeDefinition {
    std::wstring name;
    std::vector<MethodDefinition> methods;
    // Its methods take and return ANSI strings.
    bool ansi = false;
    // Empty for a sound text. Otherwise the first faulty line, marked with "<here>", and what is wrong with it.
    std::wstring error;
};

TypeDefinition ParseTypeDefinition(std::wstring_view text, bool ansi);

// The DISPID of a member that states none. Clients may have stored it, so it must never change.
DISPID OA_NameToDispID(std::wstring_view name);

// Finding a member's description by its name.
#pragma once

#include "base/type_desc.h"

#include <span>
#include <string_view>

// A function, a variable, or neither.
struct BoundMember {
    ComPtr<ITypeInfo> info; // the type that declares it
    FuncDesc function;
    VarDesc variable;

    explicit operator bool() const { return function || variable; }
};

// `kinds` is a set of INVOKEKIND bits.
BoundMember OV_TypeCompBind(ITypeComp& binder, std::wstring_view name, WORD kinds);

// A function as its caller sees it: without the HRESULT, and with the [retval] parameter as its result.
struct CallShape {
    explicit CallShape(const FUNCDESC& function);

    const TYPEDESC* result = nullptr;
    std::span<const ELEMDESC> parameters; // the value of a put comes last
    std::size_t listed = 0;               // the parameters without that value
    std::size_t required = 0;             // those beyond are optional, whether they say so or not
    bool hasParamArray = false;

    bool isParamArray(std::size_t index) const { return hasParamArray && index + 1 == listed; }
    bool isOptional(std::size_t index) const {
        return index < listed && (index >= required || (flags(index) & (PARAMFLAG_FOPT | PARAMFLAG_FHASDEFAULT)));
    }
    USHORT flags(std::size_t index) const { return parameters[index].paramdesc.wParamFlags; }
    // Null unless it is a put.
    const TYPEDESC* assigned() const { return listed < parameters.size() ? &parameters.back().tdesc : nullptr; }
};

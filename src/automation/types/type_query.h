// Questions about type information that the engine asks too, in the form of its own code: with owners for results.
#pragma once

#include "base/bstr.h"
#include "base/com_ptr.h"

#include <string>

// The library inside a module (null: this one) or beside it, and the file that it came from.
struct ModuleLibrary {
    ComPtr<ITypeLib> library;
    std::wstring path;
};
ModuleLibrary LoadModuleLibrary(HMODULE module);

// The type that a TYPEDESC of `type` refers to; null when it cannot be loaded.
ComPtr<ITypeInfo> ReferencedType(ITypeInfo& type, HREFTYPE reference);
// The interface that a class implements at `index`.
ComPtr<ITypeInfo> ImplementedType(ITypeInfo& type, UINT index);

// The type that holds the members of `type`: aliases are followed, and a class stands for its default interface.
ComPtr<ITypeInfo> OA_ResolveDispatchType(ITypeInfo& type);

// The name of a member, or of the type for MEMBERID_NIL; null when it has none. Where .NET would qualify a constant
// with its enumeration, the prefix is dropped: OpenMode_Input is Input. `style` is an OaStyle.
Bstr OA_GetMemberName(ITypeInfo& type, MEMBERID member, UINT style = 0, bool netNames = false);

// Whether a browser leaves the member out.
bool IsHiddenMember(const FUNCDESC& function, const Bstr& name);
bool IsHiddenMember(const VARDESC& variable, const Bstr& name);

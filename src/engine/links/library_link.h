// What the extensions ask of COM interop about whole type libraries: which one a reference means, and what in it scripts
// are to see. Interop only reads; entering the names is the engine's business.
#pragma once

#include "base/com_ptr.h"
#include "base/variant.h"
#include "engine/exec/extensions/extension_flags.h"
#include "engine/types/ext_object_type.h"

#include <string>
#include <vector>

struct TypeLibReference {
    ComPtr<ITypeLib> library; // null when the text is malformed or the library cannot be loaded
    std::wstring name{};      // the short name that the text gives it, if any
};

// "{guid}#major.minor#lcid[#path#description[#name]]", "{}path", or "{}" for the library of `object`.
TypeLibReference OV_ParseTypeLibReference(IDispatch* object, std::wstring_view text);

struct ImportedType {
    std::wstring name;
    ComPtr<ITypeInfo> info;
    ExtTypeKind kind;
};

// An object that needs no declaration. Without a name its members are global; without an object it is to be created.
struct ImportedObject {
    std::wstring name;
    ComPtr<ITypeInfo> info;
    ComPtr<IDispatch> object{};
};

struct TypeImport {
    std::vector<ImportedType> types;
    std::vector<ImportedObject> objects;
};

// A whole library. `host`, when given, is asked for its application object.
TypeImport OV_ImportTypeLib(OV_CodeImp& unit, ITypeLib& library, IDispatch* host, ExtensionFlags flags);
// What the flags ask for, starting from one type.
TypeImport OV_ImportTypeOf(OV_CodeImp& unit, ITypeInfo& info, ExtensionFlags flags);

// The enumerations and modules that have constants. A module's name ends in a blank, which no script can write.
std::vector<ImportedType> OV_ConstantHolders(ITypeLib& library);

struct LibraryConstant {
    std::wstring name;
    // For "Enum_Member" of a .NET enumeration, "Member"; otherwise empty.
    std::wstring shortname;
    Variant value;
};

// The constants that are not hidden, in the order of their declaration.
std::vector<LibraryConstant> OV_LibraryConstants(ITypeLib& library);

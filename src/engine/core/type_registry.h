// The registry of a unit's declared types. Every type enters it when it is made and leaves when it goes, and its index
// there is its type id's detail. The unit (OV_CodeImp, above this layer) is one; the layers below it reach this part of
// it through OV_Types().
#pragma once

#include "base/platform.h"
#include "engine/core/type_id.h"

#include <memory>
#include <span>
#include <string_view>

class OV_CodeImp;
class OV_Expr;
class OV_Macrosite;
class OV_Type;
class TypeTable;
struct ExtensionName;
enum class Access : int;

class TypeRegistry {
public:
    TypeTable& types() const { return *types_; }
    void addtype(OV_Type& type);
    void removetype(OV_Type& type);
    // False when no further type can be added.
    bool growtypemap() const;
    OV_Type* findtypebyguid(const GUID& guid) const;
    // Also finds the managed helper's types, which are not declared here.
    OV_Type* typefromid(TypeId id);
    // A type by name, as the module's extensions and references see it; null for none.
    virtual OV_Type* findtype(OV_Macrosite* site, std::wstring_view name) = 0;
    // What a name that no declaration gives means among the module's extensions and references.
    virtual ExtensionName resolvename(OV_Macrosite* site, std::wstring_view name) = 0;
    // The type that a member of `base` yields. The member is given by name or, with an empty name, by id.
    TypeId constructtype(TypeId base, DISPID member, std::wstring_view name, Access access,
                         std::span<OV_Expr* const> arguments);

protected:
    explicit TypeRegistry(OV_CodeImp& owner);
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;
    ~TypeRegistry();

    OV_CodeImp& owner_;
    std::unique_ptr<TypeTable> types_;
};

// The type registry of a unit.
TypeRegistry& OV_Types(OV_CodeImp& unit);
const TypeRegistry& OV_Types(const OV_CodeImp& unit);

// A coclass, interface, enumeration or alias of a type library. Interop reads the library; this class keeps what was
// read: the interfaces that decide assignments, the early-bound members and an enumeration's constants.
#pragma once

#include "engine/core/holders.h"
#include "engine/types/object_types.h"

#include <memory>
#include <optional>
#include <vector>

class ConstantCache;
class OV_Macrosite;

enum class ExtTypeKind : int { Record = -1, Object = 0, Enum = 1, Alias = 2 };

struct ExtTypeFlags {
    bool system = false;
    bool flag1 = false; // what typeflag1() answers
    bool hidden = false;
};

class OV_ExtObjectType final : public OV_ObjectType {
public:
    OV_ExtObjectType(OV_CodeImp& unit, std::wstring_view name, OV_Macrosite* site, ITypeInfo* info, ExtTypeFlags flags,
                     ExtTypeKind kind);
    ~OV_ExtObjectType() override;

    // Where the types that its members name are looked up; may be null.
    OV_Macrosite* site() const { return site_.get(); }
    ExtTypeKind kind() const { return kind_; }
    // An interface and the coclass whose default it is know each other.
    OV_ExtObjectType* coclasstype() const { return coclasstype_; }
    OV_ExtObjectType* defaulttype() const { return defaulttype_; }

    std::wstring_view getname() const override { return name_; }
    SymbolKind symbolkind() const override { return SymbolKind::ExternalType; }
    TypeId gettype() const override;
    OV_ExtObjectType* asexttype() override { return this; }
    bool isenum() const override { return kind_ == ExtTypeKind::Enum; }
    bool ishidden() const override { return flags_.hidden; }
    bool issystem() const override { return flags_.system; }
    bool typeflag1() const override { return flags_.flag1; }
    bool isresolved() const override { return resolved_; }

    bool iscreatable() override;
    ComPtr<IDispatch> create() override;
    bool setsource(IDispatch* hook, DISPID member) override;
    TypeId classtype() const override;
    bool isa(TypeId other) override;
    bool isguid(const GUID& guid) const override;
    bool isaguid(const GUID& guid) const override;
    bool hasancestorguid(const GUID& guid) const override;
    bool addimplements(TypeId other) override;

    // Takes the block over.
    void addmember(OV_Block* member) override;
    OV_* findmember(std::wstring_view name) override;
    OV_* findconst(std::wstring_view name) override;
    TypeId membertype(DISPID member, std::wstring_view name, Access access,
                      std::span<OV_Expr* const> arguments) override;
    void getdefault(OV_CodeImp& unit, IDispatch* object, bool inProcess, VARIANT& result) override;
    void letdefault(OV_CodeImp& unit, IDispatch** slot, bool inProcess, const VARIANT& value) override;

    void settypecomp(bool on) override;
    ITypeComp* getcompdisp() override { return defaultcomp_.get(); }
    ITypeComp* getcompdual() override { return dualcomp_.get(); }
    ITypeInfo* gettinfodisp() override { return defaulttypeinfo_.get(); }
    ITypeInfo* gettinfodual() override { return dualtypeinfo_.get(); }
    ITypeInfo* externaltypeinfo() const override { return info_.get(); }

    void qualifiertext(OV_WStrBuf& out) const override;
    void dump(OV_DumpWriter& writer) override;

private:
    class Binding;

    void readtypeinfo(OV_CodeImp& unit);
    void link(OV_Type* namesake, bool isInterface);
    void loadpendingdefault();
    void loadconstants();

    std::wstring name_;
    ComPtr<OV_Macrosite> site_;
    ComPtr<ITypeInfo> info_;
    ComPtr<ITypeInfo> defaulttypeinfo_;
    ComPtr<ITypeInfo> dualtypeinfo_;
    ComPtr<ITypeComp> defaultcomp_;
    ComPtr<ITypeComp> dualcomp_;
    ExtTypeFlags flags_;
    ExtTypeKind kind_;
    bool resolved_;
    bool memberspending_ = false;
    TypeId aliastype_ = TypeId::Int32;
    mutable std::optional<TypeId> classtype_;
    OV_ExtObjectType* coclasstype_ = nullptr;
    OV_ExtObjectType* defaulttype_ = nullptr;
    std::vector<GUID> implements_;
    std::vector<GUID> ancestors_;
    ComPtr<IDispatch> sourcedispatch_;
    DISPID sourcedispid_ = DISPID_UNKNOWN;

    std::vector<std::unique_ptr<OV_Block>> blocks_;
    NameCache members_{NameCache::Misses::Keep};
    OV_Block* defaultget_ = nullptr;
    OV_Block* defaultlet_ = nullptr;
    std::unique_ptr<ConstantCache> constants_;
};

// An OV_ExtRecDefType or an OV_ExtObjectType with one reference; null when the type table is full. `site` and `info`
// may be null.
OV_Type* NewExtType(OV_CodeImp& unit, std::wstring_view name, OV_Macrosite* site, ITypeInfo* info, ExtTypeFlags flags,
                    ExtTypeKind kind);

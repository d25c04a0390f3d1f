// The types of object references: class modules, .NET types and delegates. Those that come from type libraries are in
// ext_object_type.h. Every factory answers a type with one reference, or null when the type table is full.
#pragma once

#include "engine/core/type.h"

struct _NetType;

class OV_ObjectType : public OV_Type {
public:
    TypeId gettype() const override { return {TypeKind::Object, static_cast<std::uint32_t>(typeindex())}; }

protected:
    using OV_Type::OV_Type;
};

// The instances of a module.
class OV_MacroObjectType final : public OV_ObjectType {
public:
    explicit OV_MacroObjectType(OV_Macro& module);
    ~OV_MacroObjectType() override;

    // The module is going, while something still holds its type.
    void forgetmacro();

    std::wstring_view getname() const override;
    OV_Macro* getmacro() const override { return macro_; }
    bool iscreatable() override;
    ComPtr<IDispatch> create() override;
    TypeId classtype() const override;
    GUID typeguidof() const override { return classguid_; }
    TypeInfoCache* typelib() const override { return typelib_; }
    void settypelib(TypeInfoCache* library) override { typelib_ = library; }

private:
    OV_Macro* macro_;
    TypeInfoCache* typelib_ = nullptr;
    GUID classguid_{};
};

// It is not in the type table: the managed helper gave it its type id, and maps that back to it.
class OV_NetObjectType final : public OV_ObjectType {
public:
    OV_NetObjectType(OV_CodeImp& unit, _NetType& managed, TypeId id);
    ~OV_NetObjectType() override;

    _NetType& managed() const { return *managed_; }
    std::wstring_view getname() const override { return name_; }
    SymbolKind symbolkind() const override { return SymbolKind::NetType; }
    TypeId gettype() const override { return id_; }
    bool iscreatable() override;
    ComPtr<IDispatch> create() override;
    bool isa(TypeId other) override;
    TypeId classtype() const override { return {}; }
    TypeId membertype(DISPID member, std::wstring_view name, Access access,
                      std::span<OV_Expr* const> arguments) override;
    void qualifiertext(OV_WStrBuf& out) const override;
    void dump(OV_DumpWriter& writer) override;

private:
    OV_CodeImp& owner_;
    ComPtr<_NetType> managed_;
    std::wstring name_;
    TypeId id_;
};

class OV_DelegateObjectType final : public OV_ObjectType {
public:
    OV_DelegateObjectType(OV_CodeImp& unit, std::wstring_view name, OV_Block& block)
        : OV_ObjectType(unit), name_(name), delegateblock_(block) {}

    // The Delegate declaration, which has the signature.
    OV_Block& delegateblock() const { return delegateblock_; }
    std::wstring_view getname() const override { return name_; }
    bool ispublic() const override;
    OV_DelegateObjectType* delegateinfo() override { return this; }
    OV_* findmember(std::wstring_view name) override;
    bool isa(TypeId other) override;
    TypeId classtype() const override { return {}; }
    TypeId membertype(DISPID member, std::wstring_view name, Access access,
                      std::span<OV_Expr* const> arguments) override;

private:
    std::wstring name_;
    OV_Block& delegateblock_;
};

OV_MacroObjectType* NewMacroObjectType(OV_Macro& module);
OV_NetObjectType* NewNetObjectType(OV_CodeImp& unit, _NetType& managed, TypeId id);

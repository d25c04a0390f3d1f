// A referenced type library under the name that scripts write for it. It is imported once per code unit; every project
// and site that references it shares its types and its application objects.
#pragma once

#include "engine/exec/extensions/def_const.h"
#include "engine/exec/extensions/def_ext.h"

class OV_DefLib final : public CountedSymbol {
public:
    // It is entered in the unit's cache for as long as it lives.
    OV_DefLib(OV_CodeImp& unit, OV_DefConst& constants, std::wstring_view name, ExtensionFlags flags);
    ~OV_DefLib() override;

    std::wstring_view getname() const override { return name_; }
    SymbolKind symbolkind() const override { return SymbolKind::TypeLibrary; }
    ITypeLib& typelib() const { return constants_->typelib(); }
    GUID guid() const { return constants_->guid(); }
    OV_DefConst& constants() const { return *constants_; }
    // What it was imported with.
    ExtensionFlags flags() const { return flags_; }

    void addext(ComPtr<OV_DefExt> extension);
    void addtype(ComPtr<OV_Type> type);
    const std::vector<ComPtr<OV_DefExt>>& extensions() const { return extensions_; }
    const std::vector<ComPtr<OV_Type>>& types() const { return types_; }

    // One of its types.
    OV_Type* find(std::wstring_view name) const;
    // What "Library.name" means.
    ExtensionName lookup(std::wstring_view name);

    void appendnames(OV_WStrBuf& out) const;
    void dump(OV_DumpWriter& writer) override;

private:
    OV_CodeImp& unit_;
    ComPtr<OV_DefConst> constants_;
    std::wstring name_;
    ExtensionFlags flags_;
    std::vector<ComPtr<OV_DefExt>> extensions_;
    std::vector<ComPtr<OV_Type>> types_;
    PtrArray<OV_Type> typesbyname_;
};

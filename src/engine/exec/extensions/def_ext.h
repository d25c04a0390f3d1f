// An extension with a name. As an object it is written "Name" and "Name.Member"; otherwise its members are global
// names, each with the name (usually empty) directly in front. Members of a dual interface become early-bound blocks
// when they are first asked for; all others are called through IDispatch.
#pragma once

#include "engine/core/holders.h"
#include "engine/exec/extensions/ext.h"
#include "engine/links/com_link.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

class OV_Expr;
enum class Access : int;

// A member of an extension that has been resolved before.
struct OV_DefMember final : OV_MyText {
    OV_DefMember(std::wstring_view name, DISPID id, OV_* symbol) : OV_MyText(name), dispid(id), block(symbol) {}
    SymbolKind symbolkind() const override { return SymbolKind::LibraryMember; }

    DISPID dispid;
    OV_* block;
};

struct ExtensionDefinition {
    std::wstring_view prefix{};
    bool isobject = false;
    ExtensionFlags scanmode = 0;
    IDispatch* object = nullptr;
    // Null: the object's own.
    ITypeInfo* typeinfo = nullptr;
    OV_Macro* boundmodule = nullptr;
    _Box* box = nullptr;
    TypeId nettype{};
};

class OV_DefExt final : public OV_Ext {
public:
    OV_DefExt(OV_CodeImp& unit, OV_Project* owner, OV_Macrosite* site, const ExtensionDefinition& definition);
    ~OV_DefExt() override;
    // For one further instance of its module, which can then be given an object of its own.
    ComPtr<OV_DefExt> clone();
    // What a clone was made from; null otherwise.
    OV_DefExt* original() const { return original_.get(); }

    std::wstring_view getname() const override { return prefix_; }
    SymbolKind symbolkind() const override { return SymbolKind::Extension; }
    OV_DefExt* asdefext() override { return this; }
    bool isobject() const override { return isobject_; }
    ExtensionFlags scanmode() const override { return scanmode_; }
    void setdisp(IDispatch* object) override;
    void text(OV_WStrBuf& out) const override;
    void dump(OV_DumpWriter& writer) override;

    bool isnet() const { return box() != nullptr; }
    TypeId nettype() const { return nettype_; }
    ITypeInfo* typeinfo() const { return tinfo_ ? tinfo_.get() : tinfodisp_.get(); }
    // The coclass of that type, or the type itself.
    ITypeInfo* coclass();

    // Names. `afterDot`: the name follows that of an object extension.
    ExtensionName resolve(std::wstring_view name, bool afterDot);
    ExtensionName resolvecached(std::wstring_view name, bool afterDot);
    // One of the two, as the unit's ExtensionCache option says.
    ExtensionName lookup(std::wstring_view name, bool afterDot);
    bool getidsofnames(std::span<const wchar_t* const> names, DISPID* ids);
    // Checks a late-bound call while it is parsed, and answers its type.
    TypeId membertype(DISPID member, std::wstring_view name, Access access, std::span<OV_Expr* const> arguments);
    OV_* findmember(std::wstring_view name) override;
    // Takes the block over.
    void addmember(OV_Block* member) override;

    // As the running code sees them; not counted. A class that cannot be created raises an error.
    IDispatch* currentobject();
    _Box* currentbox();
    // Lets go of an object that it has created itself.
    void releaseobject();

    // Pushes the current object, or box.
    bool start(OV_CodeImp& unit) override;
    void getdefault(OV_CodeImp& unit, IDispatch* object, bool inProcess, VARIANT& result) override;
    void letdefault(OV_CodeImp& unit, IDispatch** slot, bool inProcess, const VARIANT& value) override;

    void bindcomp(bool bind);
    ITypeComp* getcompdisp() override { return compdisp_.get(); }
    ITypeComp* getcompdual() override { return compdual_.get(); }
    ITypeInfo* gettinfodisp() override { return tinfodisp_.get(); }
    ITypeInfo* gettinfodual() override { return tinfodual_.get(); }

    // For an editor.
    void appendnames(OV_WStrBuf& out) const;
    void netnames(OV_WStrBuf& out, std::uint32_t kind) override;

private:
    bool iscreatable() const { return scanmode_ & ExtensionFlag::kCreatable; }
    bool isunlisted() const { return (scanmode_ & ExtensionFlag::kSystem) && prefix_.empty(); }
    void readtypeinfo(IDispatch* object);
    void createobject();
    OV_Ext& currentcopy();
    std::optional<std::wstring_view> membername(std::wstring_view name, bool afterDot) const;
    ExtensionName resolvemember(std::wstring_view member);
    void loaddefaultmember();
    std::wstring netmembers() const;
    void fillnetmembers();

    std::wstring prefix_;
    bool isobject_;
    ExtensionFlags scanmode_;
    TypeId nettype_;
    ComPtr<OV_DefExt> original_;

    ComPtr<ITypeInfo> tinfo_;
    ComPtr<ITypeInfo> coclasstinfo_;
    ComPtr<ITypeInfo> tinfodisp_;
    ComPtr<ITypeInfo> tinfodual_;
    ComPtr<ITypeComp> compdisp_;
    ComPtr<ITypeComp> compdual_;
    bool inprocess_ = false;
    bool netmembersfilled_ = false;
    bool defaultpending_ = false;

    std::vector<std::unique_ptr<OV_Block>> blocks_;
    NameCache blockindex_{NameCache::Misses::Keep};
    OV_Block* defaultget_ = nullptr;
    OV_Block* defaultlet_ = nullptr;
    PtrArray<OV_DefMember> members_; // owned
};

// An extension makes something outside the script visible to it. The base class holds that something, a COM object or
// a .NET box, and the sink through which its events reach the script.
#pragma once

#include "base/com_ptr.h"
#include "engine/exec/extensions/counted_symbol.h"
#include "engine/exec/extensions/extension_flags.h"

class OV_DefExt;
class OV_Macroobject;
class OV_Macrosite;
class OV_Project;
class OV_Sinkdisp;
struct _Box;

class OV_Ext : public CountedSymbol {
public:
    ~OV_Ext() override;

    virtual OV_DefExt* asdefext() { return nullptr; }
    // Appends its lines of a .NET name list of that kind.
    virtual void netnames(OV_WStrBuf& out, std::uint32_t kind) {}
    // Whether scripts write its name, a "." and the member.
    virtual bool isobject() const { return false; }
    // The project that it stands for.
    virtual OV_Project* project() const { return nullptr; }
    virtual ExtensionFlags scanmode() const { return 0; }
    // An extension has a box or an object, never both. Replacing either drops the sink.
    virtual void setbox(_Box* box);
    virtual void setdisp(IDispatch* object);
    // When the object is an instance of a module: that module, whose symbols stand in for the members.
    OV_Macro* themacro() const { return themacro_.get(); }

    OV_CodeImp& codeimp() const { return unit_; }
    // Null for an extension that every module sees.
    OV_Macrosite* site() const { return site_.get(); }
    IDispatch* disp() const { return disp_.get(); }
    _Box* box() const { return box_.get(); }

    // Takes the sink over and connects it. One that cannot be connected is dropped.
    void attachsink(OV_Sinkdisp* sink);
    // Gives it a sink like that of `source`, unless it has one.
    void ensuresink(const OV_Ext& source);
    void dropsink();
    bool hassink() const { return sink_ != nullptr; }
    // The instance whose procedures handle the events; null switches them off.
    void setevents(OV_Macroobject* instance);
    // Adds the handlers of an instance to the box's .NET events, or removes them.
    void hookevents(OV_Macroobject& instance, bool add);
    void unbind();

    void dump(OV_DumpWriter& writer) override;

protected:
    // `owner` is null for the extensions of a type library, which the unit's projects share.
    OV_Ext(OV_CodeImp& unit, OV_Project* owner, OV_Macrosite* site, OV_Macro* boundModule);

    OV_Project* owner() const { return owner_; }
    void dumpfields(OV_DumpWriter& section) const;

    // What the object is asked for when it is stored.
    GUID interfaceid_ = IID_IDispatch;

private:
    OV_CodeImp& unit_;
    OV_Project* owner_;
    ComPtr<OV_Macrosite> site_;
    ComPtr<OV_Macro> themacro_;
    ComPtr<IDispatch> disp_;
    ComPtr<_Box> box_;
    OV_Sinkdisp* sink_ = nullptr;
};

// A reference from one project to another.
class OV_ProjectExt final : public OV_Ext {
public:
    OV_ProjectExt(OV_Project& owner, OV_Project& other, ExtensionFlags flags);
    ~OV_ProjectExt() override;

    std::wstring_view getname() const override;
    OV_Project* project() const override { return other_.get(); }
    ExtensionFlags scanmode() const override { return flags_; }
    void dump(OV_DumpWriter& writer) override;

private:
    ComPtr<OV_Project> other_;
    ExtensionFlags flags_;
};

// A variable is a compile-time object and holds no value. It knows an offset; at that offset in the storage of a module
// instance or of a call frame lies a value object of its type, which expressions push and assignments write. Constants
// share the base class, and carry their value with them.
#pragma once

#include "engine/core/holders.h"
#include "engine/core/object.h"
#include "engine/parser/declaration_kinds.h"
#include "engine/core/value_constructor.h"

#include <cstddef>

class OV_ConstVar;
class OV_DlgMacroVar;
class OV_Macroobject;

// Where variables are looked for when that is not simply the running procedure: in a frame further down, or in
// storage that is being built or torn down.
struct VarContext {
    OV_CodeImp& unit;
    OV_Macroobject* instance = nullptr;
    std::byte* frame = nullptr;
};

// How a variable's value is reached, for code that wants to reach it without a virtual call.
enum class VarKind : std::uint8_t {
    Constant, // OV_ConstVar
    Plain,    // the value object lies at the offset
    ByRef,    // a ByrefSlot lies at the offset
    Special,  // only through getvalue: reading or assigning it does more
};

class OV_Var : public OV_ {
public:
    // Empty for a hidden variable.
    std::wstring_view getname() const override { return OV_NameOf(name_); }
    TypeId gettype() const final { return type_; }
    SymbolKind symbolkind() const final { return SymbolKind::Variable; }
    bool ispublic() const final { return scope_ == VarScope::Public; }
    OV_Macro* getmacro() const final { return owner_; }
    VarScope scope() const { return scope_; }
    bool isinframe() const { return scope_ <= VarScope::Local; }
    VarKind varkind() const { return kind_; }
    bool isrecordvar() const { return type_.isrecord(); }
    virtual OV_DlgMacroVar* asdlgvar() { return nullptr; }

    // The value. `noCreate` keeps an As New variable from making its object.

    virtual OV_Value* getvalue(OV_CodeImp& unit, bool noCreate = false) = 0;
    // Null when the context has no storage for the variable.
    virtual OV_Value* getvaluein(const VarContext& context, bool noCreate = false) = 0;
    // Pushes the value object itself, not a copy.
    virtual void pushvalue(OV_CodeImp& unit) = 0;
    virtual void pushvaluein(const VarContext& context);
    // As the condition of an If or a loop: Null is false.
    bool evalbool(OV_CodeImp& unit);

    // Parameters

    virtual ArgMode argmode() const { return ArgMode::Required; }
    virtual OV_ConstVar* argdefault() const { return nullptr; }
    Passing argpassing() const { return kind_ == VarKind::ByRef ? Passing::ByRef : Passing::ByVal; }
    // Binds an argument, which must stay on the value stack for as long as the frame lives.
    virtual void assignfrom(const VarContext& context, OV_Value& argument) {}

    // Storage; see VarLayout

    virtual std::uint32_t storagesize() const { return 0; }
    virtual void setoffset(std::uint32_t offset) {}
    // Whether zeros, and what constructor() builds in them, are the new value wherever it lies; they then stand for
    // constructvalue.
    virtual bool isconstructedalone() const { return true; }
    // Nothing for a variable whose new value is zeros.
    virtual ValueConstructor constructor() const { return {}; }
    virtual void constructvalue(const VarContext& context) {}
    // Runs when all values of the storage are built.
    virtual bool needspostconstruct() const { return false; }
    virtual void postconstruct(const VarContext& context) {}
    virtual bool needsdestruct() const { return false; }
    virtual void disconnect(const VarContext& context) {}
    virtual void destructvalue(const VarContext& context) {}

    // WithEvents and As New

    virtual bool iswithevents() const { return false; }
    // Finds the module's handlers; once, before the first instance is built.
    virtual void bindevents() {}
    // An As New variable of one of the project's own classes.
    virtual bool autonewcheck() const { return false; }

    // Documentation and text

    virtual std::uint32_t gethelpid() const { return 0; }
    virtual void sethelpid(std::uint32_t id) {}
    virtual std::wstring_view getdescription() const { return {}; }
    virtual void setdescription(std::wstring_view text) {}
    // As in a Dim line.
    virtual void decltext(OV_WStrBuf& out) const;
    // The name and its type character.
    void nametypetext(OV_WStrBuf& out) const;
    void text(OV_WStrBuf& out) const override { nametypetext(out); }
    // A "Var" section, in the running procedure or in a context.
    void dump(OV_DumpWriter& writer) override;
    void dumpin(OV_DumpWriter& writer, const VarContext& context);

protected:
    OV_Var(VarKind kind, OV_Macro* owner, const OV_Text* name, TypeId type, VarScope scope)
        : name_(name), owner_(owner), type_(type), scope_(scope), kind_(kind) {}

    virtual void dumpfields(OV_DumpWriter& writer, const VarContext& context);

private:
    const OV_Text* name_;
    OV_Macro* owner_;
    TypeId type_;
    VarScope scope_;
    VarKind kind_;
};

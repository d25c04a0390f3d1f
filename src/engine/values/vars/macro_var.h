// The variables that take storage. Reaching one is what a script does most, so the way from a variable to its value
// object is inline: one base address, the frame's or the instance's, plus an offset.
#pragma once

#include "engine/core/exec_context.h"
#include "engine/core/modules/macroobject.h"
#include "engine/parser/parser.h"
#include "engine/parser/parsing.h"
#include "engine/types/proc/call_frame.h"
#include "engine/types/vars/var.h"
#include "engine/values/value.h"

#include <string>

// Builds the empty value of a variable declared with a type, in a module of a language.
ValueConstructor VariableValueConstructor(TypeId declared, Language language);

class OV_MacroVar : public OV_Var {
public:
    // `name` is null for a hidden variable.
    OV_MacroVar(OV_Macro& owner, const OV_Text* name, TypeId type, VarScope scope)
        : OV_MacroVar(VarKind::Plain, owner, name, type, scope) {}

    std::uint32_t offset() const { return offset_; }
    // The variable's storage as the running procedure sees it.
    std::byte* address(OV_CodeImp& unit) const {
        return (isinframe() ? OV_Context(unit).currentframe()->storage()
                            : holder(OV_Context(unit).macroobject())->storage()) +
               offset_;
    }
    // Null when the context has none.
    std::byte* addressin(const VarContext& context) const;
    // What getvalue answers for VarKind::Plain.
    OV_Value& plainvalue(OV_CodeImp& unit) const { return *ValueAt(address(unit)); }

    OV_Value* getvalue(OV_CodeImp& unit, bool = false) override { return &plainvalue(unit); }
    OV_Value* getvaluein(const VarContext& context, bool = false) override {
        std::byte* where = addressin(context);
        return where ? ValueAt(where) : nullptr;
    }
    void pushvalue(OV_CodeImp& unit) override { OV_Context(unit).valuestack().push(&plainvalue(unit)); }

    std::uint32_t storagesize() const override;
    void setoffset(std::uint32_t offset) final { offset_ = offset; }
    ValueConstructor constructor() const override;
    void constructvalue(const VarContext& context) override;
    bool needspostconstruct() const override { return gettype().is(TypeKind::NetValue); }
    void postconstruct(const VarContext& context) override;
    bool needsdestruct() const override { return !gettype().isplain(); }
    void destructvalue(const VarContext& context) override;

    std::uint32_t gethelpid() const override { return helpid_; }
    void sethelpid(std::uint32_t id) override { helpid_ = id; }
    std::wstring_view getdescription() const override { return description_; }
    void setdescription(std::wstring_view text) override { description_ = text; }

protected:
    OV_MacroVar(VarKind kind, OV_Macro& owner, const OV_Text* name, TypeId type, VarScope scope)
        : OV_Var(kind, &owner, name, type, scope) {}

    // The instance whose storage has the variable, when `current` is the current one.
    OV_Macroobject* holder(OV_Macroobject* current) const {
        return getmacro()->isclasslike() ? current : getmacro()->defaultinstance();
    }
    // The empty value of the variable's type, in memory that is zero.
    OV_Value* buildvalue(std::byte* where) const { return OV_MacroVar::constructor()(where); }

private:
    std::uint32_t offset_ = 0;
    std::uint32_t helpid_ = 0;
    std::wstring description_;
};

// An array declared without bounds.
class OV_ArrayMacroVar final : public OV_MacroVar {
public:
    using OV_MacroVar::OV_MacroVar;
    void decltext(OV_WStrBuf& out) const override;
};

class OV_FixedArrayMacroVar final : public OV_MacroVar {
public:
    OV_FixedArrayMacroVar(OV_Macro& owner, const OV_Text* name, TypeId element, VarScope scope,
                          const DeclaredBounds& bounds)
        : OV_MacroVar(owner, name, element.withrank(bounds.rank), scope), bounds_(bounds) {}

    const std::int32_t* lbounds() const override { return bounds_.lower.data(); }
    const std::int32_t* ubounds() const override { return bounds_.upper.data(); }
    bool needspostconstruct() const override { return true; }
    void postconstruct(const VarContext& context) override;
    void decltext(OV_WStrBuf& out) const override;

private:
    DeclaredBounds bounds_;
};

// A variable of a UserDialog record.
class OV_DlgMacroVar final : public OV_MacroVar {
public:
    OV_DlgMacroVar(OV_Macro& owner, const OV_Text* name, TypeId type)
        : OV_MacroVar(owner, name, type, VarScope::Local) {}
    OV_DlgMacroVar* asdlgvar() override { return this; }
};

// Makes a variable of the module being compiled and files it by its scope. The arguments are those of the
// constructor, after the owner.
template <class Var = OV_MacroVar, class... Args> Var* DeclareVar(OV_Parse& parser, Args&&... args) {
    Var* var = parser.make<Var>(*parser.macro(), std::forward<Args>(args)...);
    parser.context()->adddeclaration(*var);
    return var;
}

// What compiling a module produced: the root of its code arena.
#pragma once

#include "engine/core/containers.h"
#include "engine/types/vars/var_layout.h"

class OV_Type;
class OV_UserBlock;
class Parsing;

class OV_MacroImp final : public OV_ {
public:
    // Takes the lists of the compile context over, with its references on the types.
    OV_MacroImp(Parsing& context, OV_UserBlock* init);
    ~OV_MacroImp() override;

    std::wstring_view getname() const override;
    OV_Macro* getmacro() const override { return &module_; }
    void text(OV_WStrBuf& out) const override;
    void endtext(OV_WStrBuf& out, std::wstring_view prefix, std::wstring_view suffix) const override;
    void dump(OV_DumpWriter& writer) override;

    // Each may be null: the module-level initialisers, Main or the class's initialiser, the class's terminator.
    OV_UserBlock* const inituserblock;
    OV_UserBlock* const initializeuserblock;
    OV_UserBlock* const terminateuserblock;
    OV_* const defaultproperty;

    const OV_IdxsImp<OV_Block> blocks; // one for each module-level line, in source order
    const OV_IdxsImp<OV_> members;
    const OV_IdxsImp<OV_Block> events;
    const OV_IdxsImp<OV_UserBlock> userblocks;
    const OV_IdxsImp<OV_Var> variables; // module-level and Static
    const OV_IdxsImp<OV_Type> types;
    // The storage of one instance.
    VarLayout layout;

private:
    OV_Macro& module_;
    const OV_IdxsImp<OV_Type> netTypes_;
};

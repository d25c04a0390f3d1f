// Get and Put. The statement only finds the place in the file: the target is run as an assignment whose source is the
// file number, and each type then transfers itself (engine/values/runtime/file_forms.h).
#pragma once

#include "builtins/files/file_instr.h"

// {Get | Put} [#]<number>, [<record>], <target>
class OV_XfrInstr final : public FileInstr {
public:
    OV_XfrInstr(OV_Parse& parser, Token keyword, const ExprList& operands, OV_Op& target)
        : FileInstr(parser, keyword, operands), target_(target) {}
    static OV_Instr* parseget(OV_Parse& parser) { return parse(parser, Token::Get, Access::Get); }
    static OV_Instr* parseput(OV_Parse& parser) { return parse(parser, Token::Put, Access::Put); }

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void unparseargs(OV_WStrBuf& out) const override;

private:
    static OV_Instr* parse(OV_Parse& parser, Token keyword, Access access);
    bool hasrecord() const { return operands().size() > 1; }
    // Replaces the operands by the number of the file, which stands at the record.
    bool locate(OV_CodeImp& unit) const;

    OV_Op& target_;
};

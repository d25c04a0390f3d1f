// Assignments and calls: instructions whose whole work is done by one expression node.
#pragma once

#include "engine/types/proc/stmt.h"

class OV_Op;

class OV_AssignInstr : public OV_Instr {
public:
    // `keyword` is Let (also for a statement without a keyword), Set, Call, LSet or RSet.
    OV_AssignInstr(Token keyword, OV_Op& node) : keyword_(keyword), node_(node) {}

    // A statement that begins with a name; `symbol` is what the name stands for, if anything.
    static OV_Instr* parsename(OV_Parse& parser, OV_* symbol);
    static OV_Instr* parselet(OV_Parse& parser);
    static OV_Instr* parseset(OV_Parse& parser);
    static OV_Instr* parsecall(OV_Parse& parser);
    static OV_Instr* parselset(OV_Parse& parser);
    static OV_Instr* parserset(OV_Parse& parser);

    OV_Op& node() const { return node_; }

    bool start(OV_CodeImp& unit) override;
    // A Let gives way to the quick instruction that its node chooses.
    OV_Instr* asinstr(Parsing& context) override;
    Token token() const override { return keyword_; }
    void unparsekeyword(OV_WStrBuf& out) const override;
    void unparseargs(OV_WStrBuf& out) const override;

private:
    Token keyword_;
    OV_Op& node_;
};

using OV_LetAssignInstr = OV_AssignInstr;
using OV_SetAssignInstr = OV_AssignInstr;
using OV_CallAssignInstr = OV_AssignInstr;
using OV_LsetAssignInstr = OV_AssignInstr;
using OV_RsetAssignInstr = OV_AssignInstr;

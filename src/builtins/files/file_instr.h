// What the file statements share: a list of operands that begins, as a rule, with a file number. The operands are
// evaluated from left to right onto the value stack, and the statement then takes them off.
#pragma once

#include "engine/types/proc/stmt.h"
#include "engine/values/expr/expr.h"

// Parses the operands of one statement. They may stand in one pair of parentheses, as in Get(1, , x).
class FileOperandParser {
public:
    enum class Pound { Optional, Required };

    explicit FileOperandParser(OV_Parse& parser) : parser_(parser) {}

    // ["#"] <expression>
    void filenumber(Pound pound = Pound::Optional);
    void expression(TypeId type);
    void append(OV_Expr* operand) { operands_.append(operand); }
    bool atend() const;
    // Takes the closing parenthesis, if one is due.
    const ExprList& finish();

private:
    OV_Parse& parser_;
    ExprList operands_;
    bool enclosed_ = false;
};

class FileInstr : public OV_Instr {
public:
    FileInstr(OV_Parse& parser, Token keyword, const ExprList& operands);

    Token token() const final { return keyword_; }
    const FrozenExprs& operands() const { return operands_; }
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;

protected:
    // Runs with all the operands on the value stack, and pops them.
    virtual void perform(OV_CodeImp& unit) const {}
    void unparsenumber(OV_WStrBuf& out) const;

private:
    FrozenExprs operands_;
    Token keyword_;
    bool writesPound_;
};

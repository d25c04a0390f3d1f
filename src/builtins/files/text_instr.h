// The statements that write and read text: Print, Write, Input and Line Input. Each item is dealt with before the next
// is evaluated, with the file number lying below it on the value stack.
#pragma once

#include "builtins/files/file_instr.h"

// Print #<number> [, <item> [; <item>]... [;]]
// Write #<number> [, <item> [, <item>]...]
class OV_PrintInstr : public FileInstr {
public:
    OV_PrintInstr(OV_Parse& parser, Token keyword, const ExprList& operands, bool endsLine)
        : FileInstr(parser, keyword, operands), endsLine_(endsLine) {}
    static OV_Instr* parseprint(OV_Parse& parser) { return parse(parser, Token::Print, Token::Semicolon); }
    static OV_Instr* parsewrite(OV_Parse& parser) { return parse(parser, Token::Write, Token::Comma); }

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    bool argdone(OV_CodeImp& unit, ExecFrame& frame) override;
    void unparseargs(OV_WStrBuf& out) const override;

protected:
    // Appends what the operand on top of the value stack adds to the line. Any but the file number is popped.
    void render(OV_CodeImp& unit, std::size_t operand, OV_WStrBuf& text) const;
    // To the file whose number is on top of the value stack.
    static void write(OV_CodeImp& unit, std::wstring_view text);

private:
    static OV_Instr* parse(OV_Parse& parser, Token keyword, Token separator);
    bool iswrite() const { return token() == Token::Write; }

    bool endsLine_;
};

// All its operands are constants or plain variables, so that the line can be written in one piece.
class OV_QuickPrintInstr final : public OV_PrintInstr {
public:
    using OV_PrintInstr::OV_PrintInstr;
    bool start(OV_CodeImp& unit) override;
};

// Input #<number>, <variable> [, <variable>]...
// Line Input #<number>, <variable>
class OV_InputInstr final : public FileInstr {
public:
    using FileInstr::FileInstr;
    static OV_Instr* parseinput(OV_Parse& parser) { return parse(parser, Token::Input); }
    static OV_Instr* parselineinput(OV_Parse& parser);

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    bool argdone(OV_CodeImp& unit, ExecFrame& frame) override;
    void unparseargs(OV_WStrBuf& out) const override;

private:
    static OV_Instr* parse(OV_Parse& parser, Token keyword);
    bool readsline() const { return token() == Token::Line; }
};

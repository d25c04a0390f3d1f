#include "builtins/files/file_instr.h"

#include "engine/core/errors.h"
#include "engine/exec/stmts/flow.h"
#include "engine/parser/parser.h"

void FileOperandParser::filenumber(Pound pound) {
    const bool hasPound = !parser_.isnet() && parser_.accept(Token::Pound);
    if (!hasPound && pound == Pound::Required && !parser_.isnet()) OV_RaiseError(Error::ExpectingPound);
    if (operands_.empty() && parser_.atenclosedargs()) enclosed_ = parser_.accept(Token::LeftParen);
    OV_Expr* number = hasPound ? parser_.parseexprtyped(TypeId::Int16) : parser_.requireexpr();
    if (!number->gettype().accepts(TypeId::Int16)) OV_RaiseError(Error::ExpectingStreamNumber);
    append(number);
}

void FileOperandParser::expression(TypeId type) { append(parser_.parseexprtyped(type)); }

bool FileOperandParser::atend() const { return enclosed_ ? parser_.at(Token::RightParen) : parser_.atendofstatement(); }

const ExprList& FileOperandParser::finish() {
    if (enclosed_) parser_.expect(Token::RightParen);
    return operands_;
}

FileInstr::FileInstr(OV_Parse& parser, Token keyword, const ExprList& operands)
    : operands_(parser.arena(), operands), keyword_(keyword), writesPound_(!parser.isnet()) {}

bool FileInstr::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (!operands_.runall(unit, frame.stage)) return false;
    perform(unit);
    return FinishStatement(unit, frame);
}

void FileInstr::unparsenumber(OV_WStrBuf& out) const {
    if (writesPound_) out.appendchar(L'#');
    operands_.front()->text(out);
}

#include "engine/exec/stmts/assign_instr.h"

#include "engine/core/errors.h"
#include "engine/parser/parser.h"
#include "engine/parser/parsing.h"
#include "engine/values/expr/assignment.h"

namespace {

OV_Instr* MakeInstr(OV_Parse& parser, Token keyword, OV_Op* node) {
    return node ? parser.make<OV_AssignInstr>(keyword, *node) : nullptr;
}

void RefuseInNet(const OV_Parse& parser) {
    if (parser.isnet()) OV_RaiseError(Error::InvalidInstruction);
}

OV_Instr* ParseAfterKeyword(OV_Parse& parser, Token keyword, Access access) {
    OV_Op* node = parser.parsenameref(nullptr, access);
    if (!node) OV_RaiseError(Error::InvalidInstruction);
    return MakeInstr(parser, keyword, node);
}

// LSet copies a record byte for byte, so neither side may own anything.
void CheckAlignedTarget(TypeId target, Access access) {
    if (target.isarray()) return OV_RaiseError(Error::UnexpectedArrayVar);
    if (target.isstring()) return;
    if (access == Access::RSet) return OV_RaiseError(Error::ExpectingStringVar);
    if (!target.isrecord()) return OV_RaiseError(Error::ExpectingStringOrRecordVar);
    if (!target.isplain()) OV_RaiseError(Error::InvalidLSetVar);
}

OV_Expr* ParseRecordSource(OV_Parse& parser) {
    OV_Op* source = parser.parsequalifiedref();
    if (!source || !source->gettype().isrecord()) {
        OV_RaiseError(Error::ExpectingRecordVar);
    } else if (!source->gettype().isplain()) {
        OV_RaiseError(Error::InvalidLSetVar);
    }
    return source;
}

// LSet|RSet <string> = <text>   or   LSet <record> = <record>
OV_Instr* ParseAligned(OV_Parse& parser, Token keyword, Access access) {
    RefuseInNet(parser);
    OV_Op* target = parser.parsequalifiedref(access);
    const TypeId type = target ? target->gettype() : TypeId{};
    CheckAlignedTarget(type, access);
    parser.expect(Token::Equal);
    OV_Expr* source = type.isstring() ? parser.parseexprtyped(TypeId::String) : ParseRecordSource(parser);
    return target && source ? MakeInstr(parser, keyword, OV_NewAssignOp(parser, target, source)) : nullptr;
}

} // namespace

OV_Instr* OV_AssignInstr::parsename(OV_Parse& parser, OV_* symbol) {
    return MakeInstr(parser, Token::Let, parser.parsenameref(symbol, Access::Assign));
}

OV_Instr* OV_AssignInstr::parselet(OV_Parse& parser) {
    RefuseInNet(parser);
    return ParseAfterKeyword(parser, Token::Let, Access::Let);
}

OV_Instr* OV_AssignInstr::parseset(OV_Parse& parser) {
    RefuseInNet(parser);
    return ParseAfterKeyword(parser, Token::Set, Access::Set);
}

OV_Instr* OV_AssignInstr::parsecall(OV_Parse& parser) { return ParseAfterKeyword(parser, Token::Call, Access::Call); }
OV_Instr* OV_AssignInstr::parselset(OV_Parse& parser) { return ParseAligned(parser, Token::LSet, Access::LSet); }
OV_Instr* OV_AssignInstr::parserset(OV_Parse& parser) { return ParseAligned(parser, Token::RSet, Access::RSet); }

bool OV_AssignInstr::start(OV_CodeImp& unit) { return node_.start(unit); }

OV_Instr* OV_AssignInstr::asinstr(Parsing& context) {
    return keyword_ == Token::Let ? node_.makeassigninstr(context.parser(), *this) : this;
}

void OV_AssignInstr::unparsekeyword(OV_WStrBuf& out) const {
    if (keyword_ != Token::Let && keyword_ != Token::Call) OV_Instr::unparsekeyword(out);
}

void OV_AssignInstr::unparseargs(OV_WStrBuf& out) const { node_.text(out); }

#include "builtins/files/data_instr.h"

#include "builtins/files/channels.h"
#include "engine/exec/stmts/flow.h"
#include "engine/parser/parser.h"
#include "engine/values/runtime/variants.h"
#include "engine/values/stack_helpers.h"

OV_Instr* OV_XfrInstr::parse(OV_Parse& parser, Token keyword, Access access) {
    FileOperandParser operands(parser);
    operands.filenumber();
    parser.expect(Token::Comma);
    if (!parser.accept(Token::Comma)) {
        operands.expression(TypeId::Int32);
        parser.expect(Token::Comma);
    }
    OV_Op* target = parser.parsequalifiedref(access);
    return target ? parser.make<OV_XfrInstr>(parser, keyword, operands.finish(), *target) : nullptr;
}

bool OV_XfrInstr::locate(OV_CodeImp& unit) const {
    const std::int32_t record = hasrecord() ? OV_PopInt32(unit) : 0;
    FileStream* stream = FindChannel(unit, *unit.valuestack().top(), {FileMode::Random, FileMode::Binary});
    if (!stream) return false;
    if (hasrecord() && !stream->seek(record)) return OV_Refuse(Error::InvalidArgument);
    const int number = stream->number();
    unit.valuestack().pop();
    OV_PushInt32(unit, number);
    return true;
}

// The target is the stage after the last operand.
bool OV_XfrInstr::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (!operands().runall(unit, frame.stage)) return false;
    if (frame.stage == std::ssize(operands())) {
        ++frame.stage;
        if (!locate(unit) || !target_.start(unit)) return false;
    }
    return FinishStatement(unit, frame);
}

void OV_XfrInstr::unparseargs(OV_WStrBuf& out) const {
    unparsenumber(out);
    out.append(L", ");
    if (hasrecord()) operands().back()->text(out);
    target_.text(out.append(L", "));
}

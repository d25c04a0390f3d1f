/*
 * Parses and runs the statements that write and read text through a file number: Print, Write,
 * Input and Line Input. Operand 0 is the file number, and its value stays on the value stack for
 * the whole statement while the other operands come and go above it. Print and Write turn each
 * item into text after it is evaluated, whereas Input works the other way round and pushes a field
 * before the operand that stores it runs. OV_QuickPrintInstr stands in for OV_PrintInstr when all
 * operands are constants or variables, and writes the line in one piece.
 */
#include "builtins/files/text_instr.h"

#include "builtins/files/channels.h"
#include "engine/core/errors.h"
#include "engine/exec/stmts/flow.h"
#include "engine/parser/parser.h"
#include "engine/values/factories.h"
#include "engine/values/runtime/input_field.h"
#include "engine/values/runtime/value_bridge.h"
#include "engine/values/stack_helpers.h"

#include <algorithm>

namespace {

bool IsAggregate(TypeId type) { return type.isarray() || type.isrecord(); }

// Decides whether a Print can use OV_QuickPrintInstr, which runs its operands through start()
// alone.
bool IsConstantOrVariable(OV_Expr* operand) { return operand->constvalue() || operand->getvar(Parens::Transparent); }

// A late-bound member has no declared type, and takes anything.
TypeId TargetType(const OV_Expr& target) { return target.gettype() ? target.gettype() : TypeId::Variant; }

// Pushes what was read as the source of an assignment to a variable of the type.
void PushField(OV_CodeImp& unit, Variant field, TypeId target) {
    // The form depends on the field's own type; the target's type matters just for telling
    // variants apart. Any conversion to the target is left to the assignment.
    if (target.isvariantlike()) {
        OV_PushResult(unit, std::move(field));
    } else if (field.vt == VT_BSTR) {
        // The string changes owner here: detach leaves `field` without it, so it is freed once.
        OV_PushStr(unit, Bstr::adopt(field.detach().bstrVal));
    } else if (const TypeId type = TypeId::fromvariant(field); type.isnumber()) {
        OV_VariantAssignTo(field, *OV_PushNewOfType(unit, type));
    } else {
        OV_PushVariant(unit, std::move(field));
    }
}

} // namespace

// Print and Write

OV_Instr* OV_PrintInstr::parse(OV_Parse& parser, Token keyword, Token separator) {
    FileOperandParser operands(parser);
    operands.filenumber(FileOperandParser::Pound::Required);
    // Holds for a statement without items too, so "Print #1," writes an empty line.
    bool endsLine = true;
    for (bool more = parser.accept(Token::Comma); more && !operands.atend();) {
        OV_Expr* item = parser.requireexpr();
        if (IsAggregate(item->gettype())) OV_RaiseError(Error::ExpectingSimpleExpression);
        operands.append(item);
        more = parser.accept(separator);
        // A separator after the last item holds back the line end in Print, but not in Write. When
        // another item follows, the next pass sets this anew.
        endsLine = !more || keyword == Token::Write;
    }
    // Something follows an item without a separator between them.
    if (!operands.atend()) OV_RaiseError(Error::ExpectingExpression);

    const ExprList& list = operands.finish();
    // The file number is in the list as well, so it too must be a constant or a variable.
    if (std::all_of(list.begin(), list.end(), IsConstantOrVariable))
        return parser.make<OV_QuickPrintInstr>(parser, keyword, list, endsLine);
    return parser.make<OV_PrintInstr>(parser, keyword, list, endsLine);
}

void OV_PrintInstr::render(OV_CodeImp& unit, std::size_t operand, OV_WStrBuf& text) const {
    if (operand > 0) {
        // Operand 1 is the first item. "Write #1, a, b" has three operands: a is written bare, b
        // gets a comma before it, and the line end follows b because 2 + 1 is 3.
        if (iswrite() && operand > 1) text.appendchar(L',');
        unit.valuestack().top()->text(text, iswrite() ? PrintMode::write() : PrintMode::print());
        unit.valuestack().pop();
    }
    // Without items the file number is itself the last operand and brings the line end.
    if (endsLine_ && operand + 1 == operands().size()) text.append(kLineEnd);
}

void OV_PrintInstr::write(OV_CodeImp& unit, std::wstring_view text) {
    // Relies on render having popped the item, which uncovers the file number.
    OV_Value& number = *unit.valuestack().top();
    if (FileStream* stream = FindChannel(unit, number, {FileMode::Output, FileMode::Append, FileMode::Binary}))
        stream->writetext(text);
}

bool OV_PrintInstr::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (!operands().runallwith(unit, frame)) return false;
    // Takes off the file number, which the items left in place.
    unit.valuestack().pop();
    return FinishStatement(unit, frame);
}

// Writes each item before the next is evaluated, so what is already in the file stays there if a
// later item fails.
bool OV_PrintInstr::argdone(OV_CodeImp& unit, ExecFrame& frame) {
    if (unit.failed()) return false;
    const auto operand = static_cast<std::size_t>(OV_DoneIndex(frame));
    OV_WStrBuf text;
    render(unit, operand, text);
    // The file number by itself has nothing to write unless it ends the line. An item goes on to
    // write even when its text is empty.
    if (operand > 0 || !text.empty()) write(unit, text);
    return true;
}

void OV_PrintInstr::unparseargs(OV_WStrBuf& out) const {
    unparsenumber(out);
    // The first item follows the file number after a comma in both statements; a closing semicolon
    // stands for the missing line end.
    for (std::size_t i = 1; i < operands().size(); ++i)
        operands()[i]->text(out.append(i == 1 || iswrite() ? L", " : L"; "));
    if (!endsLine_) out.appendchar(L';');
}

bool OV_QuickPrintInstr::start(OV_CodeImp& unit) {
    OV_WStrBuf line;
    for (std::size_t i = 0; i < operands().size(); ++i) {
        // Leaves before anything is written, so a failing operand puts no part of the line into
        // the file.
        if (!operands()[i]->start(unit)) return false;
        render(unit, i, line);
    }
    write(unit, line);
    unit.valuestack().pop();
    return NothingPending(unit);
}

// Input and Line Input

OV_Instr* OV_InputInstr::parselineinput(OV_Parse& parser) {
    // Line has been read by now; it is passed on as the keyword that tells the two statements
    // apart.
    parser.expect(Token::Input);
    return parse(parser, Token::Line);
}

OV_Instr* OV_InputInstr::parse(OV_Parse& parser, Token keyword) {
    const bool readsLine = keyword == Token::Line;
    FileOperandParser operands(parser);
    operands.filenumber(FileOperandParser::Pound::Required);
    parser.expect(Token::Comma);
    do {
        // Parsed as the target of an assignment, so that running the operand stores the value that
        // argdone has pushed.
        OV_Op* target = parser.parsequalifiedref(Access::Let);
        if (!target || IsAggregate(target->gettype())) {
            OV_RaiseError(Error::ExpectingSimpleVar);
            return nullptr;
        }
        // A target without a declared type passes, since it counts as a Variant.
        if (readsLine && !TargetType(*target).accepts(TypeId::String)) OV_RaiseError(Error::ExpectingStringVar);
        operands.append(target);
    } while (!readsLine && parser.accept(Token::Comma));
    return parser.make<OV_InputInstr>(parser, keyword, operands.finish());
}

bool OV_InputInstr::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (!operands().runallwith(unit, frame)) return false;
    unit.valuestack().pop();
    return FinishStatement(unit, frame);
}

// Reads the value that the next operand is going to store.
bool OV_InputInstr::argdone(OV_CodeImp& unit, ExecFrame& frame) {
    if (unit.failed()) return false;
    // The stage is the index of the operand to run next. After the last one there is no target
    // left to read for.
    if (frame.stage == std::ssize(operands())) return true;
    // The previous target has used up its field, so the file number is on top again. Because
    // reading and storing alternate, "Input #1, n, x(n)" uses the new n as its subscript.
    OV_Value& number = *unit.valuestack().top();
    FileStream* stream = readsline() ? FindChannel(unit, number, {FileMode::Input})
                                     : FindChannel(unit, number, {FileMode::Input, FileMode::Binary});
    if (!stream) return false;

    const TypeId type = TargetType(*operands()[frame.stage]);
    Variant field;
    // The empty type sets Line Input apart from an Input into a variable of type String.
    InputFieldToVariant(unit, field, *stream, readsline() ? TypeId{} : type);
    if (!unit.failed()) PushField(unit, std::move(field), type);
    return true;
}

void OV_InputInstr::unparseargs(OV_WStrBuf& out) const {
    // Supplies the second word of Line Input.
    if (readsline()) out.append(L"Input ");
    unparsenumber(out);
    for (std::size_t i = 1; i < operands().size(); ++i) operands()[i]->text(out.append(L", "));
}

// Translates a procedure line by line. Every line gets an entry, so the general nodes and fast code can take turns.
#include "engine/core/stack_guard.h"
#include "engine/exec/fast/translate/expressions.h"
#include "engine/exec/stmts/assign_instr.h"
#include "engine/exec/stmts/control_instr.h"
#include "engine/exec/stmts/decl_stmt.h"
#include "engine/exec/stmts/for_stmt.h"
#include "engine/exec/stmts/if_stmt.h"
#include "engine/exec/stmts/loop_stmt.h"
#include "engine/exec/stmts/quick_assign.h"
#include "engine/exec/stmts/select_stmt.h"
#include "engine/exec/stmts/with_stmt.h"
#include "engine/exec/stmts/wrappers.h"
#include "engine/values/vars/arg_var.h"
#include "engine/values/expr/assignment.h"

#include <algorithm>
#include <array>
#include <typeinfo>

namespace fast {
namespace {

using Kind = Operand::Kind;

class Statements {
public:
    Statements(OV_UserBlock& procedure, Program& program)
        : procedure_(procedure), program_(program), code_(program, procedure.registeroffset()) {}

    void translate() {
        const StmtIndex last = procedure_.lastindex();
        for (StmtIndex i = 0; i <= last + 1; ++i) {
            entries_.push_back(code_.newlabel());
            branches_.push_back(code_.newlabel());
        }
        for (line_ = 0; line_ < last; ++line_) {
            code_.bind(entries_[line_]);
            statement(statementat(line_));
        }
        code_.bind(entries_[last]);
        code_.bind(entries_[last + 1]);
        code_.begin({last, &statementat(last)});
        code_.emit(Machine::end).number = last;
        code_.finish(entries_);
    }

private:
    OV_Stmt& statementat(StmtIndex index) const { return *procedure_.statementat(index)->unwrapped(); }
    Label after(StmtIndex index) const { return entries_[index + 1]; }
    void jump(Label target) { code_.emitjump(JumpOp(), target); }

    // Translates through `body`, or else falls back to `object` at that stage. False in the latter case.
    template <class Body> bool attempt(OV_& object, std::int32_t stage, Body body) {
        code_.begin({line_, &object, stage});
        Expressions expressions(code_, program_, procedure_);
        body(expressions);
        return code_.commit();
    }
    template <class Body> bool attempt(OV_& object, Body body) { return attempt(object, ExecFrame::kFresh, body); }

    void statement(OV_Stmt& line) {
        const std::type_info& type = typeid(line);
        if (line.isnop() || type == typeid(OV_UserBlockStmt) || type == typeid(OV_EndStmt) ||
            type == typeid(OV_DoJumpStmt)) {
            return;
        }
        if (auto* simple = dynamic_cast<OV_Instr*>(&line)) return instructions(*simple);
        if (auto* test = dynamic_cast<OV_IfJumpStmt*>(&line)) return ifline(*test);
        if (auto* branch = dynamic_cast<OV_ElseJumpStmt*>(&line)) return beginbranch(*branch);
        if (auto* branch = dynamic_cast<OV_CaseJumpStmt*>(&line)) {
            beginbranch(*branch);
            if (branch->inlinestatement()) instructions(*branch->inlinestatement());
            return;
        }
        attempt(line, [&](Expressions& expressions) { blockline(line, expressions); });
    }

    void blockline(OV_Stmt& line, Expressions& expressions) {
        if (auto* loop = dynamic_cast<OV_WhileJumpStmt*>(&line)) {
            expressions.branch(loop->condition(), false, after(loop->chainend()));
        } else if (auto* loop = dynamic_cast<OV_CondDoJumpStmt*>(&line)) {
            expressions.branch(loop->condition(), loop->mode() == LoopMode::Until, after(loop->chainend()));
        } else if (auto* end = dynamic_cast<OV_LoopEndStmt*>(&line)) {
            if (auto* test = dynamic_cast<OV_CondLoopEndStmt*>(end)) {
                expressions.branch(test->condition(), test->mode() == LoopMode::Until, after(line_));
            }
            code_.emitjump(JumpBackOp(), entries_[end->target()]);
        } else if (auto* loop = dynamic_cast<OV_ForJumpStmt*>(&line)) {
            forline(*loop, expressions);
        } else if (auto* next = dynamic_cast<OV_NextEndStmt*>(&line)) {
            count(dynamic_cast<OV_ForJumpStmt*>(&next->loop()), ForNextOp, after(next->target()), expressions);
        } else if (auto* select = dynamic_cast<OV_SelectJumpStmt*>(&line)) {
            selectline(*select, expressions);
        } else if (auto* declaration = dynamic_cast<OV_DimStmt*>(&line);
                   declaration && typeid(line) == typeid(OV_DimStmt)) {
            dimline(*declaration, expressions);
        } else {
            code_.refuse();
        }
    }

    // If and Select

    // Reached in sequence, the branch before is over.
    void beginbranch(const OV_JumpStmt& branch) {
        jump(after(branch.chainend()));
        code_.bind(branches_[line_]);
    }

    void ifline(OV_IfJumpStmt& line) {
        const bool isElseIf = line.token() == Token::ElseIf;
        if (isElseIf) beginbranch(line);
        attempt(line, isElseIf ? kStageFromChain : ExecFrame::kFresh, [&](Expressions& expressions) {
            const bool isLast = line.target() == line.chainend();
            expressions.branch(line.condition(), false, isLast ? after(line.target()) : branches_[line.target()]);
        });
    }

    // All the clauses are tested here, so that the selector can stay in a register.
    void selectline(OV_SelectJumpStmt& line, Expressions& expressions) {
        const Operand selector = expressions.read(expressions.evaluate(line.selector()));
        expressions.forbidcalls();
        for (StmtIndex index = line.target(); index != line.chainend();) {
            const auto& branch = static_cast<const OV_CaseJumpStmt&>(statementat(index));
            if (branch.clauses().empty()) return jump(branches_[index]);
            for (OV_Case* clause : branch.clauses()) caseclause(selector, *clause, branches_[index], expressions);
            index = branch.target();
        }
        jump(after(line.chainend()));
    }

    void caseclause(const Operand& selector, OV_Case& clause, Label matched, Expressions& expressions) {
        if (auto* single = dynamic_cast<OV_IsCase*>(&clause)) {
            return expressions.branchoncomparison(single->comparison(), selector, expressions.evaluate(single->value()),
                                                  true, matched);
        }
        auto& range = static_cast<OV_ToCase&>(clause);
        const Label missed = code_.newlabel();
        expressions.branchoncomparison(BinaryOp::Ge, selector, expressions.evaluate(range.low()), false, missed);
        expressions.branchoncomparison(BinaryOp::Le, selector, expressions.evaluate(range.high()), true, matched);
        code_.bind(missed);
    }

    // For

    // The counter is stored before the rest can fall back, which is harmless unless the start depends on it. A range
    // that calls a procedure is left to OV_ForJumpStmt, which has the loop run once when such a call fails.
    void forline(OV_ForJumpStmt& loop, Expressions& expressions) {
        const Operand counter = expressions.locate(loop.counter());
        expressions.forbidcalls();
        expressions.assign(counter, expressions.evaluate(loop.range().start));
        if (expressions.mayhaveread(counter) || !code_.made().empty()) code_.refuse();
        expressions.assign(expressions.locate(loop.endvar()), expressions.evaluate(loop.range().end));
        if (loop.stepvar())
            expressions.assign(expressions.locate(*loop.stepvar()), expressions.evaluate(*loop.range().step));
        count(&loop, ForEntryOp, after(loop.chainend()), expressions);
    }

    // `loop` is null for a For Each.
    void count(const OV_ForJumpStmt* loop, Handler (*handler)(VARTYPE, bool), Label target, Expressions& expressions) {
        if (!loop) return code_.refuse();
        const Operand counter = expressions.locate(loop->counter());
        if (counter.place.indirect) return code_.refuse();
        const Address step = loop->stepvar() ? expressions.locate(*loop->stepvar()).place.at : 0;
        const VARTYPE type = counter.is(Kind::Variant) ? VARTYPE{VT_VARIANT} : counter.number;
        code_.emitjump(handler(type, loop->stepvar() != nullptr), target, counter.place.at,
                       expressions.locate(loop->endvar()).place.at, step);
    }

    // Dim x As T [= value], of the .NET dialect
    void dimline(const OV_DimStmt& line, Expressions& expressions) {
        if (!line.hascode()) return;
        auto* item = line.items().size() == 1 ? line.items().front() : nullptr;
        if (!item || typeid(*item) != typeid(OV_ValueConstruct) || item->variable()->needspostconstruct())
            return code_.refuse();
        const Operand value = expressions.evaluate(*static_cast<OV_ValueConstruct*>(item)->value());
        expressions.assign(expressions.locate(*item->variable()), value);
    }

    // Instructions

    // An instruction that falls back takes the rest of its line along.
    void instructions(OV_Instr& list) {
        auto* several = dynamic_cast<OV_MultiInstr*>(&list);
        if (!several) {
            instruction(list, list, ExecFrame::kFresh);
            return;
        }
        std::int32_t position = 0;
        for (OV_Instr* part : several->reachable()) {
            if (!instruction(*part, list, position++)) return;
        }
    }

    bool instruction(OV_Instr& part, OV_Instr& list, std::int32_t position) {
        auto* test = dynamic_cast<OV_IfInstr*>(&part);
        if (!test) return attempt(list, position, [&](Expressions& expressions) { simple(part, expressions); });

        const Label otherwise = test->elsepart() ? code_.newlabel() : after(line_);
        const bool translated = attempt(list, position, [&](Expressions& expressions) {
            if (OV_StackIsLow()) return code_.refuse();
            expressions.branch(test->condition(), false, otherwise);
        });
        if (!translated) return false;
        if (test->thenpart()) instructions(*test->thenpart());
        if (!test->elsepart()) return true;
        jump(after(line_));
        code_.bind(otherwise);
        instructions(*test->elsepart());
        return true;
    }

    void simple(OV_Instr& part, Expressions& expressions) {
        auto* quick = dynamic_cast<OV_QuickInstr*>(&part);
        if (auto* assignment = dynamic_cast<OV_AssignInstr*>(quick ? &quick->replaced() : &part)) {
            return expressions.perform(assignment->node());
        }
        // A jump may have Try and Using blocks to leave.
        if (procedure_.body().trapdepth > 0) return code_.refuse();
        if (typeid(part) == typeid(OV_GotoInstr)) {
            const StmtIndex target = static_cast<OV_GotoInstr&>(part).label()->line();
            code_.emitjump(target > line_ ? JumpOp() : JumpBackOp(), entries_[target]);
        } else if (auto* exit = dynamic_cast<OV_JumpExitInstr*>(&part)) {
            if (holdsanything(*exit)) code_.refuse();
            jump(after(exit->block().chainend()));
        } else if (dynamic_cast<OV_BlockExitInstr*>(&part)) {
            code_.emit(RequireNoErrorOp());
            jump(entries_[procedure_.lastindex()]);
        } else if (auto* exit = dynamic_cast<OV_ReturnInstr*>(&part)) {
            const Operand value = expressions.evaluate(exit->result());
            code_.emit(RequireNoErrorOp());
            expressions.assign(expressions.locate(*procedure_.resultvar()), value);
            jump(entries_[procedure_.lastindex()]);
        } else {
            code_.refuse();
        }
    }

    // Whether the blocks that are left may hold an enumerator or a With value.
    bool holdsanything(const OV_JumpExitInstr& exit) const {
        for (StmtIndex index = exit.block().index(); index < line_; ++index) {
            OV_Stmt* line = &statementat(index);
            if (dynamic_cast<OV_WithJumpStmt*>(line) || dynamic_cast<OV_ForeachJumpStmt*>(line)) return true;
        }
        return false;
    }

    OV_UserBlock& procedure_;
    Program& program_;
    Assembler code_;
    std::vector<Label> entries_;
    // Where an ElseIf tests, and where the branch of an Else or a Case begins.
    std::vector<Label> branches_;
    StmtIndex line_ = 0;
};

// Whether a variable can live in a light frame: a number, or a Variant that the frame's end checks, passed and kept
// by value.
bool IsLightVariable(const OV_Var& variable, const Program& program) {
    if (variable.varkind() != VarKind::Plain) return false;
    const TypeId type = variable.gettype();
    if (type.isnumber() && !variable.needsdestruct()) return true;
    const Address datum = InFrame(static_cast<const OV_MacroVar&>(variable).offset() + kDatumOffset);
    return type.isvariant() && std::ranges::find(program.variants, datum) != program.variants.end();
}

// A ByRef array parameter, which never holds a copy: its binding writes its slot whole, nothing reads the room behind
// the slot, and its end has nothing to release.
bool IsReferenceToArray(const OV_Var& variable) {
    const TypeId type = variable.gettype();
    return variable.varkind() == VarKind::ByRef && variable.argmode() == ArgMode::Required && type.isarray() &&
           !type.ismanaged();
}

// A ByRef number parameter: its binding writes its slot whole, and builds the copy that the slot may lead to, which
// owns nothing.
bool IsReferenceToNumber(const OV_Var& variable) {
    const TypeId type = variable.gettype();
    return variable.varkind() == VarKind::ByRef && variable.argmode() == ArgMode::Required && type.isnumber() &&
           !type.ismanaged() && !variable.needsdestruct();
}

// A ByRef String parameter: its binding writes its slot whole, and the slot leads to a copy of its own only when the
// argument was not a variable.
bool IsReferenceToString(const OV_Var& variable) {
    return variable.varkind() == VarKind::ByRef && variable.argmode() == ArgMode::Required &&
           variable.gettype() == TypeId::String;
}

constexpr std::uint32_t WordsOf(std::uint32_t size) { return (size + 7) / 8; }

// A light frame holds only the variables' data, and their value objects are made only when it is made whole. That
// must give what making them first would: each constructor sets its object whole, and nothing but the datum changes.
// Nothing is cleared either, so each variable's storage is its object's, but for the slots of ByRef arrays.
void DescribeLightFrame(const OV_UserBlock& procedure, Program& program,
                        std::optional<std::span<const VarLayout::Construction>> constructions) {
    if (!constructions || program.hasOtherOwners) return;
    for (const std::span<OV_Var* const> variables : {procedure.args().items(), procedure.body().locals.items()}) {
        for (const OV_Var* variable : variables) {
            if (variable->varkind() == VarKind::Constant || IsReferenceToArray(*variable) ||
                IsReferenceToNumber(*variable) || IsReferenceToString(*variable)) {
                continue;
            }
            if (!IsLightVariable(*variable, program)) return;
            if (program.clearsVariables && WordsOf(variable->storagesize()) != WordsOf(variable->constructor().size))
                return;
        }
    }
    if (const OV_Var* result = procedure.resultvar(); result && !IsLightVariable(*result, program)) return;

    for (const VarLayout::Construction& construction : *constructions) {
        const std::uint32_t datum = construction.offset + kDatumOffset;
        const bool isVariant = std::ranges::find(program.variants, InFrame(datum)) != program.variants.end();
        if (construction.constructor.size != datum - construction.offset + (isVariant ? sizeof(VARIANT) : 8)) return;
        const auto isParameter = [&](const OV_Var* parameter) {
            return static_cast<const OV_MacroVar*>(parameter)->offset() == construction.offset;
        };
        // A parameter's binding writes its datum whole, the rest of a Variant's type word included.
        if (std::ranges::none_of(procedure.args().items(), isParameter)) {
            program.lightZeros.push_back(datum);
            if (isVariant) program.lightZeros.push_back(datum + 8);
        }
    }
    if (!program.lightZeros.empty()) {
        program.firstLightZero = static_cast<std::int32_t>(program.lightZeros.front());
        program.lightZeros.erase(program.lightZeros.begin());
    }
    program.constructions = constructions;
    program.light = true;
}

// What the machine must know of the frame's variables.
void DescribeVariables(const OV_UserBlock& procedure, Program& program) {
    constexpr std::uint32_t kLargestPlainFrame = 256;
    const VarLayout& layout = procedure.body().layout;
    // A larger frame is cleared faster by the library. A light frame is not cleared, and needs the constructions when
    // it is made whole.
    if (procedure.framesize() <= kLargestPlainFrame) program.constructions = layout.constructionsalone();
    program.clearsVariables = !layout.isconstructedwhole();
    if (const OV_Var* result = procedure.resultvar())
        program.resultOffset = static_cast<const OV_MacroVar*>(result)->offset();

    const bool hasVariants = procedure.module().language() != Language::Net;
    for (const std::span<OV_Var* const> variables : {procedure.args().items(), procedure.body().locals.items()}) {
        for (const OV_Var* variable : variables) {
            if (variable->varkind() == VarKind::Constant) continue;
            const std::uint32_t offset = static_cast<const OV_MacroVar*>(variable)->offset();
            const bool byRef = variable->varkind() == VarKind::ByRef;
            if (byRef && !variable->gettype().ismanaged()) {
                program.references.push_back(InFrame(offset + offsetof(ByrefSlot, datum)));
            }
            if (!variable->needsdestruct()) continue;
            if (IsReferenceToString(*variable)) {
                program.copies.push_back(InFrame(offset));
            } else if (hasVariants && variable->gettype().isvariant() && variable->varkind() != VarKind::Special) {
                program.variants.push_back(InFrame(offset + (byRef ? sizeof(ByrefSlot) : 0) + kDatumOffset));
            } else {
                program.hasOtherOwners = true;
            }
        }
    }
    program.mayOwn = !program.variants.empty() || !program.copies.empty();
    DescribeLightFrame(procedure, program, layout.constructionsalone());
}

// The end of a light frame with a few Variants checks them where the operation says.
void ChooseEnd(const OV_UserBlock& procedure, Program& program) {
    const Handler end = Machine::endof(program, procedure.module().isclasslike());
    if (end == Machine::end) return;
    // An end that checks a few Variants finds them in the operation; one that looks at more finds them in the program.
    std::array<Address, 3> variants{};
    const bool named = program.variants.size() <= variants.size();
    if (named) std::ranges::copy(program.variants, variants.begin());
    for (Op& op : program.ops) {
        if (op.run != Machine::end) continue;
        op.run = end;
        if (!named) continue;
        op.left = variants[0];
        op.right = variants[1];
        op.to = variants[2];
    }
}

// The tests compare the two ways of running.
bool GeneralNodesOnly() {
#ifndef NDEBUG
    return GetEnvironmentVariableW(L"OVB_GENERAL_NODES_ONLY", nullptr, 0) != 0;
#else
    return false;
#endif
}

} // namespace

std::unique_ptr<Program> Translate(OV_UserBlock& procedure) {
    if (GeneralNodesOnly()) return nullptr;
    auto program = std::make_unique<Program>();
    Statements(procedure, *program).translate();
    DescribeVariables(procedure, *program);
    ChooseEnd(procedure, *program);
    return program;
}

} // namespace fast

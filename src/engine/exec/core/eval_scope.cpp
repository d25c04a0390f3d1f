/*
 * Sets a code unit up for evaluating a text and puts it back afterwards. An EvalScope picks a
 * frame with its module and instance, switches the unit's language and links itself through
 * unit.evalscope in front of the scope around it. Such scopes must therefore end in the reverse
 * order of their start. A scope opened on a parser takes its module and language from there and is
 * not linked in.
 */
#include "engine/core/dump_writer.h"
#include "engine/exec/core/code_imp.h"
#include "engine/core/modules/macro.h"
#include "engine/parser/parser.h"
#include "engine/parser/parsing.h"
#include "engine/types/proc/call_frame.h"
#include "engine/values/eval/direct_eval.h"

namespace {

// A negative depth counts back from stackdepth: with a stackdepth of 5, -1 becomes 4, four steps
// out. If it is still negative then, the result is null; one that is too large stops at the
// outermost frame.
OV_UserBlockHelp* FrameAt(const OV_CodeImp& unit, int depth) {
    if (depth < 0) depth += unit.stackdepth;
    OV_UserBlockHelp* frame = depth < 0 ? nullptr : unit.currentframe();
    for (; frame && frame->previous() && depth > 0; --depth) frame = frame->previous();
    return frame;
}

} // namespace

EvalScope::EvalScope(OV_CodeImp& unit, int depth, std::optional<Language> dialect, EvalMode mode, bool simple)
    : unit_(unit), mode_(mode), simple_(simple), savedlanguage_(unit.language()), frame_(FrameAt(unit, depth)),
      initialframe_(unit.currentframe()), previous_(unit.evalscope) {
    // A request with errors of its own reports its first one, whatever was reported before it; a call runs no text
    // of its own that would start the parser on a new line.
    if (!keepserrors()) {
        errorstate_.emplace(unit);
        linewasbad_ = unit.parser().exchangelinebad(false);
    }
    unit.evalscope = this;
    if (mode == EvalMode::ClearReportOnEntry) unit.clearerrorreport();
    if (frame_) {
        macro_ = &frame_->block().module();
        macroobject_ = frame_->instance();
        dialect = macro_->language();
    }
    // With a frame, its module's language has replaced the one asked for by now.
    unit.setlanguage(dialect.value_or(unit.options.defaultlanguage));
}

EvalScope::EvalScope(OV_Parse& parser)
    : unit_(parser.unit()), mode_(EvalMode::KeepErrors), simple_(true), compiling_(&parser),
      errorsbefore_(parser.errorcount()), savedlanguage_(unit_.language()), macro_(parser.macro()) {
    if (parser.context()) unit_.setlanguage(parser.context()->language());
}

EvalScope::~EvalScope() {
    restorelanguage();
    if (iscompiletime()) return;
    if (mode_ == EvalMode::ClearReportOnExit) unit_.clearerrorreport();
    unit_.evalscope = previous_;
    if (errorstate_) {
        unit_.clearpending(kPendingEvalError);
        unit_.parser().exchangelinebad(linewasbad_);
    } else if (previous_ && !previous_->keepserrors() && (unit_.pending() & kPendingError)) {
        // The error ends the evaluation around this one, and must not stay behind for the program.
        unit_.clearpending(kPendingError);
        // unit_.evalscope is the outer scope already, so the error is raised anew on that one's
        // behalf.
        unit_.raiseerrorinfo(ErrorDetails(unit_.errorstate()));
    }
    if (!previous_) unit_.endheld();
}

void EvalScope::restorelanguage() {
    // The exchange empties savedlanguage_, so after an early call the one in the destructor does
    // nothing.
    if (const std::optional<Language> saved = std::exchange(savedlanguage_, std::nullopt)) unit_.setlanguage(*saved);
}

OV_Parse& EvalScope::parser() const { return compiling_ ? *compiling_ : unit_.parser(); }

bool EvalScope::failed() const {
    if (unit_.failed()) return true;
    // For a parser's scope, a changed error count means failure, or an ignored error while the
    // parser ignores them.
    return compiling_ &&
           (compiling_->errorcount() != errorsbefore_ || (compiling_->ignoringerrors() && compiling_->errorignored()));
}

void EvalScope::dump(OV_DumpWriter& parent) const {
    OV_DumpWriter section(parent, L"Frame");
    section.field(L"macro_").appendname(macro_, L"(none)");
    section.field(L"macroobject_").appendpointer(macroobject_);
    section.field(L"savemacroobject_").appendpointer(savemacroobject_);
    section.field(L"userblockhelp_").appendpointer(frame_);
    section.field(L"initialuserblockhelp_").appendpointer(initialframe_);
    if (errorstate_) errorstate_->dump(section);
    if (previous_) previous_->dump(section);
}

// The inner exchange installs the instance and yields the old one for savemacroobject_. What was
// saved there before is kept here, so switches can nest if they end in reverse order.
EvalScope::InstanceSwitch::InstanceSwitch(EvalScope& scope, OV_Macroobject* instance)
    : scope_(scope), previous_(std::exchange(scope.savemacroobject_, std::exchange(scope.macroobject_, instance))) {}

EvalScope::InstanceSwitch::~InstanceSwitch() {
    scope_.macroobject_ = std::exchange(scope_.savemacroobject_, previous_);
}

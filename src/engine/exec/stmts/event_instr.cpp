#include "engine/exec/stmts/event_instr.h"

#include "base/excep_info.h"
#include "engine/core/errors.h"
#include "engine/core/modules/macroobject.h"
#include "engine/exec/stmts/flow.h"
#include "engine/links/instance_link.h"
#include "engine/links/net_link.h"
#include "engine/parser/parser.h"
#include "engine/parser/parsing.h"
#include "engine/values/expr/expr.h"
#include "engine/values/operation.h"
#include "engine/values/runtime/value_bridge.h"
#include "engine/values/stack_helpers.h"

namespace {

bool IsBoxedVariable(OV_Value& value) { return value.isboxed() && value.isbyref(); }

// A COM sink never gets at a box's slot: it is given a reference to `unboxed`, which receives what is in the box.
Variant SinkArgument(OV_Value& value, Variant& unboxed) {
    if (!IsBoxedVariable(value)) return ValueToVariant(value);
    unboxed = value.getvariant();
    return OV_ReferenceTo(unboxed);
}

// One RaiseEvent. The arguments stay on the value stack while the sinks are called in slot order, one a step, so each
// sees what the one before did to a ByRef argument. The stage counts the arguments, and `aux` the slots.
class OV_RaiseEventHelp final : public OV_Help {
public:
    OV_RaiseEventHelp(OV_CodeImp& unit, const OV_RaiseEventInstr& instruction)
        : unit_(unit), instruction_(instruction), stackbase_(unit.valuestack().count()) {}
    ~OV_RaiseEventHelp() override { unit_.valuestack().popto(stackbase_); }

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override {
        if (!instruction_.arguments().runall(unit, frame.stage)) return false;
        sink_.reset();
        const OV_Macroobject& source = *unit.currentframe()->instance();
        while (!sink_ && frame.aux < source.sinkslots()) sink_ = source.eventsink(frame.aux++);
        if (!sink_ || !callsink()) return FinishStatement(unit, frame);
        return false;
    }

    void text(OV_WStrBuf& out) const override { instruction_.text(out.append(L"exec: ")); }

private:
    // False when no further sink is to be called.
    bool callsink() {
        const SinkHandler handler = OV_SinkHandlerFromDisp(unit_, *sink_, instruction_.member());
        if (!handler.procedure) return fire();
        handler.procedure->makehelp(unit_, handler.instance, FrameKind::SharedArguments);
        return true;
    }

    // A sink that fails does not stop the others, unless it reports that the code unit was halted.
    bool fire() {
        const std::uint32_t count = instruction_.arguments().count();
        std::vector<Variant> passed; // the last argument first
        std::vector<Variant> unboxed(count);
        for (std::uint32_t depth = 0; depth < count; ++depth)
            passed.push_back(SinkArgument(*unit_.valuestack().top(depth), unboxed[depth]));
        if (unit_.failed()) return false;

        DISPPARAMS arguments{passed.data(), nullptr, count, 0};
        ExcepInfo exception;
        const HRESULT result = sink_->Invoke(instruction_.member(), IID_NULL, kEnglishUS, DISPATCH_METHOD, &arguments,
                                             nullptr, &exception, nullptr);
        for (std::uint32_t depth = 0; depth < count; ++depth) {
            OV_Value& value = *unit_.valuestack().top(depth);
            if (IsBoxedVariable(value)) value.assignvariant(unboxed[depth]);
        }
        const bool halted = exception.scode == OV_ErrorHResult(Error::CallFailed) ||
                            exception.wCode == static_cast<WORD>(Error::CallFailed);
        if (result != DISP_E_EXCEPTION || !halted) return true;
        unit_.command(Command::Halt);
        return false;
    }

    OV_CodeImp& unit_;
    const OV_RaiseEventInstr& instruction_;
    std::uint32_t stackbase_;
    ComPtr<IDispatch> sink_;
};

OV_Instr* ParseHandlerInstr(OV_Parse& parser, Token keyword) {
    OV_Expr* source = parser.parseobjectpart();
    if (!source || !parser.isidentifier()) {
        OV_RaiseError(Error::EventNotFound);
        return nullptr;
    }
    OV_Text* event = parser.maketext(parser.tokentext());
    parser.fetchtoken();
    parser.expect(Token::Comma);
    return parser.make<OV_HandlerInstr>(keyword, *source, *event, *parser.requireexpr());
}

} // namespace

OV_Instr* OV_HandlerInstr::parseadd(OV_Parse& parser) { return ParseHandlerInstr(parser, Token::AddHandler); }
OV_Instr* OV_HandlerInstr::parseremove(OV_Parse& parser) { return ParseHandlerInstr(parser, Token::RemoveHandler); }

bool OV_HandlerInstr::execute(OV_CodeImp& unit, ExecFrame& frame) {
    OV_Expr* const operands[] = {&source_, &handler_};
    while (frame.stage < std::ssize(operands)) {
        if (!StartChecked(unit, *operands[frame.stage++])) return false;
    }
    const bool isDelegate = unit.valuestack().top()->isboxed();
    const ComPtr<_Box> delegate = isDelegate ? OV_PopBoxed(unit) : nullptr;
    const ComPtr<IDispatch> handler = isDelegate ? nullptr : OV_PopDisp(unit);
    const ComPtr<_Box> source = OV_PopBoxed(unit);
    if (unit.failed()) return false;

    const bool add = keyword_ == Token::AddHandler;
    OV_NetAddRemoveHandler(unit, source.get(), event_.getname(), delegate.get(), handler.get(), add);
    return FinishStatement(unit, frame);
}

void OV_HandlerInstr::unparseargs(OV_WStrBuf& out) const {
    source_.text(out);
    handler_.text(out.appendchar(L'.').append(event_.getname()).append(L", "));
}

OV_Instr* OV_RaiseEventInstr::parseinstr(OV_Parse& parser) {
    const PtrArray<OV_Block>& events = parser.context()->events();
    const std::int32_t index = events.indexofname(parser.tokentext());
    if (index < 0) {
        OV_RaiseError(Error::EventNotFound);
        return nullptr;
    }
    parser.fetchtoken();
    ExprList arguments;
    events[index]->parsecall(parser, arguments, parser.at(Token::LeftParen) ? Access::Call : Access::Assign);
    return parser.make<OV_RaiseEventInstr>(*events[index], index + 1, parser.arena(), arguments);
}

bool OV_RaiseEventInstr::start(OV_CodeImp& unit) {
    return OV_StartOwned(*new (unit) OV_RaiseEventHelp(unit, *this), unit);
}

void OV_RaiseEventInstr::unparseargs(OV_WStrBuf& out) const {
    arguments_.unparse(out.appendterm(event_.getname(), L'('), L", ");
    out.appendchar(L')');
}

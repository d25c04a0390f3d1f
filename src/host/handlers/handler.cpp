/*
 * Gives the host a dispatch object for one procedure, known by its prototype and attached through
 * bind once the procedure exists. Invoke enters the unit and either reads a property or sends a
 * method through invokemethod, which brings both argument styles into one form, to run. From there
 * Call and Evaluate go through callhandler, while Start pushes a call that can outlive its caller.
 * The prototype is gone after destroy, and the procedure is null while unbound, so the entry
 * points test for both.
 */
#include "host/handlers/handler.h"

#include "base/safe_array.h"
#include "engine/core/dump_writer.h"
#include "engine/core/errors.h"
#include "engine/core/trace.h"
#include "engine/exec/extensions/prototype_registry.h"
#include "engine/core/modules/macroobject.h"
#include "engine/core/modules/macrosite.h"
#include "engine/links/instance_link.h"
#include "engine/links/net_link.h"
#include "engine/types/proc/user_block.h"
#include "engine/values/eval/direct_eval.h"
#include "host/handlers/exceptions.h"
#include "ovb/automation.h"
#include "ovb/handlers.h"

namespace {

constexpr NamedMember kHandlerMembers[] = {
    {L"Exists", OVB_HANDLER_EXISTS},
    {L"Call", OVB_HANDLER_CALL},
    {L"Evaluate", OVB_HANDLER_EVALUATE},
    {L"Start", OVB_HANDLER_START},
    {L"StepInto", OVB_HANDLER_STEP_INTO},
    {L"CallPA", OVB_HANDLER_CALL_PA},
    {L"EvaluatePA", OVB_HANDLER_EVALUATE_PA},
    {L"StartPA", OVB_HANDLER_START_PA},
    {L"Prototype", OVB_HANDLER_PROTOTYPE},
    {L"ProcName", OVB_HANDLER_PROC_NAME},
    {L"IsModuleLoaded", OVB_HANDLER_IS_MODULE_LOADED},
    {L"CallByRefPA", OVB_HANDLER_CALL_BY_REF_PA},
    {L"EvaluateByRefPA", OVB_HANDLER_EVALUATE_BY_REF_PA},
};

constexpr VARTYPE kVariantReference = VT_BYREF | VT_VARIANT;

// The array, which may be null, that an argument holds or leads to. Nothing unless it is a vector of Variants.
std::optional<SAFEARRAY*> VariantVectorIn(const VARIANT* argument) {
    while (argument->vt == kVariantReference && argument->pvarVal) argument = argument->pvarVal;
    // An empty optional means the wrong kind of argument, which the caller rejects. A null array
    // inside the optional is valid and stands for no arguments.
    if ((argument->vt & ~VT_BYREF) != (VT_ARRAY | VT_VARIANT)) return {};
    // A reference to an array may itself be null; it is then treated like a null array.
    SAFEARRAY* array = !(argument->vt & VT_BYREF) ? argument->parray : argument->pparray ? *argument->pparray : nullptr;
    if (array && array->cDims != 1) return {};
    return array;
}

// Dispatch arguments, last first, through which a procedure writes into the elements.
std::vector<VARIANT> ReferencesTo(std::span<VARIANT> elements) {
    // Dispatch arguments run backwards: for the elements {10, 20}, references[1] stands for the 10
    // and references[0] for the 20. The copies are shallow and own nothing, so they must not be
    // cleared, and the elements must outlive them.
    std::vector<VARIANT> references(elements.rbegin(), elements.rend());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        VARIANT& reference = references[elements.size() - 1 - i];
        // An element that is a reference already is passed on as it is, so the procedure writes to
        // what it refers to.
        if (reference.vt & VT_BYREF) continue;
        reference.vt = kVariantReference;
        reference.pvarVal = &elements[i];
    }
    return references;
}

// Leaves the call on the exec stack. It outlives its caller, so it gets copies of the arguments.
HRESULT PushDetachedCall(OV_CodeImp& unit, OV_Macroobject* instance, OV_UserBlock& procedure,
                         const DispatchCall& call) {
    const EvalScope scope(unit, 0, procedure.module().language(), EvalMode::ClearReportOnEntry);
    // Marks the height to which the value stack returns if the call cannot be pushed.
    const std::uint32_t valuesBefore = unit.valuestack().count();
    const int given = static_cast<int>(call.arguments.cArgs);
    int count = 0;
    for (; count < procedure.argcount(); ++count) {
        // Omitted optional parameters are pushed with a null argument: two arguments for three
        // parameters, the last one optional, give a count of 3. A missing required parameter ends
        // the loop, and callprocedure gets the smaller count.
        if (count >= given && procedure.argisoptional(count) != ArgMode::Optional) break;
        PushArgument(unit, procedure, count, count < given ? &call.argument(count) : nullptr, false);
    }
    // With four arguments for three parameters the loop ends at 3, and the surplus one raises the
    // error.
    if (given > count) OV_RaiseError(Error::WrongParameterCount);
    if (!unit.failed() && unit.callprocedure(instance, procedure, count, CallMode::Push)) return S_OK;
    unit.valuestack().popto(valuesBefore);
    return CurrentExceptionWithLine(unit, &procedure, call.exception);
}

} // namespace

OV_Handler::OV_Handler(OV_Code& unit, OV_Macroobject* instance, SharedEntrypoint entrypoint, std::wstring_view name,
                       PrototypeKind kind)
    : link_(unit.link()), instance_(instance),
      prototype_(std::make_unique<OV_Prototype>(*this, std::move(entrypoint), name, kind)) {
    // A cloned prototype belongs to a module whose procedures may be bound already, so the handler
    // takes its procedure from the module's own handler of the same name. Without such a handler,
    // or while that one is unbound, it stays unbound.
    if (!prototype_->iscloned()) return;
    const OV_Prototype* actual = prototype_->macrosite()->prototypes().bindable().find(name);
    if (actual && actual->handler().procedure()) bind(*actual->handler().procedure());
}

OV_Handler::~OV_Handler() {
    GuardExport([this] { destroy(); });
}

void OV_Handler::destroy() {
    // The trace's callback may release this handler, so nothing of it is touched after that.
    procedure_ = nullptr;
    // Taking the prototype out first makes a repeated call harmless: the destructor, for one,
    // finds null after an earlier destroy and returns.
    std::unique_ptr<OV_Prototype> prototype = std::move(prototype_);
    if (!prototype) return;
    const OV_TraceScope trace(prototype->entrypoint()->holder->codeimp(), L"DestroyHandler", prototype->macrosite(),
                              prototype->getname());
    trace.lineptr(L"Me=", this);
    // The prototype outlives the opening of the trace, which needs its holder, site and name, and
    // is destroyed while the trace is still open.
    prototype.reset();
}

bool OV_Handler::ismoduleloaded() const {
    if (!prototype_) return false;
    const OV_Macrosite* site = prototype_->macrosite();
    // A handler for a module asks whether its site has a macro; one without a site asks whether
    // the unit has left its idle state.
    return site ? site->getmacro() != nullptr : !link_->peek()->isidle();
}

void OV_Handler::bind(OV_UserBlock& procedure) {
    // The first procedure stays until unbind; a further bind changes nothing and leaves no trace
    // line.
    if (procedure_) return;
    procedure_ = &procedure;
    if (const OV_TraceScope* trace = link_->peek()->imp().trace.scope)
        trace->handler(TraceEvent::Connect, this, prototype_->getname());
}

void OV_Handler::unbind() {
    procedure_ = nullptr;
    netconnections_.clear();
    if (const OV_TraceScope* trace = link_->peek()->imp().trace.scope)
        trace->handler(TraceEvent::Disconnect, this, prototype_->getname());
}

HRESULT OV_Handler::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    return IdsFromTable(kHandlerMembers, DISP_E_UNKNOWNNAME, iid, names, count, ids);
}

HRESULT OV_Handler::Invoke(DISPID member, REFIID iid, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                           EXCEPINFO* exception, UINT* badArgument) {
    return GuardInvoke(iid, flags, arguments, result, exception, badArgument, [&](const DispatchCall& call) {
        // Must live until invoke returns, since the unit used there comes from it. A handler that
        // outlives its unit or its prototype answers with CallFailed.
        const ApiEntryLink entry(link_);
        if (entry.foreign()) return E_FAIL;
        return entry && prototype_ ? invoke(entry.unit(), member, call) : CallFailed(exception);
    });
}

HRESULT OV_Handler::invoke(OV_Code& unit, DISPID member, const DispatchCall& call) {
    switch (member) {
    case OVB_HANDLER_STEP_INTO:
        // With one argument this is an assignment. Without, it falls through and is read like the
        // other properties.
        if (call.arguments.cArgs == 1) return putstepinto(call);
        [[fallthrough]];
    case OVB_HANDLER_EXISTS:
    case OVB_HANDLER_PROTOTYPE:
    case OVB_HANDLER_PROC_NAME:
    case OVB_HANDLER_IS_MODULE_LOADED: {
        const HRESULT checked = CheckPropertyRead(call);
        return FAILED(checked) ? checked : GiveResult(readproperty(member), call.result);
    }
    case OVB_HANDLER_CALL: return invokemethod(unit, Action::Call, false, call);
    case OVB_HANDLER_EVALUATE: return invokemethod(unit, Action::Evaluate, false, call);
    case OVB_HANDLER_START: return invokemethod(unit, Action::Start, false, call);
    case OVB_HANDLER_CALL_PA:
    // The ByRef variants take the same path as the plain array ones, because elements are passed
    // by reference in either case.
    case OVB_HANDLER_CALL_BY_REF_PA: return invokemethod(unit, Action::Call, true, call);
    case OVB_HANDLER_EVALUATE_PA:
    case OVB_HANDLER_EVALUATE_BY_REF_PA: return invokemethod(unit, Action::Evaluate, true, call);
    case OVB_HANDLER_START_PA: return invokemethod(unit, Action::Start, true, call);
    default: return DISP_E_MEMBERNOTFOUND;
    }
}

Variant OV_Handler::readproperty(DISPID member) const {
    switch (member) {
    case OVB_HANDLER_EXISTS: return Variant(procedure() != nullptr);
    case OVB_HANDLER_STEP_INTO: return Variant(stepinto_);
    case OVB_HANDLER_PROTOTYPE: return Variant(prototype_->prototypetext().view());
    case OVB_HANDLER_PROC_NAME:
        // A module's procedure is given as the site's qualified name, a bar and the procedure's
        // name, as in "Module|Me_Click"; without a site, the name stands alone.
        if (const OV_Macrosite* site = prototype_->macrosite())
            return Variant(OV_WStr::concat(site->qualifiedname(), L"|", prototype_->getname()).view());
        return Variant(prototype_->getname());
    // IsModuleLoaded is the one member left, as invoke passes no others here.
    default: return Variant(ismoduleloaded());
    }
}

HRESULT OV_Handler::putstepinto(const DispatchCall& call) {
    if (!(call.flags & DISPATCH_PROPERTYPUT)) return DISP_E_TYPEMISMATCH;
    Variant flag;
    // The conversion accepts whatever Automation can turn into a Boolean, so 2 switches stepping
    // on. When it fails, the flag keeps its value.
    const HRESULT converted = VariantChangeTypeEx(&flag, &call.argument(0), OA_NlsGetThreadLocale(), 0, VT_BOOL);
    if (SUCCEEDED(converted)) stepinto_ = flag.boolVal != VARIANT_FALSE;
    return converted;
}

HRESULT OV_Handler::invokemethod(OV_Code& unit, Action action, bool takesArray, const DispatchCall& call) {
    if (!(call.flags & DISPATCH_METHOD)) return DISP_E_TYPEMISMATCH;
    if (OV_OutOfMemory()) return E_OUTOFMEMORY;
    // Evaluating is pointless without a place for the result, so that is refused before anything
    // runs.
    if (action == Action::Evaluate && !call.result) return DISP_E_TYPEMISMATCH;
    // A started call would remain on the exec stack after the evaluation that contains it, so
    // Start is refused there.
    if (action == Action::Start && unit.imp().evalscope) return E_INVALIDARG;
    if (action == Action::Start && call.arguments.cNamedArgs != 0) return DISP_E_NONAMEDARGS;
    if (!takesArray) return run(unit, action, call);

    if (call.arguments.cArgs != 1) return DISP_E_BADPARAMCOUNT;
    const std::optional<SAFEARRAY*> array = VariantVectorIn(&call.argument(0));
    if (!array) return DISP_E_TYPEMISMATCH;
    // Keeps the array's elements accessible until run has returned, because the references built
    // below point into them.
    const SafeArrayAccess<VARIANT> elements(*array);
    // A null array also gives no access, but that is no error: the procedure is called without
    // arguments.
    if (*array && !elements) return elements.status();
    std::vector<VARIANT> references = ReferencesTo(elements.span());
    DISPPARAMS arguments{references.data(), nullptr, static_cast<UINT>(references.size()), 0};
    return run(unit, action, {call.flags, arguments, call.result, call.exception, call.badargument});
}

HRESULT OV_Handler::run(OV_Code& unit, Action action, const DispatchCall& call) {
    // No procedure has been bound, or it has been unbound since.
    if (!procedure()) return DISP_E_UNKNOWNNAME;
    if (action != Action::Start) return callhandler(unit, false, instance_, call, CallMannerNow(unit.imp(), stepinto_));

    // The caller does not wait for a started procedure, so nobody could receive a function's
    // result.
    if (procedure()->hasresult()) return E_INVALIDARG;
    // Running code may release the host's last reference to this handler.
    const ComPtr<OV_Handler> keepAlive(this);
    CountedCall counted(unit);
    if (!counted) return E_ABORT;
    const HRESULT outcome = starthandler(unit, call);
    // finish() comes first in the condition, so the count is closed whatever the outcome was. If
    // it reports false, a successful outcome turns into CallFailed, while a failure already found
    // is kept.
    return counted.finish() || FAILED(outcome) ? outcome : CallFailed(call.exception);
}

// Needs a bound procedure, which it dereferences without a test. The instance is a parameter of
// its own, so a caller can name another than the handler's.
HRESULT OV_Handler::callhandler(OV_Code& unit, bool isEvent, OV_Macroobject* instance, const DispatchCall& call,
                                CallManner manner) {
    OV_UserBlock& target = *procedure();
    const auto trace =
        OV_TraceScope::forobject(unit.imp(), isEvent ? L"RaiseEvent" : L"Invoke", &target.module(), &target);
    trace.lineptr(L"Me=", this);
    return RunCountedCall(unit, *this, isEvent, call, manner, [&](HandlerInvokeState& state) {
        return InvokeUserBlock(instance, target, call, state, manner);
    });
}

HRESULT OV_Handler::starthandler(OV_Code& unit, const DispatchCall& call) {
    OV_CodeImp& imp = unit.imp();
    OV_UserBlock& target = *procedure();
    const auto trace = OV_TraceScope::forobject(imp, L"Start", &target.module(), &target);
    trace.lineptr(L"Me=", this);
    if (imp.state.inerrorhalt()) return ErrorException(Error::Halted, call.exception);
    // Starting pushes a new call onto the exec stack, which is refused while an earlier one is
    // paused.
    if (unit.ispaused()) return ErrorException(Error::Busy, call.exception);

    // Read before the push, so that the new call continues in the manner the unit was running in
    // until now.
    const RunStatus status = unit.runcommand(Command::None);
    if (trace.enabled()) OV_TraceArguments(imp, TraceLine::Detail, target, call.arguments);
    const HRESULT pushed = PushDetachedCall(imp, instance_, target, call);
    return FAILED(pushed) ? pushed : unit.runcall(stepinto_, CallRunFor(status), nullptr);
}

// Connects the procedure to a .NET event of `source`, or disconnects it. It quietly does nothing
// without a procedure or a matching instance.
void OV_Handler::neteventhandler(OV_Macroobject* instance, _Box& source, bool add) {
    OV_UserBlock* target = procedure();
    if (!target) return;
    OV_Macro& module = target->module();
    if (!instance) instance = module.defaultinstance();
    // The instance must belong to the procedure's own module, because the delegate is made for
    // both together.
    if (!instance || &instance->macro() != &module) return;
    const auto present = std::ranges::find_if(netconnections_, [&](const NetConnection& each) {
        return each.instance == instance && each.source == &source;
    });
    // Each pair of instance and source is connected at most once: adding one that is present and
    // removing one that is absent both end here.
    if (add == (present != netconnections_.end())) return;

    const std::wstring event = prototype_->entrypoint()->name;
    ComPtr<IDispatch> delegate;
    if (add) {
        delegate = OV_GetModuleInstance(*instance, ModuleInstanceKind::Delegate, target);
        if (!delegate) return;
        netconnections_.push_back({instance, &source, delegate});
    } else {
        // Removal has to name the very delegate that was added, which is why it is kept. It is
        // moved out before the entry is erased and `present` becomes invalid.
        delegate = std::move(present->delegate);
        netconnections_.erase(present);
    }
    OV_NetAddRemoveHandler(module.codeimp(), &source, event, nullptr, delegate.get(), add);
}

// Can be called in any state: a missing instance, prototype or procedure is written as "(none)" or
// as a null pointer.
void OV_Handler::dump(OV_DumpWriter& parent) const {
    OV_DumpWriter section(parent, L"HandlerDisp");
    const OV_UserBlock* target = procedure();
    section.field(L"this").appendpointer(this);
    section.field(L"Macroobject").appendpointer(instance_);
    section.field(L"macro.id").appendname(instance_ && target ? &instance_->macro() : nullptr, L"(none)");
    section.field(L"Prototype").append(prototype_ ? prototype_->prototypetext() : OV_WStr(L"(none)"));
    section.field(L"UserBlock").append(target ? target->headertext() : OV_WStr(L"(none)"));
}

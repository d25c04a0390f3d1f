#include "engine/exec/fast/machine.h"

#include "base/scope_exit.h"
#include "base/variant.h"
#include "engine/core/strings.h"
#include "engine/exec/fast/call_site.h"
#include "engine/exec/fast/ops/variant_access.h"
#include "engine/links/instance_link.h"
#include "engine/links/replay_link.h"
#include "engine/core/modules/macroobject.h"
#include "engine/values/vars/arg_var.h"
#include "engine/values/factories.h"
#include "engine/values/kinds/str_value.h"
#include "engine/values/stack_helpers.h"
#include "engine/values/runtime/bstrs.h"

#include <array>

namespace fast {

// The made calls that the general statement has still to meet.
struct Replay {
    OV_UserBlockHelp& call;
    std::span<const MadeCall> remaining;
};

namespace {

template <class T> void Copy(std::byte* to, const std::byte* from) { std::memcpy(to, from, sizeof(T)); }

// Each width has its own move: reading more than was just written would stall the processor.
[[gnu::always_inline]] inline void CopyNumber(VARTYPE type, std::byte* to, const std::byte* from) {
    switch (type) {
    case VT_I4:
    case VT_UI4:
    case VT_R4: return Copy<std::int32_t>(to, from);
    case VT_BOOL:
    case VT_I2: return Copy<std::int16_t>(to, from);
    case VT_UI1: return Copy<std::int8_t>(to, from);
    default: return Copy<std::int64_t>(to, from);
    }
}

[[gnu::noinline]] void BindOwning(const Binding& binding, std::byte* value, const std::byte* from) {
    if (binding.kind == Binding::Kind::Variant) {
        const auto& given = *reinterpret_cast<const VARIANT*>(from);
        Variant copy = given.vt == VT_BSTR ? Variant(OV_DupBstr(given.bstrVal)) : Variant(given.pdispVal);
        return MoveVariant(*reinterpret_cast<VARIANT*>(value + kDatumOffset), copy);
    }
    if (binding.kind == Binding::Kind::Object) {
        return ValueAt(value)->setdisp(*reinterpret_cast<IDispatch* const*>(from));
    }
    ValueAt(value)->setstrtake(OV_NewBstr(reinterpret_cast<const Text*>(from)->view()));
}

// A ByRef parameter refers to the caller's variable, or to what the caller's own ByRef parameter refers to.
[[gnu::always_inline]] inline void BindReference(const Binding& binding, std::byte* value, std::byte* from) {
    auto* slot = reinterpret_cast<ByrefSlot*>(value);
    if (binding.kind == Binding::Kind::Forwarded) {
        *slot = *reinterpret_cast<ByrefSlot*>(from);
    } else {
        *slot = {ValueAt(from), from + binding.datumOffset, true};
    }
}

[[gnu::always_inline]] inline void Bind(const Binding& binding, std::byte* storage, Frame caller) {
    std::byte* value = storage + binding.parameter;
    std::byte* from = binding.from.in(caller);
    auto* slot = reinterpret_cast<ByrefSlot*>(value);
    if (binding.copy) {
        value = slot->local();
        *slot = {binding.copy(value), value + kDatumOffset, true};
    }
    std::byte* datum = value + kDatumOffset;
    if (binding.kind == Binding::Kind::Number4) [[likely]]
        return Copy<std::int32_t>(datum, from);
    switch (binding.kind) {
    case Binding::Kind::Number1: return Copy<std::int8_t>(datum, from);
    case Binding::Kind::Number2: return Copy<std::int16_t>(datum, from);
    case Binding::Kind::Number8: return Copy<std::int64_t>(datum, from);
    case Binding::Kind::Part:
        *slot = {binding.refer(&caller.at<std::byte>(binding.referenceRegister), from, binding.type), from, true};
        return;
    case Binding::Kind::Variant:
        if (!IsPlain(reinterpret_cast<VARIANT*>(from)->vt)) return BindOwning(binding, value, from);
        return CopyPlain(*reinterpret_cast<VARIANT*>(datum), *reinterpret_cast<VARIANT*>(from));
    case Binding::Kind::Variable:
    case Binding::Kind::Forwarded: return BindReference(binding, value, from);
    default: return BindOwning(binding, value, from);
    }
}

// A number straight into its parameter's value object.
[[gnu::always_inline]] inline void BindNumber(const Binding& binding, std::byte* storage, Frame caller) {
    std::byte* datum = storage + binding.parameter + kDatumOffset;
    const std::byte* from = &caller.at<std::byte>(binding.from.at);
    switch (binding.kind) {
    case Binding::Kind::Number1: return Copy<std::int8_t>(datum, from);
    case Binding::Kind::Number2: return Copy<std::int16_t>(datum, from);
    case Binding::Kind::Number4: return Copy<std::int32_t>(datum, from);
    default: return Copy<std::int64_t>(datum, from);
    }
}

// Whether a ByRef String parameter's slot leads to a copy of its own.
[[gnu::always_inline]] inline bool HoldsCopies(const Program& program, Frame frame) {
    return std::ranges::any_of(program.copies, [&](Address slot) { return frame.inframe<ByrefSlot>(slot).islocal(); });
}

// A light frame has nothing else that could own anything, and its Variants lie in its own storage.
[[gnu::always_inline]] inline bool LightOwnsNothing(const Program& program, std::byte* storage) {
    for (const Address variant : program.variants) {
        if (!IsPlain(reinterpret_cast<const VARIANT*>(storage + (variant + kFrameBias))->vt)) return false;
    }
    return !HoldsCopies(program, Frame(storage));
}

[[gnu::always_inline]] inline bool OwnsNothing(const Program& program, Frame frame) {
    for (const Address variant : program.variants) {
        if (!IsPlain(frame.at<VARIANT>(variant).vt)) return false;
    }
    return !program.hasOtherOwners && !HoldsCopies(program, frame);
}

// For a few words, the library's memset costs more than the clearing.
[[gnu::always_inline]] inline void ClearWords(std::byte* to, std::uint32_t size) {
    constexpr std::int64_t kZero = 0;
    for (std::uint32_t done = 0; done < size; done += sizeof(std::int64_t)) {
        Copy<std::int64_t>(to + done, reinterpret_cast<const std::byte*>(&kZero));
        asm volatile("");
    }
}

[[gnu::noinline]] void MoveResult(VARTYPE type, VARIANT& to, std::byte* result) {
    auto& value = *ValueAt(result);
    if (type == VT_BSTR) {
        auto& string = static_cast<OV_VarStrValue&>(value);
        to.bstrVal = string.bstr() ? std::exchange(*string.expose(), nullptr) : OV_AllocBstr(0).detach();
    } else {
        to.pdispVal = std::exchange(*static_cast<IDispatch**>(value.getdataptr()), nullptr);
    }
    to.vt = type;
}

// Hands the callee's result over, and lets go of the arrays that it had references into.
[[gnu::always_inline]] inline void FinishCall(const CallSite& site, OV_UserBlockHelp& callee, Frame caller) {
    for (const Address array : site.lockedArrays) --caller.at<SAFEARRAY*>(array)->cLocks;
    if (site.made.result == VT_EMPTY) return;
    std::byte* result = callee.storage() + callee.block().translation().resultOffset;
    auto& destination = caller.at<VARIANT>(site.made.resultRegister);
    switch (site.made.result) {
    case VT_VARIANT: return MoveVariant(destination, *reinterpret_cast<VARIANT*>(result + kDatumOffset));
    case VT_BSTR:
    case VT_DISPATCH: return MoveResult(site.made.result, destination, result);
    default: return CopyNumber(site.made.result, reinterpret_cast<std::byte*>(&destination), result + kDatumOffset);
    }
}

void PushResult(OV_CodeImp& unit, const MadeCall& made, Variant& result) {
    switch (made.result) {
    case VT_BSTR: OV_PushStr(unit, Bstr::adopt(result.detach().bstrVal)); break;
    case VT_DISPATCH: OV_PushObject(unit, ComPtr<IDispatch>::adopt(result.detach().pdispVal), made.objectType); break;
    default: OV_PushVariant(unit, std::move(result));
    }
}

void PointAtInstance(const Program& program, OV_UserBlockHelp& call) {
    Frame(call.storage()).at<std::byte*>(program.instanceRegister) = call.instance()->storage();
}

} // namespace

bool Machine::admits(OV_CodeImp& unit, OV_UserBlockHelp& call) {
    const Program* program = call.block().fastcode();
    // Below the debugger's target depth a callee might have to stop, even when this frame is a hidden one.
    if (!program || !call.hasstorage_ || unit.stackdepth < unit.state.targetstackdepth) return false;
    const Frame frame(call.storage());
    return std::ranges::all_of(program->references,
                               [&](Address pointer) { return frame.at<void*>(pointer) != nullptr; });
}

bool Machine::run(OV_CodeImp& unit, OV_UserBlockHelp& call) {
    const Program& program = *call.block().fastcode();
    PointAtInstance(program, call);
    Machine machine(unit, call);
    const Op* first = program.entries[call.next_];
    try {
        if (first->run(first, Frame(call.storage()), machine)) return true;
    } catch (...) {
        machine.stackframes();
        throw;
    }
    machine.stackframes();
    return false;
}

// Outermost first, as the calls would have pushed them; the frames are found from the innermost.
void Machine::stackframes() {
    if (light_) materialize();
    ExecStack& stack = unit_.execstack();
    const std::uint32_t count = std::exchange(unstacked_, 0);
    const std::uint32_t base = stack.count();
    for (std::uint32_t entry = 0; entry < 2 * count; ++entry) stack.push(OV_UserBlockHelp::endmark());
    OV_UserBlockHelp* frame = &current();
    for (std::uint32_t index = count; index-- > 0; frame = frame->previous_) {
        stack.at(base + 2 * index + 1) = frame->running();
    }
}

bool Machine::resume(OV_CodeImp& unit, OV_UserBlockHelp& call) {
    return fallback(unit, call, *std::exchange(call.awaited_, nullptr)->as<CallSite>().afterwards);
}

// Falling back

bool Machine::fallback(OV_CodeImp& unit, OV_UserBlockHelp& call, const Fallback& rest) {
    locate(call, rest.line);
    Replay replay{call, rest.made};
    const ScopedValue replaying(unit.replay, rest.made.empty() ? nullptr : &replay);
    const bool finished =
        rest.stage == ExecFrame::kFresh ? rest.object->start(unit) : OV_StartAt(*rest.object, unit, rest.stage);
    return finished && unit.pending() == 0 && !unit.polldue();
}

bool TakeMadeCall(OV_CodeImp& unit, const OV_& node) {
    Replay& replay = *unit.replay;
    // A call that AndAlso or OrElse skipped is on the list too, and is skipped again.
    const auto made = std::ranges::find(replay.remaining, &node, &MadeCall::node);
    if (made == replay.remaining.end() || unit.currentframe() != &replay.call) return false;
    const Frame frame(replay.call.storage());
    if (made->mayown()) {
        Variant result = Variant::adopt(frame.at<VARIANT>(made->resultRegister));
        PushResult(unit, *made, result);
    } else if (made->result != VT_EMPTY) {
        OV_Value& result = *OV_PushNewOfType(unit, TypeId::fromvartype(made->result));
        CopyNumber(made->result, static_cast<std::byte*>(result.getdataptr()),
                   &frame.at<std::byte>(made->resultRegister));
    }
    replay.remaining = {made + 1, replay.remaining.end()};
    return true;
}

bool Machine::general(const Op* op, Frame frame, Machine& machine) {
    if (machine.light_ || machine.unstacked_ != 0) machine.stackframes();
    OV_UserBlockHelp& call = *machine.unit_.currentframe();
    if (!fallback(machine.unit_, call, op->as<Fallback>())) return false;
    // The host may have set a breakpoint meanwhile.
    const Program* program = call.block_.fastcode();
    if (!program) [[unlikely]]
        return false;
    const Op* next = program->entries[call.next_];
    [[clang::musttail]] return next->run(next, frame, machine);
}

// Direct calls

// The block of a call frame that is not made yet: the frame's place holds the way back, and the variables follow. Its
// piece of the pool is only reserved: it gets its header when the frame is made whole.
struct Machine::LightFrame {
    LightFrame* outer; // the caller's, when the caller is light too
    const Op* call;    // the caller's call operation
    const Program* program;
    // The object's instance that a method runs in, to which the light frame holds an execution reference as its call
    // frame would; null when the callee runs in the caller's instance, which the caller's frame holds.
    OV_Macroobject* instance;
    Frame caller;
    // The caller's register that takes the result, and what the call site says of it.
    std::byte* resultTo;
    CallSite::Result result;
    // Whether its piece has its header; then so have those of the frames below it.
    bool sealed;
    // Whether its end has more to do than give the result back: it holds an instance, or it is sealed.
    bool unusual;

    std::byte* storage() { return reinterpret_cast<std::byte*>(this) + sizeof(OV_UserBlockHelp); }
    // The light frame whose storage the frame is, if the frame is light: found without a load, so that the end of a
    // call need not wait for one before it reads the way back.
    static LightFrame* of(Frame frame) {
        return reinterpret_cast<LightFrame*>(frame.storage() - sizeof(OV_UserBlockHelp));
    }
};

// The instance of the method's object, when the object is one of the unit's instances of the method's class and its
// variables are there; otherwise null, and the statement goes the general way, which raises what Nothing or another
// object must raise.
[[gnu::always_inline]] inline OV_Macroobject* ReceiverOf(const OV_CodeImp& unit, const CallSite& site, Frame frame) {
    OV_Macroobject* instance = OV_InstanceFromDisp(unit, frame.at<IDispatch*>(site.objectRegister));
    return instance && &instance->macro() == site.module && instance->varsallocated() ? instance : nullptr;
}

// Null, with nothing changed, when the call needs a whole frame. When the callee runs in the caller's instance, the
// caller's frame holds it for as long as the callee runs, so the light frame takes no reference; a method of another
// object holds an execution reference to that object's instance, as its call frame would.
template <Machine::Arguments kArguments, bool kMethod, bool kAcross>
[[gnu::always_inline]] inline std::byte* Machine::enterlight(const Op& op, Frame frame) {
    const auto& site = op.as<CallSite>();
    const Program* program = reinterpret_cast<const OV_UserBlock::FastEntry*>(op.to)->program;
    if (!program || !program->light || pollmarked() || unit_.stackdepth >= OV_UserBlockHelp::kDeepestCall)
        [[unlikely]] {
        return nullptr;
    }
    OV_Macroobject* instance = nullptr;
    if constexpr (kMethod) {
        instance = ReceiverOf(unit_, site, frame);
        if (!instance || !instance->isheld()) [[unlikely]]
            return nullptr;
    }
    if (kArguments == Arguments::Variants && !site.plainVariants) {
        for (const Binding& binding : site.bindings) {
            if (binding.kind == Binding::Kind::Variant && !IsPlain(frame.at<VARIANT>(binding.from.at).vt))
                return nullptr;
        }
    }
    // Nothing else takes memory from the pool while frames are light: whatever might is preceded by materialize().
    void* memory = nullptr;
    if constexpr (kAcross) {
        sealframes();
        memory = unit_.helps().tryallocate(site.callee->callsize());
    } else {
        memory = unit_.helps().reserve(program->callBytes);
    }
    if (!memory) [[unlikely]]
        return nullptr;
    static_assert(sizeof(LightFrame) + sizeof(std::int64_t) <= sizeof(OV_UserBlockHelp) &&
                  std::is_trivially_destructible_v<LightFrame>);
    auto* light = ::new (memory) LightFrame{light_,      &op,     program,
                                            instance,    frame,   &frame.inframe<std::byte>(site.made.resultRegister),
                                            site.result, kAcross, kMethod || kAcross};
    light_ = light;
    ++unit_.stackdepth;
    if constexpr (kMethod) instance->execaddref();

    std::byte* storage = light->storage();
    constexpr std::int64_t kZero = 0;
    Copy<std::int64_t>(storage + program->firstLightZero, reinterpret_cast<const std::byte*>(&kZero));
    for (const std::uint32_t word : program->lightZeros) {
        Copy<std::int64_t>(storage + word, reinterpret_cast<const std::byte*>(&kZero));
    }
    if constexpr (kArguments == Arguments::OneLong) {
        // The operation holds the parameter's datum and the register that the argument lies in.
        Copy<std::int32_t>(storage + op.right, &frame.inframe<std::byte>(op.left));
    } else if constexpr (kArguments == Arguments::OneVariant) {
        // The same for a Variant that owns nothing. The type's word goes whole, so that the frame need not clear it.
        const auto& from = frame.inframe<VARIANT>(op.left);
        const std::uint64_t type = from.vt;
        Copy<std::uint64_t>(storage + op.right, reinterpret_cast<const std::byte*>(&type));
        Copy<std::int64_t>(storage + op.right + offsetof(VARIANT, llVal),
                           reinterpret_cast<const std::byte*>(&from.llVal));
    } else if constexpr (kArguments == Arguments::Numbers) {
        for (const Binding& binding : site.bindings) BindNumber(binding, storage, frame);
    } else {
        for (const Binding& binding : site.bindings) {
            if (binding.copy) [[unlikely]] {
                Bind(binding, storage, frame);
            } else if (binding.kind <= Binding::Kind::Number8) {
                BindNumber(binding, storage, frame);
            } else if (binding.kind != Binding::Kind::Variant) {
                BindReference(binding, storage + binding.parameter, binding.from.in(frame));
            } else {
                // The type's word whole, so that the light frame need not clear it first.
                std::byte* datum = storage + binding.parameter + kDatumOffset;
                const auto& from = frame.at<VARIANT>(binding.from.at);
                const std::uint64_t type = from.vt;
                Copy<std::uint64_t>(datum, reinterpret_cast<const std::byte*>(&type));
                Copy<std::int64_t>(datum + offsetof(VARIANT, llVal), reinterpret_cast<const std::byte*>(&from.llVal));
            }
        }
    }
    if (program->readsInstance) {
        std::byte* variables = kMethod                                      ? instance->storage()
                               : site.receiver == CallSite::Receiver::Fixed ? site.fixedStorage
                                                                            : frame.at<std::byte*>(site.callerInstance);
        Frame(storage).at<std::byte*>(program->instanceRegister) = variables;
    }
    return storage;
}

void Machine::sealframes() {
    LightFrame* outermost = nullptr;
    LightFrame* sealed = light_;
    while (sealed && !sealed->sealed) {
        LightFrame* outer = std::exchange(sealed->outer, outermost);
        outermost = sealed;
        sealed = outer;
    }
    // Back through them, restoring the links.
    for (LightFrame* frame = outermost; frame;) {
        unit_.helps().seal(frame);
        frame->sealed = true;
        frame->unusual = true;
        LightFrame* inner = std::exchange(frame->outer, sealed);
        sealed = frame;
        frame = inner;
    }
}

// What the general way's call would have made: the caller awaits the call at its line, the callee holds an execution
// reference to the instance, and is current.
void Machine::materialize() {
    LightFrame* outermost = nullptr;
    for (LightFrame* frame = std::exchange(light_, nullptr); frame;) {
        LightFrame* outer = std::exchange(frame->outer, outermost);
        outermost = frame;
        frame = outer;
    }
    for (LightFrame* frame = outermost; frame;) {
        // The call frame takes the place of these.
        LightFrame* inner = frame->outer;
        const Op& call = *frame->call;
        const CallSite& site = call.as<CallSite>();
        OV_UserBlock& procedure = *site.callee;
        const Program& program = *frame->program;
        OV_UserBlockHelp& caller = *unit_.currentframe();
        locate(caller, site.line);
        caller.awaited_ = &call;
        // Nothing has read the register for the result while the frame was light; from now on the general way may.
        if (site.made.result == VT_VARIANT) Frame(caller.storage()).at<VARIANT>(site.made.resultRegister).vt = VT_EMPTY;
        // A method of another object already holds its reference; the caller's own instance gets one.
        OV_Macroobject* instance = frame->instance;
        if (!instance) {
            instance = caller.instance_;
            instance->execaddref();
        }
        if (!frame->sealed) unit_.helps().seal(frame);
        auto* callee =
            ::new (static_cast<void*>(frame)) OV_UserBlockHelp(unit_, procedure, instance, FrameKind::Direct, nullptr);
        // Each value object is made by its constructor, and then given the datum that the light frame held.
        std::byte* storage = callee->storage();
        for (const VarLayout::Construction& construction : *program.constructions) {
            std::byte* datum = storage + construction.offset + kDatumOffset;
            const std::uint32_t size = construction.constructor.size - kDatumOffset;
            std::array<std::byte, sizeof(VARIANT)> kept;
            std::memcpy(kept.data(), datum, size);
            construction.build(storage);
            std::memcpy(datum, kept.data(), size);
        }
        // The register that the light frame may have left unset: the general statements need none, and fast code
        // that reads it finds it set.
        Frame(storage).at<std::byte*>(program.instanceRegister) = instance->storage();
        callee->hasstorage_ = true;
        ++unstacked_;
        frame = inner;
    }
}

// Null, with nothing changed, when the call must be made the general way.
[[gnu::always_inline]] inline OV_UserBlockHelp* Machine::enter(const Op& op, Frame frame) {
    const auto& site = op.as<CallSite>();
    OV_UserBlockHelp& caller = current();
    OV_UserBlock& procedure = *site.callee;
    OV_Macroobject* instance = site.receiver == CallSite::Receiver::Fixed ? site.instance
                               : site.receiver == CallSite::Receiver::Own ? caller.instance_
                                                                          : ReceiverOf(unit_, site, frame);
    if (!instance || pollmarked() || unit_.stackdepth >= OV_UserBlockHelp::kDeepestCall || !instance->isheld()) {
        return nullptr;
    }
    procedure.translate();
    void* memory = unit_.helps().tryallocate(procedure.callsize());
    if (!memory) return nullptr;

    if (site.made.mayown()) frame.at<VARIANT>(site.made.resultRegister).vt = VT_EMPTY;
    for (const Address array : site.lockedArrays) ++frame.at<SAFEARRAY*>(array)->cLocks;
    locate(caller, site.line);
    caller.awaited_ = &op;
    instance->execaddref();
    auto* callee = ::new (memory) OV_UserBlockHelp(unit_, procedure, instance, FrameKind::Direct, nullptr);
    ++unit_.stackdepth;
    ++unstacked_;

    const Program& program = procedure.translation();
    const auto& constructions = program.constructions;
    const VarLayout& layout = procedure.body().layout;
    if (constructions) [[likely]] {
        if (program.clearsVariables) ClearWords(callee->storage(), layout.size());
        for (const VarLayout::Construction& construction : *constructions) construction.build(callee->storage());
    } else {
        layout.prepare({unit_, instance, callee->storage()}, callee->storage());
    }
    callee->hasstorage_ = true;
    if (site.numbersOnly) [[likely]] {
        for (const Binding& binding : site.bindings) BindNumber(binding, callee->storage(), frame);
    } else {
        for (const Binding& binding : site.bindings) Bind(binding, callee->storage(), frame);
    }
    if (!constructions) layout.construct({unit_, instance, callee->storage()});
    return callee;
}

template <Machine::Arguments kArguments, bool kMethod, bool kAcross>
[[clang::preserve_none]] bool Machine::calllightly(const Op* op, Frame frame, Machine& machine) {
    // Read first, so that nothing waits for it at the end.
    const Op* first = reinterpret_cast<const OV_UserBlock::FastEntry*>(op->to)->first;
    std::byte* storage = machine.enterlight<kArguments, kMethod, kAcross>(*op, frame);
    if (!storage) [[unlikely]] {
        if constexpr (!kAcross) {
            [[clang::musttail]] return calllightly<kArguments, kMethod, true>(op, frame, machine);
        } else {
            [[clang::musttail]] return call(op, frame, machine);
        }
    }
    [[clang::musttail]] return first->run(first, Frame(storage), machine);
}

bool Machine::calllight(const Op* op, Frame frame, Machine& machine) {
    [[clang::musttail]] return calllightly<Arguments::Numbers, false>(op, frame, machine);
}

bool Machine::calllightvariants(const Op* op, Frame frame, Machine& machine) {
    [[clang::musttail]] return calllightly<Arguments::Variants, false>(op, frame, machine);
}

bool Machine::calllightlong(const Op* op, Frame frame, Machine& machine) {
    [[clang::musttail]] return calllightly<Arguments::OneLong, false>(op, frame, machine);
}

bool Machine::calllightvariant(const Op* op, Frame frame, Machine& machine) {
    [[clang::musttail]] return calllightly<Arguments::OneVariant, false>(op, frame, machine);
}

bool Machine::callmethod(const Op* op, Frame frame, Machine& machine) {
    [[clang::musttail]] return calllightly<Arguments::Numbers, true>(op, frame, machine);
}

bool Machine::callmethodlong(const Op* op, Frame frame, Machine& machine) {
    [[clang::musttail]] return calllightly<Arguments::OneLong, true>(op, frame, machine);
}

bool Machine::callmethodvariants(const Op* op, Frame frame, Machine& machine) {
    [[clang::musttail]] return calllightly<Arguments::Variants, true>(op, frame, machine);
}

bool Machine::call(const Op* op, Frame frame, Machine& machine) {
    OV_UserBlockHelp* callee = machine.enter(*op, frame);
    if (!callee) [[unlikely]] {
        [[clang::musttail]] return FallBack(op, frame, machine);
    }
    const Program* program = callee->block_.fastcode();
    if (!program || machine.unit_.pending()) [[unlikely]]
        return false;
    PointAtInstance(*program, *callee);
    const Op* first = program->ops.data();
    [[clang::musttail]] return first->run(first, Frame(callee->storage()), machine);
}

void Machine::deliver(OV_UserBlockHelp& callee) {
    OV_UserBlockHelp& caller = *callee.previous_;
    if (caller.awaited_) FinishCall(caller.awaited_->as<CallSite>(), callee, Frame(caller.storage()));
}

void Machine::abandon(OV_UserBlockHelp& call) {
    const MadeCall& made = std::exchange(call.awaited_, nullptr)->as<CallSite>().made;
    if (made.mayown()) Variant::adopt(Frame(call.storage()).at<VARIANT>(made.resultRegister));
}

// Ends the current frame, which a direct call made. Answers that call; null when the step machine must take over.
[[gnu::always_inline]] inline const Op* Machine::leave() {
    OV_UserBlockHelp& callee = current();
    OV_UserBlockHelp& caller = *callee.previous_;
    const Op* call = caller.awaited_;
    // Releasing what the frame holds, or the instance's last reference, may run a terminator.
    const bool plain = callee.trapdepth_ == 0 && callee.withdepth_ == 0 &&
                       OwnsNothing(callee.block_.translation(), Frame(callee.storage())) &&
                       (!callee.instance_ || !callee.instance_->islastreference());
    if (!plain || unstacked_ == 0) [[unlikely]] {
        stackframes();
        unit_.execstack().pop();
    }
    const bool stacked = unstacked_ == 0;
    if (plain) [[likely]] {
        FinishCall(call->as<CallSite>(), callee, Frame(caller.storage()));
        callee.dismantle();
    } else {
        callee.leave(unit_, {&callee, ExecFrame::kFinished});
    }
    if (stacked) [[unlikely]] {
        unit_.execstack().pop(); // the mark of the call's end
    } else {
        --unstacked_;
    }
    --unit_.stackdepth;
    if (unit_.pending() || !caller.block_.fastcode()) [[unlikely]]
        return nullptr;
    caller.awaited_ = nullptr;
    return call;
}

// The end of a light frame whose Variants own nothing, and which holds no instance or not its last reference: the
// result goes to the caller's register, and the pool takes the piece back. `kResult` is the size of the result that a
// call site most likely takes.
template <std::uint8_t kResult, bool kUnusual>
[[gnu::always_inline]] inline std::pair<const Op*, Frame> Machine::endlight(LightFrame* light) {
    const Frame caller = light->caller;
    const std::byte* result = light->storage() + light->result.datum;
    const Op* next = light->call + 1;
    if (light->result.bytes == kResult) [[likely]] {
        std::byte* to = light->resultTo;
        if constexpr (kResult == sizeof(VARIANT)) {
            CopyPlain(*reinterpret_cast<VARIANT*>(to), *reinterpret_cast<const VARIANT*>(result));
            next += light->result.checked ? 1 : 0;
        } else {
            Copy<std::int32_t>(to, result);
        }
    } else if (light->result.bytes != 0) {
        std::byte* to = light->resultTo;
        switch (light->result.bytes) {
        case 8: Copy<std::int64_t>(to, result); break;
        case 4: Copy<std::int32_t>(to, result); break;
        case 2: Copy<std::int16_t>(to, result); break;
        case 1: Copy<std::int8_t>(to, result); break;
        default: CopyPlain(*reinterpret_cast<VARIANT*>(to), *reinterpret_cast<const VARIANT*>(result));
        }
        if (light->result.checked) ++next;
    }
    // Not the last reference, so no terminator runs.
    if (kUnusual && light->instance) light->instance->execrelease();
    light_ = light->outer;
    --unit_.stackdepth;
    unit_.helps().unreserve(light, light->program->callBytes);
    return {next, caller};
}

// The end of a light frame. A usual one leaves at once what it cannot do to the unusual one, which leaves to endwhole
// what neither can. The frame's Variants are named in the operation (`left`, then `right`, then `to`), or listed in
// the program when there are more than three.
template <std::size_t kVariants, bool kUsual>
[[clang::preserve_none]] bool Machine::endlightly(const Op* op, Frame frame, Machine& machine) {
    LightFrame* light = LightFrame::of(frame);
    if constexpr (kUsual) {
        if (light != machine.light_ || light->unusual) [[unlikely]] {
            [[clang::musttail]] return endlightly<kVariants, false>(op, frame, machine);
        }
    } else {
        if (light != machine.light_ || light->sealed || (light->instance && light->instance->islastreference()))
            [[unlikely]] {
            [[clang::musttail]] return endwhole(op, frame, machine);
        }
    }
    bool plain = true;
    if constexpr (kVariants == kListedVariants) {
        const Program& program = *light->program;
        plain = !program.mayOwn || LightOwnsNothing(program, light->storage());
    } else {
        const std::array<Address, 3> variants = {op->left, op->right, op->to};
        for (std::size_t i = 0; i < kVariants; ++i) plain &= IsPlain(frame.inframe<VARIANT>(variants[i]).vt);
    }
    if (!plain) [[unlikely]] {
        [[clang::musttail]] return endwhole(op, frame, machine);
    }
    // A frame with Variants most likely gives one back.
    constexpr std::uint8_t kResult = kVariants == kListedVariants ? sizeof(std::int32_t) : sizeof(VARIANT);
    const auto [next, caller] = machine.endlight<kResult, !kUsual>(light);
    [[clang::musttail]] return next->run(next, caller, machine);
}

bool Machine::end(const Op* op, Frame frame, Machine& machine) {
    [[clang::musttail]] return endlightly<kListedVariants, true>(op, frame, machine);
}

Handler Machine::endof(const Program& program, bool method) {
    // A frame that is never light ends the whole way.
    if (!program.light) return endwhole;
    if (!program.copies.empty()) return method ? endlightly<kListedVariants, false> : end;
    switch (program.variants.size()) {
    case 0: return method ? endlightly<kListedVariants, false> : end;
    case 1: return method ? endlightly<1, false> : endlightly<1, true>;
    case 2: return method ? endlightly<2, false> : endlightly<2, true>;
    case 3: return method ? endlightly<3, false> : endlightly<3, true>;
    default: return method ? endlightly<kListedVariants, false> : end;
    }
}

bool Machine::endwhole(const Op* op, Frame, Machine& machine) {
    LightFrame* light = machine.light_;
    // A Variant that owns something has to be released as the frame's end would release it, and the instance's last
    // execution reference ends the instance, its terminator included.
    if (light && (!LightOwnsNothing(*light->program, light->storage()) ||
                  (light->instance && light->instance->islastreference()))) [[unlikely]] {
        machine.materialize();
        light = nullptr;
    }
    if (light) [[likely]] {
        const Op* call = light->call;
        const CallSite& site = call->as<CallSite>();
        const Frame caller = light->caller;
        std::byte* result = light->storage() + light->result.datum;
        if (site.made.result == VT_VARIANT) {
            CopyPlain(caller.at<VARIANT>(site.made.resultRegister), *reinterpret_cast<VARIANT*>(result));
        } else if (site.made.result != VT_EMPTY) {
            CopyNumber(site.made.result, &caller.at<std::byte>(site.made.resultRegister), result);
        }
        if (light->instance) light->instance->execrelease();
        machine.light_ = light->outer;
        --machine.unit_.stackdepth;
        if (light->sealed) {
            HelpPool::release(light);
        } else {
            machine.unit_.helps().unreserve(light, light->program->callBytes);
        }
        const Op* next = call + 1 + (light->result.checked ? 1 : 0);
        [[clang::musttail]] return next->run(next, caller, machine);
    }
    OV_UserBlockHelp& ending = *machine.unit_.currentframe();
    locate(ending, static_cast<StmtIndex>(op->number));
    if (&ending == &machine.entry_) return true;
    const Op* call = machine.leave();
    if (!call) [[unlikely]]
        return false;
    [[clang::musttail]] return call[1].run(call + 1, Frame(machine.current().storage()), machine);
}

} // namespace fast

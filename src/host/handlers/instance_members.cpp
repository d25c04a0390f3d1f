/*
 * Turns the names and DISPIDs that a COM caller uses on a module instance into engine members and
 * carries out the calls. InstanceIdsOfNames gives out the numbers that InvokeInstance later takes
 * back. InvokeInstance runs a MemberCall inside RunCountedCall; procedures and property parts go
 * on to InvokeUserBlock, while variables and extension objects are handled here through evaluate.
 * Both ways share the HandlerInvokeState, where evaluate leaves its result and success.
 */
#include "host/handlers/instance_members.h"

#include "base/scope_exit.h"
#include "engine/core/trace.h"
#include "engine/exec/extensions/def_ext.h"
#include "engine/core/modules/macroobject.h"
#include "engine/types/native/handler_block.h"
#include "engine/types/proc/user_block.h"
#include "engine/types/vars/var.h"
#include "engine/values/eval/direct_eval.h"
#include "engine/values/runtime/value_bridge.h"
#include "engine/values/runtime/variants.h"
#include "engine/values/stack_helpers.h"
#include "host/handlers/exceptions.h"
#include "host/handlers/script_call.h"

namespace {

constexpr int kAssignedValue = -1; // in place of a parameter's index

OV_* FindMember(OV_Macroobject& instance, std::wstring_view name) {
    if (OV_* member = instance.findcallable(name)) {
        // A callable of another kind ends the search with null; an extension of the same name is
        // then not looked for.
        const SymbolKind kind = member->symbolkind();
        return kind == SymbolKind::Block || kind == SymbolKind::Variable ? member : nullptr;
    }
    for (std::uint32_t position = 0; position < instance.exts.objectcount(); ++position) {
        OV_* extension = instance.exts.objectat(position);
        if (OV_SameName(extension->getname(), name)) return extension;
    }
    return nullptr;
}

// A caller that sets both put flags leaves the choice to the value.
bool WantsSet(const DispatchCall& call) {
    if (!(call.flags & DISPATCH_PROPERTYPUTREF)) return false;
    // PROPERTYPUTREF alone means Set. With both flags, an object in rgvarg[0], where the new value
    // lies, means Set and a number means Let; without arguments it is Let.
    return !(call.flags & DISPATCH_PROPERTYPUT) ||
           (call.arguments.cArgs > 0 && OV_VariantIsDisp(*call.arguments.rgvarg));
}

// Chooses the Let or Set part of a property, or null. Set wins when the call asks for it;
// otherwise Let is preferred. A plain put of 5 to a property that has only a Set part reaches that
// part if its value parameter is a Variant, and finds nothing if it has another type.
OV_Block* PutPart(OV_Block& property, const DispatchCall& call) {
    OV_Block* let = call.flags & DISPATCH_PROPERTYPUT ? property.accessor(InvokeKind::PropertyLet) : nullptr;
    OV_Block* set = property.accessor(InvokeKind::PropertySet);
    if (set && WantsSet(call)) return set;
    return let || !set || !set->propertyvalueparam().isvariant() ? let : set;
}

// One Invoke of one member.
class MemberCall {
public:
    MemberCall(InstanceDispatch& object, const DispatchCall& call, HandlerInvokeState& state, CallManner manner)
        : unit_(state.unit.imp()), instance_(*object.macroobject()), call_(call), state_(state), manner_(manner),
          put_(call.flags & kPutFlags) {}

    HRESULT invoke(DISPID id) {
        // Undoes the plus one of InstanceIdsOfNames: DISPID 5 is index 4, and 0 gives index -1,
        // the default member.
        OV_* member = id < 0 ? nullptr : instance_.memberat(id - 1);
        if (!member) return DISP_E_MEMBERNOTFOUND;
        if (put_ && call_.result) return E_INVALIDARG;
        switch (member->symbolkind()) {
        case SymbolKind::Block: return invokeblock(static_cast<OV_Block&>(*member));
        case SymbolKind::Variable: return invokevariable(static_cast<OV_Var&>(*member));
        case SymbolKind::Extension: return readobject(static_cast<OV_DefExt&>(*member));
        default: return DISP_E_MEMBERNOTFOUND;
        }
    }

    HRESULT invokeprocedure(OV_UserBlock& procedure) {
        // A put must reach a procedure that takes a value, and such a procedure can be reached
        // only by a put.
        if (put_ != procedure.takesvalue()) return DISP_E_MEMBERNOTFOUND;
        if (procedure.hasresult() && !(call_.flags & kReadFlags)) return E_INVALIDARG;
        const auto trace = OV_TraceScope::forobject(unit_, L"Invoke", &instance_.macro(), &procedure);
        trace.lineptr(L"Me=", state_.disp.get());
        return InvokeUserBlock(&instance_, procedure, call_, state_, manner_);
    }

private:
    HRESULT invokeblock(OV_Block& block) {
        if (!block.isproperty()) {
            if (!block.ispublic()) return DISP_E_MEMBERNOTFOUND;
            return block.asuserblock() ? invokeprocedure(*block.asuserblock()) : E_NOTIMPL;
        }
        const bool get = call_.flags & DISPATCH_PROPERTYGET;
        OV_Block* getPart = get ? block.accessor(InvokeKind::PropertyGet) : nullptr;
        OV_Block* putPart = put_ ? PutPart(block, call_) : nullptr;
        // A caller may set the get and put flags together as long as the property has just one
        // matching part; if both are found, the choice is ambiguous and the call is refused.
        if ((!get && !put_) || (getPart && putPart)) return E_INVALIDARG;
        OV_Block* part = getPart ? getPart : putPart;
        if (!part || !part->ispublic() || part->access() == AccessLevel::Friend) return DISP_E_MEMBERNOTFOUND;
        // A put may name one argument, its new value; a get may name none.
        if (call_.arguments.cNamedArgs > UINT{put_}) return DISP_E_NONAMEDARGS;
        return invokeprocedure(*part->asuserblock());
    }

    HRESULT invokevariable(OV_Var& variable) {
        if (!variable.ispublic() || (put_ && variable.varkind() == VarKind::Constant)) return DISP_E_MEMBERNOTFOUND;
        if (call_.arguments.cArgs != UINT{put_}) return DISP_E_BADPARAMCOUNT;
        if (!put_ && (!(call_.flags & DISPATCH_PROPERTYGET) || !call_.result)) return E_INVALIDARG;
        return evaluate(variable, [&] {
            const VarContext context{unit_, &instance_};
            if (put_) return assign(variable, context);
            variable.pushvaluein(context);
            if (!unit_.failed()) state_.result = OV_PopVariantBoxed(unit_);
        });
    }

    void assign(OV_Var& variable, const VarContext& context) {
        VARIANT& newValue = *call_.arguments.rgvarg;
        if (unit_.trace.scope) OV_TraceArgument(unit_, TraceLine::Detail, nullptr, kAssignedValue, newValue);
        OV_PushArgVariant(unit_, &newValue, variable.gettype(), false);
        // If pushing the new value failed, no target is fetched. The pushed value stays on top of
        // the stack as the source of the assignment, and evaluate drops it afterwards.
        OV_Value* target = unit_.failed() ? nullptr : variable.getvaluein(context, true);
        if (target) target->assignwith(unit_, *unit_.valuestack().top(), WantsSet(call_) ? Access::Set : Access::Let);
    }

    HRESULT readobject(OV_DefExt& extension) {
        if (call_.arguments.cArgs != 0 || !(call_.flags & kReadFlags) || !call_.result) return E_INVALIDARG;
        return evaluate(extension, [&] { state_.result = Variant(extension.currentobject()); });
    }

    // Does what needs no procedure, with the instance as the current one.
    template <class Work> HRESULT evaluate(const OV_& member, Work work) {
        const auto trace = OV_TraceScope::forobject(unit_, L"Invoke", &instance_.macro(), &member);
        const EvalScope scope(unit_, 0, instance_.macro().language(), EvalMode::ClearReportOnEntry);
        // The instance becomes current before the stack is measured, and the exit undoes this in
        // reverse, after a failure or an exception too. Being declared after the EvalScope, the
        // exit runs before that scope ends.
        unit_.pushmacroobject(&instance_);
        const ScopeExit leave([this, valuesBefore = unit_.valuestack().count()] {
            unit_.valuestack().popto(valuesBefore);
            unit_.popmacroobject();
        });
        work();
        if (unit_.failed()) return CurrentException(unit_, call_.exception);
        state_.succeeded = true;
        if (trace.enabled() && !put_) OV_TraceArgument(unit_, TraceLine::Result, nullptr, 0, state_.result);
        return S_OK;
    }

    OV_CodeImp& unit_;
    OV_Macroobject& instance_;
    const DispatchCall& call_;
    HandlerInvokeState& state_;
    const CallManner manner_;
    const bool put_;
};

} // namespace

HRESULT InstanceIdsOfNames(OV_Macroobject& instance, OV_UserBlock* key, std::span<const LPOLESTR> names, DISPID* ids) {
    const std::wstring_view name = OV_View(names.front());
    // A delegate answers to Invoke alone. Its procedure then stands in as the member, so the
    // parameter names below are looked up in it.
    if (key && !OV_SameName(name, OV_DelegateHandlerBlock::kInvokeName)) return DISP_E_MEMBERNOTFOUND;
    const OV_* member = key ? key : FindMember(instance, name);
    if (!member) return DISP_E_MEMBERNOTFOUND;
    ids[0] = key ? kDelegateInvoke : instance.memberindex(member) + 1;

    for (std::size_t i = 1; i < names.size(); ++i) {
        // Only a block has parameters to name. On failure the remaining ids are left as the caller
        // filled them.
        if (member->symbolkind() != SymbolKind::Block) return DISP_E_PARAMNOTFOUND;
        const int index = static_cast<const OV_Block*>(member)->argindex(OV_View(names[i]));
        if (index < 0) return DISP_E_PARAMNOTFOUND;
        ids[i] = index;
    }
    return S_OK;
}

HRESULT InvokeInstance(OV_Code& unit, InstanceDispatch& object, DISPID member, const DispatchCall& call) {
    // A delegate's Invoke goes straight to its procedure, without a lookup by index. On an object
    // without a procedure the same DISPID is treated as an ordinary member number.
    OV_UserBlock* delegated = member == kDelegateInvoke ? object.procedure() : nullptr;
    const CallManner manner = CallMannerNow(unit.imp());
    return RunCountedCall(unit, object, delegated != nullptr, call, manner, [&](HandlerInvokeState& state) {
        MemberCall memberCall(object, call, state, manner);
        return delegated ? memberCall.invokeprocedure(*delegated) : memberCall.invoke(member);
    });
}

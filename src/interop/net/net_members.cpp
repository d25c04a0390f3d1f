#include "interop/net/net_members.h"

#include "base/scope_exit.h"
#include "engine/exec/core/code_imp.h"
#include "engine/links/net_link.h"
#include "engine/values/factories.h"
#include "engine/values/runtime/arrays.h"
#include "engine/values/runtime/variants.h"
#include "engine/values/stack_helpers.h"
#include "interop/net/helper.h"
#include "interop/net/net_delegates.h"

namespace {

using Box = ComPtr<_Box>;
using Names = std::span<const std::wstring_view>;

// The helper's InvokeKind.
enum NetInvokeKind : WORD { kMethod = 0, kGet = 1, kPut = 2, kOnType = 16, kByName = 0x8000 };

constexpr auto kNetDelegateKind = static_cast<TypeKind>(0xB0);

WORD OV_NetInvokeKind(Access access, bool onType) {
    return (IsStore(access) ? kPut : access == Access::Read ? kGet : kMethod) | (onType ? kOnType : 0);
}

// Null when there are none.
SafeArray OV_NameArray(Names names) {
    if (names.empty()) return {};
    SafeArray array(SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(names.size())));
    if (!array) OV_RaiseError(Error::OutOfMemory);
    const SafeArrayAccess<BSTR> texts(array.get());
    for (std::size_t index = 0; index < texts.size(); ++index) texts[index] = OV_NewBstr(names[index]).detach();
    return array;
}

// An array of fixed size cannot be replaced, but the member may have changed its elements.
void StoreBack(OV_CodeImp& unit, OV_Value& argument, _Box* box) {
    if (argument.gettypeid().isfixedarray() && !argument.isboxed()) {
        OV_Value& changed = *OV_PushNewOfType(unit, argument.gettypeid().withrank(TypeId::kAnyRank));
        changed.setboxed(box);
        if (!unit.failed() && !OV_ArrayOverwrite(argument.getarray(), changed.getarray()))
            OV_RaiseError(Error::ExpectingDynamicArray);
        unit.valuestack().pop();
    } else {
        argument.setboxed(box);
    }
}

// One call, whose arguments are the topmost values of the stack. `assigned`, if any, goes before them.
class ManagedCall {
public:
    ManagedCall(OV_CodeImp& unit, int argumentCount, Names names, std::optional<Box> assigned = {})
        : unit_(unit), count_(argumentCount), first_(assigned ? 1 : 0), names_(OV_NameArray(names)),
          boxes_(SafeArrayCreateVectorEx(VT_DISPATCH, 0, first_ + count_, const_cast<IID*>(&__uuidof(_Box)))) {
        if (!boxes_) {
            OV_RaiseError(Error::OutOfMemory);
            return;
        }
        const SafeArrayAccess<_Box*> slots(boxes_.get());
        if (assigned) slots[0] = assigned->detach();
        for (std::uint32_t index = 0; index < count_; ++index) slots[first_ + index] = Boxed(argument(index)).detach();
    }

    static Box Boxed(OV_Value& value) { return value.ismissing() ? OV_CreateBox() : value.getboxed(); }

    // `send` receives the last four arguments of the helper's member.
    template <class Send> Box make(IUnknown* callee, Send send) {
        if (unit_.failed()) return nullptr;
        Box exception;
        Box result;
        SAFEARRAY* boxes = boxes_.detach();
        const HRESULT status = send(&boxes, names_.get(), exception.address(), result.put());
        boxes_.reset(boxes);
        if (!CheckManagedCall(callee, status, exception.get())) return nullptr;
        writeBack();
        return result;
    }

private:
    OV_Value& argument(std::uint32_t index) const { return *unit_.valuestack().top(count_ - 1 - index); }

    void writeBack() const {
        const SafeArrayAccess<_Box*> slots(boxes_.get());
        if (slots.size() != first_ + count_) return;
        for (std::uint32_t index = 0; index < count_; ++index) {
            OV_Value& value = argument(index);
            if (value.isbyref() && !value.istemparray()) StoreBack(unit_, value, slots[first_ + index]);
        }
    }

    OV_CodeImp& unit_;
    std::uint32_t count_;
    std::uint32_t first_;
    SafeArray names_;
    SafeArray boxes_;
};

auto PopAtExit(OV_CodeImp& unit, int count) {
    return ScopeExit([&stack = unit.valuestack(), below = unit.valuestack().count() - count] { stack.popto(below); });
}

// `send` receives the invoke kind, then what ManagedCall::make passes. A compound assignment is a read and a store.
template <class Send>
Box InvokeMember(OV_CodeImp& unit, IUnknown* callee, bool onType, Access access, int argumentCount, Names names,
                 Send send) {
    const auto call = [&](Access as, std::optional<Box> assigned) {
        const auto kind = static_cast<short>(OV_NetInvokeKind(as, onType));
        return ManagedCall(unit, argumentCount, names, std::move(assigned)).make(callee, [&](auto... rest) {
            return send(kind, rest...);
        });
    };
    if (!IsStore(access)) return call(access, std::nullopt);

    Box assigned = ManagedCall::Boxed(*unit.valuestack().top(argumentCount));
    if (IsCompound(access)) {
        const Box current = call(Access::Read, std::nullopt);
        if (unit.failed()) return nullptr;
        assigned = OV_BoxExecDyadicOp(current.get(), CompoundOperator(access), assigned.get());
    }
    return call(access, std::move(assigned));
}

bool IsDelegateCreation(const NetCallee& callee, Access access) {
    return callee.noInstance && callee.type.is(kNetDelegateKind) && callee.member.empty() && access == Access::Read;
}

Box Fail(Error error) {
    OV_RaiseError(error);
    return nullptr;
}

} // namespace

Box OV_BoxInvokeMember(OV_CodeImp& unit, const NetCallee& callee, Access access, int argumentCount, Names names) {
    const auto pop = PopAtExit(unit, argumentCount + IsStore(access));
    _NetUtil* helper = OV_NetHelper(unit);
    if (!helper || (!callee.box && !callee.noInstance)) return Fail(Error::ObjectIsNothing);
    if (IsDelegateCreation(callee, access)) {
        if (argumentCount != 1) return Fail(Error::AutomationParameterCount);
        return OV_DelegateBox(unit, unit.valuestack().top()->getdispqi().get(), callee.type);
    }

    const Bstr member = callee.member.empty() ? Bstr() : OV_NewBstr(callee.member);
    return InvokeMember(unit, helper, callee.noInstance, access, argumentCount, names, [&](auto... rest) {
        return helper->BoxInvokeMember(callee.box, TypeCode(callee.type), member.get(), rest...);
    });
}

Box OV_NetTypeInvokeMember(OV_CodeImp& unit, _NetType& type, const NetCallee& callee, Access access, int argumentCount,
                           Names names) {
    const auto pop = PopAtExit(unit, argumentCount + IsStore(access));
    const Bstr member = callee.member.empty() ? Bstr() : OV_NewBstr(callee.member);
    return InvokeMember(unit, &type, callee.noInstance, access, argumentCount, names,
                        [&](auto... rest) { return type.InvokeMember(callee.box, member.get(), rest...); });
}

Box OV_BoxCallByName(OV_CodeImp& unit, _Box& box, std::wstring_view member, WORD callType, int argumentCount) {
    const auto pop = PopAtExit(unit, argumentCount);
    _NetUtil* helper = OV_NetHelper(unit);
    if (!helper) return Fail(Error::ObjectIsNothing);
    const Bstr name = OV_NewBstr(member);
    const auto kind = static_cast<short>(kByName | callType);
    return ManagedCall(unit, argumentCount, {}).make(helper, [&](auto... rest) {
        return helper->BoxInvokeMember(&box, TypeCode(TypeId::NetObject), name.get(), kind, rest...);
    });
}

/*
 * Creates, compares, calls and releases delegates. Those made from one DelegateRecord share a
 * DelegateTarget, so emptying it once disables them all, while NewDelegate gives each delegate a
 * target of its own. CallDelegate goes through the callback if the target has one and otherwise
 * invokes the procedure directly.
 */
#include "interop/netshim/values/delegates.h"

#include "base/safe_array.h"
#include "interop/netshim/com/box.h"
#include "interop/netshim/com/late_calls.h"
#include "interop/netshim/values/net_exception.h"

namespace {

// NewDelegate accepts only objects whose Invoke has this id, so CallDelegate can use it without a
// lookup.
constexpr DISPID kDelegateInvoke = 0x10000;

NetValue DelegateFor(const NetClass& type, std::shared_ptr<DelegateTarget> target) {
    auto delegate = std::make_shared<NetDelegate>();
    delegate->target = std::move(target);
    return {type.id, std::move(delegate)};
}

const DelegateTarget& TargetOf(const NetValue& delegate) { return *delegate.object<NetDelegate>()->target; }

NetValue CallBack(const DelegateTarget& target, std::span<NetValue> arguments) {
    SafeArray boxes(SafeArrayCreateVector(VT_DISPATCH, 0, static_cast<ULONG>(arguments.size())));
    if (!boxes) Throw(Error::OutOfMemory);
    SAFEARRAY* array = boxes.get();
    const std::span slots(static_cast<_Box**>(array->pvData), arguments.size());
    // detach() hands each reference to the array, which releases its elements when it is
    // destroyed.
    std::ranges::transform(arguments, slots.begin(), [](const NetValue& value) { return NewBox(value).detach(); });

    ComPtr<_Box> result;
    // Clears what an earlier call left, so that ThrowErrorInfo can't report an old error.
    SetErrorInfo(0, nullptr);
    const auto cookie = reinterpret_cast<LONGLONG>(target.procedure.get());
    if (const HRESULT status = target.callback->ComDelegateInvoke(cookie, &array, result.address()); FAILED(status))
        ThrowErrorInfo(status);
    // Brings back what the procedure assigned to its parameters. After a failure the arguments
    // stay as they were.
    std::ranges::transform(slots, arguments.begin(), Unbox);
    return Unbox(result.get());
}

} // namespace

NetValue DelegateRecord::newDelegate(const NetClass& type, IDispatch* procedure, ComCallback* callback) {
    std::shared_ptr<DelegateTarget> shared = target.lock();
    // The record holds only a weak pointer, so `shared` must keep a new target alive until the
    // delegate owns it.
    if (!shared) target = shared = std::make_shared<DelegateTarget>(procedure, callback);
    return DelegateFor(type, std::move(shared));
}

void DelegateRecord::release() {
    // The record lets go first, so a later newDelegate makes a new target instead of finding the
    // emptied one.
    if (const std::shared_ptr<DelegateTarget> shared = std::exchange(target, {}).lock()) *shared = {};
}

NetValue NewDelegate(const NetClass& type, const NetValue& procedure) {
    const ComPtr<IDispatch> object = QueryAs<IDispatch>(procedure.comObject());
    if (!object || MemberId(*object, L"Invoke") != kDelegateInvoke) Throw(Error::TypeMismatch);
    return DelegateFor(type, std::make_shared<DelegateTarget>(object));
}

bool IsSameDelegate(const NetValue& left, const NetValue& right) {
    return IsSameObject(TargetOf(left).procedure.get(), TargetOf(right).procedure.get());
}

bool IsReleased(const NetValue& delegate) { return !TargetOf(delegate).procedure; }

NetValue CallDelegate(const NetValue& delegate, std::span<NetValue> arguments) {
    // A copy, since the procedure may end its own module.
    const DelegateTarget target = TargetOf(delegate);
    // Reached when release() has emptied the target while a script still holds the delegate.
    if (!target.procedure) Throw(Error::ObjectIsNothing);
    if (target.callback) return CallBack(target, arguments);
    return CallLate(*target.procedure, kDelegateInvoke, DISPATCH_METHOD, arguments);
}

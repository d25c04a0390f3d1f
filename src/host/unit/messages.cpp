// Timers and posted messages name a unit by its id, so one that arrives after the unit has gone is harmless.
#include "engine/core/locks.h"
#include "engine/core/thread_info.h"
#include "host/unit/code.h"
#include "ovb/window_procedures.h"

namespace {

// False when the unit no longer exists.
template <class Work> bool EnterUnit(std::uint32_t unitId, Work work) {
    const ComPtr<OV_Code> unit = OV_FindCodeUnit(unitId);
    if (!unit || !unit->isownthread()) return false;
    GuardExport([&] {
        const ApiEntryFrame frame(unit->imp());
        work(*unit);
    });
    return true;
}

// True when the queue was empty.
template <class T> bool Push(std::deque<T>& queue, T item) {
    const ScopedLock links(OV_LinksLock);
    queue.push_back(std::move(item));
    return queue.size() == 1;
}

template <class T> std::optional<T> Pop(std::deque<T>& queue) {
    const ScopedLock links(OV_LinksLock);
    if (queue.empty()) return std::nullopt;
    std::optional<T> first(std::move(queue.front()));
    queue.pop_front();
    return first;
}

} // namespace

bool OV_Code::pendingnotify(bool on) {
    if (on) return endtimer_.start(imp_.thread().window());
    endtimer_.stop();
    return true;
}

void OV_Code::onendtimer() {
    if (endtimer_.tick()) imp_.notify(Notification::End);
}

void CALLBACK OV_PendingNotifyEnd(HWND window, UINT, UINT_PTR unitId, DWORD) {
    if (!EnterUnit(static_cast<std::uint32_t>(unitId), [](OV_Code& unit) { unit.onendtimer(); }))
        KillTimer(window, unitId);
}

void OV_Code::queueaction(std::wstring_view text, int requestId) {
    if (Push(actions_, QueuedAction{std::wstring(text), requestId})) imp_.thread().postactions(id_);
}

void OV_Code::queuecall(IDispatch& sink, IDispatch& handler, const DISPPARAMS& arguments) {
    const std::span named(arguments.rgdispidNamedArgs, arguments.cNamedArgs);
    QueuedCall call{&sink, &handler, std::vector<Variant>(arguments.cArgs), {named.begin(), named.end()}};
    for (UINT i = 0; i < arguments.cArgs; ++i) call.arguments[i].copyIndirectFrom(arguments.rgvarg[i]);
    if (Push(calls_, std::move(call))) imp_.thread().posthandlers(id_);
}

void OV_Code::queuedisposal(std::shared_ptr<void> object) {
    if (Push(calls_, QueuedCall{{}, {}, {}, {}, std::move(object)})) imp_.thread().posthandlers(id_);
}

std::optional<QueuedAction> OV_Code::popaction() { return Pop(actions_); }

std::optional<QueuedCall> OV_Code::popcall() { return Pop(calls_); }

// The next action is announced before this one runs, since a "run" returns only after the "pause" behind it.
void OV_Code::runqueuedaction() {
    OV_Lock links(OV_LinksLock);
    const std::optional<QueuedAction> action = popaction();
    if (!actions_.empty()) imp_.thread().postactions(id_);
    links.unlock();
    if (action) doaction(action->text, action->id);
}

void OV_RunQueuedActions(std::uint32_t unitId) {
    EnterUnit(unitId, [](OV_Code& unit) { unit.runqueuedaction(); });
}

void OV_RunDeferredHandlers(std::uint32_t unitId) {
    EnterUnit(unitId, [](OV_Code& unit) { unit.runqueuedcalls(); });
}

HeldCodeImp OV_TimerWindowCodeImp(std::uint32_t unitId) {
    ComPtr<OV_Code> unit = OV_FindCodeUnit(unitId);
    if (!unit) return {};
    OV_CodeImp& imp = unit->imp();
    return {ComPtr<IUnknown>::adopt(unit.detach()->unknown()), &imp};
}

HRESULT OV_Code::Action(BSTR param, long requestId) {
    if (OV_OutOfMemory()) return E_OUTOFMEMORY;
    const std::wstring_view text = BstrView(param);
    if (text.empty()) return S_OK;
    if (!imp_.settings.synchronized) return standard(__func__, [&] { doaction(text, requestId); });
    return GuardComMethod([&] {
        queueaction(text, requestId);
        return S_OK;
    });
}

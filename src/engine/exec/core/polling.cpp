// Sharing the host's thread. A running unit yields to the host about ten times a second. A unit that is started during
// such a yield does not nest inside the running one: it joins that unit's ring, whose members get time slices in turn.

#include "engine/core/services.h"
#include "engine/core/thread_info.h"
#include "engine/core/api_entry.h"
#include "engine/exec/core/code_imp.h"
#include "engine/links/host_link.h"

namespace {

constexpr DWORD kPollMilliseconds = 100;
constexpr DWORD kLeastMillisecondsBetweenYields = 90;

// A member of a ring, kept alive while other members run: any of them may have the host release it.
struct HeldUnit {
    ComPtr<IDispatch> reference;
    OV_CodeImp* unit;
};

bool WasActiveBefore(const OV_CodeImp& earlier, const OV_CodeImp& later) {
    const ActivationLink* link = later.thread().codeimpactive;
    while (link && &link->unit() != &later) link = link->next();
    while (link && &link->unit() != &earlier) link = link->next();
    return link != nullptr;
}

} // namespace

void OV_CodeImp::usepolltimer(bool available) {
    unmarked_ = available ? PollMark::None : PollMark::WatchClock;
    setpollmark(unmarked_);
}

bool OV_CodeImp::consumepoll() {
    if (state.polling == Polling::Off) {
        setpollmark(unmarked_);
        return false;
    }
    if (pollmark() != PollMark::Marked && GetTickCount() - lastyield_ < kPollMilliseconds) return false;
    setpollmark(PollMark::WatchClock);
    state.polling = Polling::Due;
    return true;
}

void OV_CodeImp::servepoll() {
    consumepoll();
    if (state.polling != Polling::Due) return;
    resetpolling();
    setpollmark(unmarked_);
    // A poll that falls due in the step that ended the run is not served: the host gets control back anyway, and a
    // yield would send at once the End that waits for a run to follow.
    if (!state.isidle() && GetTickCount() - lastyield_ > kLeastMillisecondsBetweenYields) {
        if (pendingnotify_ == DeferredNotification::Begin) {
            notify(Notification::Flush);
        } else {
            OV_WaitWhileRunning(*this);
        }
        lastyield_ = GetTickCount();
    }
    if (pending_) handlepending();
}

void OV_CodeImp::joinring(OV_CodeImp& active) {
    nextcodeimp_ = &active;
    prevcodeimp_ = std::exchange(active.prevcodeimp_, this);
    prevcodeimp_->nextcodeimp_ = this;
    state.execactive = Activity::Joined;
    active.setpending(kPendingCommand);
}

void OV_CodeImp::leavering() {
    prevcodeimp_->nextcodeimp_ = nextcodeimp_;
    nextcodeimp_->prevcodeimp_ = prevcodeimp_;
    prevcodeimp_ = nextcodeimp_ = this;
}

// Calls `action` for each other member that is still in the ring when its turn comes.
template <class Action> void OV_CodeImp::forothermembers(Action action) {
    std::vector<HeldUnit> members;
    for (OV_CodeImp* unit = nextcodeimp_; unit != this; unit = unit->nextcodeimp_)
        members.push_back({unit->host_.dispatch(), unit});
    for (const HeldUnit& member : members) {
        if (!member.unit->inring()) continue;
        const ApiEntryFrame entry(*member.unit);
        action(*member.unit);
    }
}

void OV_CodeImp::runcoroutines() {
    const ActivationLink activation(*this);
    for (;;) {
        if (execblockedcount == 0) executesingle();
        if (!inring()) return;
        while (inring()) {
            forothermembers([](OV_CodeImp& member) {
                if (member.execblockedcount == 0) member.resumeslice();
            });
            if (execblockedcount == 0) executeslice();
        }
    }
}

// The member leaves the ring before its host hears that it has stopped, so that the host can run it again at once.
void OV_CodeImp::resumeslice() {
    if (state.execactive == Activity::Joined) state.execactive = Activity::Loop;
    if (executeslice() != StepResult::NotRunning) return;
    leavering();
    state.execactive = Activity::None;
    handlepending();
    if (state.isrunning()) command(Command::Stop);
}

void OV_CodeImp::interruptring() {
    forothermembers([this](OV_CodeImp& member) {
        if (WasActiveBefore(member, *this) && member.posted.pendingcommand == Command::None)
            member.postcommand(Command::Stop);
        member.setpending(kPendingCommand);
    });
}

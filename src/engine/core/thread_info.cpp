#include "engine/core/thread_info.h"

#include "engine/core/dump_writer.h"
#include "engine/core/locks.h"
#include "engine/core/exec_context.h"
#include "engine/core/host_bridge.h"
#include "engine/links/host_link.h"

namespace {

constinit thread_local ThreadInfo* thisThread = nullptr;

} // namespace

ThreadInfo& OV_GetThreadInfo() {
    if (!thisThread) [[unlikely]]
        thisThread = new ThreadInfo;
    return *thisThread;
}

ThreadInfo* OV_PeekThreadInfo() { return thisThread; }

void OV_FreeThreadInfo() {
    if (ThreadInfo* record = std::exchange(thisThread, nullptr)) record->release();
}

OV_CodeImp* OV_ActiveCodeImp() {
    return thisThread && thisThread->codeimpactive ? &thisThread->codeimpactive->unit() : nullptr;
}

ActivationLink::ActivationLink(OV_CodeImp& unit)
    : unit_(unit), next_(std::exchange(OV_Context(unit).thread().codeimpactive, this)) {}

ActivationLink::~ActivationLink() { OV_Context(unit_).thread().codeimpactive = next_; }

namespace {

// A thread's first window sets up the thread's share of the window system, and on some systems that set-up damages the
// process's heap when several threads do it at once. So threads make their hidden windows one at a time. Nothing that
// runs while the window is made takes another of the engine's locks.
CriticalSection firstWindowLock;

HWND CreateThreadWindow() {
    const OV_Lock lock(firstWindowLock);
    return OV_CreateTimerWindow(false);
}

} // namespace

ThreadInfo::ThreadInfo() : threadid_(GetCurrentThreadId()), window_(CreateThreadWindow()) {}

namespace {

// Guards each record's list of units. A thread's end takes it while the loader lock is held, so whoever holds it calls
// nothing: a holder of the global lock may be waiting for the loader (reading a module's file name, starting a
// thread), and the ending thread must not wait for that holder.
CriticalSection recordsLock;

} // namespace

void ThreadInfo::release() {
    window_.reset();
    OV_Lock lock(recordsLock);
    ended_ = true;
    if (codeimps_.empty()) delete this;
}

std::vector<OV_CodeImp*> ThreadInfo::codeimps() const {
    OV_Lock lock(recordsLock);
    return codeimps_;
}

std::vector<std::uint32_t> ThreadInfo::unitids() const {
    OV_Lock lock(recordsLock);
    std::vector<std::uint32_t> ids;
    for (const OV_CodeImp* unit : codeimps_) ids.push_back(OV_HostBridge(*unit).host().id());
    return ids;
}

void ThreadInfo::addcodeimp(OV_CodeImp& unit) {
    OV_Lock lock(recordsLock);
    codeimps_.push_back(&unit);
}

void ThreadInfo::removecodeimp(OV_CodeImp& unit) {
    OV_Lock lock(recordsLock);
    std::erase(codeimps_, &unit);
    if (ended_ && codeimps_.empty()) delete this;
}

DdeChannel* ThreadInfo::ddechannel(int number) {
    return number >= 1 && number <= kDdeChannelCount ? &ddechannels_[number - 1] : nullptr;
}

int ThreadInfo::freeddechannel() const {
    for (int index = 0; index < kDdeChannelCount; ++index) {
        if (!ddechannels_[index].inuse()) return index + 1;
    }
    return 0;
}

void ThreadInfo::ddedisconnectall(const void* owner) {
    for (DdeChannel& channel : ddechannels_) {
        if (channel.owner() == owner) channel.disconnect();
    }
}

// A linear congruential generator. Scripts that seed it depend on these very numbers.
float ThreadInfo::rnd(bool repeat) {
    constexpr std::uint32_t kMultiplier = 214013;
    constexpr std::uint32_t kIncrement = 2531011;
    constexpr std::uint32_t kSteps = 32768;
    if (!repeat) rndseed = rndseed * kMultiplier + kIncrement;
    return static_cast<float>((rndseed >> 16) % kSteps) / kSteps;
}

void ThreadInfo::dump(OV_DumpWriter& parent) const {
    const std::vector<OV_CodeImp*> units = codeimps();
    OV_DumpWriter section(parent, L"ThreadInfo");
    section.field(L"m_pcodeimpactive").appendpointer(codeimpactive);
    section.field(L"m_pcodeimpselected").appendpointer(OV_CurrentCodeImp());
    section.field(L"m_pprojectselected").appendpointer(projectselected);
    section.field(L"m_bNotifyPrototypeChangePending").appendnumber(prototypechangepending_.load());
    section.field(L"m_fperrorcode").appendnumber(static_cast<int>(fperrorcode));
    // The results of math functions are tested where they are called, so no error is ever pending.
    section.field(L"m_matherr").appendnumber(0);
    section.field(L"m_pinfo").appendpointer(topdialog());
    section.field(L"m_modal").appendnumber(modal);
    section.field(L"m_modalwindowownerhwnd").appendpointer(modalwindowowner);
    section.field(L"m_pcodeimpFirst").appendpointer(units.empty() ? nullptr : units.front());
    section.field(L"m_pcodeimpLast").appendpointer(units.empty() ? nullptr : units.back());
}

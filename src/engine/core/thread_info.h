// What the engine must know per thread and cannot keep in a code unit: which unit is being called and which is running,
// the hidden window through which other threads and the shell reach it, the script dialogs that are open, the DDE
// channels and the state of Rnd. Everything here belongs to its thread, except that others may post to the window.
#pragma once

#include "base/bstr.h"
#include "base/com_ptr.h"
#include "base/handle.h"
#include "engine/core/dde_channel.h"
#include "engine/core/error_codes.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

class OV_CodeImp;
class OV_DumpWriter;
class OV_Info;
class OV_Parse;
class OV_Project;

// Marks a unit as the one that executes on its thread.
class [[nodiscard]] ActivationLink {
public:
    explicit ActivationLink(OV_CodeImp& unit);
    ActivationLink(const ActivationLink&) = delete;
    ActivationLink& operator=(const ActivationLink&) = delete;
    ~ActivationLink();

    OV_CodeImp& unit() const { return unit_; }
    // The link of the unit that was active before.
    const ActivationLink* next() const { return next_; }

private:
    OV_CodeImp& unit_;
    const ActivationLink* next_;
};

class ThreadInfo {
public:
    static constexpr int kDdeChannelCount = 10;

    ThreadInfo();
    ThreadInfo(const ThreadInfo&) = delete;
    ThreadInfo& operator=(const ThreadInfo&) = delete;

    DWORD threadid() const { return threadid_; }
    HWND window() const { return window_.get(); }

    // The code implementations made on this thread, oldest first. Any thread may destroy one, even after this thread
    // has ended: the record stays until the last of them has gone.
    std::vector<OV_CodeImp*> codeimps() const;
    // Their units' ids, which stay valid to look up after another thread has destroyed one.
    std::vector<std::uint32_t> unitids() const;
    void addcodeimp(OV_CodeImp& unit);
    void removecodeimp(OV_CodeImp& unit);
    // At the thread's end.
    void release();

    // Any thread may ask this one to run a unit's queued debugger actions or event calls.
    void postactions(std::uint32_t unitId) const;
    void posthandlers(std::uint32_t unitId) const;
    void notifyprototypes();
    void prototypeschanged();

    void updatetrayicon(OV_CodeImp& unit, std::uint8_t flags) const;
    void taskbarcreated() const;

    // The innermost script dialog, or null.
    OV_Info* topdialog() const { return dialogs_.empty() ? nullptr : dialogs_.back(); }
    // Outermost first.
    const std::vector<OV_Info*>& dialogs() const { return dialogs_; }
    void pushdialog(OV_Info& dialog);
    void popdialog(OV_Info& dialog);
    // The owner adopts the next system dialog that opens. Answers the previous owner, for releasecbt().
    OV_Info* setcbtowner(OV_Info* owner);
    void releasecbt(OV_Info* previousOwner);
    OV_Info* cbtowner() const { return cbtowner_; }

    // Channels count from 1. Null for any other number.
    DdeChannel* ddechannel(int number);
    // 0 when all are in use.
    int freeddechannel() const;
    void ddedisconnectall(const void* owner);

    // The next number in [0, 1), or with `repeat` the last one again.
    float rnd(bool repeat);

    void dump(OV_DumpWriter& parent) const;

    const ActivationLink* codeimpactive = nullptr;
    OV_Project* projectselected = nullptr;
    std::vector<DdeTransaction*> ddetransactions;
    Error fperrorcode = Error::None;
    int modal = 0; // how many modal windows of the engine are open
    HWND modalwindowowner = nullptr;
    std::uint32_t rndseed = 1;

private:
    using HookHandle = UniqueHandle<HHOOK, UnhookWindowsHookEx>;

    DWORD threadid_;
    WindowHandle window_;
    std::vector<OV_CodeImp*> codeimps_; // guarded by the records lock, which a thread's end takes
    bool ended_ = false;
    std::atomic<bool> prototypechangepending_ = false; // set by whichever thread changes a unit's prototypes
    std::vector<OV_Info*> dialogs_;
    HookHandle keyboardhook_;
    OV_Info* cbtowner_ = nullptr;
    int cbtusers_ = 0;
    HookHandle cbthook_;
    std::array<DdeChannel, kDdeChannelCount> ddechannels_;
};

// This thread's record, made on first use.
ThreadInfo& OV_GetThreadInfo();
// Null when this thread has none yet.
ThreadInfo* OV_PeekThreadInfo();
// At the thread's end.
void OV_FreeThreadInfo();

// Written only by API entry frames. It stands outside the record so that reading it is a single load.
inline constinit thread_local OV_CodeImp* OV_SelectedCodeImp = nullptr;

// The unit whose API call is in progress on this thread; null outside one.
inline OV_CodeImp* OV_CurrentCodeImp() { return OV_SelectedCodeImp; }
// The unit whose coroutine scheduler is running on this thread, or null.
OV_CodeImp* OV_ActiveCodeImp();

// A hidden window of the timer class. A self-destroying one goes at its first WM_TIMER.
HWND OV_CreateTimerWindow(bool selfDestroying);

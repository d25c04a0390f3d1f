// A lock of a thread's language that may be given back on any thread. A code unit locks the language of the thread
// that makes it, and a host may let go of the unit on another; the lock belongs to the first thread all the same.
#pragma once

struct OwedUnlocks;

class LanguageLock {
public:
    // Locks the calling thread's language, as OA_NlsLock(1) does.
    LanguageLock();
    // On the thread that locked, unlocks at once. On another, leaves the unlock to that thread, which applies it when it
    // next uses its language; a thread that has ended meanwhile holds no lock any more.
    ~LanguageLock();
    LanguageLock(const LanguageLock&) = delete;
    LanguageLock& operator=(const LanguageLock&) = delete;

private:
    OwedUnlocks* owed_;
};

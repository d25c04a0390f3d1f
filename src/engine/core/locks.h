// The engine's two process-wide locks. No path holds both.
#pragma once

#include "base/critical_section.h"

// Guards the list of code units, the built-in registry, the polling timer, the module lock count and the owner
// callbacks.
inline CriticalSection OV_GlobalLock;
// Guards reference counts, the links from engine objects to their code unit, and the queues that other threads fill.
inline CriticalSection OV_LinksLock;

// A scoped lock that can be left and taken again.
class [[nodiscard]] OV_Lock {
public:
    explicit OV_Lock(CriticalSection& section, bool lockNow = true) : section_(section) {
        if (lockNow) lock();
    }
    OV_Lock(const OV_Lock&) = delete;
    OV_Lock& operator=(const OV_Lock&) = delete;
    ~OV_Lock() { unlock(); }

    void lock() {
        if (!held_) section_.lock();
        held_ = true;
    }
    void unlock() {
        if (held_) section_.unlock();
        held_ = false;
    }

private:
    CriticalSection& section_;
    bool held_ = false;
};

// Delays the End notification, so that runs which follow each other closely are one run to the host. A host that calls
// a handler in a loop asks for the delay and withdraws it again with every call, and setting a window timer costs far
// more than such a call. The window timer is therefore left running, and finds out when it ticks what it stands for.
#pragma once

#include "base/platform.h"

class EndTimer {
public:
    explicit EndTimer(UINT_PTR id) : id_(id) {}
    EndTimer(const EndTimer&) = delete;
    EndTimer& operator=(const EndTimer&) = delete;
    ~EndTimer() { kill(); }

    // False when the window takes no timer.
    bool start(HWND window);
    void stop() { state_ = State::Withdrawn; }
    // For each tick of the window timer. True when the delay is over.
    bool tick();

private:
    enum class State { OnTime, Postponed, Withdrawn };

    bool arm(HWND window, UINT delay);
    void kill();

    const UINT_PTR id_;
    HWND window_ = nullptr; // while the window timer runs
    State state_ = State::OnTime;
    ULONGLONG due_ = 0; // when it is postponed
};

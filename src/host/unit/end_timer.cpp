#include "host/unit/end_timer.h"

#include "ovb/window_procedures.h"

#include <utility>

namespace {

constexpr UINT kDelay = 100; // milliseconds

} // namespace

bool EndTimer::start(HWND window) {
    if (!window_) return arm(window, kDelay);
    state_ = State::Postponed;
    due_ = GetTickCount64() + kDelay;
    return true;
}

bool EndTimer::tick() {
    if (!window_) return true;
    const ULONGLONG now = GetTickCount64();
    if (state_ == State::Postponed && now < due_ && arm(window_, static_cast<UINT>(due_ - now))) return false;
    kill();
    return state_ != State::Withdrawn;
}

bool EndTimer::arm(HWND window, UINT delay) {
    if (!window || !SetTimer(window, id_, delay, OV_PendingNotifyEnd)) return false;
    window_ = window;
    state_ = State::OnTime;
    return true;
}

void EndTimer::kill() {
    if (window_) KillTimer(std::exchange(window_, nullptr), id_);
}

// The thread's waiting messages, run as the thread's own loop would run them.
#pragma once

#include "base/platform.h"

// Runs waiting messages until the queue is empty, for at most the given time.
inline void PumpWaitingMessages(ULONGLONG milliseconds = 2000) {
    const ULONGLONG end = GetTickCount64() + milliseconds;
    MSG message;
    while (GetTickCount64() < end && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

#pragma once

#include <cstdint>

// The codes that the host's Notify callback receives.
enum class Notification : std::uint16_t {
    Errors = 0,
    Begin = 1,
    End = 2,
    Pause = 3,
    Resume = 4,
    ErrorLog = 5,
    ModalBegin = 6,
    ModalEnd = 7,
    CommandPosted = 8,
    MacroBegin = 9,
    MacroEnd = 10,
    Halted = 13,
    PrototypeChange = 14,
    ShowForm = 17,
    DialogFunction = 18,
    HandleError = 19,
    DebugClear = 21,
    EventModeChanged = 23,
    FirstInvocationBegin = 24, // delivered as Begin
    LastInvocationEnd = 25,    // delivered as End
    DesignModeChanged = 26,
    ErrorThrown = 1000,
    Flush = 65535, // only sends what was deferred
};

// Short runs in quick succession are not announced one by one: Begin waits for the first poll and End for a timer.
enum class DeferredNotification : std::uint16_t { Begin = 1, End = 2, BeginWasSent = 0xFFFE, None = 0xFFFF };

// The id of a text for the debugger that answers no request.
inline constexpr int kUnsolicitedReply = -1;

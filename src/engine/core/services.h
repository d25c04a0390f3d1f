// Services that the execution core, the built-in library and the code unit share: time-outs, waiting while events are
// served, and the debug output.
#pragma once

#include "base/platform.h"

#include <cstdint>
#include <string_view>

class OV_CodeImp;

// Tick counts are 31 bits wide and wrap around.
inline constexpr std::uint32_t kTickMask = 0x7FFFFFFF;

inline std::int32_t OV_TickCount() { return static_cast<std::int32_t>(GetTickCount() & kTickMask); }
// The milliseconds since `start`; negative while that moment lies ahead.
inline std::int32_t OV_TickCount(std::uint32_t start) {
    return static_cast<std::int32_t>((GetTickCount() - start) << 1) >> 1;
}

// Lets the host's thread process messages once.
void OV_DoEvents(OV_CodeImp& unit);
void OV_WaitTicks(OV_CodeImp& unit, std::uint32_t milliseconds);
// One slice of waiting. Answers whether the unit is still running.
bool OV_WaitWhileRunning(OV_CodeImp& unit);

// The debug output of the current code unit.
void OV_DebugPrint(std::wstring_view text);
void OV_DebugPrintLine(std::wstring_view text);

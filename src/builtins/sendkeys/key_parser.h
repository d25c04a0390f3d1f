// The key strings of SendKeys. A string is parsed whole before anything is played, so a faulty one types nothing.
#pragma once

#include "builtins/sendkeys/key_codes.h"
#include "engine/core/error_codes.h"

#include <vector>

struct KeyQueue {
    static constexpr size_t kMaxCodes = 128;
    static constexpr size_t kMaxPositions = 16;

    std::vector<KeyCode> codes;
    std::vector<POINT> positions; // one for each mouse code
};

// Appends to the queue. `lastPosition` serves a mouse action that names none, and receives each one that is named.
[[nodiscard]] Error OV_SendKeysParse(std::wstring_view text, bool capsLock, POINT& lastPosition, KeyQueue& queue);

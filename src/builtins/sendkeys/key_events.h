// The messages that a user would cause by typing and clicking what is in a queue.
#pragma once

#include "builtins/sendkeys/key_parser.h"

struct KeyEvent {
    UINT message;
    // As in a journal record: a key's scan code and virtual key, and 1; or the mouse's x and y.
    UINT paramL;
    UINT paramH;
    // The move that opens a double click. A click at that place just before would be taken for its first half.
    bool opensDoubleClick = false;

    bool iskey() const { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }
    POINT position() const { return {static_cast<LONG>(paramL), static_cast<LONG>(paramH)}; }
};

std::vector<KeyEvent> GenerateKeyEvents(const KeyQueue& queue);

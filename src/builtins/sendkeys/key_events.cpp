#include "builtins/sendkeys/key_events.h"

namespace {

using Events = std::vector<KeyEvent>;

void AddKey(Events& events, UINT message, UINT key) {
    events.push_back({message, MapVirtualKeyW(key, MAPVK_VK_TO_VSC) << 8 | key, 1});
}

void Press(Events& events, UINT key, bool system) { AddKey(events, system ? WM_SYSKEYDOWN : WM_KEYDOWN, key); }
void Release(Events& events, UINT key, bool system) { AddKey(events, system ? WM_SYSKEYUP : WM_KEYUP, key); }

void AddMouseAction(Events& events, KeyCode code, POINT position) {
    const auto add = [&](UINT message, bool opensDoubleClick = false) {
        events.push_back({message, static_cast<UINT>(position.x), static_cast<UINT>(position.y), opensDoubleClick});
    };
    const UINT button = code & kKeyMask;
    const UINT down = button == VK_LBUTTON ? WM_LBUTTONDOWN : button == VK_RBUTTON ? WM_RBUTTONDOWN : WM_MBUTTONDOWN;
    const UINT up = down + (WM_LBUTTONUP - WM_LBUTTONDOWN);

    add(WM_MOUSEMOVE, code & kMouseSecondClick);
    if (code & kMousePress) add(down);
    add(WM_MOUSEMOVE);
    if (code & kMouseRelease) add(up);
    if (!(code & kMouseSecondClick)) return;
    for (const UINT message : {UINT{WM_MOUSEMOVE}, down, UINT{WM_MOUSEMOVE}, up, UINT{WM_MOUSEMOVE}}) add(message);
}

} // namespace

std::vector<KeyEvent> GenerateKeyEvents(const KeyQueue& queue) {
    Events events;
    auto position = queue.positions.begin();
    for (const KeyCode code : queue.codes) {
        const UINT key = code & kKeyMask;
        const bool isAlt = key == VK_MENU;
        const bool holdsAlt = (code & kWithAlt) && !isAlt;
        const bool system = holdsAlt && !(code & kWithCtrl);

        if (holdsAlt) Press(events, VK_MENU, true);
        if (code & kWithCtrl) Press(events, VK_CONTROL, false);
        if (code & kWithShift) Press(events, VK_SHIFT, system);
        if (code & kMouseMove) {
            AddMouseAction(events, code, *position++);
        } else {
            Press(events, key, system || isAlt);
            Release(events, key, system || isAlt);
        }
        if (code & kWithShift) Release(events, VK_SHIFT, isAlt);
        if (code & kWithCtrl) Release(events, VK_CONTROL, isAlt);
        if (holdsAlt) Release(events, VK_MENU, false);
    }
    return events;
}

// The IDE's toolbar control, used by the editor frame and the UserDialog editor. It shows 23 x 22 buttons from one
// strip of 16 x 15 glyphs, in rows that wrap to a given width keeping groups of buttons together, in a 3D or a flat
// look, and tells its parent everything through one registered message ("OrvalexToolbar.9", ToolbarMessage()):
//
//   (id, 0)          the button became hot or was pressed; the parent may show its help text
//   (-1, 0)          no button is hot any more, or the left button was released
//   (id, -1)         the button's command
//   (id, buffer)     the parent writes the button's tooltip, at most 80 characters, into the buffer
//
// All of its state is in the window's extra bytes: the caller owns the button record.
#pragma once

#include "ide/controls/window_class.h"

#include <cstdint>

namespace ide {

// The creator's description of its buttons. `ids` ends with 0; kToolbarSeparator separates groups; every other id
// is a button, and the id of its resource string and of its command. The strip holds one glyph per button (not per
// separator) in list order, 16 pixels apart; the light grey 0xC0C0C0 is transparent.
struct ToolbarButtons {
    const std::uint16_t* ids;
    HBITMAP strip;
};

inline constexpr std::uint16_t kToolbarSeparator = 0xFFFF;
// Button ids from here up show their pressed (checked) state in the flat look even when the mouse is elsewhere.
inline constexpr std::uint16_t kToolbarFirstCheckId = 0x8000;

enum class ToolbarMessageId : UINT {
    GetButtons = 1024,    // -> the record
    IsEnabled = 1025,     // id -> the enabled bit
    IsUp = 1026,          // id -> the raised bit
    IsShown = 1027,       // id -> the shown bit
    SetButtons = 1028,    // lParam the record: all shown, enabled and raised
    Enable = 1029,        // id, non-zero to enable
    SetUp = 1030,         // id, non-zero to raise; a lowered button is drawn pressed or checked
    Show = 1031,          // id, non-zero to show
    GetWidth = 1032,      // -> the width the laid-out buttons need
    GetHeight = 1033,     // -> the height they need
    SetWrapWidth = 1034,  // lParam the width, clamped to 50..28672
    SetTooltips = 1035,   // wParam the tooltip window
    GetButtonRect = 1036, // id, lParam a RECT -> 0 when the button is laid out
};

enum ToolbarStyle : DWORD {
    kToolbarEtched = 0x1,           // an etched line along the top edge
    kToolbarActOnPress = 0x2,       // a press sends the command at once
    kToolbarFlat = 0x4,             // flat buttons that light up under the mouse
    kToolbarInputToParent = 0x4000, // keyboard and mouse input goes to the parent first while no button is hot
    kToolbarFixedTips = 0x8000,     // tooltips are the buttons' resource strings after their first line break
};

extern const WindowClassRow kToolbarClass;

} // namespace ide

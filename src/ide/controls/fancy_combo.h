// The frame's object and procedure selectors: a window that draws a label (its window text) beside an owner-drawn
// drop-down list in which chosen items appear in bold. The list is a standard combo box, the wrapper's only child,
// created with the wrapper's id, so the parent sees its notifications as the wrapper's; the CB_ messages sent to the
// wrapper go to it. With style kFancyComboBold, items with non-zero item data are drawn in bold, except in the
// selection field and when their text begins with "(".
#pragma once

#include "ide/controls/window_class.h"

namespace ide {

inline constexpr DWORD kFancyComboBold = 0x1;

enum class FancyComboMessage : UINT {
    GetTextHeight = 1024,  // -> the text height of the list's font, also the item height
    GetComboHeight = 1025, // -> the height of the list's client area
    SetDropHeight = 1026,  // lParam: the list's window height, with its drop-down part
    GetLabelWidth = 1027,  // -> the label's width in the list's font plus two average character widths
};

extern const WindowClassRow kFancyComboClass;

} // namespace ide

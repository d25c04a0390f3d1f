// The factories of the editor's auto-complete list (`_IAutoFill`) and parameter tip (`_IAutoParm`).
//
// Each gives the IDispatch pointer of a new object with one reference, or null when it cannot be made. The code
// editor drives them by DISPID and hears of their closing through the registered messages "Orvalex.AutoFillEvent.9"
// and "Orvalex.AutoParmEvent.9"; a host may also connect to their event interfaces.
#pragma once

#include "base/platform.h"

#include <string_view>
#include <vector>

namespace ide {

IDispatch* CreateAutoFill();
IDispatch* CreateAutoParm();

// How the parameter tip splits a prototype into runs of text, as it draws them.
struct TipSegment {
    std::size_t start = 0;
    std::size_t length = 0;
    bool bold = false;
    // Blank widths added to the segment's measured width.
    int extraBlanks = 0;
};
struct TipLayout {
    std::vector<TipSegment> segments;
    // Something is drawn in bold for the index, or the index is -1: the tip stays.
    bool marked = false;
};
TipLayout LayoutPrototype(std::wstring_view prototype, int index);

} // namespace ide

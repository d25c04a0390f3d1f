// Where the toolbar's buttons lie. One walk over the id list answers where a button is, how far the buttons reach,
// and, when asked to, where the rows must wrap so that they fit a width: a group of buttons (those between two
// separators) that would cross the edge moves to the next row as a whole, and only a group too wide for a row of
// its own breaks inside, the group after it then starting a new row. Pure computation over the masks, so that a
// table can test it.
#pragma once

#include "base/platform.h"

#include <cstdint>

namespace ide {

inline constexpr int kToolbarButtonWidth = 23;
inline constexpr int kToolbarButtonHeight = 22;
// Only the first entries of the id list have mask bits; buttons after them are never shown.
inline constexpr int kToolbarMaskEntries = 32;
inline constexpr int kToolbarMinWrapWidth = 50;
inline constexpr int kToolbarMaxWrapWidth = 28672;

struct ToolbarLook {
    bool flat = false;
    bool etched = false;
};

struct ToolbarLayoutInput {
    const std::uint16_t* ids = nullptr; // ends with 0
    std::uint32_t shown = 0;
    std::uint32_t wrapBefore = 0;
    int wrapWidth = kToolbarMaxWrapWidth;
    ToolbarLook look;
};

struct ToolbarPlace {
    bool found = false;
    // The button's rectangle when found; otherwise left and top are the largest button x and y.
    RECT rect{};
};

// Where every entry lies: the rectangle of each placed button (none for separators, hidden buttons and entries past
// the masks), and the extent, left and top being the largest button x and y.
struct ToolbarPlacements {
    int count = 0; // entries visited
    bool placed[kToolbarMaskEntries]{};
    RECT rects[kToolbarMaskEntries]{};
    POINT extent{};
};
ToolbarPlacements ToolbarLayoutAll(const ToolbarLayoutInput& input);

// The rectangle of the button with this id (the first entry that has it).
ToolbarPlace ToolbarButtonPlace(const ToolbarLayoutInput& input, std::uint16_t id);
// The wrap-before mask that makes the rows fit the wrap width.
std::uint32_t ToolbarWrapMask(const ToolbarLayoutInput& input);
// The size the laid-out buttons need.
int ToolbarNeededWidth(const ToolbarLayoutInput& input);
int ToolbarNeededHeight(const ToolbarLayoutInput& input);

int ClampToolbarWrapWidth(LPARAM width);

} // namespace ide

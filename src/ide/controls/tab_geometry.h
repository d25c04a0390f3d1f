// Where the tabs of the two tab strips lie, and which one a point is on: pure computation for a table of cases.
#pragma once

#include "base/platform.h"

#include <array>

namespace ide {

// The pane tabs' top edge; their wide side is at the bottom.
inline constexpr int kPaneTabTop = 4;

struct PaneTab {
    int pane = 0;
    int left = 0;
    int width = 0;
};

// Tabs of the given widths (in pane order) side by side, each overlapping the one before.
std::array<PaneTab, 4> LayPaneTabs(const std::array<int, 4>& widths, const std::array<bool, 4>& present, int height);
// The corners of a tab from the bottom left; s is 0 for the front tab and 1 for the others.
std::array<POINT, 4> PaneTabCorners(const PaneTab& tab, int height, int s);
// The pane of the first tab, in front-to-back order, that the point is on; 0 for none.
int PaneTabAt(const PaneTab* frontToBack, int count, int height, POINT point);
// The tab height for a label height: six more, rounded down to an even number.
int PaneTabHeight(int textHeight);

// Tab n, from 1, of a column of tabs that share their borders.
RECT SheetTabRect(int tab, int width, int height);
// The tab a point is on; 0 for none.
int SheetTabAt(POINT point, int width, int height, int sheets);

} // namespace ide

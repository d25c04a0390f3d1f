/*
 * Computes tab positions and hit tests with integers alone, touching no window. LayPaneTabs gives
 * the positions that PaneTabCorners turns into outlines and PaneTabAt searches; all three need the
 * same height, because the slope of a tab's sides comes from it. Sheet tabs need no stored layout,
 * since their number and size give both rectangle and hit test.
 */
#include "ide/controls/tab_geometry.h"

namespace ide {

std::array<PaneTab, 4> LayPaneTabs(const std::array<int, 4>& widths, const std::array<bool, 4>& present, int height) {
    std::array<PaneTab, 4> tabs{};
    const PaneTab* previous = nullptr;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (!present[i]) continue;
        PaneTab& tab = tabs[i];
        tab.pane = 102 + static_cast<int>(i);
        tab.width = widths[i];
        // With height 20 and widths 60 and 50, the first tab starts at 10 and the second at 10 +
        // 60 - 10 - 2 = 58. Absent panes take no room and keep pane 0.
        tab.left = previous ? previous->left + previous->width - height / 2 - 2 : height / 2;
        previous = &tab;
    }
    return tabs;
}

std::array<POINT, 4> PaneTabCorners(const PaneTab& tab, int height, int s) {
    const int bottom = kPaneTabTop + height - s;
    const int x = tab.left;
    const int w = tab.width;
    // The front tab's last corner is one pixel further left.
    const int last = s == 0 ? x + w - 1 : x + w - s;
    return {POINT{x + s, bottom}, POINT{x + height / 2, kPaneTabTop}, POINT{x + w - height / 2, kPaneTabTop},
            POINT{last, bottom}};
}

int PaneTabAt(const PaneTab* frontToBack, int count, int height, POINT point) {
    const int depth = point.y - kPaneTabTop;
    if (depth < 0 || depth > height - 1) return 0;
    // The sides lean inward towards the top: at height 20 the inset is 10 on the top row and 0 on
    // the last.
    const int slant = (height - depth) / 2;
    for (int i = 0; i < count; ++i) {
        const PaneTab& tab = frontToBack[i];
        if (point.x >= tab.left + slant && point.x <= tab.left + tab.width - slant) return tab.pane;
    }
    return 0;
}

int PaneTabHeight(int textHeight) { return (textHeight + 6) & ~1; }

RECT SheetTabRect(int tab, int width, int height) { return RECT{0, (tab - 1) * height, width + 1, tab * height + 1}; }

int SheetTabAt(POINT point, int width, int height, int sheets) {
    // Rejecting a height of zero here also protects the division below.
    if (point.x < 1 || point.x >= width || point.y < 1 || height <= 0) return 0;
    const int tab = point.y / height + 1;
    return tab <= sheets ? tab : 0;
}

} // namespace ide

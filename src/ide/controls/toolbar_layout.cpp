/*
 * Places buttons by walking the id list with a running x and y. ToolbarWrapMask repeats the walk
 * against the wrap width until no group has to move, and its mask must then be passed in as
 * wrapBefore. The other functions walk once with that mask and ignore the width, so a changed
 * width, look or set of shown buttons needs a new mask first.
 */
#include "ide/controls/toolbar_layout.h"

#include "ide/controls/toolbar.h"

#include <algorithm>

namespace ide {
namespace {

constexpr int kGroupGap = 4;

struct LayoutMetrics {
    int rowStart;
    int firstRowTop;
    int rightMargin;
    int separatorGap;
};

LayoutMetrics MetricsOf(ToolbarLook look) {
    const int etched = look.etched ? 1 : 0;
    return look.flat ? LayoutMetrics{3, 2 + etched, 2, 5} : LayoutMetrics{6, 4 + etched, 8, 8};
}

// The entry must be 0 to 31, which the walk's loop bound ensures; a larger shift is undefined.
constexpr std::uint32_t Bit(int entry) { return std::uint32_t{1} << entry; }

// Both masks carry over from one walk to the next, while the placements start afresh each time.
struct LayoutWalk {
    const ToolbarLayoutInput& input;
    LayoutMetrics metrics;
    bool recompute = false;
    std::uint32_t wrapBefore = 0;
    // Separators that end a row: set when a group too wide for one row broke inside.
    std::uint32_t fullSeparators = 0;
    ToolbarPlacements placements;
};

// One walk over the list. False when a group was moved to a new row and the walk must begin again.
bool Walk(LayoutWalk& walk) {
    const ToolbarLayoutInput& input = walk.input;
    const LayoutMetrics& metrics = walk.metrics;
    ToolbarPlacements& out = walk.placements;
    out = {};
    int x = metrics.rowStart;
    int y = metrics.firstRowTop;
    bool placedAny = false;
    bool placedInGroup = false;
    bool nextSeparatorFull = false;
    int groupStart = 0;
    int groupFirstButton = -1;

    for (int entry = 0; entry < kToolbarMaskEntries && input.ids[entry] != 0; ++entry) {
        out.count = entry + 1;
        const std::uint16_t id = input.ids[entry];
        if (id == kToolbarSeparator) {
            if (nextSeparatorFull) walk.fullSeparators |= Bit(entry);
            nextSeparatorFull = false;
            if (walk.recompute && (walk.fullSeparators & Bit(entry))) {
                // Pushing x to the edge makes the next shown button wrap.
                x = input.wrapWidth;
            } else if (placedInGroup) {
                // A group with no shown button adds no gap, so hiding one leaves no double space.
                x += metrics.separatorGap;
            }
            placedInGroup = false;
            groupStart = entry + 1;
            groupFirstButton = -1;
            continue;
        }
        if (!(input.shown & Bit(entry))) continue;

        bool wraps = (walk.wrapBefore & Bit(entry)) != 0;
        // Flat at width 100, a button fits while x + 23 + 2 is at most 100: four fit, at 3, 26, 49
        // and 72, and a fifth at 95 must wrap.
        if (!wraps && walk.recompute && placedAny && x + kToolbarButtonWidth + metrics.rightMargin > input.wrapWidth) {
            const int first = groupFirstButton >= 0 ? groupFirstButton : entry;
            // A group after a separator is first moved as a whole. If its first button already
            // starts a row, or no separator comes before it, moving gains nothing and the row
            // breaks at this button.
            if (groupStart != 0 && !(walk.wrapBefore & Bit(first))) {
                walk.wrapBefore |= Bit(first);
                return false;
            }
            walk.wrapBefore |= Bit(entry);
            nextSeparatorFull = true;
            wraps = true;
        }
        if (wraps && placedAny) {
            x = metrics.rowStart;
            // Rows within a broken group touch; a new group's row starts 4 pixels lower, so the
            // second flat row is at 2 + 22 + 4 = 28.
            y += kToolbarButtonHeight + (placedInGroup ? 0 : kGroupGap);
        }
        out.placed[entry] = true;
        out.rects[entry] = RECT{x, y, x + kToolbarButtonWidth, y + kToolbarButtonHeight};
        out.extent.x = std::max<LONG>(out.extent.x, x);
        out.extent.y = std::max<LONG>(out.extent.y, y);
        x += kToolbarButtonWidth;
        placedAny = true;
        placedInGroup = true;
        if (groupFirstButton < 0) groupFirstButton = entry;
    }
    return true;
}

} // namespace

ToolbarPlacements ToolbarLayoutAll(const ToolbarLayoutInput& input) {
    if (!input.ids) return {};
    LayoutWalk walk{input, MetricsOf(input.look)};
    walk.wrapBefore = input.wrapBefore;
    // The result can be ignored, since a walk returns false only when recomputing.
    Walk(walk);
    return walk.placements;
}

ToolbarPlace ToolbarButtonPlace(const ToolbarLayoutInput& input, std::uint16_t id) {
    const ToolbarPlacements placements = ToolbarLayoutAll(input);
    for (int entry = 0; entry < placements.count; ++entry) {
        if (input.ids[entry] == id) {
            // A hidden first match ends the search, even if the id occurs again later.
            if (!placements.placed[entry]) break;
            return ToolbarPlace{true, placements.rects[entry]};
        }
    }
    ToolbarPlace place;
    place.rect = RECT{placements.extent.x, placements.extent.y, placements.extent.x, placements.extent.y};
    return place;
}

std::uint32_t ToolbarWrapMask(const ToolbarLayoutInput& input) {
    if (!input.ids) return 0;
    // The incoming wrapBefore is not used, so rows can join again when the width grows.
    LayoutWalk walk{input, MetricsOf(input.look)};
    walk.recompute = true;
    // Each new walk has one more wrap than the last, so this ends after at most one walk per entry.
    for (int tries = 0; tries <= kToolbarMaskEntries && !Walk(walk); ++tries) {
    }
    return walk.wrapBefore;
}

int ToolbarNeededWidth(const ToolbarLayoutInput& input) {
    // Four flat buttons in a row reach x 72 and need 72 + 23 + 4 = 99.
    return ToolbarLayoutAll(input).extent.x + kToolbarButtonWidth + (input.look.flat ? 4 : 6);
}

int ToolbarNeededHeight(const ToolbarLayoutInput& input) {
    return ToolbarLayoutAll(input).extent.y + kToolbarButtonHeight + kGroupGap - (input.look.flat ? 1 : 0);
}

int ClampToolbarWrapWidth(LPARAM width) {
    // Clamping before the cast keeps a large LPARAM from being cut to a wrong int.
    return static_cast<int>(std::clamp<LPARAM>(width, kToolbarMinWrapWidth, kToolbarMaxWrapWidth));
}

} // namespace ide

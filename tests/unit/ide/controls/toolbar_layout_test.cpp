#include "ide/controls/toolbar.h"
#include "ide/controls/toolbar_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace ide {
namespace {

constexpr std::uint16_t S = kToolbarSeparator;

struct Layout {
    std::vector<std::uint16_t> ids;
    ToolbarLayoutInput input;

    Layout(std::vector<std::uint16_t> list, int width, ToolbarLook look = {}) : ids(std::move(list)) {
        ids.push_back(0);
        input.ids = ids.data();
        input.shown = 0xFFFFFFFF;
        input.wrapWidth = width;
        input.look = look;
        input.wrapBefore = ToolbarWrapMask(input);
    }
    POINT at(std::uint16_t id) const {
        const ToolbarPlace place = ToolbarButtonPlace(input, id);
        EXPECT_TRUE(place.found) << "button " << id;
        return POINT{place.rect.left, place.rect.top};
    }
};

// Five 3D buttons need 6 + 5 x 23 + 8 pixels.
constexpr int kFiveButtons = 130;

TEST(ToolbarLayout, AGroupThatCrossesTheEdgeMovesToTheNextRowWhole) {
    const Layout layout({1, 2, S, 3, 4, 5}, kFiveButtons);
    EXPECT_EQ(layout.at(2).y, 4);
    EXPECT_EQ(layout.at(3).x, 6);
    EXPECT_EQ(layout.at(3).y, 4 + 22 + 4);
    EXPECT_EQ(layout.at(5).x, 6 + 2 * 23);
    EXPECT_EQ(layout.at(5).y, 30);
}

TEST(ToolbarLayout, AGroupWiderThanARowBreaksInsideAndTheNextGroupStartsARow) {
    const Layout layout({1, 2, 3, 4, 5, 6, 7, S, 8}, kFiveButtons);
    EXPECT_EQ(layout.at(5).y, 4);
    EXPECT_EQ(layout.at(6).x, 6);
    EXPECT_EQ(layout.at(6).y, 4 + 22);
    // Button 8 would fit after 7, but its group starts a row of its own.
    EXPECT_EQ(layout.at(8).x, 6);
    EXPECT_EQ(layout.at(8).y, 26 + 22 + 4);
}

TEST(ToolbarLayout, PositionsInBothLooks) {
    struct Case {
        ToolbarLook look;
        std::vector<std::uint16_t> ids;
        std::uint16_t id;
        POINT expected;
    };
    const Case cases[] = {
        {{false, false}, {1, 2, S, 3}, 1, {6, 4}},
        {{false, false}, {1, 2, S, 3}, 3, {6 + 46 + 8, 4}},
        {{true, false}, {1, 2, S, 3}, 3, {3 + 46 + 5, 2}},
        {{true, true}, {1}, 1, {3, 3}},
        {{false, true}, {1}, 1, {6, 5}},
        // A separator that starts a row adds nothing.
        {{false, false}, {S, 1}, 1, {6, 4}},
    };
    for (const Case& test : cases) {
        const Layout layout(test.ids, kToolbarMaxWrapWidth, test.look);
        const POINT at = layout.at(test.id);
        EXPECT_EQ(at.x, test.expected.x) << "button " << test.id << " flat " << test.look.flat;
        EXPECT_EQ(at.y, test.expected.y) << "button " << test.id << " flat " << test.look.flat;
    }
}

TEST(ToolbarLayout, HiddenButtonsTakeNoRoomAndAreNotFound) {
    Layout layout({1, 2, 3}, kToolbarMaxWrapWidth);
    layout.input.shown = 0b101;
    EXPECT_FALSE(ToolbarButtonPlace(layout.input, 2).found);
    EXPECT_EQ(layout.at(3).x, 6 + 23);
    // What is not found reports the extent: the largest button x and y.
    const ToolbarPlace missing = ToolbarButtonPlace(layout.input, 99);
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(missing.rect.left, 29);
    EXPECT_EQ(missing.rect.top, 4);
}

TEST(ToolbarLayout, OnlyTheFirst32EntriesAreLaidOut) {
    std::vector<std::uint16_t> ids;
    for (std::uint16_t id = 1; id <= 40; ++id) ids.push_back(id);
    const Layout layout(ids, kToolbarMaxWrapWidth);
    EXPECT_TRUE(ToolbarButtonPlace(layout.input, 32).found);
    EXPECT_FALSE(ToolbarButtonPlace(layout.input, 33).found);
    EXPECT_EQ(ToolbarLayoutAll(layout.input).count, 32);
}

TEST(ToolbarLayout, NeededSize) {
    const Layout raised({1, 2, S, 3}, kToolbarMaxWrapWidth, {false, true});
    EXPECT_EQ(ToolbarNeededWidth(raised.input), 60 + 23 + 6);
    EXPECT_EQ(ToolbarNeededHeight(raised.input), 5 + 26);
    const Layout flat({1, 2, S, 3}, kToolbarMaxWrapWidth, {true, false});
    EXPECT_EQ(ToolbarNeededWidth(flat.input), 54 + 23 + 4);
    EXPECT_EQ(ToolbarNeededHeight(flat.input), 2 + 26 - 1);
    const Layout twoRows({1, 2, 3, 4, 5, 6}, kFiveButtons);
    EXPECT_EQ(ToolbarNeededHeight(twoRows.input), 26 + 26);
}

TEST(ToolbarLayout, WrapWidthIsClamped) {
    EXPECT_EQ(ClampToolbarWrapWidth(10), 50);
    EXPECT_EQ(ClampToolbarWrapWidth(40000), 28672);
    EXPECT_EQ(ClampToolbarWrapWidth(600), 600);
}

} // namespace
} // namespace ide

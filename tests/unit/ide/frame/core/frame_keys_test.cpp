// The keys the menus show beside their commands: the first binding in the order the frame looks keys up.
#include "ide/frame/editor_frame.h"
#include "ide/frame/frame_keys.h"
#include "unit/ide/controls/ide_attached.h"

#include "ovb/ide.h"

#include <gtest/gtest.h>

namespace {

constexpr int kShift = 0x10000, kCtrl = 0x20000, kAlt = 0x40000;

TEST(AcceleratorOf, GivesTheFirstKeyOfACommandThatApplies) {
    EnsureIdeAttached();
    HWND window = QE_CreateOverlappedWindow(0, 0, 500, 400);
    ide::EditorFrame* frame = ide::EditorFrame::Of(window);
    ASSERT_NE(frame, nullptr);
    const struct {
        int command;
        int key;
    } cases[] = {
        {321, VK_BACK | kAlt},
        {323, VK_DELETE | kCtrl},
        {324, VK_INSERT | kCtrl},
        {325, VK_INSERT | kShift},
        {327, 'Y' | kShift | kCtrl},
        {361, VK_F5},
        {366, VK_F8 | kShift},
        {386, '9' | kCtrl},
        {340, 'A' | kCtrl},
        {333, 'R' | kCtrl},
        {370, VK_F9 | kShift | kCtrl},
        {300, 0}, // the file keys need the file commands
        {362, 0}, // Esc pauses only while the module runs
        {390, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ide::AcceleratorOf(*frame, c.command), c.key) << c.command;
    SendMessageW(window, FRM_SETFEATURES, OVB_FEATURE_FILECOMMANDS, OVB_FEATURE_FILECOMMANDS);
    EXPECT_EQ(ide::AcceleratorOf(*frame, 300), 'N' | kCtrl);
    EXPECT_EQ(ide::AcceleratorOf(*frame, 309), 'P' | kCtrl);
    DestroyWindow(window);
}

} // namespace

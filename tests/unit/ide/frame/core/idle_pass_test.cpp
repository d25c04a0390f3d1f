// The idle pass: marks coalesce into one posted message, and a local frame turns requests to a remote engine into
// its own work.
#include "ide/frame/deferred_update.h"
#include "ide/frame/editor_frame.h"
#include "unit/ide/controls/ide_attached.h"

#include "ovb/ide.h"

#include <gtest/gtest.h>

namespace {

int TakeIdleMessages(HWND window) {
    int count = 0;
    MSG message;
    while (PeekMessageW(&message, window, FRM_IDLE, FRM_IDLE, PM_REMOVE)) ++count;
    return count;
}

class IdlePassTest : public testing::Test {
protected:
    IdlePassTest() {
        EnsureIdeAttached();
        window_ = QE_CreateOverlappedWindow(0, 0, 600, 400);
        frame_ = ide::EditorFrame::Of(window_);
        if (frame_) {
            TakeIdleMessages(window_);
            ide::RunDeferredUpdates(*frame_);
        }
    }
    ~IdlePassTest() override {
        if (window_) DestroyWindow(window_);
    }
    HWND window_ = nullptr;
    ide::EditorFrame* frame_ = nullptr;
};

TEST_F(IdlePassTest, ManyMarksPostOneMessage) {
    ASSERT_NE(frame_, nullptr);
    for (int i = 0; i < 20; ++i) ide::MarkDeferredUpdate(*frame_, ide::deferred::CommandStates);
    ide::MarkDeferredUpdate(*frame_, ide::deferred::Repaint);
    EXPECT_EQ(TakeIdleMessages(window_), 1);
    EXPECT_NE(frame_->deferredMask & ide::deferred::Posted, 0u);

    // The pass empties the mask; the next mark posts again.
    ide::RunDeferredUpdates(*frame_);
    EXPECT_EQ(frame_->deferredMask, 0u);
    ide::MarkDeferredUpdate(*frame_, ide::deferred::CommandStates);
    EXPECT_EQ(TakeIdleMessages(window_), 1);
}

TEST_F(IdlePassTest, ALocalFrameDoesItsOwnWorkForRemoteRequests) {
    ASSERT_NE(frame_, nullptr);
    const struct {
        std::uint32_t asked, done;
    } cases[] = {
        {ide::deferred::AskState, ide::deferred::CommandStates},
        {ide::deferred::AskStack, ide::deferred::StackPane},
        {ide::deferred::RemoteModules, ide::deferred::NextStatement},
        {ide::deferred::RemoteErrorReport, ide::deferred::RemoteErrorReport},
    };
    for (const auto& c : cases) {
        frame_->deferredMask = 0;
        ide::MarkDeferredUpdate(*frame_, c.asked);
        EXPECT_EQ(frame_->deferredMask & ~ide::deferred::Posted, c.done) << std::hex << c.asked;
    }
    TakeIdleMessages(window_);
    frame_->deferredMask = 0;
}

TEST_F(IdlePassTest, RunningNowKeepsWhatWasPendingForTheNextPass) {
    ASSERT_NE(frame_, nullptr);
    ide::MarkDeferredUpdate(*frame_, ide::deferred::Repaint);
    ide::RunDeferredNow(*frame_, ide::deferred::Layout);
    EXPECT_EQ(frame_->deferredMask & ide::deferred::Repaint, ide::deferred::Repaint);
    EXPECT_EQ(frame_->deferredMask & ide::deferred::Layout, 0u);
    EXPECT_NE(frame_->deferredMask & ide::deferred::Posted, 0u);
    EXPECT_EQ(TakeIdleMessages(window_), 1);
    frame_->deferredMask = 0;
}

} // namespace

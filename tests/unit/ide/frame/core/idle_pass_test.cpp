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

// A posted idle message that never arrives (a modal loop may drop it) is posted again at the next tick of the
// frame's watch; once nothing is posted, a tick posts nothing.
TEST_F(IdlePassTest, ALostIdleMessageIsPostedAgain) {
    ASSERT_NE(frame_, nullptr);
    ide::MarkDeferredUpdate(*frame_, ide::deferred::CommandStates);
    ASSERT_EQ(TakeIdleMessages(window_), 1); // lost
    ide::MarkDeferredUpdate(*frame_, ide::deferred::Repaint);
    EXPECT_EQ(TakeIdleMessages(window_), 0); // still marked as posted

    // The watch's own timer finds it.
    bool arrived = false;
    const ULONGLONG end = GetTickCount64() + 3000;
    while (!arrived && GetTickCount64() < end) {
        MSG message;
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            Sleep(10);
            continue;
        }
        if (message.hwnd == window_ && message.message == FRM_IDLE)
            arrived = true;
        else
            DispatchMessageW(&message);
    }
    EXPECT_TRUE(arrived);
    EXPECT_EQ(frame_->deferredMask & (ide::deferred::CommandStates | ide::deferred::Repaint),
              ide::deferred::CommandStates | ide::deferred::Repaint);

    ide::RunDeferredUpdates(*frame_);
    frame_->deferredMask = 0;
    SendMessageW(window_, WM_TIMER, ide::deferred::IdleWatchTimer, 0);
    EXPECT_EQ(TakeIdleMessages(window_), 0);
}

} // namespace

namespace {

// A visible EDIT pane whose selection appears or goes marks the command states; reading the selection does not.
TEST_F(IdlePassTest, APaneWhoseSelectionChangesMarksTheCommandStates) {
    ASSERT_NE(frame_, nullptr);
    HWND stack = GetDlgItem(window_, ide::child::Stack);
    ASSERT_NE(stack, nullptr);
    ShowWindow(window_, SW_SHOWNA);
    SetWindowPos(stack, nullptr, 0, 0, 200, 100, SWP_NOZORDER | SWP_SHOWWINDOW); // as while a module runs
    SendMessageW(stack, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"1: [Macro1#2] Main"));
    ASSERT_TRUE(IsWindowVisible(stack));
    auto marked = [&](auto send) {
        TakeIdleMessages(window_);
        frame_->deferredMask = 0;
        send();
        return (frame_->deferredMask & ide::deferred::CommandStates) != 0;
    };
    EXPECT_TRUE(marked([&] { SendMessageW(stack, EM_SETSEL, 0, 3); }));
    EXPECT_FALSE(marked([&] { SendMessageW(stack, EM_SETSEL, 0, 5); })); // still a selection
    DWORD start = 0, end = 0;
    EXPECT_FALSE(marked([&] { SendMessageW(stack, EM_GETSEL, WPARAM(&start), LPARAM(&end)); }));
    EXPECT_TRUE(marked([&] { SendMessageW(stack, EM_SETSEL, 2, 2); }));
    TakeIdleMessages(window_);
    frame_->deferredMask = 0;
}

} // namespace

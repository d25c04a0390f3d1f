#include "base/handle.h"
#include "base/platform.h"
#include "crash_report/crash_report.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Ends the program, saying where it stands, when one test takes so long that it must be stuck.
class Watchdog : public testing::EmptyTestEventListener {
    static constexpr DWORD kLimitMilliseconds = 40'000;

    void OnTestStart(const testing::TestInfo&) override {
        CreateTimerQueueTimer(&timer_, nullptr, expire, testThread_.get(), kLimitMilliseconds, 0, WT_EXECUTEONLYONCE);
    }
    void OnTestEnd(const testing::TestInfo&) override { DeleteTimerQueueTimer(nullptr, timer_, nullptr); }

    static void CALLBACK expire(void* testThread, BOOLEAN) {
        std::fputs("fault: the test does not end\n", stderr);
        ReportThreadStack(testThread);
        TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    }

    Handle testThread_{OpenThread(THREAD_ALL_ACCESS, FALSE, GetCurrentThreadId())};
    HANDLE timer_ = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    // What a test printed must not be lost when it crashes.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
    OleInitialize(nullptr);
    const int status = RUN_ALL_TESTS();
    OleUninitialize();
    return status;
}

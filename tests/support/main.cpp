#include "base/handle.h"
#include "base/platform.h"
#include "crash_report/crash_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <span>

namespace {

// Ends the program, saying where it stands, when one test takes so long that it must be stuck.
class Watchdog : public testing::EmptyTestEventListener {
    static constexpr DWORD kLimitMilliseconds = 90'000;

    void OnTestStart(const testing::TestInfo&) override {
        CreateTimerQueueTimer(&timer_, nullptr, expire, testThread_.get(), kLimitMilliseconds, 0, WT_EXECUTEONLYONCE);
    }
    void OnTestEnd(const testing::TestInfo&) override { DeleteTimerQueueTimer(nullptr, timer_, nullptr); }

    static void CALLBACK expire(void* testThread, BOOLEAN) {
        std::fputs("fault: the test does not end\n", stderr);
        // Reading the stuck thread's stack may itself get stuck: the program ends all the same.
        CreateThread(nullptr, 0, endlater, nullptr, 0, nullptr);
        ReportThreadStack(testThread);
        TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    }

    static DWORD WINAPI endlater(void*) {
        Sleep(10'000);
        std::fputs("fault: the stack of the test could not be read\n", stderr);
        TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
        return 0;
    }

    Handle testThread_{OpenThread(THREAD_ALL_ACCESS, FALSE, GetCurrentThreadId())};
    HANDLE timer_ = nullptr;
};

// Blames a damaged heap on the test that damaged it. The checked run asks for heaps that notice overruns.
class HeapCheck : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        HANDLE heaps[64];
        const size_t count = std::min<size_t>(GetProcessHeaps(std::size(heaps), heaps), std::size(heaps));
        for (HANDLE heap : std::span(heaps, count)) EXPECT_TRUE(HeapValidate(heap, 0, nullptr)) << "A heap is damaged.";
    }
};

} // namespace

int main(int argc, char** argv) {
    // What a test printed must not be lost when it crashes.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
    testing::UnitTest::GetInstance()->listeners().Append(new HeapCheck);
    OleInitialize(nullptr);
    const int status = RUN_ALL_TESTS();
    OleUninitialize();
    return status;
}

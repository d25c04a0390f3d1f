// Many units on many threads, and many units one after another: the results stay right and nothing is left behind.
#include "base/handle.h"
#include "base/text_conversion.h"
#include "base/this_module.h"
#include "host/handlers/dispatch_client.h"
#include "ovb/handlers.h"
#include "ovb/ide.h"
#include "ovb/library.h"
#include "support/scratch_folder.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr wchar_t kArea[] = L"Function Area(ByVal X As Long) As Long";
constexpr wchar_t kModule[] = L"Function Area(ByVal X As Long) As Long\nArea = X * X\nEnd Function\n"
                              L"Sub Main\nDim s As String, a(3)\nFor i = 0 To 3\na(i) = i * i\ns = s & a(i)\nNext\n"
                              L"Debug.Print s & Command\nEnd Sub\n";

// A unit as a host on any thread keeps it. Gtest's checks are for the main thread only, so this answers in text.
class ThreadHost {
public:
    ThreadHost() : unit_(ComPtr<_CodeUnit>::adopt(CU_CreateCodeUnitW(L""))) {
        callback_ = MakeComObject<RecordingCallback>(unit_.get());
        CU_SetCallBack(unit_.get(), callback_.get());
        callback_->modules[L"m"] = kModule;
    }
    ~ThreadHost() {
        CU_RunningPut(unit_.get(), VARIANT_FALSE);
        CU_Shutdown(unit_.get());
        CU_SetCallBack(unit_.get(), nullptr);
    }
    _CodeUnit* unit() const { return unit_.get(); }
    RecordingCallback* operator->() const { return callback_.get(); }

private:
    ComPtr<_CodeUnit> unit_;
    ComPtr<RecordingCallback> callback_;
};

// What the threads share: handlers to be released by a thread that did not make them, the units that take debugger
// actions from other threads, and what went wrong.
struct Shared {
    std::mutex lock;
    std::vector<ComPtr<IDispatch>> handlers;
    std::vector<ComPtr<_CodeUnit>> units;
    std::string wrong;

    void report(const std::string& what) {
        const std::scoped_lock held(lock);
        if (wrong.size() < 2000) wrong += what + '\n';
    }
};

void Work(int thread, int rounds, Shared& shared) {
    OleInitialize(nullptr);
    for (int round = 0; round < rounds; ++round) {
        const std::string where = "thread " + std::to_string(thread) + " round " + std::to_string(round) + ": ";
        ThreadHost host;
        const auto area = ComPtr<IDispatch>::adopt(CU_CreateHandlerW(host.unit(), kArea));
        if (!CU_LoadW(host.unit(), L"m")) shared.report(where + "no load");
        const long side = thread * 100 + round;
        const std::wstring got =
            area ? InvokeMember(area.get(), OVB_HANDLER_EVALUATE, {Variant(side)}).text() : L"none";
        if (got != std::to_wstring(side * side)) shared.report(where + "area " + ToUtf8(got));
        CU_Special(host.unit(), OVB_SPECIAL_SET_DEBUGGER_ATTACHED, 1);

        std::vector<ComPtr<IDispatch>> othersHandlers;
        std::vector<ComPtr<_CodeUnit>> othersUnits;
        {
            const std::scoped_lock held(shared.lock);
            othersHandlers.swap(shared.handlers);
            othersUnits.swap(shared.units);
            shared.handlers.push_back(area);
            shared.units.emplace_back(host.unit());
        }
        for (const ComPtr<_CodeUnit>& other : othersUnits) CU_ActionW(other.get(), L"?breaks", side);
        othersHandlers.clear();
        othersUnits.clear();

        const std::wstring argument = std::to_wstring(side);
        CU_UnloadW(host.unit(), L"m");
        CU_RunFileW(host.unit(), (L"m " + argument).c_str());
        PumpMessages();
        if (host->output != L"0149" + argument + L"\n") shared.report(where + "printed " + ToUtf8(host->output));
    }
    OleUninitialize();
}

// The last reference to a unit often goes on another thread, which then closes the unit's projects while the unit's own
// thread is making and running its next unit.
TEST(Stress, EightThreadsRunTheirOwnUnitsAndReleaseEachOthersHandlers) {
    constexpr int kThreads = 8, kRounds = 12;
    Shared shared;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) threads.emplace_back(Work, thread, kRounds, std::ref(shared));
    for (std::thread& thread : threads) thread.join();
    shared.handlers.clear();
    shared.units.clear();
    PumpMessages();
    EXPECT_EQ(shared.wrong, "");
    EXPECT_TRUE(OV_FreeLibraryOkay());
}

// A unit's handlers are let go of on one thread at the moment its last reference goes on another. Each handler must
// then be destroyed by the thread that closes the unit, never by its own releaser behind the closer's back.
TEST(Stress, HandlersGoOnOneThreadWhileTheirUnitGoesOnAnother) {
    constexpr int kRounds = 100, kHandlers = 200;
    for (int round = 0; round < kRounds; ++round) {
        _CodeUnit* unit = CU_CreateCodeUnitW(L"");
        ASSERT_TRUE(unit);
        std::vector<ComPtr<IDispatch>> handlers;
        for (int i = 0; i < kHandlers; ++i)
            handlers.push_back(ComPtr<IDispatch>::adopt(CU_CreateHandlerW(unit, kArea)));
        ASSERT_TRUE(handlers.back()) << round;

        std::atomic<int> released = 0;
        std::thread releaser([&] {
            OleInitialize(nullptr);
            while (!handlers.empty()) {
                handlers.pop_back();
                ++released;
            }
            OleUninitialize();
        });
        std::thread closer([&] {
            OleInitialize(nullptr);
            // The unit goes while the other thread is halfway through the handlers.
            while (released < kHandlers / 2) std::this_thread::yield();
            unit->Release();
            OleUninitialize();
        });
        releaser.join();
        closer.join();
        PumpMessages();
    }
    EXPECT_TRUE(OV_FreeLibraryOkay());
}

// This program is bound to the DLL for good, so a copy shows that it unloads and loads again after such work.
TEST(Stress, ACopyOfTheLibraryUnloadsAndLoadsAgainAfterUnitsOnThreads) {
    const ScratchFolder folder;
    const std::wstring path = folder.path() + L"\\copy.dll";
    ASSERT_TRUE(CopyFileW(ModulePath(GetModuleHandleW(L"ovb9_64.dll")).c_str(), path.c_str(), TRUE));
    for (int load = 0; load < 2; ++load) {
        LibraryHandle copy(LoadLibraryW(path.c_str()));
        ASSERT_TRUE(copy);
        const auto create = reinterpret_cast<decltype(&CU_CreateCodeUnitW)>(
            reinterpret_cast<void*>(GetProcAddress(copy.get(), "CU_CreateCodeUnitW")));
        const auto runThis = reinterpret_cast<decltype(&CU_RunThisW)>(
            reinterpret_cast<void*>(GetProcAddress(copy.get(), "CU_RunThisW")));
        const auto shutdown = reinterpret_cast<decltype(&CU_Shutdown)>(
            reinterpret_cast<void*>(GetProcAddress(copy.get(), "CU_Shutdown")));
        const auto freeOkay = reinterpret_cast<decltype(&OV_FreeLibraryOkay)>(
            reinterpret_cast<void*>(GetProcAddress(copy.get(), "OV_FreeLibraryOkay")));
        ASSERT_TRUE(create && runThis && shutdown && freeOkay);
        std::vector<std::thread> threads;
        std::atomic<int> ran = 0;
        for (int thread = 0; thread < 8; ++thread) {
            threads.emplace_back([&] {
                OleInitialize(nullptr);
                for (int round = 0; round < 5; ++round) {
                    _CodeUnit* unit = create(L"");
                    if (unit && runThis(unit, L"x = 6 * 7")) ++ran;
                    if (unit) {
                        shutdown(unit);
                        unit->Release();
                    }
                }
                OleUninitialize();
            });
        }
        for (std::thread& thread : threads) thread.join();
        EXPECT_EQ(ran, 40);
        EXPECT_TRUE(freeOkay());
        copy.reset();
        EXPECT_FALSE(GetModuleHandleW(path.c_str()));
    }
    // The copy found the IDE's global window classes taken and left them to this one.
    HWND frame = QE_CreateOverlappedWindow(0, 0, 400, 300);
    EXPECT_TRUE(frame);
    if (frame) DestroyWindow(frame);
}

// What the process holds that a leak would make grow.
struct Holdings {
    DWORD handles = 0, windows = 0, gdiObjects = 0;
    SIZE_T heapBytes = 0;
};

Holdings CountHoldings() {
    Holdings holdings;
    GetProcessHandleCount(GetCurrentProcess(), &holdings.handles);
    holdings.windows = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    holdings.gdiObjects = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    HANDLE heaps[64];
    const DWORD count = std::min<DWORD>(GetProcessHeaps(64, heaps), 64);
    for (DWORD i = 0; i < count; ++i) {
        PROCESS_HEAP_ENTRY entry{};
        HeapLock(heaps[i]);
        while (HeapWalk(heaps[i], &entry)) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) holdings.heapBytes += entry.cbData;
        }
        HeapUnlock(heaps[i]);
    }
    return holdings;
}

TEST(Stress, AThousandUnitsLeaveTheProcessAsTheyFoundIt) {
    const auto runOne = [] {
        TestHost host;
        host.run(L"Function Area(ByVal x As Long) As Long\nArea = x * x\nEnd Function\nSub Main\n"
                 L"Dim c(2) As Long, a(3) As String\nc(1) = Area(3)\na(1) = Format(2.5, \"0.00\")\n"
                 L"Debug.Print CStr(c(1)) & a(1)\nOn Error Resume Next\nErr.Raise 5\nDebug.Print CStr(Err.Number)\n"
                 L"End Sub\n");
        return host->output;
    };
    // The first runs fill caches that stay for the life of the process.
    for (int i = 0; i < 50; ++i) ASSERT_EQ(runOne(), L"92.50\n5\n");
    const Holdings before = CountHoldings();
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(runOne(), L"92.50\n5\n") << i;
    const Holdings after = CountHoldings();
    EXPECT_LE(after.handles, before.handles + 5);
    EXPECT_LE(after.windows, before.windows);
    EXPECT_LE(after.gdiObjects, before.gdiObjects);
    // A leak of one small block a run would be 1000 blocks; some growth is the heap's own.
    EXPECT_LT(after.heapBytes, before.heapBytes + 64 * 1024) << before.heapBytes << " -> " << after.heapBytes;
}

} // namespace

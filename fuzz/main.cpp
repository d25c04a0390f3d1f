// A seeded mutation driver. Input number N of seed S is the same on every run, so a finding is replayed from the file
// it was saved in, or from its seed and number.
//
//     fuzz --corpus DIR --work DIR --seed S [--first N] [--count C] [--budget MS]
//     fuzz --corpus DIR --work DIR --replay FILE
//
// Before each input the driver writes it to WORK\current.txt, so that whoever started it can keep the input of a
// crash. A leak, a damaged heap or a hang is found here, saved to WORK\finding.txt, and ends the run with its own
// status.
#include "inputs.h"

#include "base/text_conversion.h"
#include "ovb/library.h"
#include "ovbrun/net_stand_in.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <thread>

namespace {

// Not 3, which is the status of abort().
enum Status { kDone = 0, kUsage = 2, kLeak = 10, kHeapDamaged = 11, kHang = 12 };

// An input that the engine has not finished after this long has hung it; the budget of a script is far shorter.
constexpr ULONGLONG kHangMilliseconds = 60'000;

std::atomic<ULONGLONG> inputStarted = 0;

std::wstring Header(const Input& input, unsigned long long seed, unsigned long long number) {
    return L"' fuzz " + std::wstring(KindName(input.kind)) + L' ' + std::to_wstring(seed) + L' ' +
           std::to_wstring(number) + L' ' + input.source + L'\n';
}

void Save(const std::wstring& path, const Input& input, unsigned long long seed, unsigned long long number) {
    WriteFileBytes(path,
                   ToUtf8(Header(input, seed, number)) + (input.kind == Kind::File ? input.bytes : ToUtf8(input.text)));
}

bool Load(const std::wstring& path, Input& input) {
    const std::string bytes = ReadFileBytes(path);
    const std::size_t end = bytes.find('\n');
    if (end == std::string::npos) return false;
    const std::wstring header = FromUtf8(std::string_view(bytes).substr(0, end));
    wchar_t kind[32] = {};
    unsigned long long seed = 0, number = 0;
    int consumed = 0;
    if (std::swscanf(header.c_str(), L"' fuzz %31ls %llu %llu %n", kind, &seed, &number, &consumed) < 3) return false;
    if (!KindFromName(kind, input.kind)) return false;
    input.source = header.substr(consumed);
    const std::string payload = bytes.substr(end + 1);
    if (input.kind == Kind::File) {
        input.bytes = payload;
    } else {
        input.text = FromUtf8(payload);
    }
    return true;
}

bool HeapsAreSound() {
    HANDLE heaps[64];
    const DWORD count = GetProcessHeaps(64, heaps);
    for (DWORD i = 0; i < count && i < 64; ++i) {
        if (!HeapValidate(heaps[i], 0, nullptr)) return false;
    }
    return true;
}

void WatchForHangs(std::wstring finding, std::wstring current) {
    for (;;) {
        Sleep(1000);
        const ULONGLONG started = inputStarted.load();
        if (started && GetTickCount64() - started > kHangMilliseconds) {
            CopyFileW(current.c_str(), finding.c_str(), FALSE);
            std::fputs("hang\n", stdout);
            std::fflush(stdout);
            TerminateProcess(GetCurrentProcess(), kHang);
        }
    }
}

// Runs one input and checks what it left behind.
Status Check(const Input& input, const std::wstring& work, unsigned budget, bool checkLeaks, bool show = false) {
    inputStarted = GetTickCount64();
    const std::wstring outcome = RunInput(input, work, budget);
    inputStarted = 0;
    if (show) std::fputs(ToUtf8(outcome).c_str(), stdout);
    if (!HeapsAreSound()) return kHeapDamaged;
    if (checkLeaks && !OV_FreeLibraryOkay()) return kLeak;
    return kDone;
}

const wchar_t* Option(int count, wchar_t** arguments, const wchar_t* name, const wchar_t* fallback) {
    for (int i = 1; i + 1 < count; ++i) {
        if (std::wcscmp(arguments[i], name) == 0) return arguments[i + 1];
    }
    return fallback;
}

} // namespace

int wmain(int count, wchar_t** arguments) {
    const std::wstring corpusFolder = Option(count, arguments, L"--corpus", L"");
    const std::wstring work = Option(count, arguments, L"--work", L"");
    if (corpusFolder.empty() || work.empty()) {
        std::fputs("fuzz --corpus DIR --work DIR (--seed S [--first N] [--count C] | --replay FILE)\n", stderr);
        return kUsage;
    }
    const unsigned long long seed = std::wcstoull(Option(count, arguments, L"--seed", L"1"), nullptr, 10);
    const unsigned long long first = std::wcstoull(Option(count, arguments, L"--first", L"0"), nullptr, 10);
    const unsigned long long inputs = std::wcstoull(Option(count, arguments, L"--count", L"100"), nullptr, 10);
    const unsigned budget =
        static_cast<unsigned>(std::wcstoul(Option(count, arguments, L"--budget", L"2000"), nullptr, 10));
    const std::wstring replay = Option(count, arguments, L"--replay", L"");

    OleInitialize(nullptr);
    const DWORD standIn = RegisterNetStandIn();
    SetCurrentDirectoryW(work.c_str());
    const std::wstring current = work + L"\\current.txt", finding = work + L"\\finding.txt";
    std::thread(WatchForHangs, finding, current).detach();
    // Objects that were alive before the first input would be taken for its leak.
    const bool checkLeaks = OV_FreeLibraryOkay();

    Status status = kDone;
    if (!replay.empty()) {
        Input input;
        if (!Load(replay, input)) {
            std::fputs("That is no saved input.\n", stderr);
            return kUsage;
        }
        CopyFileW(replay.c_str(), current.c_str(), FALSE);
        status = Check(input, work, budget, checkLeaks, true);
    } else {
        const Corpus corpus = LoadCorpus(corpusFolder);
        if (corpus.paths.empty()) {
            std::fputs("The corpus folder holds no scripts.\n", stderr);
            return kUsage;
        }
        unsigned long long ran = 0;
        for (unsigned long long number = first; number < first + inputs && status == kDone; ++number) {
            Mutator mutator(seed, number);
            const Input input = MakeInput(mutator, corpus);
            if (IsSkipped(input)) continue;
            Save(current, input, seed, number);
            status = Check(input, work, budget, checkLeaks);
            ++ran;
        }
        std::printf("%llu inputs of %zu scripts%s\n", ran, corpus.paths.size(), checkLeaks ? "" : ", leaks unchecked");
    }
    if (status != kDone) {
        CopyFileW(current.c_str(), finding.c_str(), FALSE);
        std::fputs(status == kLeak ? "leak\n" : "heap\n", stdout);
    }
    if (standIn) CoRevokeClassObject(standIn);
    OleUninitialize();
    std::fflush(stdout);
    // Leaked objects may hold threads or windows that would keep the process from ending.
    ExitProcess(status);
}

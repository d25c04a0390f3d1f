#include "crash_report.h"

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kMaxFrames = 32;
constexpr UINT kCrashExitCode = 3;

// Written past the C library, whose locks the faulting thread may hold.
template <class... Arguments> void Print(const char* format, Arguments... arguments) {
    char line[MAX_PATH + 100];
    DWORD written = 0;
    wsprintfA(line, format, arguments...);
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), line, lstrlenA(line), &written, nullptr);
}

HMODULE ModuleAt(DWORD64 address) {
    void* base = nullptr;
    return static_cast<HMODULE>(RtlPcToFileHeader(reinterpret_cast<void*>(address), &base));
}

void PrintFrame(DWORD64 address) {
    const HMODULE module = ModuleAt(address);
    char path[MAX_PATH];
    if (!module || !GetModuleFileNameA(module, path, MAX_PATH)) return Print("    at %s\n", "no module's code");
    const char* separator = std::strrchr(path, '\\');
    const auto offset = static_cast<DWORD>(address - reinterpret_cast<DWORD64>(module));
    Print("    at %s+0x%lx\n", separator ? separator + 1 : path, offset);
}

void PrintStack(CONTEXT context) {
    for (int depth = 0; depth < kMaxFrames && (depth == 0 || ModuleAt(context.Rip)); ++depth) {
        // A return address belongs to the line after the call.
        PrintFrame(depth == 0 ? context.Rip : context.Rip - 1);
        DWORD64 base = 0, frame = 0;
        void* handlerData = nullptr;
        if (RUNTIME_FUNCTION* function = RtlLookupFunctionEntry(context.Rip, &base, nullptr)) {
            RtlVirtualUnwind(UNW_FLAG_NHANDLER, base, context.Rip, function, &context, &handlerData, &frame, nullptr);
        } else {
            context.Rip = *reinterpret_cast<DWORD64*>(context.Rsp);
            context.Rsp += sizeof(DWORD64);
        }
    }
}

// The sanitizer traps with a UD1 instruction whose displacement numbers the check that failed.
int FailedSanitizerCheck(const EXCEPTION_RECORD& record) {
    const auto* code = static_cast<const unsigned char*>(record.ExceptionAddress);
    if (record.ExceptionCode != EXCEPTION_ILLEGAL_INSTRUCTION || std::memcmp(code, "\x67\x0F\xB9", 3) != 0) return -1;
    return code[3] == 0 ? 0 : code[4];
}

DWORD WINAPI ReportOverflow(void* context) {
    Print("fault: %s\n", "stack overflow");
    PrintStack(*static_cast<CONTEXT*>(context));
    return 0;
}

LONG WINAPI OnException(EXCEPTION_POINTERS* fault) {
    const EXCEPTION_RECORD& record = *fault->ExceptionRecord;
    if (const int check = FailedSanitizerCheck(record); check >= 0) {
        Print("fault: sanitizer check %d\n", check);
        PrintStack(*fault->ContextRecord);
        TerminateProcess(GetCurrentProcess(), kCrashExitCode);
    }
    switch (record.ExceptionCode) {
    case EXCEPTION_STACK_OVERFLOW:
        // This thread has no stack left to report with.
        if (const HANDLE reporter = CreateThread(nullptr, 0, ReportOverflow, fault->ContextRecord, 0, nullptr)) {
            WaitForSingleObject(reporter, 5000);
            CloseHandle(reporter);
        }
        break;
    case EXCEPTION_ACCESS_VIOLATION:
        Print("fault: access violation at address %p\n", reinterpret_cast<void*>(record.ExceptionInformation[1]));
        PrintStack(*fault->ContextRecord);
        break;
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_PRIV_INSTRUCTION:
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_INT_OVERFLOW:
    case EXCEPTION_BREAKPOINT:
        Print("fault: exception %08lx\n", record.ExceptionCode);
        PrintStack(*fault->ContextRecord);
        break;
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

void OnAbort(int) {
    CONTEXT context;
    RtlCaptureContext(&context);
    std::fflush(nullptr);
    Print("fault: %s\n", "abort");
    PrintStack(context);
    TerminateProcess(GetCurrentProcess(), kCrashExitCode);
}

// Makes an overflow of this thread's stack come early enough to be handled. Where the stack is committed whole from
// the start, the guard page has to be moved up by hand.
void KeepRoomForHandlers() {
    constexpr ULONG kRoom = 32 * 1024;
    ULONG room = kRoom;
    SetThreadStackGuarantee(&room);
    MEMORY_BASIC_INFORMATION stack;
    VirtualQuery(&room, &stack, sizeof stack);
    DWORD previous = 0;
    VirtualProtect(static_cast<char*>(stack.AllocationBase) + kRoom, 1, PAGE_READWRITE | PAGE_GUARD, &previous);
}

[[gnu::constructor]] void Install() {
    KeepRoomForHandlers();
    AddVectoredExceptionHandler(TRUE, OnException);
    std::signal(SIGABRT, OnAbort);
}

} // namespace

void ReportThreadStack(HANDLE thread) {
    CONTEXT context{};
    context.ContextFlags = CONTEXT_FULL;
    SuspendThread(thread);
    if (GetThreadContext(thread, &context)) PrintStack(context);
}

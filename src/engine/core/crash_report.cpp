/*
 * Turns an exception and its processor context into text. AppendExceptionFacts formats the record
 * and registers into a caller's buffer, while OV_DumpProcessorState appends to the dump file as it
 * goes. The latter takes debugHelpLock, opens a symbol session, has it write a mini-dump to a file
 * of its own, walks the stack from the faulting context and at last copies the mini-dump into the
 * text. The steps most likely to fault on damaged memory run inside SehGuard.
 */
#include "engine/core/crash_report.h"

#include "base/critical_section.h"
#include "base/handle.h"
#include "base/seh_guard.h"
#include "base/text_conversion.h"
#include "base/this_module.h"
#include "engine/core/dump.h"
#include "engine/links/com_link.h"
#include "ovb/automation.h"

#include <dbghelp.h>

#include <algorithm>
#include <vector>

namespace {

// A damaged stack can lead back into itself, and this limit ends such a walk.
constexpr int kMostFrames = 256;
// 256 whole lines of Base64.
constexpr DWORD kChunkBytes = 57 * 256;

// The debug-help library serves one thread at a time.
CriticalSection debugHelpLock;

// Fills the text from its right end with the lowest four bits each time, so short numbers keep
// leading zeros and bits beyond the width are dropped. With number 0x1F and width 4 the digits
// come as F, 1, 0, 0 and read 001F.
OV_WStr Hex(std::uint64_t number, std::size_t width, const wchar_t* digits) {
    OV_WStr text(width, L'0');
    for (auto digit = text.rbegin(); digit != text.rend(); ++digit, number >>= 4) *digit = digits[number & 0xF];
    return text;
}

OV_WStr Address(std::uint64_t address) { return Hex(address, 16, L"0123456789ABCDEF"); }

void AppendException(OV_WStrBuf& out, const EXCEPTION_RECORD& record) {
    out.append(L"ExceptionCode=0x").append(HexDigits(record.ExceptionCode)).append(L"\r\n");
    out.append(L"ExceptionAddress=0x").append(Address(reinterpret_cast<std::uint64_t>(record.ExceptionAddress)));
    // For this code the first parameter tells the kind of access and the second is the address
    // that was touched.
    if (record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION) {
        out.append(L"\r\nAttempt to ").append(record.ExceptionInformation[0] ? L"write" : L"read");
        out.append(L" memory at address 0x").append(Address(record.ExceptionInformation[1]));
    } else {
        out.append(L"\r\nExceptionParamters:");
        // The count comes from the record and is capped at the array's size, so a bad count can't
        // read past it.
        for (DWORD i = 0; i < std::min<DWORD>(record.NumberParameters, EXCEPTION_MAXIMUM_PARAMETERS); ++i)
            out.appendchar(L' ').append(Address(record.ExceptionInformation[i]));
    }
    out.append(L"\r\n");
}

void AppendIntegerRegisters(OV_WStrBuf& out, const CONTEXT& context) {
    const std::pair<const wchar_t*, DWORD64> registers[] = {
        {L"rax", context.Rax}, {L"rbx", context.Rbx}, {L"rcx", context.Rcx}, {L"rdx", context.Rdx},
        {L"rsi", context.Rsi}, {L"rdi", context.Rdi}, {L"rsp", context.Rsp}, {L"rbp", context.Rbp},
        {L" r8", context.R8},  {L" r9", context.R9},  {L"r10", context.R10}, {L"r11", context.R11},
        {L"r12", context.R12}, {L"r13", context.R13}, {L"r14", context.R14}, {L"r15", context.R15},
    };
    int column = 0;
    // Four registers to a row: the sixteenth ends with a line break, so the control registers
    // start on a new line. The blank in " r8" and " r9" keeps the columns aligned.
    for (const auto& [name, value] : registers)
        out.appendterm(name, L'=').append(Address(value)).append(++column % 4 == 0 ? L"\r\n" : L" ");
}

void AppendControlRegisters(OV_WStrBuf& out, const CONTEXT& context) {
    struct Flag {
        int bit;
        const wchar_t* set;
        const wchar_t* clear;
    };
    // The number is the flag's bit in EFlags. For 0x246, bits 9, 6 and 2 of these are set, which
    // prints "nv up ei pl zr na pe nc".
    constexpr Flag kFlags[] = {{11, L"ov", L"nv"}, {10, L"dn", L"up"}, {9, L"ei", L"di"}, {7, L"ng", L"pl"},
                               {6, L"zr", L"nz"},  {4, L"ac", L"na"},  {2, L"pe", L"po"}, {0, L"ca", L"nc"}};
    out.append(L"rip=").append(Address(context.Rip));
    for (const Flag& flag : kFlags) out.appendchar(L' ').append(context.EFlags >> flag.bit & 1 ? flag.set : flag.clear);
    out.append(L"\r\n");
}

// Whether the image itself holds debug information, whose sections have long names ("/4") or start with ".debug".
bool HasEmbeddedDebugInformation(HMODULE module) {
    auto* headers = ImageNtHeader(module);
    const std::span sections(IMAGE_FIRST_SECTION(headers), headers->FileHeader.NumberOfSections);
    return std::ranges::any_of(sections, [](const IMAGE_SECTION_HEADER& section) {
        // A section name may fill its eight bytes without a terminator, hence the comparison of
        // six bytes and not of strings.
        return section.Name[0] == '/' || std::memcmp(section.Name, ".debug", std::strlen(".debug")) == 0;
    });
}

HMODULE ModuleAt(DWORD64 address) {
    void* base = nullptr;
    // A module's handle is its base address. The result is null for code outside any image, such
    // as code generated at run time, and describe relies on that.
    return static_cast<HMODULE>(RtlPcToFileHeader(reinterpret_cast<void*>(address), &base));
}

// "ovb9_64" for C:\Folder\ovb9_64.dll.
std::wstring ModuleName(HMODULE module) {
    const std::wstring path = ModulePath(module);
    // Without a backslash rfind gives npos, and npos + 1 wraps to 0, so the whole path is kept.
    // Likewise a name without a dot stays whole below.
    const std::wstring file = path.substr(path.rfind(L'\\') + 1);
    return file.substr(0, file.rfind(L'.'));
}

// Turns a frame's context into its caller's. A function without unwind data has only its return address on the stack.
void Unwind(CONTEXT& context) {
    DWORD64 base = 0, frame = 0;
    void* handlerData = nullptr;
    if (RUNTIME_FUNCTION* function = RtlLookupFunctionEntry(context.Rip, &base, nullptr)) {
        // Restores the caller's registers in the context itself; no exception handler is asked for
        // or run.
        RtlVirtualUnwind(UNW_FLAG_NHANDLER, base, context.Rip, function, &context, &handlerData, &frame, nullptr);
    } else {
        // This reads the stack directly and can fault on a bad Rsp, so walk calls it under a
        // guard. With Rsp at 0x1000, Rip becomes the value stored there and Rsp becomes 0x1008.
        context.Rip = *reinterpret_cast<const DWORD64*>(context.Rsp);
        context.Rsp += sizeof(DWORD64);
    }
}

// A session with the debug-help library, which is told as little as possible: it runs inside a process that is damaged
// already, and on debug information that it was not made for it has been seen to overrun the heap, which no guard
// undoes. So it gets only the modules on the stack, and of those only the ones with symbol files or exports to go by.
class OV_StackWalker {
public:
    OV_StackWalker() {
        // A handle of its own keeps this apart from a symbol session that the host may have.
        DuplicateHandle(GetCurrentProcess(), GetCurrentProcess(), GetCurrentProcess(), process_.put(), 0, FALSE,
                        DUPLICATE_SAME_ACCESS);
        // These options hold for the whole process, not for one session, so the host's are kept
        // and only added to.
        SymSetOptions(hostOptions_ | SYMOPT_LOAD_LINES | SYMOPT_UNDNAME | SYMOPT_DEFERRED_LOADS |
                      SYMOPT_FAIL_CRITICAL_ERRORS);
        // FALSE keeps the library from enumerating the process's modules; loadsymbols adds them
        // one at a time. After a failure the walk still runs, since unwinding doesn't need this
        // library.
        if (!SymInitializeW(process_.get(), nullptr, FALSE)) reporterror(L"SymInitialize", 0);
    }
    OV_StackWalker(const OV_StackWalker&) = delete;
    ~OV_StackWalker() {
        // The session is identified by the process handle, which must still be open here; the
        // member closes it after this body.
        SehGuard([this] { SymCleanup(process_.get()); });
        SymSetOptions(hostOptions_);
    }

    bool writeminidump(const std::wstring& path, EXCEPTION_POINTERS* fault) const {
        // The file is opened without sharing and closed on return, which is what lets
        // EmbedMiniDump open it afterwards.
        const Handle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
        if (!file) return false;
        // FALSE says that the exception pointers are valid in this process's own address space.
        MINIDUMP_EXCEPTION_INFORMATION exception{GetCurrentThreadId(), fault, FALSE};
        bool written = false;
        SehGuard([&] {
            written = MiniDumpWriteDump(process_.get(), GetCurrentProcessId(), file.get(),
                                        MiniDumpWithIndirectlyReferencedMemory, &exception, nullptr, nullptr);
        });
        return written;
    }

    // One line for each frame, as far as the stack can be read.
    void walk(CONTEXT context) const {
        // A call through a null function pointer faults with Rip 0 while the return address is
        // still on the stack. So a zero in the first frame is unwound without being described, and
        // a later zero ends the walk.
        for (int i = 0; i < kMostFrames && (i == 0 || context.Rip != 0); ++i) {
            // Describing and unwinding are guarded apart: a fault in the first costs this frame's
            // line, while one in the second leaves no caller to go on with.
            if (context.Rip != 0) SehGuard([&] { describe(context.Rip); });
            if (SehGuard([&] { Unwind(context); })) return;
        }
    }

private:
    void describe(DWORD64 address) const {
        const HMODULE module = ModuleAt(address);
        const bool hasSymbols = module && loadsymbols(module);
        IMAGEHLP_LINE64 line{.SizeOfStruct = sizeof line};
        DWORD displacement = 0;
        const bool hasLine = hasSymbols && SymGetLineFromAddr64(process_.get(), address, &displacement, &line);

        OV_WStrBuf text;
        text.append(Address(address)).append(L" [").appendterm(module ? ModuleName(module) : L"??module??", L']');
        text.append(hasLine ? ToWide(line.FileName) : L"??file??").append(L" (").appendnumber(line.LineNumber);
        const std::wstring function = hasSymbols ? functionname(address) : L"";
        // The line is appended in one piece at the end, so a fault further up leaves no half line
        // in the dump.
        OV_DumpAppend(text.append(L"): ").append(function.empty() ? L"??function??" : function).append(L"\r\n"));
    }

    bool loadsymbols(HMODULE module) const {
        if (HasEmbeddedDebugInformation(module)) return false;
        const auto base = reinterpret_cast<DWORD64>(module);
        // Asking first is needed because loading a module a second time returns 0, which would
        // look like a failure for each further frame in it.
        return SymGetModuleBase64(process_.get(), base) ||
               SymLoadModuleExW(process_.get(), nullptr, ModulePath(module).c_str(), nullptr, base, 0, nullptr, 0);
    }

    std::wstring functionname(DWORD64 address) const {
        SYMBOL_INFO_PACKAGE symbol{};
        // The size is that of the inner structure without the name buffer that the package adds
        // behind it; the library checks it.
        symbol.si.SizeOfStruct = sizeof symbol.si;
        symbol.si.MaxNameLen = MAX_SYM_NAME;
        DWORD64 displacement = 0;
        if (SymFromAddr(process_.get(), address, &displacement, &symbol.si)) return ToWide(symbol.si.Name);
        reporterror(L"SymFromAddr", address);
        return {};
    }

    static void reporterror(std::wstring_view function, DWORD64 address) {
        // Read before anything else, since appending to the dump makes system calls that can
        // change the last error.
        const DWORD error = GetLastError();
        OV_DumpAppend(OV_WStr::concat(function, L" failed for 0x", Address(address), L", LastError=",
                                      std::to_wstring(error), L"\r\n"));
    }

    Handle process_;
    const DWORD hostOptions_ = SymGetOptions();
};

// Moves the file into the text dump, so that there is one file to send.
void EmbedMiniDump(const std::wstring& path) {
    const Handle file(
        CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    if (!file) return;
    OV_DumpAppend(L"\r\n*************Start-Mini-Dump*************\r\n");
    std::vector<std::byte> chunk(kChunkBytes);
    DWORD read = 0;
    // A full chunk is 14592 bytes, a multiple of 3, so it encodes without padding. Only the last
    // chunk can end in "=", and the pieces join into one valid Base64 text.
    while (ReadFile(file.get(), chunk.data(), kChunkBytes, &read, nullptr) && read > 0) {
        const Bstr encoded = Bstr::adopt(OA_Encode64(Bstr::fromBytes(chunk.data(), read).get()));
        // The encoder's string holds one-byte characters, so its length is taken in bytes and the
        // text widened.
        OV_DumpAppend(ToWide({reinterpret_cast<const char*>(encoded.get()), encoded.byteLength()}));
    }
    OV_DumpAppend(L"\r\n**************End-Mini-Dump**************\r\n");
}

} // namespace

// 0xC0000005 gives "c0000005".
OV_WStr HexDigits(DWORD number) { return Hex(number, 8, L"0123456789abcdef"); }

void AppendExceptionFacts(OV_WStrBuf& out, const EXCEPTION_POINTERS& fault) {
    if (fault.ExceptionRecord) AppendException(out, *fault.ExceptionRecord);
    const CONTEXT* context = fault.ContextRecord;
    if (!context) return;
    // The mask also contains the bit for the processor type, so a test for nonzero would pass
    // without the registers being there. The whole mask has to match.
    if ((context->ContextFlags & CONTEXT_INTEGER) == CONTEXT_INTEGER) AppendIntegerRegisters(out, *context);
    if ((context->ContextFlags & CONTEXT_CONTROL) == CONTEXT_CONTROL) AppendControlRegisters(out, *context);
}

void OV_DumpProcessorState(EXCEPTION_POINTERS* fault) {
    OV_DumpAppend(L"Processor State:\r\n");
    if (!fault || !fault->ContextRecord) return OV_DumpAppend(fault ? L"no context\r\n" : L"no exception\r\n");

    // Declared before the walker and so released after it: the session's cleanup and the restoring
    // of the options still happen under the lock.
    const ScopedLock lock(debugHelpLock);
    const std::wstring path = OV_LogFileName(0, L"DMP");
    const OV_StackWalker walker;
    OV_DumpAppend(walker.writeminidump(path, fault) ? L"mini-dump succeeded\r\n" : L"mini-dump failed\r\n");
    walker.walk(*fault->ContextRecord);
    // Comes last, so the stack is already in the text if copying the mini-dump goes wrong.
    EmbedMiniDump(path);
}

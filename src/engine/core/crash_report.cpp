#include "engine/core/crash_report.h"

#include "base/critical_section.h"
#include "base/handle.h"
#include "base/text_conversion.h"
#include "engine/core/dump.h"
#include "engine/links/com_link.h"
#include "ovb/automation.h"

#include <dbghelp.h>

namespace {

constexpr int kMostFrames = 256;
// 256 whole lines of Base64.
constexpr DWORD kChunkBytes = 57 * 256;

// The debug-help library serves one thread at a time.
CriticalSection debugHelpLock;

OV_WStr Hex(std::uint64_t number, std::size_t width, const wchar_t* digits) {
    OV_WStr text(width, L'0');
    for (auto digit = text.rbegin(); digit != text.rend(); ++digit, number >>= 4) *digit = digits[number & 0xF];
    return text;
}

OV_WStr Address(std::uint64_t address) { return Hex(address, 16, L"0123456789ABCDEF"); }

void AppendException(OV_WStrBuf& out, const EXCEPTION_RECORD& record) {
    out.append(L"ExceptionCode=0x").append(HexDigits(record.ExceptionCode)).append(L"\r\n");
    out.append(L"ExceptionAddress=0x").append(Address(reinterpret_cast<std::uint64_t>(record.ExceptionAddress)));
    if (record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION) {
        out.append(L"\r\nAttempt to ").append(record.ExceptionInformation[0] ? L"write" : L"read");
        out.append(L" memory at address 0x").append(Address(record.ExceptionInformation[1]));
    } else {
        out.append(L"\r\nExceptionParamters:");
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
    for (const auto& [name, value] : registers)
        out.appendterm(name, L'=').append(Address(value)).append(++column % 4 == 0 ? L"\r\n" : L" ");
}

void AppendControlRegisters(OV_WStrBuf& out, const CONTEXT& context) {
    struct Flag {
        int bit;
        const wchar_t* set;
        const wchar_t* clear;
    };
    constexpr Flag kFlags[] = {{11, L"ov", L"nv"}, {10, L"dn", L"up"}, {9, L"ei", L"di"}, {7, L"ng", L"pl"},
                               {6, L"zr", L"nz"},  {4, L"ac", L"na"},  {2, L"pe", L"po"}, {0, L"ca", L"nc"}};
    out.append(L"rip=").append(Address(context.Rip));
    for (const Flag& flag : kFlags) out.appendchar(L' ').append(context.EFlags >> flag.bit & 1 ? flag.set : flag.clear);
    out.append(L"\r\n");
}

// Writes one line for each frame of the faulting thread.
class OV_StackWalker {
public:
    OV_StackWalker() {
        // A handle of its own keeps this apart from a symbol session that the host may have.
        DuplicateHandle(GetCurrentProcess(), GetCurrentProcess(), GetCurrentProcess(), process_.put(), 0, FALSE,
                        DUPLICATE_SAME_ACCESS);
        SymSetOptions(SymGetOptions() | SYMOPT_LOAD_LINES | SYMOPT_UNDNAME | SYMOPT_DEFERRED_LOADS |
                      SYMOPT_FAIL_CRITICAL_ERRORS);
        if (!SymInitialize(process_.get(), nullptr, TRUE)) reporterror(L"SymInitialize", 0);
    }
    OV_StackWalker(const OV_StackWalker&) = delete;
    ~OV_StackWalker() { SymCleanup(process_.get()); }

    void walk(CONTEXT context) const {
        STACKFRAME64 frame{};
        frame.AddrPC = {context.Rip, 0, AddrModeFlat};
        frame.AddrFrame = {context.Rbp, 0, AddrModeFlat};
        frame.AddrStack = {context.Rsp, 0, AddrModeFlat};
        for (int i = 0; i < kMostFrames; ++i) {
            if (!StackWalk64(IMAGE_FILE_MACHINE_AMD64, process_.get(), GetCurrentThread(), &frame, &context, nullptr,
                             SymFunctionTableAccess64, SymGetModuleBase64, nullptr))
                return;
            if (frame.AddrPC.Offset != 0) describe(frame.AddrPC.Offset);
        }
    }

private:
    void describe(DWORD64 address) const {
        IMAGEHLP_LINE64 line{};
        line.SizeOfStruct = sizeof line;
        DWORD displacement = 0;
        const bool hasLine = SymGetLineFromAddr64(process_.get(), address, &displacement, &line);

        OV_WStrBuf text;
        text.append(Address(address)).append(L" [").append(modulename(address)).appendchar(L']');
        text.append(hasLine ? ToWide(line.FileName) : L"??file??").append(L" (").appendnumber(line.LineNumber);
        OV_DumpAppend(text.append(L"): ").append(functionname(address)).append(L"\r\n"));
    }

    std::wstring modulename(DWORD64 address) const {
        IMAGEHLP_MODULE64 module{};
        module.SizeOfStruct = sizeof module;
        if (SymGetModuleInfo64(process_.get(), address, &module)) return ToWide(module.ModuleName);
        reporterror(L"SymGetModuleInfo64", address);
        return L"??module??";
    }

    std::wstring functionname(DWORD64 address) const {
        SYMBOL_INFO_PACKAGE symbol{};
        symbol.si.SizeOfStruct = sizeof symbol.si;
        symbol.si.MaxNameLen = MAX_SYM_NAME;
        DWORD64 displacement = 0;
        if (SymFromAddr(process_.get(), address, &displacement, &symbol.si)) return ToWide(symbol.si.Name);
        reporterror(L"SymFromAddr", address);
        return L"??function??";
    }

    static void reporterror(std::wstring_view function, DWORD64 address) {
        const DWORD error = GetLastError();
        OV_DumpAppend(OV_WStr::concat(function, L" failed for 0x", Address(address), L", LastError=",
                                      std::to_wstring(error), L"\r\n"));
    }

    Handle process_;
};

bool WriteMiniDump(const std::wstring& path, EXCEPTION_POINTERS* fault) {
    const Handle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    MINIDUMP_EXCEPTION_INFORMATION exception{GetCurrentThreadId(), fault, FALSE};
    return file && MiniDumpWriteDump(GetCurrentProcess(), GetCurrentProcessId(), file.get(),
                                     MiniDumpWithIndirectlyReferencedMemory, &exception, nullptr, nullptr);
}

// Moves the file into the text dump, so that there is one file to send.
void EmbedMiniDump(const std::wstring& path) {
    const Handle file(
        CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    if (!file) return;
    OV_DumpAppend(L"\r\n*************Start-Mini-Dump*************\r\n");
    std::vector<std::byte> chunk(kChunkBytes);
    DWORD read = 0;
    while (ReadFile(file.get(), chunk.data(), kChunkBytes, &read, nullptr) && read > 0) {
        const Bstr encoded = Bstr::adopt(OA_Encode64(Bstr::fromBytes(chunk.data(), read).get()));
        OV_DumpAppend(ToWide({reinterpret_cast<const char*>(encoded.get()), encoded.byteLength()}));
    }
    OV_DumpAppend(L"\r\n**************End-Mini-Dump**************\r\n");
}

} // namespace

OV_WStr HexDigits(DWORD number) { return Hex(number, 8, L"0123456789abcdef"); }

void AppendExceptionFacts(OV_WStrBuf& out, const EXCEPTION_POINTERS& fault) {
    if (fault.ExceptionRecord) AppendException(out, *fault.ExceptionRecord);
    const CONTEXT* context = fault.ContextRecord;
    if (!context) return;
    if ((context->ContextFlags & CONTEXT_INTEGER) == CONTEXT_INTEGER) AppendIntegerRegisters(out, *context);
    if ((context->ContextFlags & CONTEXT_CONTROL) == CONTEXT_CONTROL) AppendControlRegisters(out, *context);
}

void OV_DumpProcessorState(EXCEPTION_POINTERS* fault) {
    OV_DumpAppend(L"Processor State:\r\n");
    if (!fault || !fault->ContextRecord) return OV_DumpAppend(fault ? L"no context\r\n" : L"no exception\r\n");

    const ScopedLock lock(debugHelpLock);
    const std::wstring path = OV_LogFileName(0, L"DMP");
    OV_DumpAppend(WriteMiniDump(path, fault) ? L"mini-dump succeeded\r\n" : L"mini-dump failed\r\n");
    OV_StackWalker().walk(*fault->ContextRecord);
    EmbedMiniDump(path);
}

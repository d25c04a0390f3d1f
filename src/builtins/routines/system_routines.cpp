#include "builtins/routines/system_routines.h"

#include "base/handle.h"
#include "base/scope_exit.h"
#include "engine/core/errors.h"
#include "engine/core/services.h"
#include "engine/core/window_services.h"
#include "engine/exec/core/code_imp.h"
#include "engine/values/runtime/bstrs.h"
#include "engine/values/runtime/coercions.h"
#include "engine/values/stack_helpers.h"
#include "ovb/automation/language.h"

namespace {

constexpr int kLongestWaitForProgram = 5000; // milliseconds

// Windows of other programs

// In Z order, among the top-level windows that the user could work with.
template <class Test> HWND FindUsableWindow(Test test) {
    HWND window = GetWindow(GetDesktopWindow(), GW_CHILD);
    while (window && !(IsWindowVisible(window) && IsWindowEnabled(window) && test(window)))
        window = GetWindow(window, GW_HWNDNEXT);
    return window;
}

HWND WindowOfTitle(const OV_WStr& title) {
    if (HWND exact = title.empty() ? nullptr : FindWindowW(nullptr, title.c_str())) return exact;
    return FindUsableWindow([&title](HWND window) { return OV_StartsWithNoCase(OV_GetWindowText(window), title); });
}

HWND WindowOfProcess(DWORD process) {
    return FindUsableWindow([process](HWND window) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        return owner == process;
    });
}

// A window is disabled while it has a modal popup, which then takes its input.
HWND WindowThatTakesInput(HWND window) {
    if (IsWindowEnabled(window)) return window;
    while (HWND owner = GetWindow(window, GW_OWNER)) window = owner;
    return IsWindowEnabled(window) ? window : GetLastActivePopup(window);
}

// The clipboard, which the caller has opened

// The block is zeroed and longer than the text by a terminator of either width.
void PutOnClipboard(UINT format, std::string_view bytes) {
    GlobalMemory block(GlobalAlloc(GHND, bytes.size() + (format == CF_TEXT ? sizeof(char) : sizeof(wchar_t))));
    void* data = block ? GlobalLock(block.get()) : nullptr;
    if (!data) return OV_RaiseError(Error::OutOfMemory);
    std::memcpy(data, bytes.data(), bytes.size());
    GlobalUnlock(block.get());
    if (!SetClipboardData(format, block.get())) return OV_RaiseError(Error::ClipboardUnavailable);
    static_cast<void>(block.detach());
}

// Another program wrote the block, so its terminator is not relied on.
template <class Unit> std::optional<std::basic_string<Unit>> TakeFromClipboard(UINT format) {
    HANDLE block = GetClipboardData(format);
    const auto* data = static_cast<const Unit*>(block ? GlobalLock(block) : nullptr);
    if (!data) return {};
    const ScopeExit unlock([block] { GlobalUnlock(block); });
    return std::basic_string<Unit>(data, std::find(data, data + GlobalSize(block) / sizeof(Unit), Unit{}));
}

Bstr ClipboardText() {
    if (const auto text = TakeFromClipboard<wchar_t>(CF_UNICODETEXT)) return OV_NewBstr(*text);
    return OV_BstrFromAnsi(TakeFromClipboard<char>(CF_TEXT).value_or(""));
}

// The environment

// The system's own entries, which begin with "=", are not counted.
Bstr EnvironmentEntry(std::int32_t number) {
    const UniqueHandle<wchar_t*, FreeEnvironmentStringsW> block(GetEnvironmentStringsW());
    for (std::wstring_view entry = OV_View(block.get()); !entry.empty(); entry = entry.data() + entry.size() + 1) {
        if (!entry.starts_with(L'=') && --number == 0) return OV_NewBstr(entry);
    }
    return {};
}

Bstr EnvironmentValue(const wchar_t* name) {
    std::wstring value;
    DWORD length = 0;
    do {
        value.resize(length);
        length = GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
    } while (length > value.size());
    return OV_NewBstr({value.data(), length});
}

} // namespace

// AppActivate title or process id
void OV_BuiltinAppActivate(BuiltinCall& call) {
    OV_CodeImp& unit = call.unit;
    const Variant wanted = call[0].getvariant();
    const BSTR* title = OV_VariantStringSlot(wanted);
    HWND window = title ? WindowOfTitle(BstrView(*title)) : WindowOfProcess(OV_VariantToInt32(wanted));
    if (unit.failed()) return;
    if (!window) return OV_RaiseError(Error::WindowNotFound);

    window = WindowThatTakesInput(window);
    if (IsWindowEnabled(window)) {
        BringWindowToTop(window);
        SetForegroundWindow(window);
    }
    if (unit.state.polling == Polling::Off) return;
    const std::int32_t start = OV_TickCount();
    while (GetForegroundWindow() != window && OV_TickCount(start) < kLongestWaitForProgram &&
           OV_WaitWhileRunning(unit)) {
    }
}

// Shell(commandLine [, windowStyle])
void OV_BuiltinShell(BuiltinCall& call) {
    OV_WStr commandLine = OV_ValueToText(call[0]);
    if (commandLine.empty()) return OV_RaiseError(Error::InvalidArgument);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(call.int16or(1, SW_SHOWMINIMIZED));
    if (startup.wShowWindow > SW_RESTORE) return OV_RaiseError(Error::BadWindowStyle);

    const ScopeExit restoreMode([previous = SetErrorMode(SEM_NOOPENFILEERRORBOX)] { SetErrorMode(previous); });
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_DEFAULT_ERROR_MODE | NORMAL_PRIORITY_CLASS, nullptr, nullptr, &startup, &started)) {
        const DWORD reason = GetLastError();
        return OV_RaiseHResult(Error::WindowNotFound, HRESULT_FROM_WIN32(reason));
    }
    const Handle process(started.hProcess), thread(started.hThread);
    WaitForInputIdle(process.get(), kLongestWaitForProgram);
    call.result().setint32(static_cast<std::int32_t>(started.dwProcessId));
}

void OV_BuiltinBeep(BuiltinCall&) { MessageBeep(MB_OK); }

// The function reads the clipboard; the statement "Clipboard [text]" writes it.
void OV_BuiltinClipboard(BuiltinCall& call) {
    if (call.isread() && call.given(0)) return OV_RaiseError(Error::SubInExpression);
    if (!OpenClipboard(nullptr)) return OV_RaiseError(Error::ClipboardUnavailable);
    const ScopeExit close([] { CloseClipboard(); });
    if (call.isread()) return call.result().setstrtake(ClipboardText());

    const Bstr text = call.given(0) ? call[0].getstr(StrMode::Plain) : Bstr();
    EmptyClipboard();
    PutOnClipboard(CF_UNICODETEXT, OV_BstrBytes(text.get()));
    PutOnClipboard(CF_TEXT, OV_BstrBytes(OV_AnsiFromText(text.view()).get()));
}

void OV_BuiltinDoEvents(BuiltinCall& call) { OV_WaitWhileRunning(call.unit); }

// Environ(name) is a variable's value, Environ(n) the n-th "name=value".
void OV_BuiltinEnviron(OV_CodeImp& unit, OV_Value* argument, OV_Value& result) {
    const Variant wanted = argument->getvariant();
    if (const BSTR* name = OV_VariantStringSlot(wanted))
        return result.setstrtake(EnvironmentValue(BstrView(*name).data()));
    const std::int32_t number = OV_VariantToInt32(wanted);
    if (unit.failed()) return;
    if (number < 1) return OV_RaiseError(Error::InvalidArgument);
    result.setstrtake(EnvironmentEntry(number));
}

void OV_BuiltinGetLocale(OV_CodeImp&, OV_Value*, OV_Value& result) {
    result.setint32(static_cast<std::int32_t>(OA_NlsGetThreadLocale()));
}

void OV_BuiltinSetLocale(BuiltinCall& call) { OA_NlsSetThreadLocale(static_cast<LCID>(call[0].getint32())); }

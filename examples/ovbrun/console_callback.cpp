#include "console_callback.h"

#include "ovb/callback.h"
#include "ovb/code_unit.h"
#include "ovb/interfaces.h"

namespace {

// Every member that is handled here takes the unit, and then the one argument that matters.
VARIANT SecondArgument(DISPPARAMS* arguments, VARTYPE type) {
    VARIANT value{};
    UINT badArgument = 0;
    DispGetParam(arguments, 1, type, &value, &badArgument);
    return value;
}

std::wstring FullPathOf(const std::wstring& file) {
    std::wstring path(GetFullPathNameW(file.c_str(), 0, nullptr, nullptr), L'\0');
    path.resize(GetFullPathNameW(file.c_str(), static_cast<DWORD>(path.size()), path.data(), nullptr));
    return path;
}

std::wstring FolderOf(const std::wstring& file) {
    const std::wstring path = FullPathOf(file);
    return path.substr(0, path.rfind(L'\\') + 1);
}

std::wstring WithCaret(const std::wstring& line, int offset) {
    if (offset < 0 || static_cast<size_t>(offset) > line.size()) return line + L'\n';
    std::wstring indent = line.substr(0, offset);
    for (wchar_t& character : indent) character = character == L'\t' ? L'\t' : L' ';
    return line + L'\n' + indent + L"^\n";
}

// Counted from 1; empty when the text has no such line.
std::wstring LineOf(std::wstring_view text, long number) {
    for (; number > 1; --number) {
        const size_t end = text.find_first_of(L"\r\n");
        if (end == text.npos) return {};
        text.remove_prefix(end + (text.substr(end, 2) == L"\r\n" ? 2 : 1));
    }
    return std::wstring(text.substr(0, text.find_first_of(L"\r\n")));
}

} // namespace

ConsoleCallback::ConsoleCallback(_CodeUnit* unit, const std::wstring& mainFile)
    : unit_(unit), default_(CU_DefaultCallBack(unit)), mainFolder_(FolderOf(mainFile)), startFolder_(FolderOf(L".\\")) {
}

HRESULT ConsoleCallback::QueryInterface(REFIID iid, void** result) {
    *result = iid == IID_IUnknown || iid == IID_IDispatch ? this : nullptr;
    return *result ? S_OK : E_NOINTERFACE;
}

HRESULT ConsoleCallback::Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments,
                                VARIANT* result, EXCEPINFO* exception, UINT* badArgument) {
    switch (member) {
    case OVB_CALLBACK_DEBUG_PRINT:
        Write(STD_OUTPUT_HANDLE, Take(SecondArgument(arguments, VT_BSTR).bstrVal));
        return S_OK;
    case OVB_CALLBACK_NOTIFY:
        if (SecondArgument(arguments, VT_I2).iVal == OVB_NOTIFY_ERRORS) reportError();
        return S_OK;
    case OVB_CALLBACK_DO_EVENTS:
        // A run that an error halted inside a call from outside (an event, a delegate) waits for a debugger to
        // go on or to end it. This host has none, so it ends the run.
        if (sawError_ && CU_IsStopped(unit_)) CU_HaltAll(unit_);
        return default_->Invoke(member, iid, locale, flags, arguments, result, exception, badArgument);
    case OVB_CALLBACK_MAP_MACRO_NAME:
        if (!result) return E_POINTER;
        result->vt = VT_BSTR;
        result->bstrVal = SysAllocString(findModule(Take(SecondArgument(arguments, VT_BSTR).bstrVal)).c_str());
        return S_OK;
    default: return default_->Invoke(member, iid, locale, flags, arguments, result, exception, badArgument);
    }
}

// A module goes by its full path. That gives it one name however it is reached, lets the script change the working
// folder, and is where MacroDir comes from.
std::wstring ConsoleCallback::findModule(const std::wstring& name) const {
    for (const std::wstring& candidate : {name, mainFolder_ + name}) {
        if (IsFile(candidate)) return FullPathOf(candidate);
    }
    return name;
}

std::wstring ConsoleCallback::shortName(const std::wstring& module) const {
    return module.starts_with(startFolder_) ? module.substr(startFolder_.size()) : module;
}

void ConsoleCallback::reportError() {
    sawError_ = true;
    const std::wstring module = Take(CU_ErrorMacroNameW(unit_));
    const long number = CU_ErrorLineNum(unit_);
    const int offset = CU_ErrorOffset(unit_);
    std::wstring report = module.empty() ? L"ovbrun" : shortName(module);
    if (number > 0) report += L':' + std::to_wstring(number);
    report += L": " + Take(CU_ErrorDescW(unit_)) + L'\n';

    // For a run-time error, which has no offset, the engine gives its own spelling of the line; the file has the user's.
    std::wstring line =
        offset < 0 && number > 0 ? LineOf(Take(CB_ReadMacroW(default_, unit_, module.c_str())), number) : L"";
    if (line.empty()) line = Take(CU_ErrorLineW(unit_));
    if (!line.empty()) report += WithCaret(line, offset);
    Write(STD_ERROR_HANDLE, report);
}

void Write(DWORD stream, std::wstring_view text) {
    const HANDLE handle = GetStdHandle(stream);
    const int length = static_cast<int>(text.size());
    DWORD mode = 0, written = 0;
    if (GetConsoleMode(handle, &mode) && WriteConsoleW(handle, text.data(), length, &written, nullptr)) return;

    std::string utf8(WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
    std::string bytes;
    for (size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] != '\r' || utf8[i + 1] != '\n') bytes += utf8[i];
    }
    WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

std::wstring Take(BSTR text) {
    std::wstring copy(text ? text : L"", SysStringLen(text));
    SysFreeString(text);
    return copy;
}

bool IsFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

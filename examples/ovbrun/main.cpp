// ovbrun: a console host for Orvalex Basic, and the shortest tour of embedding it.
// A host creates a code unit, gives it a callback, runs a module and ends the unit.
#include "console_callback.h"
#include "net_stand_in.h"

#include "ovb/code_unit.h"
#include "ovb/interfaces.h"

#include <span>
#include <string>

namespace {

enum ExitCode { kSuccess = 0, kFailure = 1, kBadUsage = 2 };

constexpr wchar_t kUsage[] = L"usage: ovbrun FILE [ARGS...]\n"
                             L"Runs Sub Main of the Basic module FILE, which finds ARGS in Command.\n";

// The engine ends the module's name at the first blank unless it is quoted. What follows becomes Command.
std::wstring RunRequest(const std::wstring& file, std::span<wchar_t*> arguments) {
    std::wstring request = L'"' + file + L'"';
    for (const std::wstring argument : arguments) {
        const bool needsQuotes = argument.empty() || argument.find_first_of(L" \t") != std::wstring::npos;
        request += needsQuotes ? L" \"" + argument + L'"' : L' ' + argument;
    }
    return request;
}

ExitCode Fail(const std::wstring& message) {
    Write(STD_ERROR_HANDLE, message + L'\n');
    return kFailure;
}

ExitCode Run(const std::wstring& file, std::span<wchar_t*> arguments) {
    _CodeUnit* unit = CU_CreateCodeUnitW(L"");
    if (!unit) return Fail(L"ovbrun: the engine could not be started");

    ConsoleCallback callback(unit, file);
    CU_SetCallBack(unit, &callback);

    // This returns when Main has ended, when an error has halted it, or when it waits for a debugger.
    const bool started = CU_RunFileW(unit, RunRequest(file, arguments).c_str());
    ExitCode result = kSuccess;
    if (callback.sawError()) {
        result = kFailure;
    } else if (!started) {
        result = Fail(file + L": could not be run");
    } else if (CU_IsStopped(unit)) {
        result = Fail(callback.shortName(Take(CU_MacroNameW(unit))) + L':' + std::to_wstring(CU_LineNum(unit)) +
                      L": stopped");
    }

    CU_RunningPut(unit, VARIANT_FALSE);
    CU_Shutdown(unit);
    CU_SetCallBack(unit, nullptr);
    CU_RemoveExtensionsW(unit, L"{Disconnect}");
    unit->Release();
    return callback.sawError() ? kFailure : result;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        Write(STD_ERROR_HANDLE, kUsage);
        return kBadUsage;
    }
    const std::wstring file = argv[1];
    if (file == L"--help") {
        Write(STD_OUTPUT_HANDLE, kUsage);
        return kSuccess;
    }
    if (!IsFile(file)) return Fail(L"ovbrun: " + file + L": no such file");

    // A unit lives in a single-threaded apartment.
    if (FAILED(OleInitialize(nullptr))) return Fail(L"ovbrun: COM could not be started");
    const DWORD standIn = RegisterNetStandIn();
    const ExitCode result = Run(file, std::span(argv, argc).subspan(2));
    if (standIn) CoRevokeClassObject(standIn);
    OleUninitialize();
    return result;
}

#include "engine/core/process_services.h"

#include "base/handle.h"
#include "base/text_conversion.h"
#include "base/this_module.h"
#include "ovb/automation.h"

namespace {

constexpr UINT kVersionString = 0;
constexpr int kLongestVersion = 31;

DATE DateOf(const FILETIME& time) {
    constexpr double kSecondsPerTick = 1e-7;
    constexpr double kSecondsPerHighUnit = 429.4967296;
    constexpr double kSecondsPerDay = 86400;
    constexpr double kDaysFrom1601ToDayZero = 109205;
    const double seconds = time.dwLowDateTime * kSecondsPerTick + time.dwHighDateTime * kSecondsPerHighUnit;
    return seconds / kSecondsPerDay - kDaysFrom1601ToDayZero;
}

} // namespace

OV_WStr OV_VersionText() {
    wchar_t version[kLongestVersion + 1];
    const bool found = LoadStringW(ThisModule(), kVersionString, version, std::size(version)) > 0;
    OV_WStrBuf text;
    text.append(found ? version : L"0.00.000").append(L"/64W<1400>");
    if (DATE built; OV_FileDate(ModulePath(ThisModule()).c_str(), built) == Error::None)
        text.append(L" - ").append(OV_DateText(built));
    return text;
}

OV_WStr OV_AboutText() {
    OV_WStrBuf text;
    text.append(L"Orvalex Basic (v").append(OV_VersionText()).append(L" [");
    text.appendnumber(OA_NlsGetLangID(), 16, 3).appendchar(L'/');
    return text.appendnumber(static_cast<std::int32_t>(OA_NlsGetThreadLocale()), 16, 3).append(L"])");
}

Error OV_FileDate(const wchar_t* path, DATE& date) {
    WIN32_FIND_DATAW file;
    if (!path || !FindHandle(FindFirstFileW(path, &file))) return Error::CannotOpenFile;
    FILETIME local{};
    FileTimeToLocalFileTime(&file.ftLastWriteTime, &local);
    date = DateOf(local);
    return Error::None;
}

bool OV_ReadExact(HANDLE file, void* buffer, DWORD count) {
    DWORD read = 0;
    return ReadFile(file, buffer, count, &read, nullptr) && read == count;
}

FARPROC OV_GetProcAddress(HMODULE module, std::wstring_view name) {
    return GetProcAddress(module, ToAnsi(name).c_str());
}

FARPROC OV_GetProcAddressSuffix(HMODULE module, std::wstring_view name) {
    return OV_GetProcAddress(module, OV_WStr::concat(name, L"W"));
}

// The folder in which dumps and traces are kept, and the numbering of those files: the newest is always 000.
#include "base/this_module.h"
#include "engine/core/process_services.h"
#include "engine/links/com_link.h"
#include "interop/startup.h"

#include <shlobj.h>

namespace {

constexpr int kLastLogIndex = 9;
constexpr DATE kLogLifetime = 1.0; // days

bool EnsureFolder(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES || CreateDirectoryW(path.c_str(), nullptr);
}

// Tries the user's application data first and creates the two folder levels if they are missing.
// If any step fails, the folder of the engine's own module is used.
std::wstring FindDataFolder() {
    wchar_t applicationData[MAX_PATH];
    if (SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, 0, applicationData))) {
        std::wstring folder = applicationData;
        // Each += lengthens the same string, and CreateDirectoryW makes one level at a time, so
        // the outer folder must come first.
        if (EnsureFolder(folder += L"\\Kestova") && EnsureFolder(folder += L"\\Orvalex Basic (x64)")) return folder;
    }
    const std::wstring engine = ModulePath(ThisModule());
    return engine.substr(0, engine.rfind(L'\\') + 1);
}

// A DATE counts in days, so the difference of two is an age in days.
DATE LocalNow() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    DATE date = 0;
    SystemTimeToVariantTime(&now, &date);
    return date;
}

} // namespace

std::wstring OV_DataFolder() {
    // Worked out on the first call and kept, so the folder does not change while the process runs.
    static const std::wstring folder = FindDataFolder();
    return folder;
}

std::wstring OV_LogFileName(int index, std::wstring_view extension) {
    return OV_WStrBuf()
        .append(OV_DataFolder())
        .append(L"\\OVB9-")
        .appendnumber(index, 10, -3)
        .appendchar(L'.')
        .append(extension);
}

void OV_RotateLogFiles() {
    const DATE now = LocalNow();
    for (const wchar_t* extension : {L"DMP", L"TXT"}) {
        // Runs from the highest number down, since MoveFileW does not overwrite: 008 must have
        // left its name before 007 can take it.
        for (int index = kLastLogIndex; index >= 0; --index) {
            const std::wstring file = OV_LogFileName(index, extension);
            DATE written = 0;
            if (OV_FileDate(file.c_str(), written) != Error::None) continue;
            // The last number has nowhere to go and is deleted at any age. A file 003 written 12
            // hours ago has age 0.5 and becomes 004; at 36 hours the age is 1.5 and it is deleted.
            if (index < kLastLogIndex && now - written <= kLogLifetime) {
                MoveFileW(file.c_str(), OV_LogFileName(index + 1, extension).c_str());
            } else {
                DeleteFileW(file.c_str());
            }
        }
    }
}

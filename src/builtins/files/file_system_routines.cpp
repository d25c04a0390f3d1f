/*
 * Carries out the script statements and functions that work on folders, drives and files by name.
 * Each takes its operands from the BuiltinCall as text, hands them to a Windows call, and either
 * sets the call's result or raises an error of its own, so the system's error code is not passed
 * on. Dir is the one with a memory: its search lives in the module instance, is started by a call
 * with a pattern, advanced by calls without one, and dropped when it runs out or when RmDir is
 * about to remove the folder it lists. Changes of folder go through ChangeFolder, which first
 * records the folder being left.
 */
#include "builtins/files/file_system_routines.h"

#include "builtins/files/channels.h"
#include "engine/core/errors.h"
#include "engine/core/names.h"
#include "engine/core/process_services.h"
#include "engine/exec/core/code_imp.h"
#include "engine/core/modules/macroobject.h"
#include "engine/values/stack_helpers.h"

namespace {

// In characters, with the terminating null counted.
constexpr DWORD kLongestFolder = 4096;
constexpr DWORD kVolumeAttribute = 0x08;
// Dir passes over an entry with any of these, unless it is asked for one that the entry has.
constexpr DWORD kSpecialAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY;
// The low byte of the attribute word; SetAttr leaves the bits above it as they are.
constexpr DWORD kSettableAttributes = 0xFF;

// An operand that was left out reads as empty text, so callers test for empty and need not ask
// whether it was given.
OV_WStr PathOf(BuiltinCall& call, int index = 0) { return call.given(index) ? OV_ValueToText(call[index]) : OV_WStr(); }

// An empty path raises the same error as a failed operation and does not reach the system. The
// operation answers nonzero for success, which lets Windows functions be passed directly.
template <class Operation> void ApplyToPath(BuiltinCall& call, Error failure, Operation operation) {
    const OV_WStr path = PathOf(call);
    if (path.empty() || !operation(path.c_str())) OV_RaiseError(failure);
}

// "C:" for a text that begins with the letter of that drive; empty when there is no such drive.
OV_WStr DriveOf(const OV_WStr& text) {
    const wchar_t letter = OV_UpperCase(text.firstchar());
    // Bit 0 of the drive mask stands for A, so for "d:\x" the mask is shifted by 3 and its lowest
    // bit then tells whether D exists.
    if (letter < L'A' || letter > L'Z' || !(GetLogicalDrives() >> (letter - L'A') & 1)) return {};
    return std::wstring{letter, L':'};
}

// Empty on failure.
OV_WStr FullPath(const OV_WStr& path) {
    wchar_t buffer[kLongestFolder];
    const DWORD length = GetFullPathNameW(path.c_str(), kLongestFolder, buffer, nullptr);
    // The call answers 0 when it fails, and the size it would need when the buffer is too small.
    // Both cases end as a view of length 0.
    return std::wstring_view(buffer, length < kLongestFolder ? length : 0);
}

// Windows looks for each drive's current folder in a hidden variable, "=C:", but leaves it to programs to set it.
void RememberCurrentFolder() {
    const OV_WStr folder = FullPath(L".");
    // A current folder on a network share begins with two backslashes and has no drive letter to
    // file it under.
    if (folder.size() < 2 || folder[1] != L':') return;
    const wchar_t name[] = {L'=', OV_UpperCase(folder[0]), L':', L'\0'};
    SetEnvironmentVariableW(name, folder.c_str());
}

bool ChangeFolder(const wchar_t* path) {
    // Must come before the change, while "." still means the old folder. Leaving C:\work for "D:"
    // stores C:\work in "=C:", and a later change to "C:" leads back there.
    RememberCurrentFolder();
    return SetCurrentDirectoryW(path);
}

// Empty both for a volume without a label and for one that cannot be asked.
OV_WStr VolumeLabel(const OV_WStr& root) {
    wchar_t label[MAX_PATH + 1];
    if (!GetVolumeInformationW(root.c_str(), label, std::size(label), nullptr, nullptr, nullptr, nullptr, 0)) return {};
    return label;
}

// The first entry, from `entry` on, that the instance's search accepts. The search ends when there is none.
OV_WStr AcceptedEntry(OV_Macroobject::DirSearch& search, WIN32_FIND_DATAW& entry, bool found) {
    for (; found; found = FindNextFileW(search.handle.get(), &entry)) {
        const DWORD special = entry.dwFileAttributes & kSpecialAttributes;
        // One shared bit is enough: a hidden folder (0x12) is accepted when folders (0x10) are
        // asked for, even though hidden entries were not. Read-only and archive are outside the
        // mask and don't keep an entry out.
        if (special == 0 || (special & search.attributes)) return entry.cFileName;
    }
    // Closes the handle as well, so a further Dir without a pattern finds no search and answers
    // empty text.
    search = {};
    return {};
}

// The folder that a Dir pattern lists: its full path up to the last backslash, without one at the end.
OV_WStr FolderOfPattern(const OV_WStr& pattern) {
    // For "C:\docs\*.txt" the last backslash is at 7, which leaves "C:\docs". Being a full path,
    // it stays right when the script changes its current folder later.
    const OV_WStr full = FullPath(pattern);
    const std::size_t slash = full.rfind(L'\\');
    return slash == std::wstring::npos ? OV_WStr() : OV_WStr(std::wstring_view(full).substr(0, slash));
}

OV_WStr FirstEntry(OV_Macroobject::DirSearch& search, OV_WStr pattern, DWORD attributes) {
    // The old search ends first, whatever becomes of the new one.
    search = {};
    // The volume bit outranks all others and opens no search, so there is nothing for a following
    // Dir to go on with.
    if (attributes & kVolumeAttribute) return VolumeLabel(pattern);
    if (pattern.lastchar() == L'\\') pattern += L"*.*";
    WIN32_FIND_DATAW entry;
    // The attributes are kept with the handle because later calls bring none of their own.
    search = {FindHandle(FindFirstFileW(pattern.c_str(), &entry)), attributes, FolderOfPattern(pattern)};
    return AcceptedEntry(search, entry, static_cast<bool>(search.handle));
}

OV_WStr NextEntry(OV_Macroobject::DirSearch& search) {
    WIN32_FIND_DATAW entry;
    // Without an open search `entry` stays unfilled, and AcceptedEntry doesn't read it when told
    // that nothing was found.
    return AcceptedEntry(search, entry, search.handle && FindNextFileW(search.handle.get(), &entry));
}

} // namespace

// Folders and drives

void OV_BuiltinChDir(BuiltinCall& call) { ApplyToPath(call, Error::DirectoryNotFound, ChangeFolder); }

void OV_BuiltinChDrive(BuiltinCall& call) {
    const OV_WStr name = PathOf(call);
    if (name.empty()) return;
    // Just the first letter counts. The bare "D:" leads to the folder last remembered for that
    // drive, not to its root.
    const OV_WStr drive = DriveOf(name);
    if (drive.empty() || !ChangeFolder(drive.c_str())) OV_RaiseError(Error::DirectoryNotFound);
}

void OV_BuiltinCurDir(BuiltinCall& call) {
    const OV_WStr name = PathOf(call);
    const OV_WStr drive = DriveOf(name);
    // No name gives ".", the current folder; "D" gives "D:.", the current folder of that drive. A
    // name without a matching drive leaves the folder empty and so raises the error.
    const OV_WStr folder = name.empty() || !drive.empty() ? FullPath(drive + L".") : OV_WStr();
    if (folder.empty()) return OV_RaiseError(Error::DriveNotFound);
    OV_SetValueText(call.result(), folder);
}

void OV_BuiltinMkDir(BuiltinCall& call) {
    ApplyToPath(call, Error::CannotCreateDirectory,
                [](const wchar_t* path) { return CreateDirectoryW(path, nullptr); });
}

void OV_EndDirSearchIn(OV_CodeImp& unit, const OV_WStr& path) {
    OV_Macroobject* instance = unit.macroobject();
    // Doesn't create the extras: an instance without them has no search to end.
    OV_Macroobject::Extras* extras = instance ? instance->extrasifmade() : nullptr;
    if (path.empty() || !extras || !extras->dirsearch.handle) return;
    // Made comparable with the stored folder: a full path without trailing backslashes, except
    // that a root such as "C:\" keeps its own.
    OV_WStr folder = FullPath(path);
    while (folder.size() > 3 && folder.lastchar() == L'\\') folder.pop_back();
    if (!folder.empty() && OV_SameName(folder, extras->dirsearch.folder)) extras->dirsearch = {};
}

void OV_BuiltinRmDir(BuiltinCall& call) {
    const OV_WStr path = PathOf(call);
    // Has to precede the removal. The search stays ended even if the folder then cannot be
    // removed.
    OV_EndDirSearchIn(call.unit, path);
    if (path.empty() || !RemoveDirectoryW(path.c_str())) OV_RaiseError(Error::CannotRemoveDirectory);
}

// Dir([pattern [, attributes]]); without a pattern it goes on with the module instance's last one.
void OV_BuiltinDir(BuiltinCall& call) {
    OV_WStr name;
    if (OV_Macroobject* instance = call.unit.macroobject()) {
        OV_Macroobject::DirSearch& search = instance->extras().dirsearch;
        // With the attributes left out, 0 lets through just the entries that are not hidden,
        // system or folders.
        name = call.given(0) ? FirstEntry(search, PathOf(call), call.int16or(1, 0)) : NextEntry(search);
    }
    OV_SetValueText(call.result(), name);
}

// Files

void OV_BuiltinKill(BuiltinCall& call) { ApplyToPath(call, Error::CannotKillFile, DeleteFileW); }

void OV_BuiltinRename(BuiltinCall& call) { OV_RenameFile(call.unit, PathOf(call, 0), PathOf(call, 1)); }

void OV_BuiltinFileCopy(BuiltinCall& call) {
    const OV_WStr source = PathOf(call, 0);
    // Tested beforehand so that a bad source gets its own error; whatever fails in the copy itself
    // is put down to the destination. FALSE lets the copy replace an existing file.
    if (!FileStream::isreadable(source)) return OV_RaiseError(Error::CannotOpenSource);
    if (!CopyFileW(source.c_str(), PathOf(call, 1).c_str(), FALSE)) OV_RaiseError(Error::CannotCreateDestination);
}

void OV_BuiltinFileDateTime(BuiltinCall& call) {
    DATE date = 0;
    if (const Error error = OV_FileDate(PathOf(call).c_str(), date); error != Error::None) return OV_RaiseError(error);
    call.result().setdate(date);
}

// In characters, for a file that begins with a mark.
void OV_BuiltinFileLen(BuiltinCall& call) {
    const std::unique_ptr<FileStream> stream = FileStream::open(PathOf(call), {.mode = FileMode::Input});
    // A refused open raises nothing by itself.
    if (!stream) return OV_RaiseError(Error::CannotOpenFile);
    OV_SetNativeInt(call.result(), stream->length());
}

void OV_BuiltinGetAttr(BuiltinCall& call) {
    ApplyToPath(call, Error::CannotOpenFile, [&call](const wchar_t* path) {
        const DWORD attributes = GetFileAttributesW(path);
        if (attributes == INVALID_FILE_ATTRIBUTES) return false;
        // The system reports "normal" (0x80) for a file without attributes, which scripts see as
        // 0. Bits above the sixteenth are cut off: 0x80020 becomes 0x20.
        call.result().setint16(attributes == FILE_ATTRIBUTE_NORMAL ? 0 : static_cast<std::int16_t>(attributes));
        return true;
    });
}

void OV_BuiltinSetAttr(BuiltinCall& call) {
    const DWORD wanted = call[1].getint16() & kSettableAttributes;
    ApplyToPath(call, Error::CannotOpenFile, [wanted](const wchar_t* path) {
        const DWORD old = GetFileAttributesW(path);
        // With old attributes 0x2021 and 0x02 wanted, the file gets 0x2002: the low byte is
        // replaced, not added to.
        return old != INVALID_FILE_ATTRIBUTES && SetFileAttributesW(path, (old & ~kSettableAttributes) | wanted);
    });
}

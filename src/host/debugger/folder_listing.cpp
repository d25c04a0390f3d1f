// What a remote debugger's Open dialog shows: the folders and the modules in one folder, and the drives.
#include "host/debugger/action.h"

namespace {

constexpr DWORD kLongestCurrentFolder = 4096;

std::wstring InFolder(std::wstring_view folder, std::wstring_view name) {
    return OV_WStr::concat(folder, folder.ends_with(L'\\') ? L"" : L"\\", name);
}

// Empty when the folder cannot be searched.
std::vector<WIN32_FIND_DATAW> EntriesOf(std::wstring_view folder) {
    std::vector<WIN32_FIND_DATAW> entries;
    if (folder.empty()) return entries;
    WIN32_FIND_DATAW entry;
    const HANDLE found = FindFirstFileW(InFolder(folder, L"*.*").c_str(), &entry);
    if (found == INVALID_HANDLE_VALUE) return entries;
    const UniqueHandle<HANDLE, FindClose> search(found);
    do entries.push_back(entry);
    while (FindNextFileW(found, &entry));
    return entries;
}

std::wstring CurrentFolder() {
    std::wstring folder(kLongestCurrentFolder, L'\0');
    const DWORD length = GetCurrentDirectoryW(kLongestCurrentFolder, folder.data());
    folder.resize(length < kLongestCurrentFolder ? length : 0);
    return folder;
}

// Each of the extensions is ended by "|". Without any, every file qualifies.
bool HasExtension(std::wstring_view name, std::wstring_view extensions) {
    if (extensions.empty()) return true;
    const std::size_t dot = name.rfind(L'.');
    while (dot != name.npos && !extensions.empty()) {
        const std::wstring_view extension = extensions.substr(0, extensions.find(L'|'));
        if (OV_SameName(extension, name.substr(dot + 1))) return true;
        extensions.remove_prefix(std::min(extension.size() + 1, extensions.size()));
    }
    return false;
}

void AppendDrives(OV_WStrBuf& out) {
    wchar_t letter = L'A';
    for (DWORD drives = GetLogicalDrives(); drives != 0; drives >>= 1, ++letter) {
        if (drives & 1) out.appendchar(letter).append(L":\\").append(kLineEnd);
    }
}

} // namespace

void AskOpenDialog(const ActionRequest& request) {
    const std::wstring_view text = request.quoted();
    std::wstring folder(text.substr(0, text.find(L'|')));
    const std::wstring_view extensions = text.substr(std::min(folder.size() + 1, text.size()));
    std::vector<WIN32_FIND_DATAW> entries = EntriesOf(folder);
    if (entries.empty()) {
        folder = CurrentFolder();
        entries = EntriesOf(folder);
    }

    Reply reply(L"!opendialog", entries.empty() ? L"\"\" " : L"\"" + folder + L"\"");
    for (const WIN32_FIND_DATAW& entry : entries) {
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) continue;
        const std::wstring_view name = entry.cFileName;
        const std::wstring path = InFolder(folder, name);
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            if (!name.starts_with(L'.')) reply.appendterm(path, L'\\').append(kLineEnd);
        } else if (HasExtension(name, extensions)) {
            reply.appendterm(path, L'|').append(request.imp().getmacrocaption(path)).append(kLineEnd);
        }
    }
    AppendDrives(reply);
    request.answer(reply);
}

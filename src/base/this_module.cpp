#include "base/this_module.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

HMODULE ThisModule() { return reinterpret_cast<HMODULE>(&__ImageBase); }

std::wstring ModulePath(HMODULE module) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        const bool complete = length < path.size();
        path.resize(complete ? length : path.size() * 2);
        if (complete) return path;
    }
}

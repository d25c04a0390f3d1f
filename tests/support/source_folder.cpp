#include "support/source_folder.h"

#include "base/this_module.h"

#include <algorithm>
#include <cstdlib>

std::wstring SourceFolder() {
    if (const wchar_t* given = _wgetenv(L"OVB_SOURCE_DIR")) {
        std::wstring folder = given;
        std::replace(folder.begin(), folder.end(), L'/', L'\\');
        return folder;
    }
    const std::wstring program = ModulePath(nullptr);
    return program.substr(0, program.rfind(L'\\')) + L"\\..\\..\\..";
}

// The DLL as a host sees it that finds its functions by name.

#include "base/handle.h"
#include "base/this_module.h"
#include "ovb/automation.h"
#include "support/files.h"
#include "support/scratch_folder.h"
#include "support/source_folder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

HMODULE Engine() { return GetModuleHandleW(L"ovb9_64.dll"); }

// Hosts are linked against the names in exports.txt, so none of them may ever go.
TEST(Library, ExportsEveryPublishedName) {
    std::istringstream names(ReadBytes(SourceFolder() + L"\\tests\\host\\library\\exports.txt"));
    ASSERT_FALSE(names.str().empty());
    for (std::string name; names >> name;) EXPECT_TRUE(GetProcAddress(Engine(), name.c_str())) << name;
}

template <class Function> Function* Import(HMODULE module, const char* name) {
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

DWORD WINAPI SetAndGetLanguage(void* module) {
    Import<decltype(OA_NlsSetLangID)>(static_cast<HMODULE>(module), "OA_NlsSetLangID")(1031);
    return Import<decltype(OA_NlsGetLangID)>(static_cast<HMODULE>(module), "OA_NlsGetLangID")();
}

// This program is bound to the DLL for good, so it loads a copy.
TEST(Library, SurvivesASecondThreadAndUnloading) {
    const ScratchFolder folder;
    const std::wstring path = folder.path() + L"\\copy.dll";
    ASSERT_TRUE(CopyFileW(ModulePath(Engine()).c_str(), path.c_str(), TRUE));
    LibraryHandle copy(LoadLibraryW(path.c_str()));
    ASSERT_TRUE(copy);

    const Handle thread(CreateThread(nullptr, 0, SetAndGetLanguage, copy.get(), 0, nullptr));
    WaitForSingleObject(thread.get(), INFINITE);
    DWORD language = 0;
    GetExitCodeThread(thread.get(), &language);
    EXPECT_EQ(language, 1031u);
    EXPECT_EQ(Import<decltype(OA_NlsGetLangID)>(copy.get(), "OA_NlsGetLangID")(), GetThreadUILanguage());

    copy.reset();
    EXPECT_FALSE(GetModuleHandleW(path.c_str()));
}

} // namespace

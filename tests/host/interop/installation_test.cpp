#include "base/scope_exit.h"
#include "base/this_module.h"
#include "base/variant.h"
#include "host/support/test_host.h"
#include "support/files.h"

namespace {

using Installation = HostTest;

std::wstring WithExtension(const std::wstring& path, const wchar_t* extension) {
    return path.substr(0, path.rfind(L'.')) + extension;
}

Variant SystemInfo(TestHost& host, const wchar_t* key) {
    Variant value;
    ComPtr<_Result>::adopt(CU_QueryW(host.unit(), L"GetSystemInfo", nullptr))->get_Item(Variant(key), &value);
    return value;
}

TEST_F(Installation, TheHostsOptionFileOverridesTheEngines) {
    const std::wstring engineFile = WithExtension(ModulePath(GetModuleHandleW(L"ovb9_64.dll")), L".INI");
    const std::wstring hostFile = WithExtension(ModulePath(nullptr), L".OVC");
    const ScopeExit remove([&] {
        DeleteFileW(engineFile.c_str());
        DeleteFileW(hostFile.c_str());
    });
    const auto encoding = [] { return CU_Special(TestHost().unit(), OVB_SPECIAL_GET_STORE_UNICODE, 0); };

    WriteBytes(engineFile, "[Orvalex Basic]\r\nStoreUnicode=Yes\r\n");
    EXPECT_EQ(encoding(), 1);
    WriteBytes(hostFile, "[Orvalex Basic]\r\nStoreANSI=No\r\n");
    EXPECT_EQ(encoding(), 2);
}

TEST_F(Installation, TheSystemInformationNamesTheDataFolderAndNoHelper) {
    TestHost host;
    EXPECT_STREQ(SystemInfo(host, L"NetVersion").bstrVal, L"(none)");
    EXPECT_TRUE(BstrView(SystemInfo(host, L"DataFolder").bstrVal).ends_with(L"\\Kestova\\Orvalex Basic (x64)"));
}

} // namespace

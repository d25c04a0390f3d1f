#include "base/com_result.h"
#include "base/safe_array.h"
#include "base/this_module.h"
#include "host/support/probe_server.h"
#include "host/support/test_host.h"
#include "ovb/library.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

constexpr CLSID kHelperLoaderClass = {0x97E9FEBC, 0x6A82, 0x4AEA, {0x9F, 0x58, 0xB9, 0x4A, 0x09, 0x97, 0x09, 0x98}};

// A loader that makes nothing from the file, so that the engine hands it the assembly it carries.
class ImageLoader final : public DispatchObject<_ComUtil2> {
public:
    STDMETHODIMP get_Version(BSTR* result) override { return StoreResult(*result, std::wstring(L"2.9.1.29")); }
    STDMETHODIMP CreateNetUtil(BSTR, IDispatch** result) override {
        *result = nullptr;
        return S_OK;
    }
    STDMETHODIMP LoadNetUtilAssembly(SAFEARRAY** data) override {
        const SafeArrayAccess<std::byte> bytes(*data);
        image.assign(bytes.span().begin(), bytes.span().end());
        return S_OK;
    }

    std::vector<std::byte> image;
};

std::vector<std::byte> HelperBesideTheEngine() {
    std::filesystem::path path(ModulePath(GetModuleHandleW(L"ovb9_64.dll")));
    std::ifstream file(path.replace_filename(L"ovb9_net.dll"), std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::vector<std::byte> image(bytes.size());
    std::ranges::transform(bytes, image.begin(), [](char each) { return static_cast<std::byte>(each); });
    return image;
}

using NetHelperResource = HostTest;

TEST_F(NetHelperResource, TheEngineCarriesTheHelperThatLiesBesideIt) {
    const std::vector<std::byte> beside = HelperBesideTheEngine();
    ASSERT_GT(beside.size(), 2u);
    EXPECT_EQ(static_cast<char>(beside[0]), 'M');
    EXPECT_EQ(static_cast<char>(beside[1]), 'Z');

    ASSERT_EQ(OV_ReadNetDll(20, nullptr), beside.size());
    std::vector<std::byte> copied(beside.size());
    EXPECT_EQ(OV_ReadNetDll(20, copied.data()), beside.size());
    EXPECT_EQ(copied, beside);
}

TEST_F(NetHelperResource, ALoaderThatMakesNothingFromTheFileIsHandedTheResource) {
    const auto loader = MakeComObject<ImageLoader>();
    {
        const ServedClass served(kHelperLoaderClass, loader);
        const TestHost host;
        EXPECT_EQ(CU_Special(host.unit(), OVB_SPECIAL_GET_NET_AVAILABLE, 0), 0);
        EXPECT_TRUE(host->errors.empty());
    }
    EXPECT_EQ(loader->image, HelperBesideTheEngine());
}

} // namespace

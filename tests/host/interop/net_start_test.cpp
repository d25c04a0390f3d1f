#include "base/com_result.h"
#include "host/support/probe_server.h"
#include "host/support/test_host.h"
#include "ovb/library.h"

namespace {

constexpr CLSID kLoaderClass = {0x97E9FEBC, 0x6A82, 0x4AEA, {0x9F, 0x58, 0xB9, 0x4A, 0x09, 0x97, 0x09, 0x98}};

// A loader that never comes up with a helper. With `answersPath` it hands out an object that is none for a path.
class EmptyLoader final : public DispatchObject<_ComUtil2> {
public:
    explicit EmptyLoader(std::wstring version, bool answersPath = false)
        : version_(std::move(version)), answersPath_(answersPath) {}

    STDMETHODIMP get_Version(BSTR* result) override { return StoreResult(*result, version_); }
    STDMETHODIMP CreateNetUtil(BSTR path, IDispatch** result) override {
        paths.emplace_back(BstrView(path));
        *result = answersPath_ && path ? this : nullptr;
        if (*result) AddRef();
        return S_OK;
    }
    STDMETHODIMP LoadNetUtilAssembly(SAFEARRAY**) override { return E_FAIL; }

    std::vector<std::wstring> paths;

private:
    std::wstring version_;
    bool answersPath_;
};

using NetStart = HostTest;

TEST_F(NetStart, WithoutALoaderTheDialectIsRefused) {
    TestHost host;
    EXPECT_EQ(CU_Special(host.unit(), OVB_SPECIAL_GET_NET_AVAILABLE, 0), 0);
    EXPECT_EQ(host.run(L"'#Language \"OVB.NET\"\nSub Main\nDebug.Print \"ran\"\nEnd Sub"), L"");
    ASSERT_EQ(host->errors.size(), 1u);
    EXPECT_EQ(host->errors[0].number, 10644);
    EXPECT_EQ(host->errors[0].description, L"OVB.NET is not available on this computer.");
    EXPECT_EQ(OV_ReadNetDll(21, nullptr), 0u);
}

TEST_F(NetStart, ALoaderIsAskedOnceAndOnlyIfItIsRecentEnough) {
    const std::pair<const wchar_t*, bool> versions[] = {
        {L"2.9.1.28", false}, {L"2.9.1.29", true}, {L"2.9.1.3", false}, {L"2.9.1.100", true}, {L"2.9.10.0", true}};
    for (const auto& [version, accepted] : versions) {
        SCOPED_TRACE(testing::PrintToString(version));
        const auto loader = MakeComObject<EmptyLoader>(version);
        {
            const ServedClass served(kLoaderClass, loader);
            const TestHost host;
            for (int attempt = 0; attempt < 2; ++attempt)
                EXPECT_EQ(CU_Special(host.unit(), OVB_SPECIAL_GET_NET_AVAILABLE, 0), 0);
            EXPECT_TRUE(host->errors.empty());
        }
        EXPECT_EQ(loader->referenceCount(), 1u);
        ASSERT_EQ(loader->paths.size(), accepted ? 2u : 0u);
        if (!accepted) continue;
        EXPECT_TRUE(loader->paths[0].ends_with(L"\\ovb9_net.dll"));
        EXPECT_EQ(loader->paths[1], L"");
    }
}

TEST_F(NetStart, ABlockedDialectNameCannotBeChosenEvenWithAHelper) {
    const NetStandIn standIn;
    TestHost host;
    CU_BlockedKeywordsPutW(host.unit(), L"OVB.NET");
    EXPECT_EQ(CU_Special(host.unit(), OVB_SPECIAL_GET_NET_AVAILABLE, 0), 0);
    EXPECT_EQ(host.run(L"'#Language \"OVB.NET\"\nSub Main\nDebug.Print \"ran\"\nEnd Sub"), L"");
    ASSERT_EQ(host->errors.size(), 1u);
    EXPECT_EQ(host->errors[0].number, 10540);

    CU_AddExtensionW(host.unit(), L"$Feature OVB.NET 1", nullptr);
    EXPECT_EQ(CU_Special(host.unit(), OVB_SPECIAL_GET_APP_LANGUAGE, 0), OVB_LANGUAGE_COM);
    Variant selected;
    const auto features = ComPtr<_Result>::adopt(CU_QueryW(host.unit(), L"Features", nullptr));
    ASSERT_TRUE(features);
    features->get_Item(Variant(L"OVB.NET"), selected.put());
    EXPECT_EQ(selected.vt, VT_BOOL);
    EXPECT_EQ(selected.boolVal, VARIANT_FALSE);
}

TEST_F(NetStart, WhatIsMadeFromTheFileBesideTheEngineIsTheOnlyTry) {
    const auto loader = MakeComObject<EmptyLoader>(L"2.9.1.29", true);
    {
        const ServedClass served(kLoaderClass, loader);
        const TestHost host;
        EXPECT_EQ(CU_Special(host.unit(), OVB_SPECIAL_GET_NET_AVAILABLE, 0), 0);
        EXPECT_TRUE(host->errors.empty());
    }
    EXPECT_EQ(loader->referenceCount(), 1u);
    ASSERT_EQ(loader->paths.size(), 1u);
    EXPECT_TRUE(loader->paths[0].ends_with(L"\\ovb9_net.dll"));
}

} // namespace

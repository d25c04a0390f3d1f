#include "host/support/test_host.h"

#include "ovb/library.h"
#include "ovbrun/net_stand_in.h"

#include <stdexcept>

TestHost::TestHost(IUnknown* netUtil) : unit_(ComPtr<_CodeUnit>::adopt(CU_CreateCodeUnitExW(L"", netUtil))) {
    if (!unit_) throw std::runtime_error("No code unit could be created.");
    callback_ = MakeComObject<RecordingCallback>(unit());
    CU_SetCallBack(unit(), callback_.get());
}

std::wstring TestHost::run(const std::wstring& source) {
    const std::wstring name = L"module" + std::to_wstring(++runs_) + L".bas";
    const size_t printedBefore = callback_->output.size();
    callback_->modules[name] = source;
    CU_RunFileW(unit(), name.c_str());
    return callback_->output.substr(printedBefore);
}

void TestHost::close() {
    if (!unit_) return;
    CU_RunningPut(unit(), VARIANT_FALSE);
    CU_Shutdown(unit());
    CU_SetCallBack(unit(), nullptr);
    CU_RemoveExtensionsW(unit(), L"{Disconnect}");
    unit_.reset();
    EXPECT_FALSE(callback_->timedOut) << "The script was halted because it did not end in time.";
}

NetStandIn::NetStandIn() : cookie_(RegisterNetStandIn()) {}

NetStandIn::~NetStandIn() {
    if (cookie_) CoRevokeClassObject(cookie_);
}

HostTest::HostTest() : startedClean_(OV_FreeLibraryOkay()) {}

// A leak stays for the rest of the process, so only the test that caused it is blamed.
HostTest::~HostTest() {
    if (startedClean_) EXPECT_TRUE(OV_FreeLibraryOkay()) << "An object of the engine is still alive.";
}

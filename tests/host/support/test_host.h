// What a test needs to act as a host.
//
//     TEST_F(HostTest, PrintsItsArguments) {
//         TestHost host;
//         host->modules[L"a.bas"] = L"Sub Main\nDebug.Print Command\nEnd Sub";
//         EXPECT_TRUE(CU_RunFileW(host.unit(), L"a.bas x"));
//         EXPECT_EQ(host->output, L"x\n");
//     }
#pragma once

#include "base/bstr.h"
#include "base/com_ptr.h"
#include "host/support/recording_callback.h"
#include "ovb/code_unit.h"
#include "ovb/interfaces.h"

#include <gtest/gtest.h>

#include <string>

// A code unit with a recording callback, which `->` reaches. It ends the unit as a host must.
class TestHost {
public:
    explicit TestHost(IUnknown* netUtil = nullptr);
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;
    ~TestHost() { close(); }

    _CodeUnit* unit() const { return unit_.get(); }
    RecordingCallback* operator->() const { return callback_.get(); }

    // Runs `source` as a new module, and returns what that printed.
    std::wstring run(const std::wstring& source);
    // Ends the unit early. What was recorded stays readable.
    void close();

private:
    ComPtr<_CodeUnit> unit_;
    ComPtr<RecordingCallback> callback_;
    int runs_ = 0;
};

// Makes the .NET dialect available while it lives. Declare it before the host.
class NetStandIn {
public:
    NetStandIn();
    NetStandIn(const NetStandIn&) = delete;
    NetStandIn& operator=(const NetStandIn&) = delete;
    ~NetStandIn();

private:
    DWORD cookie_;
};

// While it lives, the procedures that are compiled run on the general nodes alone, in the checked build; the release
// build always makes fast code. Tests run their cases once without it and once with it.
class GeneralNodesOnly {
public:
    explicit GeneralNodesOnly(bool on = true) : on_(on) {
        if (on_) SetEnvironmentVariableW(L"OVB_GENERAL_NODES_ONLY", L"1");
    }
    GeneralNodesOnly(const GeneralNodesOnly&) = delete;
    GeneralNodesOnly& operator=(const GeneralNodesOnly&) = delete;
    ~GeneralNodesOnly() {
        if (on_) SetEnvironmentVariableW(L"OVB_GENERAL_NODES_ONLY", nullptr);
    }

private:
    bool on_;
};

// Fails a test that leaves an object of the engine alive. The check comes after the members of a derived fixture
// are gone, so a TestHost may be one of them.
class HostTest : public testing::Test {
protected:
    HostTest();
    ~HostTest() override;

private:
    bool startedClean_;
};

// The text of a BSTR that an export returned, which is then freed.
inline std::wstring Take(BSTR text) { return Bstr::adopt(text).str(); }

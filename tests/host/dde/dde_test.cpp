// The DDE routines, against a server on a thread of the test's own.
#include "base/handle.h"
#include "base/scope_exit.h"
#include "host/support/test_host.h"

#include <dde.h>
#include <ddeml.h>

namespace {

// Connecting is a broadcast, which waits for every window of the desktop. On one of its own a test is not held up
// by other programs. Only a thread without windows can move there.
void EnterOwnDesktop() {
    const std::string name =
        testing::UnitTest::GetInstance()->current_test_info()->name() + std::to_string(GetCurrentProcessId());
    EXPECT_TRUE(SetThreadDesktop(CreateDesktopA(name.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr)));
}

// Keeps the last text that was poked or executed, and gives it for the item "last". The other items have odd answers.
class DdeServer {
public:
    DdeServer() : thread_(CreateThread(nullptr, 0, serve, this, 0, &threadId_)) {
        WaitForSingleObject(ready_.get(), INFINITE);
    }
    ~DdeServer() {
        PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
        WaitForSingleObject(thread_.get(), INFINITE);
    }

    // Takes in all that the server has to say, so that a late acknowledgement is not mistaken for the next answer.
    void settle() {
        PostThreadMessageW(threadId_, kReportReady, 0, 0);
        WaitForSingleObject(ready_.get(), INFINITE);
        for (MSG message; PeekMessageW(&message, nullptr, WM_DDE_FIRST, WM_DDE_LAST, PM_REMOVE);)
            DispatchMessageW(&message);
    }

    static inline Handle mayGoOn{CreateEventW(nullptr, FALSE, FALSE, nullptr)};

private:
    static constexpr UINT kReportReady = WM_APP;

    static DWORD WINAPI serve(void* server) {
        EnterOwnDesktop();
        instance_ = 0;
        ResetEvent(mayGoOn.get());
        DdeInitializeA(&instance_, answer, APPCLASS_STANDARD | CBF_SKIP_ALLNOTIFICATIONS, 0);
        DdeNameService(instance_, DdeCreateStringHandleA(instance_, "OvbTest", CP_WINANSI), nullptr, DNS_REGISTER);
        PostThreadMessageW(GetCurrentThreadId(), kReportReady, 0, 0);
        for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
            if (message.message == kReportReady) SetEvent(static_cast<DdeServer*>(server)->ready_.get());
            DispatchMessageW(&message);
        }
        return DdeUninitialize(instance_);
    }

    static std::string textOf(HSZ handle) {
        char text[64] = {};
        DdeQueryStringA(instance_, handle, text, sizeof text, CP_WINANSI);
        return text;
    }

    static HDDEDATA reply(HSZ item, std::string bytes) {
        return DdeCreateDataHandle(instance_, reinterpret_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()),
                                   0, item, CF_TEXT, 0);
    }

    static HDDEDATA request(HSZ item) {
        if (textOf(item) == "last") return reply(item, last_ + '\0');
        if (textOf(item) == "unterminated") return reply(item, "whole");
        if (textOf(item) == "padded") return reply(item, std::string("short\0rest\0", 11));
        if (textOf(item) == "silent") WaitForSingleObject(mayGoOn.get(), INFINITE);
        return nullptr;
    }

    static HDDEDATA CALLBACK answer(UINT type, UINT, HCONV, HSZ topic, HSZ item, HDDEDATA data, ULONG_PTR, ULONG_PTR) {
        if (type == XTYP_CONNECT) return reinterpret_cast<HDDEDATA>(textOf(topic) == "topic");
        if (type == XTYP_REQUEST) return request(item);
        if (type != XTYP_POKE && type != XTYP_EXECUTE) return nullptr;
        char text[64] = {};
        DdeGetData(data, reinterpret_cast<BYTE*>(text), sizeof text - 1, 0);
        last_ = type == XTYP_POKE ? textOf(item) + "=" + text : text;
        return reinterpret_cast<HDDEDATA>(last_ == "[refuse]" ? DDE_FNOTPROCESSED : DDE_FACK);
    }

    static inline DWORD instance_;
    static inline std::string last_;
    Handle ready_{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
    DWORD threadId_ = 0;
    Handle thread_;
};

// A server that is slow to get its turn counts as absent, hence the further attempts.
const std::wstring kConnect = LR"(
Private Function Connect() As Integer
    On Error Resume Next
    For attempt = 1 To 5
        Err.Clear
        Connect = DDEInitiate("OvbTest", "topic")
        If Err.Number <> 10135 Then Exit For
    Next
    If Err.Number Then Debug.Print CStr(Err.Number)
End Function
)";

class DdeTest : public HostTest {
protected:
    // Gives the test a host, on a thread of the server's desktop.
    static void withHost(std::function<void(TestHost&)> test) {
        const auto work = [](void* parameter) -> DWORD {
            EnterOwnDesktop();
            OleInitialize(nullptr);
            const ScopeExit uninitialize([] { OleUninitialize(); });
            TestHost host;
            (*static_cast<decltype(test)*>(parameter))(host);
            for (const ReportedError& error : host->errors) ADD_FAILURE() << error.description << " in " << error.line;
            return 0;
        };
        WaitForSingleObject(Handle(CreateThread(nullptr, 0, work, &test, 0, nullptr)).get(), INFINITE);
    }

    static std::wstring program(const std::wstring& body) { return kConnect + L"Sub Main\n" + body + L"\nEnd Sub"; }

    DdeServer server;
};

TEST_F(DdeTest, ExecutesPokesAndRequests) {
    withHost([&](TestHost& host) {
        host->onPrint = [&](const std::wstring&) { server.settle(); };
        EXPECT_EQ(host.run(program(LR"(one% = Connect
            two% = Connect
            DDEExecute one, "[open]", 30
            Debug.Print DDERequest(two, "last", 30)
            DDEPoke two, "cell", "42", 30
            DDERequest one, "padded", 30
            Debug.Print "dropped"
            For Each item In Array("last", "unterminated", "padded")
                Debug.Print DDERequest(one, item, 30)
            Next)")),
                  L"[open]\ndropped\ncell=42\nwhole\nshort\n");
    });
}

TEST_F(DdeTest, ReportsEachFailureByItsNumber) {
    std::wstring body = L"On Error Resume Next\nc% = Connect\n";
    for (const wchar_t* attempt :
         {LR"(DDEInitiate "OvbTest", "other")", LR"(DDEExecute 0, "x")", LR"(DDETerminate 11)",
          LR"(DDEExecute 10, "x")", LR"(DDEExecute c, "[refuse]", 30)", LR"(x = DDERequest(c, "unknown", 30))",
          LR"(start! = Timer: x = DDERequest(c, "silent", 0.5))"}) {
        body += L"Err.Clear\n" + std::wstring(attempt) + L"\nDebug.Print Err.Number & \" \";\n";
    }
    // The time-out given is kept, not the 5 seconds of a request without one.
    body += L"Debug.Print CStr(Timer - start < 3)";
    withHost([&](TestHost& host) {
        host->onPrint = [](const std::wstring& text) {
            if (text.starts_with(L"10133")) SetEvent(DdeServer::mayGoOn.get());
        };
        EXPECT_EQ(host.run(program(body)), L"10135 10132 10132 10135 10135 10135 10133 True\n");
        SetEvent(DdeServer::mayGoOn.get());
    });
}

TEST_F(DdeTest, TenChannelsAreSharedByTheModulesOfAThread) {
    withHost([](TestHost& host) {
        host->modules[L"other.bas"] = kConnect + L"Sub ConnectElsewhere\nConnect\nEnd Sub";
        EXPECT_EQ(host.run(L"'#Uses \"other.bas\"" + program(LR"(ConnectElsewhere
            For i = 2 To 11
                Connect
            Next
            DDETerminate 4
            Debug.Print CStr(Connect)
            DDETerminateAll
            Debug.Print CStr(Connect))")),
                  L"10131\n4\n2\n");
        EXPECT_EQ(host.run(program(L"Debug.Print CStr(Connect)")), L"1\n");
    });
}

} // namespace

// The DDE routines, against a server on a thread of the test's own.
#include "base/handle.h"
#include "host/support/test_host.h"

#include <dde.h>
#include <ddeml.h>

namespace {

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
    static std::string name() { return "OvbTest" + std::to_string(GetCurrentProcessId()); }

private:
    static constexpr UINT kReportReady = WM_APP;

    static DWORD WINAPI serve(void* server) {
        instance_ = 0;
        ResetEvent(mayGoOn.get());
        DdeInitializeA(&instance_, answer, APPCLASS_STANDARD | CBF_SKIP_ALLNOTIFICATIONS, 0);
        DdeNameService(instance_, DdeCreateStringHandleA(instance_, name().c_str(), CP_WINANSI), nullptr, DNS_REGISTER);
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

class DdeTest : public HostTest {
protected:
    static std::wstring heading() {
        const std::string name = DdeServer::name();
        return L"Const App = \"" + std::wstring(name.begin(), name.end()) + L"\"\n";
    }
    std::wstring run(const std::wstring& body) { return host.run(heading() + L"Sub Main\n" + body + L"\nEnd Sub"); }

    void TearDown() override {
        for (const ReportedError& error : host->errors) ADD_FAILURE() << error.description << " in " << error.line;
    }

    DdeServer server;
    TestHost host;
};

TEST_F(DdeTest, ExecutesPokesAndRequests) {
    host->onPrint = [&](const std::wstring&) { server.settle(); };
    EXPECT_EQ(run(LR"(one% = DDEInitiate(App, "topic")
        two% = DDEInitiate(App, "topic")
        DDEExecute one, "[open]", 30
        Debug.Print DDERequest(two, "last", 30)
        DDEPoke two, "cell", "42", 30
        DDERequest one, "padded", 30
        Debug.Print "dropped"
        For Each item In Array("last", "unterminated", "padded")
            Debug.Print DDERequest(one, item, 30)
        Next)"),
              L"[open]\ndropped\ncell=42\nwhole\nshort\n");
}

TEST_F(DdeTest, ReportsEachFailureByItsNumber) {
    host->onPrint = [](const std::wstring& text) {
        if (text.starts_with(L"10133")) SetEvent(DdeServer::mayGoOn.get());
    };
    std::wstring body = L"On Error Resume Next\nc% = DDEInitiate(App, \"topic\")\n";
    for (const wchar_t* attempt : {LR"(DDEInitiate App, "other")", LR"(DDEExecute 0, "x")", LR"(DDETerminate 11)",
                                   LR"(DDEExecute 10, "x")", LR"(DDEExecute c, "[refuse]", 30)",
                                   LR"(x = DDERequest(c, "unknown", 30))", LR"(x = DDERequest(c, "silent", 0.5))"}) {
        body += L"Err.Clear\n" + std::wstring(attempt) + L"\nDebug.Print Err.Number & \" \";\n";
    }
    EXPECT_EQ(run(body), L"10135 10132 10132 10135 10135 10135 10133 ");
    SetEvent(DdeServer::mayGoOn.get());
}

TEST_F(DdeTest, TenChannelsAreSharedByTheModulesOfAThread) {
    host->modules[L"other.bas"] =
        heading() + L"Function Connect%()\nConnect = DDEInitiate(App, \"topic\")\nEnd Function";
    EXPECT_EQ(host.run(L"'#Uses \"other.bas\"\n" + heading() + LR"(Sub Main
        Connect
        For i = 2 To 10
            DDEInitiate App, "topic"
        Next
        On Error Resume Next
        DDEInitiate App, "topic"
        Debug.Print CStr(Err.Number)
        DDETerminate 4
        Debug.Print CStr(DDEInitiate(App, "topic"))
        DDETerminateAll
        Debug.Print CStr(DDEInitiate(App, "topic"))
    End Sub)"),
              L"10131\n4\n2\n");
    EXPECT_EQ(run(LR"(Debug.Print CStr(DDEInitiate(App, "topic")))"), L"1\n");
}

} // namespace

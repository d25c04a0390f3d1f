// A frame and its host: the frame's callback object outliving the frame, the host extension object and its five
// exports, the sink winning over the callbacks, and the debugger texts a frame hands to its host.
#include "host_objects.h"

#include "base/bstr.h"
#include "base/com_ptr.h"

#include "ovb/code_unit.h"
#include "ovb/ide.h"
#include "ovb/interfaces.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using debugger_host::Pump;
using debugger_host::PumpUntil;
using debugger_host::TestDispatch;
using debugger_host::WindowText;

constexpr int kImmediate = 102;
constexpr long kSetDebuggerAttached = 17;
constexpr int kStartResume = 361;

std::vector<std::pair<std::wstring, long>> debuggerTexts;
void CALLBACK RecordDebuggerText(HWND, const wchar_t* text, long id) { debuggerTexts.emplace_back(text, id); }

std::vector<std::wstring> printed;
void CALLBACK RecordPrint(HWND, const wchar_t* text) { printed.emplace_back(text); }

class HostLinkTest : public testing::Test {
protected:
    HostLinkTest() {
        OleInitialize(nullptr);
        debuggerTexts.clear();
        printed.clear();
        frame_ = QE_CreateOverlappedWindow(30, 30, 800, 600);
        if (frame_) {
            ShowWindow(frame_, SW_SHOWNORMAL);
            Pump();
        }
    }
    ~HostLinkTest() override {
        if (IsWindow(frame_)) DestroyWindow(frame_);
        Pump(300);
        OleUninitialize();
    }
    void SetUp() override { ASSERT_NE(frame_, nullptr); }

    LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(frame_, message, wParam, lParam);
    }
    ComPtr<_CodeUnit> unit() const {
        return ComPtr<_CodeUnit>::adopt(reinterpret_cast<_CodeUnit*>(send(FRM_GETCODEUNIT)));
    }
    void runModule(const wchar_t* text) const {
        SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
        send(FRM_RUNCOMMAND, 0, kStartResume);
        Pump();
    }
    std::wstring immediate() const { return WindowText(GetDlgItem(frame_, kImmediate)); }

    HWND frame_ = nullptr;
};

// Calls a member of a callback object by name with the code unit and one text, as the engine does.
HRESULT CallWithText(IDispatch& callBack, const wchar_t* member, _CodeUnit* unit, const wchar_t* text,
                     VARIANT* result) {
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR names[] = {const_cast<LPOLESTR>(member)};
    const HRESULT found = callBack.GetIDsOfNames(IID_NULL, names, 1, 1033, &id);
    if (FAILED(found)) return found;
    Bstr value(text);
    BSTR held = value.get();
    VARIANT arguments[2]{};
    arguments[1].vt = VT_DISPATCH;
    arguments[1].pdispVal = reinterpret_cast<IDispatch*>(unit);
    arguments[0].vt = VT_BSTR | VT_BYREF;
    arguments[0].pbstrVal = &held;
    DISPPARAMS parameters{arguments, nullptr, 2, 0};
    return callBack.Invoke(id, IID_NULL, 1033, DISPATCH_METHOD, &parameters, result, nullptr, nullptr);
}

TEST_F(HostLinkTest, TheEnginesCaptionAsksTheFrameOnceAndGetsAnAnswer) {
    const ComPtr<_CodeUnit> code = unit();
    ASSERT_TRUE(code);
    EXPECT_EQ(Bstr::adopt(CU_MacroCaptionW(code.get(), L"?A1")).view(), L"Macro1");
    EXPECT_EQ(Bstr::adopt(CU_MacroCaptionW(code.get(), L"C:\\work\\tools.bas")).view(), L"tools.bas");
}

TEST_F(HostLinkTest, TheCallBackOutlivesItsFrameAndThenDoesNothing) {
    const ComPtr<_CodeUnit> code = unit();
    ASSERT_TRUE(code);
    ComPtr<IDispatch> callBack = ComPtr<IDispatch>::adopt(CU_CallBack(code.get()));
    ASSERT_TRUE(callBack);

    VARIANT caption{};
    ASSERT_EQ(CallWithText(*callBack, L"GetMacroCaption", code.get(), L"Report", &caption), S_OK);
    EXPECT_EQ(std::wstring(caption.bstrVal ? caption.bstrVal : L""), L"Report");
    VariantClear(&caption);

    DestroyWindow(frame_);
    Pump(300);
    VARIANT none{};
    EXPECT_EQ(CallWithText(*callBack, L"DebugPrint", code.get(), L"after", &none), S_OK);
    EXPECT_EQ(CallWithText(*callBack, L"GetMacroCaption", code.get(), L"Report", &caption), S_OK);
    EXPECT_EQ(SysStringLen(caption.bstrVal), 0u);
    VariantClear(&caption);
}

TEST_F(HostLinkTest, TheFrameHoldsItsExtensionUntilTheSinkIsCleared) {
    bool destroyed = false;
    auto* extension = new TestDispatch;
    extension->destroyed = &destroyed;
    extension->names = {{L"_Window", 7}};
    extension->answer = [](DISPID, const DISPPARAMS&) {
        VARIANT value{};
        value.vt = VT_I8;
        value.llVal = 0x1234;
        return value;
    };
    EXPECT_EQ(send(FRM_SETEXTENSION, 0, reinterpret_cast<LPARAM>(extension)), 0);
    EXPECT_EQ(CallBack_WindowHandle(frame_), reinterpret_cast<HWND>(0x1234));

    // A second extension is refused and not kept.
    auto* other = new TestDispatch;
    EXPECT_EQ(send(FRM_SETEXTENSION, 0, reinterpret_cast<LPARAM>(other)), 0);
    EXPECT_EQ(other->references(), 1u);
    other->Release();

    // The unit lets go of it, and so does the host: the frame's reference keeps it for the five exports.
    CU_RemoveExtensionsW(unit().get(), L"{Disconnect}");
    extension->Release();
    ASSERT_FALSE(destroyed);
    EXPECT_EQ(CallBack_WindowHandle(frame_), reinterpret_cast<HWND>(0x1234));

    send(FRM_CLOSECONTROL, 2);
    EXPECT_TRUE(destroyed);
}

TEST_F(HostLinkTest, AnExtensionWithoutTheMembersLeavesTheFrameItsOwnAnswers) {
    auto* extension = new TestDispatch;
    EXPECT_EQ(send(FRM_SETEXTENSION, 0, reinterpret_cast<LPARAM>(extension)), 0);
    EXPECT_EQ(CallBack_WindowHandle(frame_), frame_);
    EXPECT_FALSE(CallBack_Help(frame_, L"Print"));
    CallBack_Notify(frame_, 3);
    EXPECT_TRUE(extension->calls.empty());
    extension->Release();
    EXPECT_EQ(CallBack_WindowHandle(nullptr), nullptr);
}

TEST_F(HostLinkTest, TheSinkWinsOverTheCallbacks) {
    auto* sink = new TestDispatch;
    sink->answer = [](DISPID, const DISPPARAMS&) { return VARIANT{}; };
    send(FRM_SETDEBUGPRINTCALLBACK, 0, reinterpret_cast<LPARAM>(&RecordPrint));
    runModule(L"Sub Main\r\n\tDebug.Print \"to the callback\"\r\nEnd Sub\r\n");
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed.front().substr(0, 15), L"to the callback");

    printed.clear();
    send(FRM_SETSINK, 0, reinterpret_cast<LPARAM>(sink));
    runModule(L"Sub Main\r\n\tDebug.Print \"to the sink\"\r\nEnd Sub\r\n");
    EXPECT_TRUE(printed.empty());
    ASSERT_EQ(sink->callsOf(OVB_SINK_DEBUGPRINT), 1);
    for (const auto& call : sink->calls)
        if (call.member == OVB_SINK_DEBUGPRINT) EXPECT_EQ(call.texts.at(0).substr(0, 11), L"to the sink");
    EXPECT_NE(immediate().find(L"to the sink"), std::wstring::npos);
    send(FRM_CLOSECONTROL, 2);
    sink->Release();
}

// With a debugger attached the engine tells everything twice: through the callback and as a "!notify_" text. The
// frame shows the first and passes the second on, so each appears once on either side.
TEST_F(HostLinkTest, WithADebuggerAttachedEachNotificationIsShownOnceAndPassedOn) {
    send(FRM_SETWINDOWCALLBACK, 6, reinterpret_cast<LPARAM>(&RecordDebuggerText));
    CU_Special(unit().get(), kSetDebuggerAttached, 1);
    runModule(L"Sub Main\r\n\tDebug.Print \"once\"\r\nEnd Sub\r\n");
    ASSERT_TRUE(PumpUntil([&] { return immediate().find(L"once") != std::wstring::npos; }));
    Pump(300);
    const std::wstring shown = immediate();
    EXPECT_EQ(shown.find(L"once", shown.find(L"once") + 1), std::wstring::npos) << shown;
    int prints = 0, ends = 0;
    for (const auto& [text, id] : debuggerTexts) {
        if (text.starts_with(L"!notify_debugprint")) ++prints;
        if (text.starts_with(L"!notify_End")) ++ends;
        EXPECT_EQ(id, -1) << text;
    }
    EXPECT_EQ(prints, 1);
    EXPECT_EQ(ends, 1);
    CU_Special(unit().get(), kSetDebuggerAttached, -2);
}

TEST_F(HostLinkTest, AttachingAsARemoteDebuggerSendsTheVersionWithTheRemoteId) {
    send(FRM_SETWINDOWCALLBACK, 6, reinterpret_cast<LPARAM>(&RecordDebuggerText));
    EXPECT_EQ(send(FRM_REMOTEATTACH, 0, 1), 0);
    const std::wstring version(Bstr::adopt(CU_VersionW(unit().get())).view());
    ASSERT_FALSE(debuggerTexts.empty());
    EXPECT_EQ(debuggerTexts.back().first, L"?attach \"" + version + L"\"");
    EXPECT_EQ(debuggerTexts.back().second, -2);
    EXPECT_EQ(send(FRM_ISDEBUGGERATTACHED), 1);

    // A text from the other side is taken in remote mode; back in local mode one with a foreign id is refused.
    EXPECT_EQ(send(FRM_DEBUGGERTEXT, static_cast<WPARAM>(-2), reinterpret_cast<LPARAM>(L"!state\r\nDepth=2\r\n")), 0);
    EXPECT_EQ(send(FRM_REMOTEATTACH, 0, 0), 0);
    EXPECT_EQ(send(FRM_DEBUGGERTEXT, static_cast<WPARAM>(-2), reinterpret_cast<LPARAM>(L"!state\r\n")), 1);
    EXPECT_EQ(send(FRM_DEBUGGERTEXT, static_cast<WPARAM>(-3), reinterpret_cast<LPARAM>(L"!state\r\n")), 0);
}

// A question about the pop-ups is answered under the id it was asked with: the frame's own (-3) or the other
// side's (-2).
TEST_F(HostLinkTest, APopupQueryIsAnsweredUnderItsOwnId) {
    send(FRM_SETWINDOWCALLBACK, 6, reinterpret_cast<LPARAM>(&RecordDebuggerText));
    for (const LPARAM attached : {LPARAM{0}, LPARAM{1}}) {
        EXPECT_EQ(send(FRM_REMOTEATTACH, 0, attached), 0);
        for (const int id : {-3, -2}) {
            if (!attached && id == -2) continue; // refused in plain local mode
            debuggerTexts.clear();
            EXPECT_EQ(send(FRM_DEBUGGERTEXT, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(L">AutoCompletion")), 0);
            ASSERT_EQ(debuggerTexts.size(), 1u) << attached << " " << id;
            EXPECT_EQ(debuggerTexts.back().first, L"<AutoCompletion\r\n");
            EXPECT_EQ(debuggerTexts.back().second, id) << attached;
        }
    }
    EXPECT_EQ(send(FRM_REMOTEATTACH, 0, 0), 0);
}

} // namespace

namespace {

HWND escapeTarget = nullptr;
_CodeUnit* runaway = nullptr;
bool stoppedByForce = false;
// Should Esc not get through, the test ends the run itself rather than wait for ever.
void CALLBACK StopByForce(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    if (!runaway || !CU_Running(runaway) || CU_Paused(runaway)) return;
    stoppedByForce = true;
    CU_RunningPut(runaway, VARIANT_FALSE);
}
void CALLBACK PressEscape(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    PostMessageW(escapeTarget, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    PostMessageW(escapeTarget, WM_KEYUP, VK_ESCAPE, static_cast<LPARAM>(0xC0010001));
}

// The script prints without end; Esc pressed in the editor while it runs pauses it, and the Immediate pane keeps
// only its last 100,000 characters.
TEST_F(HostLinkTest, EscapePausesAnEndlessPrintLoop) {
    escapeTarget = GetDlgItem(frame_, 106);
    SetFocus(escapeTarget);
    const ComPtr<_CodeUnit> code = unit();
    runaway = code.get();
    stoppedByForce = false;
    SetTimer(nullptr, 0, 1500, PressEscape);
    const UINT_PTR guard = SetTimer(nullptr, 0, 15000, StopByForce);
    runModule(L"Sub Main\r\n\tDo\r\n\t\tDebug.Print String(100, \"y\")\r\n\tLoop\r\nEnd Sub\r\n");
    EXPECT_FALSE(stoppedByForce);
    EXPECT_TRUE(CU_Paused(code.get()));
    const std::size_t length = immediate().size();
    EXPECT_GT(length, 10000u);
    EXPECT_LE(length, 100000u);
    send(FRM_RUNCOMMAND, 0, 363);
    Pump();
    EXPECT_FALSE(CU_Running(code.get()));
    KillTimer(nullptr, guard);
    runaway = nullptr;
}

} // namespace

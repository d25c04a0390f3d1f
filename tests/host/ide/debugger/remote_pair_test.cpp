// Two frames wired as a host would wire a remote debugging connection: the texts of each go to the other through
// message 1560. The remote one shows the other's module, sets a break point, runs to it, evaluates there and hears
// each notification once.
#include "host_objects.h"

#include "base/bstr.h"
#include "base/com_ptr.h"

#include "ovb/code_unit.h"
#include "ovb/ide.h"
#include "ovb/interfaces.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace {

using debugger_host::Pump;
using debugger_host::PumpUntil;
using debugger_host::WindowText;

constexpr int kImmediate = 102;
constexpr int kStack = 104;
constexpr int kEditor = 106;
constexpr long kSetDebuggerAttached = 17;
constexpr int kStartResume = 361;
constexpr int kToggleBreak = 369;
constexpr int kStepOver = 366;

HWND debugged = nullptr;
HWND debugger = nullptr;

// The host's transport: same thread, in order.
std::wstring wire;
void CALLBACK ToDebugger(HWND, const wchar_t* text, long id) {
    wire += L"<< " + std::to_wstring(id) + L" " + std::wstring(text).substr(0, 120) + L"\n";
    SendMessageW(debugger, FRM_DEBUGGERTEXT, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(text));
}
void CALLBACK ToDebugged(HWND, const wchar_t* text, long id) {
    wire += L">> " + std::to_wstring(id) + L" " + std::wstring(text).substr(0, 120) + L"\n";
    SendMessageW(debugged, FRM_DEBUGGERTEXT, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(text));
}

// Answers any message box of this process with Cancel and counts them: a test must not wait for a person.
class DialogAnswerer {
public:
    DialogAnswerer()
        : thread_([this] {
              while (!stop_) {
                  EnumWindows(
                      [](HWND window, LPARAM self) -> BOOL {
                          DWORD process = 0;
                          GetWindowThreadProcessId(window, &process);
                          wchar_t name[16] = {};
                          GetClassNameW(window, name, 16);
                          if (process == GetCurrentProcessId() && std::wstring(name) == L"#32770" &&
                              IsWindowVisible(window)) {
                              ++reinterpret_cast<DialogAnswerer*>(self)->answered;
                              PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
                          }
                          return TRUE;
                      },
                      reinterpret_cast<LPARAM>(this));
                  Sleep(50);
              }
          }) {}
    ~DialogAnswerer() {
        stop_ = true;
        thread_.join();
    }
    std::atomic<int> answered = 0;

private:
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

std::wstring Count(const std::wstring& text, const std::wstring& part, int& count) {
    count = 0;
    for (std::size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1)) ++count;
    return text;
}

TEST(RemotePair, TheDebuggerShowsTheOtherModuleStopsAtItsMarkAndEvaluatesThere) {
    OleInitialize(nullptr);
    DialogAnswerer answerer;
    debugged = QE_CreateOverlappedWindow(10, 10, 700, 500);
    debugger = QE_CreateOverlappedWindow(60, 60, 700, 500);
    ASSERT_TRUE(debugged && debugger);
    ShowWindow(debugged, SW_SHOWNORMAL);
    ShowWindow(debugger, SW_SHOWNORMAL);
    Pump();

    const wchar_t* module = L"Sub Main\r\n\tx = 1\r\n\tDebug.Print \"x is \" & x\r\nEnd Sub\r\n";
    SendMessageW(debugged, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(module));
    ComPtr<_CodeUnit> unit =
        ComPtr<_CodeUnit>::adopt(reinterpret_cast<_CodeUnit*>(SendMessageW(debugged, FRM_GETCODEUNIT, 0, 0)));
    CU_Special(unit.get(), kSetDebuggerAttached, 1);
    SendMessageW(debugged, FRM_SETWINDOWCALLBACK, 6, reinterpret_cast<LPARAM>(&ToDebugger));
    SendMessageW(debugger, FRM_SETWINDOWCALLBACK, 6, reinterpret_cast<LPARAM>(&ToDebugged));

    // The debugger attaches and reads the other side's module into its sheet.
    EXPECT_EQ(SendMessageW(debugger, FRM_REMOTEATTACH, 0, 1), 0);
    ASSERT_TRUE(PumpUntil([] { return WindowText(debugger).find(L"Debug.Print") != std::wstring::npos; }))
        << WindowText(debugger);
    EXPECT_EQ(WindowText(debugger).substr(0, 8), L"Sub Main");

    // A mark on line 3, then a run that stops there: the debugger's Stack pane shows the other side's stack.
    HWND editor = GetDlgItem(debugger, kEditor);
    const LRESULT third = SendMessageW(editor, EM_LINEINDEX, 2, 0);
    SendMessageW(editor, EM_SETSEL, third, third);
    SendMessageW(debugger, FRM_RUNCOMMAND, 0, kToggleBreak);
    Pump(300);
    SendMessageW(debugger, FRM_RUNCOMMAND, 0, kStartResume);
    ASSERT_TRUE(PumpUntil([] { return WindowText(GetDlgItem(debugger, kStack)).starts_with(L"1: ["); }))
        << WindowText(GetDlgItem(debugger, kStack)) << wire;
    EXPECT_TRUE(CU_Paused(unit.get()));
    EXPECT_NE(WindowText(GetDlgItem(debugger, kStack)).find(L"#  3]"), std::wstring::npos);

    // Evaluated on the other side, answered in this Immediate pane.
    HWND immediate = GetDlgItem(debugger, kImmediate);
    SendMessageW(immediate, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"?x"));
    SendMessageW(immediate, EM_SETSEL, 2, 2);
    SendMessageW(immediate, WM_KEYDOWN, VK_RETURN, 0);
    wire.clear();
    ASSERT_TRUE(PumpUntil([&] { return WindowText(immediate).find(L"?x\r\n1") != std::wstring::npos; }))
        << WindowText(immediate) << wire;

    // A step on the other side: the Stack pane follows it to the next line.
    SendMessageW(debugger, FRM_RUNCOMMAND, 0, kStepOver);
    ASSERT_TRUE(PumpUntil([] { return WindowText(GetDlgItem(debugger, kStack)).find(L"#  4]") != std::wstring::npos; }))
        << WindowText(GetDlgItem(debugger, kStack)) << wire;
    EXPECT_TRUE(CU_Paused(unit.get()));

    // On to the end: the print reaches both Immediate panes once.
    SendMessageW(debugger, FRM_RUNCOMMAND, 0, kStartResume);
    ASSERT_TRUE(
        PumpUntil([] { return WindowText(GetDlgItem(debugger, kImmediate)).find(L"x is 1") != std::wstring::npos; }));
    Pump(300);
    int inDebugger = 0, inDebugged = 0;
    Count(WindowText(GetDlgItem(debugger, kImmediate)), L"x is 1", inDebugger);
    Count(WindowText(GetDlgItem(debugged, kImmediate)), L"x is 1", inDebugged);
    EXPECT_EQ(inDebugger, 1);
    EXPECT_EQ(inDebugged, 1);
    EXPECT_FALSE(CU_Running(unit.get()));
    EXPECT_EQ(answerer.answered, 0);

    SendMessageW(debugger, FRM_REMOTEATTACH, 0, 0);
    CU_Special(unit.get(), kSetDebuggerAttached, -2);
    unit.reset();
    DestroyWindow(debugger);
    DestroyWindow(debugged);
    Pump(300);
    OleUninitialize();
}

} // namespace

#include "ide/controls/drawing.h"
#include "ide/controls/help.h"
#include "ide/controls/window_state.h"
#include "ide/controls/wnd.h"
#include "ovb/automation/language.h"
#include "unit/ide/controls/ide_attached.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace ide {
namespace {

TEST(UiFont, SettingsNameSizeAndFace) {
    struct Case {
        const wchar_t* setting;
        int points;
        const wchar_t* face;
    };
    const Case cases[] = {
        {L"8:MS Sans Serif", 8, L"MS Sans Serif"},
        {L"10", 10, L"Helv"},
        {L"9:Courier New", 9, L"Courier New"},
        {L"Arial", 0, L"Helv"},
        {L":Arial", 0, L"Arial"},
        {nullptr, 0, L"Helv"},
    };
    for (const Case& test : cases) {
        const FontSetting font = ParseFontSetting(test.setting);
        EXPECT_EQ(font.points, test.points) << (test.setting ? test.setting : L"(null)");
        EXPECT_EQ(font.face, test.face);
    }
}

TEST(UiFont, LogicalFontFollowsTheRules) {
    const LOGFONTW fixed = UiLogFont(L"9:Courier New", false, true, 0, 96);
    EXPECT_EQ(fixed.lfHeight, -(96 * 9 / 72));
    EXPECT_EQ(fixed.lfPitchAndFamily, FIXED_PITCH);
    EXPECT_EQ(fixed.lfWeight, 0);
    EXPECT_EQ(fixed.lfCharSet, OA_NlsGetCharSet());
    EXPECT_STREQ(fixed.lfFaceName, L"Courier New");

    // The height truncates toward zero: 120 x 10 / 72 is 16.67.
    const LOGFONTW bold = UiLogFont(L"10:Arial", true, false, GREEK_CHARSET, 120);
    EXPECT_EQ(bold.lfHeight, -16);
    EXPECT_EQ(bold.lfWeight, 700);
    EXPECT_EQ(bold.lfPitchAndFamily, VARIABLE_PITCH);
    EXPECT_EQ(bold.lfCharSet, GREEK_CHARSET);

    HFONT font = CreateUiFont(L"10", false, false, 0);
    ASSERT_NE(font, nullptr);
    DeleteObject(font);
}

TEST(Help, WinHelpCommandsMapToHtmlHelp) {
    struct Case {
        UINT command;
        ULONG_PTR data;
        HtmlHelpCommand mapped;
        ULONG_PTR mappedData;
        bool keywordLink;
    };
    const Case cases[] = {
        {1, 77, HtmlHelpCommand::HelpContext, 77, false},  {2, 5, HtmlHelpCommand::CloseAll, 5, false},
        {3, 9, HtmlHelpCommand::HelpContext, 0, false},    {261, 1234, HtmlHelpCommand::KeywordLookup, 1234, true},
        {4, 8, static_cast<HtmlHelpCommand>(4), 8, false},
    };
    for (const Case& test : cases) {
        const HtmlHelpRequest request = HtmlHelpRequestFor(test.command, test.data);
        EXPECT_EQ(request.command, test.mapped) << test.command;
        EXPECT_EQ(request.data, test.mappedData) << test.command;
        EXPECT_EQ(request.keywordLink, test.keywordLink) << test.command;
    }
}

// A top-level window of the class "STATIC", for tests that need any window at all.
class PlainWindow {
public:
    explicit PlainWindow(DWORD style = WS_OVERLAPPED, HWND owner = nullptr)
        : window_(CreateWindowExW(0, L"STATIC", L"plain", style, 10, 10, 200, 100, owner, nullptr, nullptr, nullptr)) {}
    PlainWindow(const PlainWindow&) = delete;
    PlainWindow& operator=(const PlainWindow&) = delete;
    ~PlainWindow() { DestroyWindow(window_); }
    HWND get() const { return window_; }

private:
    HWND window_;
};

class SilentDialogs {
public:
    SilentDialogs() : previous_(OA_IgnoreDialogsGet()) { OA_IgnoreDialogsSet(1); }
    SilentDialogs(const SilentDialogs&) = delete;
    SilentDialogs& operator=(const SilentDialogs&) = delete;
    ~SilentDialogs() { OA_IgnoreDialogsSet(previous_); }

private:
    int previous_;
};

TEST(Wnd, MessageBoxesAndHelpAreSilentWhileDialogsAreIgnored) {
    PlainWindow window;
    SilentDialogs silent;
    EXPECT_EQ(Wnd(window.get()).MessageBox(L"text", nullptr, MB_YESNO), IDOK);
    EXPECT_EQ(Wnd(window.get()).MessageBoxRes(304, L"caption", MB_OK), IDOK);
    EXPECT_EQ(Wnd(window.get()).ShowHelp(L"help.chm", 1, 0), 0);
}

TEST(Wnd, HelpNeedsAFile) {
    PlainWindow window;
    EXPECT_EQ(Wnd(window.get()).ShowHelp(nullptr, 1, 0), 0);
    EXPECT_EQ(Wnd(window.get()).ShowHelp(L"", 1, 0), 0);
}

TEST(Wnd, TextsDegradeToEmpty) {
    PlainWindow window;
    const Wnd wnd(window.get());
    EXPECT_EQ((wnd.GetText()).Str(), L"plain");
    wnd.SetText(nullptr);
    EXPECT_FALSE(wnd.HasText());
    EXPECT_EQ((wnd.GetDlgItemText(42)).Str(), L"");
    EXPECT_EQ(wnd.SendDlgItemMessage(42, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_FALSE(wnd.SetDlgItemText(42, L"x"));
    EXPECT_EQ((wnd.GetTextByMessage(WM_GETTEXTLENGTH, WM_GETTEXT)).Str(), L"");
    wnd.SetText(L"again");
    EXPECT_EQ((wnd.GetTextByMessage(WM_GETTEXTLENGTH, WM_GETTEXT)).Str(), L"again");
}

TEST(Wnd, ItemTextsOfAListBox) {
    PlainWindow parent;
    HWND list = CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD, 0, 0, 100, 100, parent.get(), nullptr, nullptr, nullptr);
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"first"));
    const Wnd wnd(list);
    EXPECT_EQ((wnd.GetItemTextByMessage(LB_GETTEXTLEN, LB_GETTEXT, 0)).Str(), L"first");
    EXPECT_EQ((wnd.GetItemTextByMessage(0, LB_GETTEXT, 0)).Str(), L"first");
    EXPECT_EQ((wnd.GetItemTextByMessage(LB_GETTEXTLEN, LB_GETTEXT, 5)).Str(), L"");
}

TEST(Wnd, TextToBufferAnswersLengthsAndTruncates) {
    PlainWindow window;
    const Wnd wnd(window.get());
    wchar_t buffer[4] = {L'?', L'?', L'?', L'?'};
    EXPECT_EQ(wnd.TextToBuffer(L"status", 0, nullptr), 6);
    EXPECT_EQ(wnd.TextToBuffer(L"status", 4, buffer), 3);
    EXPECT_STREQ(buffer, L"sta");
    EXPECT_EQ(wnd.TextToBuffer(nullptr, 4, buffer), 0);
    EXPECT_STREQ(buffer, L"");
    EXPECT_EQ((Wnd::TextFromBuffer(false, "ansi")).Str(), L"ansi");
    EXPECT_EQ((Wnd::TextFromBuffer(true, L"wide")).Str(), L"wide");
}

TEST(Wnd, CentresOnTheWorkArea) {
    PlainWindow window(WS_POPUP);
    SetWindowPos(window.get(), nullptr, 0, 0, 301, 151, SWP_NOZORDER | SWP_NOACTIVATE);
    Wnd(window.get()).CentreOnDesktop();
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    RECT placed{};
    GetWindowRect(window.get(), &placed);
    EXPECT_EQ(placed.left, work.left + ((work.right - work.left) - 301) / 2);
    EXPECT_EQ(placed.top, work.top + ((work.bottom - work.top) - 151) / 2);
    EXPECT_EQ(placed.right - placed.left, 301);
}

TEST(Wnd, UsableOwnerSkipsDisabledAndHiddenWindows) {
    EXPECT_EQ(Wnd().GetUsableOwner(), nullptr);
    PlainWindow top(WS_OVERLAPPED | WS_VISIBLE);
    HWND child =
        CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, top.get(), nullptr, nullptr, nullptr);
    EXPECT_EQ(Wnd(child).GetTopLevel(), top.get());
    EXPECT_EQ(Wnd(child).GetUsableOwner(), top.get());

    PlainWindow owned(WS_POPUP | WS_VISIBLE, top.get());
    EnableWindow(top.get(), FALSE);
    EXPECT_EQ(Wnd(child).GetUsableOwner(), owned.get());
    ShowWindow(owned.get(), SW_HIDE);
    EXPECT_EQ(Wnd(child).GetUsableOwner(), nullptr);
    EnableWindow(top.get(), TRUE);
}

// The clipboard held open by a window of another thread until the test lets go.
class ClipboardHolder {
public:
    ClipboardHolder() {
        thread_ = std::thread([this] {
            HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
            OpenClipboard(window);
            SetEvent(opened_);
            WaitForSingleObject(release_, 10'000);
            CloseClipboard();
            DestroyWindow(window);
        });
        WaitForSingleObject(opened_, 10'000);
    }
    ClipboardHolder(const ClipboardHolder&) = delete;
    ClipboardHolder& operator=(const ClipboardHolder&) = delete;
    ~ClipboardHolder() {
        SetEvent(release_);
        thread_.join();
        CloseHandle(opened_);
        CloseHandle(release_);
    }

private:
    HANDLE opened_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE release_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread thread_;
};

void PutAnsiOnClipboard(HWND owner, const char* text) {
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    const size_t size = std::strlen(text) + 1;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(block), text, size);
    GlobalUnlock(block);
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
}

TEST(Clipboard, ReadsAnsiTextWithItsLineBreaksMended) {
    PlainWindow window;
    PutAnsiOnClipboard(window.get(), "a\rb\nc");
    WideString text(L"old");
    EXPECT_EQ(Wnd(window.get()).GetClipboardText(text), 1);
    EXPECT_EQ((text).Str(), L"a\r\nb\r\nc");
}

TEST(Clipboard, WritesBothFormats) {
    PlainWindow window;
    const Wnd wnd(window.get());
    EXPECT_EQ(wnd.SetClipboardText(L"x\r\ny"), 1);
    ASSERT_TRUE(OpenClipboard(window.get()));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    HANDLE ansi = GetClipboardData(CF_TEXT);
    ASSERT_NE(ansi, nullptr);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(ansi)), "x\r\ny");
    GlobalUnlock(ansi);
    CloseClipboard();
    WideString back;
    EXPECT_EQ(wnd.GetClipboardText(back), 1);
    EXPECT_EQ((back).Str(), L"x\r\ny");
}

TEST(Clipboard, AClipboardHeldByAnotherWindowIsAFailure) {
    PlainWindow window;
    const Wnd wnd(window.get());
    ASSERT_EQ(wnd.SetClipboardText(L"kept"), 1);
    ClipboardHolder holder;
    EXPECT_EQ(wnd.SetClipboardText(L"lost"), 0);
    WideString text(L"unchanged");
    EXPECT_EQ(wnd.GetClipboardText(text), 0);
    EXPECT_EQ((text).Str(), L"unchanged");
}

// A parent that records what reaches it, with controls that hand their input to it first.
struct Received {
    UINT message;
    LPARAM lParam;
    HWND forwarded;
};
std::vector<Received> received;
HWND passBackTo = nullptr;

LRESULT CALLBACK RecordingParent(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if ((message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST)) {
        received.push_back({message, lParam, nullptr});
        // A parent that passes a key down to another control: that one handles it itself.
        if (passBackTo) SendMessageW(passBackTo, WM_KEYUP, 'A', 0);
        return 7;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

std::vector<UINT> handledByControl;

LRESULT CALLBACK ForwardingControl(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (Wnd(window).PreDispatchInput(message, wParam, lParam, result)) return result;
    if (message == WM_KEYUP || message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK)
        handledByControl.push_back(message);
    return DefWindowProcW(window, message, wParam, lParam);
}

class Forwarding : public testing::Test {
protected:
    Forwarding() {
        EnsureIdeAttached();
        RegisterTestClass(L"IdeTestParent", RecordingParent);
        RegisterTestClass(L"IdeTestControl", ForwardingControl);
        parent_ = CreateWindowExW(0, L"IdeTestParent", L"", WS_OVERLAPPED, 0, 0, 300, 300, nullptr, nullptr,
                                  ThisModule(), nullptr);
        first_ = CreateControl(20, 30);
        second_ = CreateControl(100, 100);
        received.clear();
        handledByControl.clear();
        passBackTo = nullptr;
    }
    ~Forwarding() override { DestroyWindow(parent_); }

    static void RegisterTestClass(const wchar_t* name, WNDPROC procedure) {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = ThisModule();
        windowClass.lpszClassName = name;
        windowClass.style = CS_DBLCLKS;
        RegisterClassW(&windowClass);
    }
    HWND CreateControl(int x, int y) const {
        return CreateWindowExW(0, L"IdeTestControl", L"", WS_CHILD | WS_VISIBLE, x, y, 50, 50, parent_, nullptr,
                               ThisModule(), nullptr);
    }

    HWND parent_;
    HWND first_;
    HWND second_;
};

TEST_F(Forwarding, KeysAndButtonsGoToTheParentFirst) {
    EXPECT_EQ(SendMessageW(first_, WM_KEYDOWN, VK_F1, 0), 7);
    EXPECT_EQ(SendMessageW(first_, WM_RBUTTONUP, 0, MAKELPARAM(5, 6)), 7);
    EXPECT_EQ(SendMessageW(first_, WM_SYSDEADCHAR, L'`', 0), 7);
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].message, static_cast<UINT>(WM_KEYDOWN));
    EXPECT_EQ(received[1].message, static_cast<UINT>(WM_RBUTTONUP));
    EXPECT_EQ(received[1].lParam, MAKELPARAM(25, 36));
    EXPECT_EQ(received[2].message, static_cast<UINT>(WM_SYSDEADCHAR));
    EXPECT_EQ(ForwardingMark(), nullptr);
}

TEST_F(Forwarding, DoubleClicksAndOtherMessagesStayWithTheControl) {
    SendMessageW(first_, WM_LBUTTONDBLCLK, 0, MAKELPARAM(1, 1));
    SendMessageW(first_, WM_RBUTTONDBLCLK, 0, MAKELPARAM(1, 1));
    SendMessageW(first_, WM_UNICHAR, L'x', 0);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(handledByControl, (std::vector<UINT>{WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK}));
}

TEST_F(Forwarding, AMessagePassedBackDuringAForwardIsNotForwardedAgain) {
    passBackTo = second_;
    SendMessageW(first_, WM_KEYDOWN, 'A', 0);
    EXPECT_EQ(received.size(), 1u);
    EXPECT_EQ(handledByControl, std::vector<UINT>{WM_KEYUP});
    // Once the forward is over, the second control forwards again.
    passBackTo = nullptr;
    SendMessageW(second_, WM_KEYUP, 'A', 0);
    EXPECT_EQ(received.size(), 2u);
}

// A state object that counts its lives, and can destroy its window while one of its messages is being handled.
constexpr UINT kDestroyInside = WM_APP + 1;
int livingStates = 0;
bool usedAfterDestroy = false;

class CountedState : public WindowState {
public:
    explicit CountedState(HWND window) : WindowState(window) { ++livingStates; }
    ~CountedState() { --livingStates; }

    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE && reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams) return FALSE;
        if (message == kDestroyInside) {
            DestroyWindow(hwnd_);
            // The state is still ours to use, though the window has gone.
            usedAfterDestroy = destroyed() && livingStates == 1;
            return 1;
        }
        return DefWindowProc(message, wParam, lParam);
    }
};

LRESULT CALLBACK CountedProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return StatefulWindowProc<CountedState>(window, message, wParam, lParam);
}

TEST(WindowState, LivesFromCreationUntilTheOutermostMessageAfterDestruction) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = CountedProcedure;
    windowClass.hInstance = ThisModule();
    windowClass.lpszClassName = L"IdeTestCounted";
    windowClass.cbWndExtra = sizeof(void*);
    RegisterClassW(&windowClass);

    HWND window = CreateWindowExW(0, L"IdeTestCounted", L"", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                  ThisModule(), nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(livingStates, 1);
    EXPECT_NE(StateOf<CountedState>(window), nullptr);
    EXPECT_EQ(SendMessageW(window, kDestroyInside, 0, 0), 1);
    EXPECT_TRUE(usedAfterDestroy);
    EXPECT_EQ(livingStates, 0);

    int refuse = 1;
    EXPECT_EQ(CreateWindowExW(0, L"IdeTestCounted", L"", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, ThisModule(),
                              &refuse),
              nullptr);
    EXPECT_EQ(livingStates, 0);
}

TEST(Drawing, ColourValuesNameRgbOrSystemColours) {
    EXPECT_EQ(ResolveColor(0x00123456), 0x00123456u);
    EXPECT_EQ(ResolveColor(SystemColorValue(COLOR_HIGHLIGHT)), GetSysColor(COLOR_HIGHLIGHT));
    const int expected[] = {COLOR_WINDOW,       COLOR_BTNTEXT, COLOR_3DDKSHADOW, COLOR_BTNFACE,
                            COLOR_BTNHIGHLIGHT, COLOR_3DLIGHT, COLOR_BTNSHADOW};
    for (int slot = 0; slot < 7; ++slot) {
        EXPECT_EQ(PaletteSystemColor(static_cast<UiPalette>(slot)), expected[slot]) << slot;
    }
}

TEST(Drawing, TransparentTextLeavesTheDeviceContextAsItWas) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 50, 20);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    SetTextColor(dc, RGB(1, 2, 3));
    SetBkMode(dc, OPAQUE);
    SetTextAlign(dc, TA_RIGHT);
    HGDIOBJ font = GetCurrentObject(dc, OBJ_FONT);
    DrawTextTransparent(dc, static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT)), 0, 0, L"Abc");
    EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetTextAlign(dc), static_cast<UINT>(TA_RIGHT));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);
    EXPECT_EQ(TextWidth(dc, nullptr, 3), 0);
    EXPECT_EQ(TextFitCount(dc, L"Abc", 3, 0), 0);
    EXPECT_EQ(TextFitCount(dc, L"Abc", 3, 10000), 3);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST(Drawing, TooltipTextsGoIntoTheRequestInItsCharacterSet) {
    NMTTDISPINFOW wide{};
    wide.hdr.code = TTN_GETDISPINFOW;
    ASSERT_TRUE(IsTooltipTextRequest(wide.hdr));
    SetTooltipText(wide.hdr, L"Open");
    EXPECT_STREQ(wide.lpszText, L"Open");
    SetTooltipText(wide.hdr, std::wstring(100, L'x').c_str());
    EXPECT_EQ(std::wcslen(wide.szText), 79u);

    NMTTDISPINFOA ansi{};
    ansi.hdr.code = TTN_GETDISPINFOA;
    ASSERT_TRUE(IsTooltipTextRequest(ansi.hdr));
    SetTooltipText(ansi.hdr, nullptr);
    EXPECT_STREQ(ansi.szText, "");
    SetTooltipText(ansi.hdr, L"Save");
    EXPECT_STREQ(ansi.lpszText, "Save");

    NMHDR other{};
    other.code = NM_CLICK;
    EXPECT_FALSE(IsTooltipTextRequest(other));
}

} // namespace
} // namespace ide

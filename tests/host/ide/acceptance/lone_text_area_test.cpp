// A host that creates the IDE's editor control on its own, with no frame above it and no sheet shown in it, and sends
// it every message of its protocol with the arguments a careless host passes.
#include "host/ide/debugger/host_objects.h"

#include "ovb/ide.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using debugger_host::Pump;

// The control's private messages, by the numbers of its protocol.
enum TextAreaMessage : UINT {
    kMarkErrorLine = 1152,
    kMarkStatement,
    kGetSel,
    kHasSel,
    kSetCaret,
    kGetSelLines,
    kSetSel,
    kSelectLines,
    kGetSelText,
    kCanRedo,
    kRedo,
    kSetTabs,
    kFindLines,
    kGetText,
    kScrollCaret,
    kSetKeepSel,
    kGetSelRect,
    kHasInsight,
    kInsight,
    kPopups,
    kSetTipWindow,
    kEnableHover,
    kGetCaretLine,
    kSetHideSel,
    kLineFromChar,
    kLineIndex,
    kGetLineCount,
    kGetLine,
    kReplaceSel,
    kSetSheet = 1280,
    kCaretUpdate,
    kRefresh,
    kPaintTo,
    kClickAt,
};

struct Sent {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Messages whose wParam or lParam is a pointer: a careless host passes null there, never a number.
bool PointerInW(UINT message) { return message == EM_GETSEL || message == kGetSel || message == kPaintTo; }
bool PointerInL(UINT message) {
    for (UINT pointer : {static_cast<UINT>(EM_GETSEL), static_cast<UINT>(EM_SETRECT), static_cast<UINT>(EM_SETRECTNP),
                         static_cast<UINT>(EM_GETRECT), static_cast<UINT>(EM_GETLINE), static_cast<UINT>(EM_REPLACESEL),
                         static_cast<UINT>(EM_SETTABSTOPS), static_cast<UINT>(EM_SETWORDBREAKPROC),
                         static_cast<UINT>(kGetSel), static_cast<UINT>(kGetSelLines), static_cast<UINT>(kGetSelText),
                         static_cast<UINT>(kFindLines), static_cast<UINT>(kGetText), static_cast<UINT>(kGetSelRect),
                         static_cast<UINT>(kGetCaretLine), static_cast<UINT>(kGetLine), static_cast<UINT>(kReplaceSel),
                         static_cast<UINT>(kSetSheet), static_cast<UINT>(kPaintTo)})
        if (message == pointer) return true;
    return false;
}

// Every message of the protocol, with null pointers, lines and positions out of range and flags out of their sets.
std::vector<Sent> CarelessMessages() {
    std::vector<Sent> sent;
    for (UINT message = EM_GETSEL; message <= EM_GETLIMITTEXT; ++message) {
        sent.push_back({message, 0, 0});
        sent.push_back({message, static_cast<WPARAM>(-1), -1});
        sent.push_back({message, 0x7FFFFFFF, 0x7FFFFFFF});
    }
    for (UINT message = kMarkErrorLine; message <= kReplaceSel; ++message) {
        sent.push_back({message, 0, 0});
        sent.push_back({message, static_cast<WPARAM>(-1), -1});
        sent.push_back({message, 0x7FFF, 0x7FFFFFFF});
    }
    for (UINT message : {kCaretUpdate, kRefresh, kClickAt}) {
        sent.push_back({message, 0, 0});
        sent.push_back({message, 4, -1});
        sent.push_back({message, 0xFFFF, 0xFFFF});
    }
    sent.push_back({kPaintTo, 0, 0});
    sent.push_back({kSetSheet, 0, 0});
    for (UINT message : {WM_GETTEXT, WM_GETTEXTLENGTH, WM_SETTEXT, WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR, WM_UNDO,
                         WM_SETFONT, WM_GETFONT, WM_GETDLGCODE})
        sent.push_back({message, 0, 0});
    for (Sent& one : sent) {
        if (PointerInW(one.message)) one.wParam = 0;
        if (PointerInL(one.message)) one.lParam = 0;
    }
    return sent;
}

std::wstring TextOf(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

class LoneTextAreaTest : public testing::Test {
protected:
    LoneTextAreaTest() {
        OleInitialize(nullptr);
        host_ = CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 30, 30, 500, 300, nullptr,
                                nullptr, nullptr, nullptr);
    }
    ~LoneTextAreaTest() override {
        if (host_) DestroyWindow(host_);
        Pump(200);
        OleUninitialize();
    }
    HWND create(HWND parent) const {
        return CreateWindowExW(0, L"OrvalexTextArea.9", L"", (parent ? WS_CHILD : WS_OVERLAPPEDWINDOW) | WS_VISIBLE, 0,
                               0, 400, 200, parent, nullptr, nullptr, nullptr);
    }
    HWND host_ = nullptr;
};

TEST_F(LoneTextAreaTest, AnswersEveryMessageWithoutAFrameOrASheet) {
    for (HWND parent : {host_, static_cast<HWND>(nullptr)}) {
        HWND area = create(parent);
        ASSERT_NE(area, nullptr);
        Pump(200);
        for (const Sent& sent : CarelessMessages()) {
            SendMessageW(area, sent.message, sent.wParam, sent.lParam);
            ASSERT_TRUE(IsWindow(area)) << sent.message << " " << sent.wParam << " " << sent.lParam;
        }
        // Painted, focused, clicked and typed into, the control stays up.
        SetFocus(area);
        InvalidateRect(area, nullptr, TRUE);
        UpdateWindow(area);
        for (UINT key : {VK_RETURN, VK_BACK, VK_DELETE, VK_HOME, VK_END, VK_F9, int{'A'}}) {
            PostMessageW(area, WM_KEYDOWN, key, 1);
            PostMessageW(area, WM_CHAR, key == 'A' ? L'a' : key, 1);
            PostMessageW(area, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
        }
        PostMessageW(area, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
        PostMessageW(area, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        PostMessageW(area, WM_RBUTTONDOWN, 0, MAKELPARAM(50, 5));
        PostMessageW(area, WM_RBUTTONUP, 0, MAKELPARAM(50, 5));
        PostMessageW(area, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(40, 40));
        Pump(500);
        ASSERT_TRUE(IsWindow(area));
        // Without a sheet the control holds no text: what it reads back is empty.
        EXPECT_EQ(SendMessageW(area, WM_GETTEXTLENGTH, 0, 0), 0);
        EXPECT_EQ(TextOf(area), L"");
        EXPECT_TRUE(DestroyWindow(area));
        Pump(100);
    }
}

// The same messages sent to a frame's code editor, which shows a sheet: each answers without harm, and the editor
// still edits, undoes and reports its lines afterwards.
TEST_F(LoneTextAreaTest, TheFramesCodeEditorAnswersTheSameMessages) {
    HWND frame = QE_CreateOverlappedWindow(20, 20, 800, 600);
    ASSERT_NE(frame, nullptr);
    ShowWindow(frame, SW_SHOWNORMAL);
    Pump(500);
    HWND editor = GetDlgItem(frame, 106);
    const wchar_t* const module = L"Sub Main\r\n\tx = 1\r\nEnd Sub\r\n";
    for (const Sent& sent : CarelessMessages()) {
        if (sent.message == kSetSheet) continue; // the frame's own choice of sheet
        SendMessageW(frame, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(module));
        SendMessageW(editor, sent.message, sent.wParam, sent.lParam);
        Pump(20);
        ASSERT_TRUE(IsWindow(frame)) << sent.message << " " << sent.wParam << " " << sent.lParam;
    }
    SendMessageW(editor, EM_SETREADONLY, 0, 0);
    SendMessageW(frame, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(module));
    Pump(300);
    // Buffers too small for the line: the head, terminated.
    wchar_t line[8] = {};
    line[0] = 3;
    const LRESULT copied = SendMessageW(editor, EM_GETLINE, 1, reinterpret_cast<LPARAM>(line));
    EXPECT_LE(copied, 3);
    line[0] = 0;
    SendMessageW(editor, EM_GETLINE, 1, reinterpret_cast<LPARAM>(line));
    line[0] = 8;
    EXPECT_EQ(SendMessageW(editor, EM_GETLINE, 99, reinterpret_cast<LPARAM>(line)), 0); // no such line
    EXPECT_EQ(SendMessageW(editor, EM_GETLINECOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessageW(editor, EM_LINEINDEX, 99, 0), static_cast<LRESULT>(wcslen(module)));

    SetFocus(editor);
    SendMessageW(editor, EM_SETSEL, 0, 0);
    PostMessageW(editor, WM_CHAR, L'q', 1);
    Pump(300);
    EXPECT_EQ(TextOf(frame).substr(0, 1), L"q");
    SendMessageW(editor, EM_UNDO, 0, 0);
    Pump(300);
    EXPECT_EQ(TextOf(frame), module);
    SendMessageW(frame, FRM_CLOSECONTROL, 2, 0);
    DestroyWindow(frame);
}

} // namespace

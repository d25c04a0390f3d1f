// Enter typed into a code editor that a host made: the new line is indented, the block that was opened gets its
// closing line, and one Undo takes back all of it.
#include "host/ide/editor/paint/host_editor.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

namespace {

constexpr UINT kSetCaret = 1156; // wParam: character index and scroll mode; lParam: the 0-based line

TEST(HostSmartEnter, OpensTheBlockTheTypedLineStartsAndUndoesInOneStep) {
    const paint_host::HostEditor editor(480, 240);
    ASSERT_NE(editor.area(), nullptr);
    SendMessageW(editor.area(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Sub Main\r\n\r\nEnd Sub\r\n"));
    SendMessageW(editor.area(), kSetCaret, MAKEWPARAM(0, 0), 1);
    editor.type(L"\tfor i = 1 to 3");
    editor.press(VK_RETURN);

    EXPECT_EQ(SendMessageW(editor.area(), EM_GETLINECOUNT, 0, 0), 5);
    EXPECT_EQ(editor.line(2), L"\t\t");
    EXPECT_EQ(editor.line(3), L"\tNext");
    EXPECT_EQ(editor.line(4), L"End Sub");
    DWORD anchor = 0, caret = 0;
    SendMessageW(editor.area(), EM_GETSEL, reinterpret_cast<WPARAM>(&anchor), reinterpret_cast<LPARAM>(&caret));
    const auto lineStart = static_cast<DWORD>(SendMessageW(editor.area(), EM_LINEINDEX, 2, 0));
    EXPECT_EQ(caret, lineStart + 2); // at the end of the two tabs
    EXPECT_EQ(anchor, caret);

    SendMessageW(editor.area(), WM_UNDO, 0, 0);
    paint_host::Pump();
    EXPECT_EQ(SendMessageW(editor.area(), EM_GETLINECOUNT, 0, 0), 3);
    // The typed line stays; a bare editor knows no keyword sets, so only a frame's editor corrects its case.
    EXPECT_EQ(_wcsicmp(editor.line(1).c_str(), L"\tFor i = 1 To 3"), 0) << editor.line(1);
    EXPECT_EQ(editor.line(2), L"End Sub");

    // A lone endif becomes End If once the caret leaves its line.
    SendMessageW(editor.area(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Sub Main\r\n\r\n\r\nEnd Sub\r\n"));
    SendMessageW(editor.area(), kSetCaret, MAKEWPARAM(0, 0), 2);
    editor.type(L"endif");
    editor.press(VK_UP);
    EXPECT_EQ(editor.line(2), L"End If");
}

} // namespace

// Module files as a host opens and saves them through a frame: the hidden class header and reference lines, files
// saved unedited byte for byte, the three encodings, and the sheet list's numbers.
#include "host/dialogs/test_user.h"
#include "host/ide/frame/open_frame.h"
#include "host/support/test_host.h"
#include "support/files.h"
#include "support/scratch_folder.h"

#include "ovb/code_unit.h"
#include "ovb/ide.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr WPARAM kFileCommandsAndTabs = 0x4 | 0x20;

constexpr char kClassFile[] = "VERSION 1.0 CLASS\r\n"
                              "BEGIN\r\n"
                              "  MultiUse = -1 'True\r\n"
                              "END\r\n"
                              "Attribute VB_Name = \"Counter\"\r\n"
                              "Attribute VB_Creatable = True\r\n"
                              "Attribute VB_Exposed = False\r\n"
                              "'#Reference {00020430-0000-0000-C000-000000000046}#2.0#0#stdole2.tlb#OLE Automation\r\n"
                              "Public Count As Long\r\n"
                              "Sub Add()\r\n"
                              "\tCount = Count + 1\r\n"
                              "End Sub\r\n";

class SheetFilesTest : public OpenFrameTest {
protected:
    SheetFilesTest() : OpenFrameTest(10, kFileCommandsAndTabs) {}
    LRESULT SendText(UINT message, WPARAM wParam, const std::wstring& text) const {
        return Send(message, wParam, reinterpret_cast<LPARAM>(text.c_str()));
    }
    std::wstring Text(UINT message) const {
        std::wstring buffer(4096, L'\0');
        const LRESULT length = Send(message, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
        buffer.resize(static_cast<std::size_t>(length > 0 ? length : 0));
        return buffer;
    }
    std::wstring EditorText() const {
        std::wstring buffer(8192, L'\0');
        buffer.resize(static_cast<std::size_t>(GetWindowTextW(frame_, buffer.data(), 8192)));
        return buffer;
    }
    // Sets a store option of the frame's code unit (the message gives a reference of its own).
    void Store(const wchar_t* option) const {
        auto* unit = reinterpret_cast<_CodeUnit*>(Send(FRM_GETCODEUNIT));
        ASSERT_NE(unit, nullptr);
        const std::wstring feature = std::wstring(L"$Feature ") + option + L" 1";
        EXPECT_NE(CU_AddExtensionW(unit, feature.c_str(), nullptr), 0);
        unit->Release();
    }
    LRESULT Open(const std::wstring& path) const { return SendText(FRM_SAVEOPEN, 1, path); }
    LRESULT SaveTo(const std::wstring& path) const { return SendText(FRM_SAVEOPEN, 0, path); }
};

TEST_F(SheetFilesTest, AClassFileShowsOnlyItsCodeAndSavesUneditedByteForByte) {
    ASSERT_NE(frame_, nullptr);
    const ScratchFolder folder;
    const std::wstring path = folder.path() + L"\\counter.cls";
    WriteBytes(path, kClassFile);

    ASSERT_EQ(Open(path), 0);
    Pump();
    const LRESULT number = SendText(FRM_FINDSHEET, 0, path);
    ASSERT_GT(number, 0);
    EXPECT_EQ(Send(FRM_GETSHEETNUMBER), number);
    EXPECT_EQ(EditorText(), L"Public Count As Long\r\nSub Add()\r\n\tCount = Count + 1\r\nEnd Sub\r\n");
    EXPECT_EQ(Send(FRM_GETSHEETFIRSTLINE), 8);
    EXPECT_EQ(Send(FRM_GETMODULEKIND), 3);
    EXPECT_EQ(Text(FRM_GETVBNAME), L"Counter");

    const std::wstring copy = folder.path() + L"\\copy.cls";
    ASSERT_EQ(SaveTo(copy), 0);
    EXPECT_EQ(ReadBytes(copy), kClassFile);
    ASSERT_EQ(SaveTo(path), 0);
    EXPECT_EQ(ReadBytes(path), kClassFile);
    ASSERT_TRUE(ListFolder(folder.path()).size() == 2) << "a temporary file was left behind";
}

TEST_F(SheetFilesTest, SavedFilesCarryTheMarkOfTheirEncodingAndReopenTheSame) {
    ASSERT_NE(frame_, nullptr);
    const ScratchFolder folder;
    const std::wstring greek = L"Sub Main\r\n\tDebug.Print \"\u03b1\u03b2\u03b3 \u0394\"\r\nEnd Sub\r\n";
    const struct {
        const wchar_t* option;
        std::string mark;
    } cases[] = {{L"StoreUTF-8", "\xEF\xBB\xBF"}, {L"StoreUTF-16", std::string("\xFF\xFE", 2)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mark.size());
        Store(c.option);
        SendText(WM_SETTEXT, 0, greek);
        const std::wstring path = folder.path() + L"\\" + c.option + L".ovb";
        ASSERT_EQ(SaveTo(path), 0);
        const std::string bytes = ReadBytes(path);
        EXPECT_EQ(bytes.substr(0, c.mark.size()), c.mark);
        // The empty sheet is a line break after the mark.
        SendText(WM_SETTEXT, 0, L"");
        const std::wstring empty = folder.path() + L"\\empty-" + c.option + L".ovb";
        ASSERT_EQ(SaveTo(empty), 0);
        const std::string expected = c.mark.size() == 3 ? c.mark + "\r\n" : c.mark + std::string("\r\0\n\0", 4);
        EXPECT_EQ(ReadBytes(empty), expected);

        ASSERT_EQ(Open(path), 0);
        Pump();
        ASSERT_GT(SendText(FRM_FINDSHEET, 0, path), 0);
        Send(FRM_SHOWSHEET, 0, SendText(FRM_FINDSHEET, 0, path));
        EXPECT_EQ(EditorText(), greek);
    }
}

TEST_F(SheetFilesTest, SheetsAreNumberedFoundSelectedAndClosedByNumber) {
    ASSERT_NE(frame_, nullptr);
    const ScratchFolder folder;
    const std::wstring a = folder.path() + L"\\a.ovb", b = folder.path() + L"\\b.ovb";
    WriteBytes(a, "Sub A\r\nEnd Sub\r\n");
    WriteBytes(b, "Sub B\r\nEnd Sub\r\n");
    EXPECT_EQ(Send(FRM_GETSHEETCOUNT), 1);
    // The fresh untitled sheet is reused by the first open; the second gets a sheet of its own.
    ASSERT_EQ(Open(a), 0);
    ASSERT_EQ(Open(b), 0);
    Pump();
    EXPECT_EQ(Send(FRM_GETSHEETCOUNT), 2);
    EXPECT_EQ(SendText(FRM_FINDSHEET, 0, a), 1);
    EXPECT_EQ(SendText(FRM_FINDSHEET, 0, b), 2);
    EXPECT_EQ(SendText(FRM_FINDSHEET, 0, folder.path() + L"\\none.ovb"), 0);

    EXPECT_EQ(Send(FRM_SELECTSHEET, 0, 2), 1);
    EXPECT_EQ(Text(FRM_GETSHEETNAME), b); // the choice is used once
    EXPECT_NE(Text(FRM_GETSHEETNAME), b);
    EXPECT_EQ(Send(FRM_SELECTSHEET, 0, 7), 0);

    EXPECT_EQ(Send(FRM_SHOWSHEET, 0, 2), 0);
    EXPECT_EQ(Send(FRM_GETSHEETNUMBER), 2);
    EXPECT_EQ(EditorText(), L"Sub B\r\nEnd Sub\r\n");
    EXPECT_EQ(Send(FRM_SHOWSHEET, 0, 5), 1);
    EXPECT_EQ(Send(FRM_CLOSESHEET, 0, 2), 0);
    EXPECT_EQ(Send(FRM_GETSHEETCOUNT), 1);
    EXPECT_EQ(EditorText(), L"Sub A\r\nEnd Sub\r\n");
    EXPECT_EQ(Send(FRM_CLOSESHEET, 0, 3), 1);
    // The last sheet is not closed but filled with the template again.
    EXPECT_EQ(Send(FRM_CLOSESHEET, 0, 0), 0);
    EXPECT_EQ(Send(FRM_GETSHEETCOUNT), 1);
    EXPECT_NE(EditorText().find(L"Sub Main\r\n\t\r\nEnd Sub"), std::wstring::npos);

    // A module that names itself hidden is not opened by a host.
    const std::wstring hidden = folder.path() + L"\\hidden.ovb";
    WriteBytes(hidden, "'#Hidden\r\nSub H\r\nEnd Sub\r\n");
    EXPECT_EQ(Open(hidden), 1);
    EXPECT_EQ(SendText(FRM_FINDSHEET, 0, hidden), 0);
}

TEST_F(SheetFilesTest, TheNewCommandRefusesATenthModifiedSheet) {
    ASSERT_NE(frame_, nullptr);
    constexpr WPARAM kNew = 300;
    for (int i = 0; i < 8; ++i) Send(WM_COMMAND, kNew, 0);
    Pump();
    ASSERT_EQ(Send(FRM_GETSHEETCOUNT), 9);
    for (LPARAM n = 1; n <= 9; ++n) {
        Send(FRM_SELECTSHEET, 0, n);
        Send(EM_SETMODIFY, 1, 0);
    }
    std::wstring said;
    {
        TestUser user;
        user.in(L"Orvalex Basic", [&](HWND box) { // the frame's boxes carry its name
            said = TextOf(GetDlgItem(box, 0xFFFF));
            Notify(box, IDOK);
        });
        Send(WM_COMMAND, kNew, 0);
    }
    EXPECT_EQ(said, L"Can't open another sheet.");
    EXPECT_EQ(Send(FRM_GETSHEETCOUNT), 9);
}

// Under the ANSI setting a text the code page cannot hold is not saved: the box says so, the file on disk is as it
// was, no temporary file is left, and the sheet is still modified.
TEST_F(SheetFilesTest, AnAnsiSaveOfAGreekTextIsRefusedAndLeavesTheFileAndTheSheetAsTheyWere) {
    ASSERT_NE(frame_, nullptr);
    const ScratchFolder folder;
    const std::wstring path = folder.path() + L"\\greek.ovb";
    WriteBytes(path, "Sub Old\r\nEnd Sub\r\n");
    ASSERT_EQ(Open(path), 0);
    Pump();
    Store(L"StoreANSI");
    SendText(WM_SETTEXT, 0, L"Sub Main\r\n\tDebug.Print \"\u03b1\u03b2\u03b3\"\r\nEnd Sub\r\n");
    Send(EM_SETMODIFY, 1, 0);
    std::wstring said;
    {
        TestUser user;
        user.in(L"Orvalex Basic", [&](HWND box) {
            said = TextOf(GetDlgItem(box, 0xFFFF));
            Notify(box, IDOK);
        });
        Send(FRM_RUNCOMMAND, 0, 306); // Save, as the menu and Ctrl+S give it
    }
    EXPECT_EQ(said, L"Macro/module was not saved.");
    EXPECT_EQ(ReadBytes(path), "Sub Old\r\nEnd Sub\r\n");
    EXPECT_EQ(ListFolder(folder.path()).size(), 1u);
    EXPECT_EQ(Send(EM_GETMODIFY), 1);
    // The host's save message gives the failure as its result.
    EXPECT_NE(SaveTo(path), 0);
    EXPECT_EQ(ReadBytes(path), "Sub Old\r\nEnd Sub\r\n");
    EXPECT_EQ(Send(EM_GETMODIFY), 1);
}

} // namespace

// A real frame's sheet list driven through the frame's own operations, with its questions and messages answered
// by a second thread: the sheet limit, the save question, refusals that keep the data, untitled numbers, recent
// files, and a save that the ANSI code page cannot hold.
#include "support/message_pump.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/frame/editor_frame.h"
#include "ide/frame/files.h"
#include "ide/frame/module_header.h"
#include "ide/frame/sheet_manager.h"
#include "ide/frame/templates.h"
#include "support/files.h"
#include "support/scratch_folder.h"
#include "unit/ide/controls/ide_attached.h"

#include "ovb/code_unit.h"
#include "ovb/ide.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Answers every message box the frame's thread shows with one button, and keeps their texts.
class BoxAnswerer {
public:
    // Must be constructed on the thread that will show the boxes, since that thread's id tells Run
    // which windows to look through. The polling thread is started in the body, when the other
    // members it reads are already initialised.
    explicit BoxAnswerer(int button) : owner_(GetCurrentThreadId()), button_(button) {
        thread_ = std::thread([this] { Run(); });
    }
    // Joins here too, because destroying a std::thread that is still joinable ends the process,
    // for example after a failed ASSERT leaves the test early.
    ~BoxAnswerer() { Stop(); }
    // Joining first lets texts_ be read without a lock, but it also ends the answering: a box
    // shown after this call gets no answer from here. Comparing the result with a one-element
    // vector also checks that exactly one box came.
    std::vector<std::wstring> Texts() {
        Stop();
        return texts_;
    }

private:
    // May run twice, from Texts and then from the destructor; after the first join the thread is
    // no longer joinable and the second call does nothing.
    void Stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    // Looks for a box about every 20 ms until told to stop. The 20 second limit ends the thread
    // even if nobody stops it.
    void Run() {
        const ULONGLONG end = GetTickCount64() + 20000;
        while (!stop_ && GetTickCount64() < end) {
            EnumThreadWindows(owner_, Answer, reinterpret_cast<LPARAM>(this));
            Sleep(20);
        }
    }
    // Called for each top-level window of the frame's thread. TRUE moves on to the next window and
    // FALSE ends the pass, so one pass answers at most one box.
    static BOOL CALLBACK Answer(HWND window, LPARAM self) {
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        // #32770 is the system's window class for dialogs, message boxes included. A box that
        // exists but is not yet visible is left for a later pass.
        if (std::wstring(name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
        auto& answerer = *reinterpret_cast<BoxAnswerer*>(self);
        wchar_t text[512] = {};
        // Control 0xFFFF of a message box holds its message. The buffer keeps at most 511
        // characters and stays empty if the read fails.
        GetDlgItemTextW(window, 0xFFFF, text, 512);
        answerer.texts_.push_back(text);
        // Posted rather than sent, so this thread does not wait while the box closes in its own
        // message loop.
        PostMessageW(window, WM_COMMAND, static_cast<WPARAM>(answerer.button_), 0);
        // Gives the box time to go away. Otherwise the next pass, 20 ms later, could find it again
        // and record its text twice.
        Sleep(100);
        return FALSE;
    }

    DWORD owner_;
    int button_;
    // Atomic because the test's thread sets it while the polling thread reads it; texts_ needs no
    // such care, being read only after the join.
    std::atomic<bool> stop_{false};
    std::vector<std::wstring> texts_;
    std::thread thread_;
};

class SheetManagerTest : public ::testing::Test {
protected:
    // ASSERT macros cannot be used in a constructor, so a failed creation just leaves frame_ null.
    // That is why each test begins by asserting that frame_ is not null.
    SheetManagerTest() {
        EnsureIdeAttached();
        window_ = QE_CreateOverlappedWindow(20, 20, 700, 500);
        frame_ = ide::EditorFrame::Of(window_);
        if (!frame_) return;
        SendMessageW(window_, FRM_SETFEATURES, 0x24, 0x24);
        ShowWindow(window_, SW_SHOWNORMAL);
        Pump();
    }
    // Runs on the thread that created the window, as DestroyWindow demands. The IsWindow check
    // covers a window that was never created or is already gone.
    ~SheetManagerTest() override {
        if (IsWindow(window_)) DestroyWindow(window_);
        Pump();
    }
    static void Pump() { PumpWaitingMessages(); }
    // Follows the frame's linked list from first through next, so comparing the result checks the
    // order of the sheets as well as their names.
    std::vector<std::wstring> Names() const {
        std::vector<std::wstring> names;
        for (ide::Sheet* sheet = frame_->sheets.first; sheet; sheet = sheet->next) names.push_back(sheet->name.Str());
        return names;
    }
    // Dereferences the current sheet, so there has to be one.
    std::wstring CurrentText() const { return ide::GetSheetText(*frame_->sheets.current).Str(); }

    HWND window_ = nullptr;
    ide::EditorFrame* frame_ = nullptr;
};

TEST_F(SheetManagerTest, ATenthSheetIsRefusedWhenNoneOfTheNineMayGo) {
    ASSERT_NE(frame_, nullptr);
    // A new frame already has one sheet, so eight more make nine.
    for (int i = 0; i < 8; ++i) ide::NewModule(*frame_, 0);
    ASSERT_EQ(ide::SheetCount(*frame_), 9);
    // With every sheet modified there is none the frame could give up in favour of a new one.
    for (ide::Sheet* sheet = frame_->sheets.first; sheet; sheet = sheet->next) ide::SetSheetModified(*sheet, true);
    const std::vector<std::wstring> before = Names();
    // The answerer has to be running before the call that shows the box, because the box blocks
    // this thread until it is answered.
    BoxAnswerer answerer(IDOK);
    ide::NewModule(*frame_, 0);
    EXPECT_EQ(answerer.Texts(), std::vector<std::wstring>{L"Can't open another sheet."});
    EXPECT_EQ(Names(), before);

    // A sheet still fresh from its template gives way to the new one.
    ide::Sheet* last = frame_->sheets.last;
    // From here on nobody answers boxes, as Texts has stopped the thread, so the next NewModule
    // has to succeed without a message. The count stays at nine because the last sheet is
    // replaced, not added to. The new sheet is ?B1 although nine ?A sheets were made: the kinds
    // are numbered separately.
    ide::SetSheetModified(*last, false);
    ide::MarkSheetFresh(*last);
    ide::NewModule(*frame_, 1);
    EXPECT_EQ(ide::SheetCount(*frame_), 9);
    EXPECT_EQ(frame_->sheets.last->name.Str(), L"?B1");
    EXPECT_EQ(frame_->sheets.current, frame_->sheets.last);
}

TEST_F(SheetManagerTest, ClosingAModifiedSheetAsksAndCancelKeepsIt) {
    ASSERT_NE(frame_, nullptr);
    ASSERT_EQ(Names(), std::vector<std::wstring>{L"?A1"});
    // Text set on the frame window becomes the current sheet's text, as the check after Cancel
    // shows. The modified mark is set by hand afterwards, so the question does not depend on
    // whether setting the text marks the sheet.
    SetWindowTextW(window_, L"Sub Main\r\n\tDebug.Print 1\r\nEnd Sub\r\n");
    ide::SetSheetModified(*frame_->sheets.current, true);
    {
        // Each answerer presses one fixed button, so each answer gets its own block. The first
        // thread is joined before the second starts, and the two never compete for a box.
        BoxAnswerer answerer(IDCANCEL);
        EXPECT_FALSE(ide::CloseCurrentSheet(*frame_));
        EXPECT_EQ(answerer.Texts(), std::vector<std::wstring>{L"Would you like to save the changes made in 'Macro1'?"});
    }
    // Cancel has to leave both the mark and the text untouched, or the edits would be lost or go
    // unsaved without a question later.
    EXPECT_TRUE(frame_->sheets.current->modified);
    EXPECT_EQ(CurrentText(), L"Sub Main\r\n\tDebug.Print 1\r\nEnd Sub\r\n");

    // No: the only sheet is not closed but filled with the new-macro template again.
    {
        BoxAnswerer answerer(IDNO);
        ide::CloseCurrentSheet(*frame_);
        EXPECT_EQ(answerer.Texts().size(), 1u);
    }
    EXPECT_EQ(Names(), std::vector<std::wstring>{L"?A1"});
    EXPECT_FALSE(frame_->sheets.current->modified);
    // Searched for rather than compared, because the template has further lines above Sub Main.
    EXPECT_NE(CurrentText().find(L"Sub Main\r\n\t\r\nEnd Sub\r\n"), std::wstring::npos);
}

TEST_F(SheetManagerTest, OnlyTheLastUntitledNumberIsGivenBack) {
    ASSERT_NE(frame_, nullptr);
    ide::NewModule(*frame_, 0);
    ide::NewModule(*frame_, 0);
    ASSERT_EQ(Names(), (std::vector<std::wstring>{L"?A1", L"?A2", L"?A3"}));
    // Closing ?A3, the highest number, frees it and the next sheet is ?A3 again. Closing ?A2 below
    // leaves a gap: the next sheet is ?A4, not ?A2. No answerer runs in this test, so these
    // unmodified sheets have to close without a question.
    ide::CloseSheet(*frame_, ide::FindSheet(*frame_, L"?A3"), false);
    ide::NewModule(*frame_, 0);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"?A1", L"?A2", L"?A3"}));
    ide::CloseSheet(*frame_, ide::FindSheet(*frame_, L"?A2"), false);
    ide::NewModule(*frame_, 0);
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"?A1", L"?A3", L"?A4"}));
}

TEST_F(SheetManagerTest, ARecentFileThatIsGoneLeavesTheListAndOneThatOpensMovesFirst) {
    ASSERT_NE(frame_, nullptr);
    const ScratchFolder folder;
    const std::wstring kept = folder.path() + L"\\kept.ovb";
    const std::wstring gone = folder.path() + L"\\gone.ovb";
    WriteBytes(kept, "Sub Kept\r\nEnd Sub\r\n");
    ide::AddRecentFile(*frame_, kept);
    ide::AddRecentFile(*frame_, gone);
    ide::AddRecentFile(*frame_, L"C:\\elsewhere\\third.ovb");
    // The newest entry comes first, so the three calls give third, gone, kept, and index 1 is the
    // file that was never written.
    ASSERT_EQ(frame_->settings.recentFiles[1].Str(), gone);
    {
        BoxAnswerer answerer(IDOK);
        EXPECT_FALSE(ide::CmdRecentFile(*frame_, 1));
        EXPECT_EQ(answerer.Texts(), std::vector<std::wstring>{L"Can't open macro/module file."});
    }
    // The entries below the removed one move up: kept goes from index 2 to 1, and slot 2 becomes
    // empty.
    EXPECT_EQ(frame_->settings.recentFiles[0].Str(), L"C:\\elsewhere\\third.ovb");
    EXPECT_EQ(frame_->settings.recentFiles[1].Str(), kept);
    EXPECT_TRUE(frame_->settings.recentFiles[2].IsEmpty());

    // The same index now means kept. Opening it turns the order third, kept into kept, third, with
    // no entry listed twice.
    EXPECT_TRUE(ide::CmdRecentFile(*frame_, 1));
    EXPECT_EQ(frame_->settings.recentFiles[0].Str(), kept);
    EXPECT_EQ(frame_->settings.recentFiles[1].Str(), L"C:\\elsewhere\\third.ovb");
    EXPECT_EQ(CurrentText(), L"Sub Kept\r\nEnd Sub\r\n");
}

TEST_F(SheetManagerTest, ATextTheCodePageCannotHoldIsNotSavedAndStaysModified) {
    ASSERT_NE(frame_, nullptr);
    const ScratchFolder folder;
    const std::wstring path = folder.path() + L"\\greek.ovb";
    WriteBytes(path, "Sub Old\r\nEnd Sub\r\n");
    ASSERT_TRUE(ide::OpenModuleByName(*frame_, path, -1));
    // The three Greek letters need an ANSI code page that lacks them, as 1252 does, for the save
    // to be refused.
    SetWindowTextW(window_, L"Sub Main\r\n\tDebug.Print \"\u03b1\u03b2\u03b3\"\r\nEnd Sub\r\n");
    ide::SetSheetModified(*frame_->sheets.current, true);
    {
        BoxAnswerer answerer(IDOK);
        EXPECT_FALSE(ide::SaveSheet(*frame_, nullptr));
        EXPECT_EQ(answerer.Texts(), std::vector<std::wstring>{L"Macro/module was not saved."});
    }
    // The old bytes show that the refusal comes before the file is touched, not after it has been
    // emptied. The single folder entry shows that no other file was left beside it.
    EXPECT_EQ(ReadBytes(path), "Sub Old\r\nEnd Sub\r\n");
    EXPECT_TRUE(frame_->sheets.current->modified);
    EXPECT_EQ(ListFolder(folder.path()).size(), 1u);

    // A text the code page holds is saved, without a mark.
    ide::SetSheetModified(*frame_->sheets.current, false);
    // The mark is cleared before and set again after the new text, so the final check that the
    // sheet is unmodified can only be met by the save itself.
    SetWindowTextW(window_, L"Sub Main\r\nEnd Sub\r\n");
    ide::SetSheetModified(*frame_->sheets.current, true);
    EXPECT_TRUE(ide::SaveSheet(*frame_, nullptr));
    // Comparing whole files also shows that no byte order mark precedes the first letter.
    EXPECT_EQ(ReadBytes(path), "Sub Main\r\nEnd Sub\r\n");
    EXPECT_FALSE(frame_->sheets.current->modified);
}

TEST_F(SheetManagerTest, ASecondSheetMayNotTakeTheNameOfAnOpenOne) {
    ASSERT_NE(frame_, nullptr);
    const ScratchFolder folder;
    const std::wstring a = folder.path() + L"\\a.ovb";
    WriteBytes(a, "Sub A\r\nEnd Sub\r\n");
    ASSERT_TRUE(ide::OpenModuleByName(*frame_, a, -1));
    // The new sheet becomes the current one while the sheet of a.ovb stays open behind it. Writing
    // the new sheet to that path would leave two sheets with one name.
    ide::NewModule(*frame_, 0);
    ide::SetSheetModified(*frame_->sheets.current, true);
    BoxAnswerer answerer(IDOK);
    EXPECT_FALSE(ide::WriteSheetFile(*frame_, a, true, nullptr));
    EXPECT_EQ(answerer.Texts(), std::vector<std::wstring>{L"Macro/module by that name already open."});
    EXPECT_EQ(ReadBytes(a), "Sub A\r\nEnd Sub\r\n");
}

} // namespace

namespace {

// Finds the frame thread's dialog, lets `act` work on it, and gives up after five seconds.
template <class Act> std::thread OnDialog(Act act) {
    // Taken before the thread starts, because inside the lambda GetCurrentThreadId would give the
    // helper's own id. The caller has to join the returned thread, and whatever act captures by
    // reference has to live until then.
    const DWORD owner = GetCurrentThreadId();
    return std::thread([owner, act] {
        const ULONGLONG end = GetTickCount64() + 5000;
        while (GetTickCount64() < end) {
            HWND found = nullptr;
            // The callback has no captures, so it can be passed as a plain function pointer; the
            // address of found travels through the LPARAM instead.
            EnumThreadWindows(
                owner,
                [](HWND window, LPARAM out) {
                    wchar_t name[16] = {};
                    GetClassNameW(window, name, 16);
                    if (std::wstring(name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
                    *reinterpret_cast<HWND*>(out) = window;
                    return FALSE;
                },
                reinterpret_cast<LPARAM>(&found));
            // The work is done outside the enumeration and once only. If no dialog shows up in
            // time, act never runs and the test's variables keep their starting values.
            if (found) {
                act(found);
                return;
            }
            Sleep(20);
        }
    });
}

// What a click on a push button tells its dialog.
void ClickButton(HWND dialog, int id) {
    // Posted, so the helper thread does not wait for the dialog to close. The control's handle
    // goes along, as in a real BN_CLICKED notification.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

std::wstring DialogItemText(HWND dialog, int id) {
    wchar_t text[256] = {};
    GetDlgItemTextW(dialog, id, text, 256);
    return text;
}

TEST_F(SheetManagerTest, ModulePropertiesCommitOnOkAndNotOnCancel) {
    ASSERT_NE(frame_, nullptr);
    ASSERT_TRUE(ide::NewModule(*frame_, 3));
    ide::Sheet& sheet = *frame_->sheets.current;
    ASSERT_EQ(sheet.moduleKind, ide::ModuleKind::Class);
    ASSERT_EQ(ide::SheetModuleName(sheet).Str(), L"Class1");

    std::wstring title, filtered, shownName;
    // Starts at -1 so that a value never read cannot pass for index 0, the one expected.
    LRESULT shownInstancing = -1;
    std::thread cancel = OnDialog([&](HWND dialog) {
        wchar_t text[128] = {};
        GetWindowTextW(dialog, text, 128);
        title = text;
        shownName = DialogItemText(dialog, 180);
        shownInstancing = SendDlgItemMessageW(dialog, 181, CB_GETCURSEL, 0, 0);
        // The leading digit and the space are dropped from "1ab c", which leaves "abc". It is read
        // back while the dialog is open, since Cancel throws it away.
        SetDlgItemTextW(dialog, 180, L"1ab c");
        filtered = DialogItemText(dialog, 180);
        // CB_SETCURSEL sends the dialog no CBN_SELCHANGE, so the new choice is known only if the
        // dialog reads the list itself.
        SendDlgItemMessageW(dialog, 181, CB_SETCURSEL, 5, 0);
        ClickButton(dialog, IDCANCEL);
    });
    // Does not return until the dialog has closed, so the helper thread must already be waiting.
    // The join that follows makes the captured strings ready to read.
    SendMessageW(window_, FRM_PROPERTIES, 0, 0);
    cancel.join();
    EXPECT_EQ(title, L"Edit Class Module Properties");
    EXPECT_EQ(shownName, L"Class1");
    EXPECT_EQ(shownInstancing, 0); // the template's class is not exposed: Private
    EXPECT_EQ(filtered, L"abc");
    Pump();
    EXPECT_EQ(ide::SheetModuleName(sheet).Str(), L"Class1");
    EXPECT_EQ(ide::SheetInstancing(sheet), 0);
    EXPECT_FALSE(sheet.modified);

    std::thread ok = OnDialog([&](HWND dialog) {
        SetDlgItemTextW(dialog, 180, L"Tally");
        SendDlgItemMessageW(dialog, 181, CB_SETCURSEL, 5, 0);
        ClickButton(dialog, IDOK);
    });
    SendMessageW(window_, FRM_PROPERTIES, 0, 0);
    ok.join();
    Pump();
    EXPECT_EQ(ide::SheetModuleName(sheet).Str(), L"Tally");
    EXPECT_EQ(ide::SheetInstancing(sheet), 5);
    EXPECT_TRUE(sheet.modified);
    // Two dialogs have opened and closed by now, one by each button, and the depth has to be back
    // at zero.
    EXPECT_EQ(frame_->state.modalDepth, 0);
}

} // namespace

namespace {

TEST_F(SheetManagerTest, AModuleLineLandsOnTheCodeBelowTheHiddenHeader) {
    ASSERT_NE(frame_, nullptr);
    const ScratchFolder folder;
    const std::wstring path = folder.path() + L"\\counter.cls";
    WriteBytes(path, "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1 'True\r\nEND\r\nAttribute VB_Name = \"Counter\"\r\n"
                     "Public Count As Long\r\nSub Add()\r\n\tCount = Count + 1\r\nEnd Sub\r\n");
    ide::ModuleLine request;
    request.module = path;
    request.line = 8; // the statement in Add, counted from the top of the file
    request.markError = true;
    ASSERT_TRUE(ide::ShowModuleLine(*frame_, request));
    ide::Sheet& sheet = *frame_->sheets.current;
    EXPECT_EQ(sheet.name.Str(), path);
    ASSERT_TRUE(sheet.document);
    EXPECT_EQ(sheet.document->caretLine, 3);

    // A line inside the header is no line of the code.
    request.line = 4;
    EXPECT_FALSE(ide::ShowModuleLine(*frame_, request));

    // A reference in the message names the module and line it is about.
    request.module = L"?A1";
    request.line = 0;
    const std::wstring message = L"Overflow\r\n[" + path + L"|Add#9] Overflow.";
    request.message = message;
    request.markError = false;
    ASSERT_TRUE(ide::ShowModuleLine(*frame_, request));
    EXPECT_EQ(frame_->sheets.current, &sheet);
    EXPECT_EQ(sheet.document->caretLine, 4);
}

TEST_F(SheetManagerTest, AFileThatCannotBeReplacedIsLeftAsItWas) {
    ASSERT_NE(frame_, nullptr);
    const ScratchFolder folder;
    const std::wstring path = folder.path() + L"\\locked.ovb";
    WriteBytes(path, "Sub Old\r\nEnd Sub\r\n");
    ASSERT_TRUE(ide::OpenModuleByName(*frame_, path, -1));
    ide::SetSheetModified(*frame_->sheets.current, true);
    // Another program holds the file open and lets nobody replace it.
    HANDLE held = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    // Sharing for reading alone keeps others from writing, deleting or replacing the file while
    // this handle is open. Without the handle the save would succeed and the test would show
    // nothing.
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    {
        BoxAnswerer answerer(IDOK);
        EXPECT_FALSE(ide::SaveSheet(*frame_, nullptr));
        EXPECT_EQ(answerer.Texts(), std::vector<std::wstring>{L"Macro/module was not saved."});
    }
    // Closed before the checks, as the file cannot be deleted while a handle that does not share
    // deletion is open.
    CloseHandle(held);
    EXPECT_EQ(ReadBytes(path), "Sub Old\r\nEnd Sub\r\n");
    EXPECT_TRUE(frame_->sheets.current->modified);
    EXPECT_EQ(ListFolder(folder.path()).size(), 1u) << "the temporary file stays behind";
}

} // namespace

namespace {

TEST_F(SheetManagerTest, AUsesLineLinksBothSheets) {
    ASSERT_NE(frame_, nullptr);
    const ScratchFolder folder;
    CreateDirectoryW((folder.path() + L"\\lib").c_str(), nullptr);
    const std::wstring a = folder.path() + L"\\a.ovb", b = folder.path() + L"\\lib\\b.ovb";
    WriteBytes(a, "'#Uses \"lib\\b.ovb\"\r\nSub Main\r\n\tHelp\r\nEnd Sub\r\n");
    WriteBytes(b, "Sub Help\r\nEnd Sub\r\n");
    ASSERT_TRUE(ide::OpenModuleByName(*frame_, a, -1));
    ASSERT_TRUE(ide::OpenModuleByName(*frame_, b, -1));
    // Both files are opened before either reference is taken, and the asserts above make sure that
    // FindSheet has something to find.
    ide::Sheet& first = *ide::FindSheet(*frame_, a);
    ide::Sheet& second = *ide::FindSheet(*frame_, b);
    ide::ResetSheetDirectives(first);
    ide::ResetSheetDirectives(second);

    // The path in the '#Uses line is relative to the folder of a.ovb, so lib\b.ovb there finds the
    // open sheet of b.
    ide::ResolveSheetUses(*frame_, first);
    EXPECT_EQ(first.uses.size(), 1u);
    EXPECT_EQ(first.usedSheets, std::vector<ide::Sheet*>{&second});
    // The second file has no '#Uses line, yet resolving it yields the first sheet: the link is
    // followed from the used side as well.
    ide::ResolveSheetUses(*frame_, second);
    EXPECT_EQ(second.usedSheets, std::vector<ide::Sheet*>{&first});
    // Matching goes one way only, unlike the links: the first sheet answers to the name of b,
    // which it uses, but the second does not answer to a.
    EXPECT_TRUE(ide::SheetNameMatches(*frame_, first, b));
    EXPECT_FALSE(ide::SheetNameMatches(*frame_, second, a));
}

} // namespace

namespace {

TEST_F(SheetManagerTest, ANewFrameStartsFromTheMacroTemplateWithTheCaretInMain) {
    ASSERT_NE(frame_, nullptr);
    EXPECT_EQ(Names(), std::vector<std::wstring>{L"?A1"});
    EXPECT_EQ(CurrentText(), L"'#Language \"OVB-COM\"\r\n\r\nOption Explicit\r\n\r\nSub Main\r\n\t\r\nEnd Sub\r\n");
    ASSERT_TRUE(frame_->sheets.current->document);
    EXPECT_EQ(frame_->sheets.current->document->caretLine, 6);
    // Being fresh is what lets a sheet give way to a new one when nine are open.
    EXPECT_TRUE(frame_->sheets.current->fresh);
    EXPECT_FALSE(frame_->sheets.current->modified);
}

} // namespace

namespace {

TEST_F(SheetManagerTest, AnExtensionTextReachesTheEngine) {
    ASSERT_NE(frame_, nullptr);
    ASSERT_NE(frame_->link.unit, nullptr);
    // A nonzero result means the text was accepted. The value is then read back from the engine
    // itself, so the test does not rely on the result alone.
    EXPECT_NE(ide::ConnectExtension(*frame_, L"$Feature StoreUTF-16 1", nullptr, false), 0);
    EXPECT_EQ(CU_Special(frame_->link.unit, OVB_SPECIAL_GET_STORE_UNICODE, 0), 1);
    // With the frame marked remote the same kind of text is refused with 0, and the engine's
    // setting stays at 1. The mark is taken back before the frame is destroyed.
    frame_->state.remote = true;
    EXPECT_EQ(ide::ConnectExtension(*frame_, L"$Feature StoreUTF-8 1", nullptr, false), 0);
    frame_->state.remote = false;
    EXPECT_EQ(CU_Special(frame_->link.unit, OVB_SPECIAL_GET_STORE_UNICODE, 0), 1);
}

} // namespace

namespace {

// A line of a procedure with a help id opens its topic in the sheet's help file (here missing, which is said);
// any other line is gone to, and its sheet becomes the current one.
TEST_F(SheetManagerTest, AProcedureWithAHelpIdShowsItsTopicAndOtherLinesAreGoneTo) {
    ASSERT_NE(frame_, nullptr);
    ide::Sheet& first = *frame_->sheets.current;
    SetWindowTextW(window_,
                   L"Sub Main\r\nAttribute Main.VB_HelpId = 12\r\nEnd Sub\r\nSub Other\r\n\tBeep\r\nEnd Sub\r\n");
    // The folder does not exist, so the topic cannot open. The message names just lib.chm, without
    // its folder.
    first.helpFile = ide::WideString(L"C:\\nowhere\\lib.chm");
    {
        BoxAnswerer answerer(IDOK);
        ide::ShowSheetLine(first, 1);
        EXPECT_EQ(answerer.Texts(), std::vector<std::wstring>{L"Help file 'lib.chm' not found."});
    }

    ide::NewModule(*frame_, 0);
    ASSERT_NE(frame_->sheets.current, &first);
    ide::ShowSheetLine(first, 5);
    EXPECT_EQ(frame_->sheets.current, &first);
    EXPECT_EQ(ide::TextAreaCaretLine(frame_->windows.editor), 5);
}

} // namespace

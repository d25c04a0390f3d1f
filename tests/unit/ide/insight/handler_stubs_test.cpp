// Event-handler stubs: going to a handler that exists, inserting a new one, and refusing where no header can be
// built or the editor may not change.
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/frame/editor_frame.h"
#include "ide/frame/frame_parts.h"
#include "ide/insight/frame_insight.h"
#include "unit/ide/controls/ide_attached.h"

#include "ovb/ide.h"

#include <gtest/gtest.h>

namespace {

class HandlerStubsTest : public testing::Test {
protected:
    HandlerStubsTest() {
        EnsureIdeAttached();
        window_ = QE_CreateOverlappedWindow(0, 0, 600, 400);
        frame_ = ide::EditorFrame::Of(window_);
        // Shown, so that a status text with a beep stays in the status bar instead of becoming a message box.
        if (window_) ShowWindow(window_, SW_SHOWNOACTIVATE);
    }
    ~HandlerStubsTest() override {
        if (window_) DestroyWindow(window_);
    }
    bool Ready() const { return frame_ && frame_->sheets.current && frame_->windows.editor && frame_->link.unit; }
    void Load(std::wstring_view text, ide::ModuleKind kind) {
        ide::Sheet& sheet = *frame_->sheets.current;
        ide::SetSheetText(sheet, false, L"Class1", text);
        sheet.moduleKind = kind;
    }
    std::wstring Text() const { return ide::TextAreaGetText(frame_->windows.editor).Str(); }
    int CaretLine() const { return ide::TextAreaCaretLine(frame_->windows.editor); }
    void EditEvent(const wchar_t* text, bool create) {
        SendMessageW(window_, FRM_EDITEVENT, create ? 1 : 0, reinterpret_cast<LPARAM>(text));
    }
    HWND window_ = nullptr;
    ide::EditorFrame* frame_ = nullptr;
};

TEST_F(HandlerStubsTest, AClassModulesOwnEventsGetAPrivateSubHeader) {
    ASSERT_TRUE(Ready());
    Load(L"Dim x\r\n", ide::ModuleKind::Class);
    EXPECT_EQ(ide::HandlerStubText(*frame_, L"class", L"Initialize").View(), L"Private Sub class_Initialize()");
    EXPECT_EQ(ide::HandlerStubText(*frame_, L"Class", L"terminate").View(), L"Private Sub Class_terminate()");
    // A code module has no such events, and the engine knows no handler of an unknown object.
    Load(L"Dim x\r\n", ide::ModuleKind::Module);
    EXPECT_TRUE(ide::HandlerStubText(*frame_, L"Class", L"Initialize").IsEmpty());
    EXPECT_TRUE(ide::HandlerStubText(*frame_, L"Nothing1", L"Click").IsEmpty());

    ide::WideString object, name(L"Nothing1_Click");
    ide::SplitEventName(*frame_, object, name);
    EXPECT_TRUE(object.IsEmpty());
    EXPECT_EQ(name.View(), L"Nothing1_Click");
    Load(L"Dim x\r\n", ide::ModuleKind::Class);
    name = ide::WideString(L"Class_Initialize");
    ide::SplitEventName(*frame_, object, name);
    EXPECT_EQ(object.View(), L"Class");
    EXPECT_EQ(name.View(), L"Initialize");
}

TEST_F(HandlerStubsTest, AMissingHandlerIsInsertedAtTheEndWithTheCaretIndentedInside) {
    ASSERT_TRUE(Ready());
    Load(L"Dim x\r\nSub Main()\r\nEnd Sub", ide::ModuleKind::Class);
    // The last line is not empty, so an empty line is added for the stub to begin on.
    EditEvent(L"Class_Initialize", true);
    EXPECT_EQ(Text(), L"Dim x\r\nSub Main()\r\nEnd Sub\r\nPrivate Sub Class_Initialize()\r\n\t\r\nEnd Sub\r\n");
    EXPECT_EQ(CaretLine(), 5);

    // Going there again finds it: the caret goes below its header and nothing is added (the editor drops the
    // blank-only line's tab once the caret has left it).
    ide::TextAreaSetCaret(frame_->windows.editor, 1, 0, ide::ScrollMode::None);
    EditEvent(L"class_initialize", true);
    EXPECT_EQ(CaretLine(), 5);
    EXPECT_EQ(Text(), L"Dim x\r\nSub Main()\r\nEnd Sub\r\nPrivate Sub Class_Initialize()\r\n\r\nEnd Sub\r\n");

    // After an empty last line the stub follows at once.
    Load(L"Sub Main()\r\nEnd Sub\r\n", ide::ModuleKind::Class);
    EditEvent(L"Class_Terminate", true);
    EXPECT_EQ(Text(), L"Sub Main()\r\nEnd Sub\r\nPrivate Sub Class_Terminate()\r\n\t\r\nEnd Sub\r\n");
    EXPECT_EQ(CaretLine(), 4);

    // An event alone names a procedure of the general part; an empty event goes to line 1.
    EditEvent(L"Main", false);
    EXPECT_EQ(CaretLine(), 2);
    EditEvent(L"", false);
    EXPECT_EQ(CaretLine(), 1);
}

TEST_F(HandlerStubsTest, AHeaderContinuedOverLinesPutsTheCaretBelowItsLastLine) {
    ASSERT_TRUE(Ready());
    Load(L"Sub Main(a, _\r\n  b)\r\n  x = 1\r\nEnd Sub\r\n", ide::ModuleKind::Module);
    EditEvent(L"Main", false);
    EXPECT_EQ(CaretLine(), 3);
}

TEST_F(HandlerStubsTest, WithoutCreateFlagHeaderOrWritableEditorNothingIsInserted) {
    ASSERT_TRUE(Ready());
    const wchar_t* text = L"Sub Main()\r\nEnd Sub\r\n";
    const struct {
        const wchar_t* event;
        bool create;
        bool readOnly;
    } cases[] = {
        {L"Class_Initialize", false, false}, // asked only to go there
        {L"Class_Initialize", true, true},   // the editor is read-only
        {L"Nothing1_Click", true, false},    // the engine has no header for it
    };
    for (const auto& c : cases) {
        Load(text, ide::ModuleKind::Class);
        ide::SetEditorReadOnly(*frame_, c.readOnly); // as the host asks for it, so that the command states keep it
        EditEvent(c.event, c.create);
        EXPECT_EQ(Text(), text) << c.event << c.create << c.readOnly;
        if (c.readOnly) {
            wchar_t status[64] = {};
            GetWindowTextW(GetDlgItem(window_, 107), status, 64);
            EXPECT_STREQ(status, L"Procedure is not defined.");
        }
        ide::SetEditorReadOnly(*frame_, false);
    }
}

} // namespace

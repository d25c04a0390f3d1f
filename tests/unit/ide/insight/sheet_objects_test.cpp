// The WithEvents objects of a sheet and the handlers objects the engine makes for their events.
#include "unit/ide/insight/sheet_model_fixture.h"

#include "ide/frame/files.h"

namespace insight_test {
namespace {

class SheetObjectsTest : public SheetModelTest {
protected:
    ide::Sheet& WidgetSheet() {
        ide::Sheet& widget = NewSheet(L"C:\\widget.cls");
        ide::SplitModuleHeader(widget, L"Attribute VB_Name = \"Widget\"\r\n");
        Load(widget, L"Public Event Moved(ByVal x As Long)\r\nPublic Sub Move()\r\nEnd Sub\r\n",
             ide::ModuleKind::Class);
        return widget;
    }
};

TEST_F(SheetObjectsTest, ObjectsOfASourceClassGetNewHandlersAtEveryCheck) {
    WidgetSheet();
    Load(L"'#Uses \"C:\\widget.cls\"\r\nDim WithEvents w As Widget, v As Widget\r\nPrivate WithEvents u As "
         L"Widget\r\nDim plain As Widget\r\n"
         L"Sub Main()\r\nEnd Sub\r\n");
    ForgetUses();
    sheet->document->DeclarationsEnd();
    ide::CheckSheetObjects(*sheet);
    ASSERT_EQ(sheet->objects.size(), 3u);
    EXPECT_EQ(sheet->objects[0]->name.View(), L"w_");
    EXPECT_EQ(sheet->objects[1]->name.View(), L"v_");
    EXPECT_EQ(sheet->objects[2]->name.View(), L"u_");
    for (const ide::SheetObject* object : sheet->objects) {
        EXPECT_EQ(object->typeName.View(), L"Widget");
        ASSERT_NE(object->type.record, nullptr);
        EXPECT_TRUE(object->type.IsUserDefined());
        EXPECT_TRUE(object->handlers) << object->name.Text();
    }
    const IUnknown* first = sheet->objects[0]->handlers.get();
    const ide::SheetObject* firstObject = sheet->objects[0];
    ide::CheckSheetObjects(*sheet);
    ASSERT_EQ(sheet->objects.size(), 3u);
    EXPECT_TRUE(sheet->objects[0] != firstObject || sheet->objects[0]->handlers.get() != first);

    ide::ClearSheetObjects(*sheet);
    EXPECT_TRUE(sheet->objects.empty());
}

// Once the declarations end is computed again after an edit, the next idle pass examines the objects.
TEST_F(SheetObjectsTest, ANewDeclarationsEndBringsTheObjectsUpToDate) {
    WidgetSheet();
    Load(L"'#Uses \"C:\\widget.cls\"\r\nDim WithEvents w As Widget\r\nSub Main()\r\nEnd Sub\r\n");
    ForgetUses();
    sheet->document->ForgetDeclarationsEnd();
    EXPECT_EQ(sheet->document->DeclarationsEnd(), 2);
    EXPECT_TRUE(sheet->objects.empty()); // not from inside the computation
    const ULONGLONG until = GetTickCount64() + 2000;
    MSG message;
    while (sheet->objects.empty() && GetTickCount64() < until) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        Sleep(5);
    }
    ASSERT_EQ(sheet->objects.size(), 1u);
    EXPECT_EQ(sheet->objects[0]->name.View(), L"w_");
    EXPECT_TRUE(sheet->objects[0]->handlers);
    ide::ClearSheetObjects(*sheet);
}

// Loading a module's text examines its objects once, when the whole text is in: no idle pass is needed.
TEST_F(SheetObjectsTest, LoadingATextExaminesItsObjectsAtTheEnd) {
    WidgetSheet();
    ide::LoadSheetText(*frame, false, {},
                       L"'#Uses \"C:\\widget.cls\"\r\nDim WithEvents w As Widget\r\nSub Main()\r\nEnd Sub\r\n", sheet);
    EXPECT_EQ(sheet->objectCheckSuspension, 0);
    ASSERT_EQ(sheet->objects.size(), 1u);
    EXPECT_EQ(sheet->objects[0]->name.View(), L"w_");
    EXPECT_TRUE(sheet->objects[0]->handlers);
    ide::ClearSheetObjects(*sheet);
}

TEST_F(SheetObjectsTest, ANameOrTypeIsNeededAndChecksWaitWhileSuspended) {
    EXPECT_FALSE(ide::AddSheetObject(*sheet, L"", L"Widget"));
    EXPECT_FALSE(ide::AddSheetObject(*sheet, L"x_", L""));
    Load(L"Dim WithEvents x As Unknown\r\n");
    sheet->document->DeclarationsEnd();
    ide::SuspendObjectCheck(*sheet, true);
    ide::CheckSheetObjects(*sheet);
    EXPECT_TRUE(sheet->objects.empty());
    ide::SuspendObjectCheck(*sheet, false); // the last end of a suspension runs the check
    ASSERT_EQ(sheet->objects.size(), 1u);
    // A type nobody knows gives an entry without handlers.
    EXPECT_TRUE(sheet->objects[0]->type.IsEmpty());
    EXPECT_FALSE(sheet->objects[0]->handlers);
}

} // namespace
} // namespace insight_test

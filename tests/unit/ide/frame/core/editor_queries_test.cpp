// The editor's own Query commands, asked through the engine's Query results.
#include "ide/frame/editor_frame.h"
#include "ide/frame/editor_queries.h"
#include "unit/ide/controls/ide_attached.h"

#include "ovb/code_unit.h"
#include "ovb/ide.h"
#include "ovb/interfaces.h"

#include "base/bstr.h"
#include "base/com_ptr.h"
#include "base/safe_array.h"
#include "base/variant.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Sends query texts through the engine and then through the editor, and compares the items that
// both leave in one result object. Ask does the whole trip: CU_QueryW creates the result,
// RunEditorQuery adds the editor's items and says whether it knew the command, and the keys are
// read back into one string. The tests compare that string and the handled flag. Each test has its
// own window holding a two-line macro.
class EditorQueryTest : public testing::Test {
protected:
    EditorQueryTest() {
        EnsureIdeAttached();
        window_ = QE_CreateOverlappedWindow(0, 0, 600, 400);
        frame_ = ide::EditorFrame::Of(window_);
        if (frame_) SendMessageW(window_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Sub Main\r\nEnd Sub\r\n"));
    }
    ~EditorQueryTest() override {
        if (window_) DestroyWindow(window_);
    }

    // Asks the query and answers it with the editor's commands; the items it got, as "name=value" lines.
    std::wstring Ask(const wchar_t* query, bool* handled = nullptr) {
        // CU_QueryW hands over a reference of its own; adopt takes it without adding another, so
        // the result is released once.
        ComPtr<_Result> result = ComPtr<_Result>::adopt(CU_QueryW(frame_->link.unit, query, nullptr));
        if (!result) return L"(no result)";
        // Must come before the keys are read, or the list would hold only what the engine had put
        // in.
        const bool answered = ide::RunEditorQuery(*frame_, *result);
        if (handled) *handled = answered;
        SafeArray keys;
        if (FAILED(result->get_Keys(keys.put()))) return L"(no keys)";
        std::wstring items;
        for (const BSTR key : SafeArrayAccess<BSTR>(keys.get())) {
            const std::wstring name(key, SysStringLen(key));
            if (name == L"Text") continue; // the engine's own
            Variant value;
            result->get_Item(Variant(name), value.put());
            // The value is converted into a second variant, so numbers and booleans also come out
            // as text; a true boolean becomes "-1". If the conversion fails, the item stays in the
            // list with an empty value.
            Variant text;
            VariantChangeType(&text, &value, 0, VT_BSTR);
            items += name + L"=" + (text.vt == VT_BSTR && text.bstrVal ? text.bstrVal : L"") + L"\r\n";
        }
        return items;
    }

    HWND window_ = nullptr;
    ide::EditorFrame* frame_ = nullptr;
};

TEST_F(EditorQueryTest, GetEditorInfoDescribesTheCodeEditor) {
    ASSERT_NE(frame_, nullptr);
    bool handled = false;
    const std::wstring items = Ask(L"+GetEditorInfo", &handled);
    EXPECT_TRUE(handled);
    EXPECT_NE(items.find(L"Editor=Macro\r\n"), std::wstring::npos) << items;
    // The expected count is asked of the edit control itself, so the test does not depend on how a
    // final line end is counted.
    const LRESULT lines = SendMessageW(GetDlgItem(window_, 106), EM_GETLINECOUNT, 0, 0);
    EXPECT_NE(items.find(L"LineCount=" + std::to_wstring(lines) + L"\r\n"), std::wstring::npos) << items;
    for (const wchar_t* name :
         {L"CaretColumn=", L"CaretColumnCount=", L"CaretLine=", L"CaretLineText=", L"RedoCount=", L"UndoCount="})
        EXPECT_NE(items.find(name), std::wstring::npos) << name << " in " << items;
    // Without a name the command means the Macro editor, so both forms must give identical items.
    EXPECT_EQ(Ask(L"+GetEditorInfo Macro"), items);
    EXPECT_NE(Ask(L"+GetEditorInfo Immediate").find(L"Editor=Immediate\r\n"), std::wstring::npos);
    EXPECT_EQ(Ask(L"+GetEditorInfo Nonsense", &handled), L"");
    EXPECT_FALSE(handled);
}

TEST_F(EditorQueryTest, FeatureRunModulesTakesOnlyABooleanWord) {
    ASSERT_NE(frame_, nullptr);
    // Starts as true, so that the false expected below must really have been written.
    bool handled = true;
    EXPECT_EQ(Ask(L"+Feature RunModules maybe", &handled), L"");
    EXPECT_FALSE(handled);
    EXPECT_FALSE(frame_->settings.runModules);
    EXPECT_EQ(Ask(L"+Feature RunModules On", &handled), L"Value=-1\r\n");
    EXPECT_TRUE(handled);
    EXPECT_TRUE(frame_->settings.runModules);
    const std::wstring features = Ask(L"+Features"); // the engine's own, and the editor's
    // "RunModules=-1" and its line end make 15 characters. The editor's item comes last because it
    // is added after the engine's own.
    EXPECT_EQ(features.substr(features.size() - 15), L"RunModules=-1\r\n") << features;
    // The name is matched without regard to case, and 0 serves as a word for off.
    EXPECT_EQ(Ask(L"+Feature runmodules 0"), L"Value=0\r\n");
    EXPECT_FALSE(frame_->settings.runModules);
}

TEST_F(EditorQueryTest, AQuestionMarkDescribesAListedCommand) {
    ASSERT_NE(frame_, nullptr);
    bool handled = false;
    const std::wstring items = Ask(L"+?GetSymbolInfo", &handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(items, L"Command=GetSymbolInfo\r\nArgs=[SymbolName]\r\nDescription=Get symbol information\r\n");
    Ask(L"+?Features", &handled); // not listed
    EXPECT_FALSE(handled);
    EXPECT_EQ(ide::EditorCommandNames(), L"GetSymbolInfo");
}

} // namespace

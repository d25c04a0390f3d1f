/*
 * Calls the ide functions that act on a Sheet and checks both the sheet's own state and what
 * reaches the frame around it. The fixture's services object plays that frame: it holds the ends
 * of the code sheet list, the current sheet and the engine's code unit, and collects help topics
 * and actions for the tests to read. Load adds sheets to the fixture's list, and erasing one there
 * also unlinks it from its neighbours. Later tests add real arrays, windows and an engine, which
 * have to be released in a fixed order.
 */
#include "document_fixture.h"

#include "base/com_ptr.h"
#include "base/safe_array.h"

#include "ovb/code_unit.h"
#include "ovb/interfaces.h"

using namespace std::literals;
using ide::ScrollMode;

namespace document_test {
namespace {

class SheetState : public DocumentTest {};

TEST_F(SheetState, CodeSheetsFormTheFramesList) {
    Sheet& a = Load(L"a");
    Sheet& b = Load(L"b");
    Sheet& c = Load(L"c");
    Load(L"immediate", ide::SheetKind::Immediate);
    EXPECT_EQ(services.codeHead, &a);
    EXPECT_EQ(services.codeTail, &c);
    EXPECT_EQ(a.next, &b);
    EXPECT_EQ(c.previous, &b);

    // Erasing the middle sheet, then the first, then the last one left covers each kind of link
    // repair: between two neighbours, at the head, and at both ends at once.
    sheets.erase(sheets.begin() + 1);
    EXPECT_EQ(a.next, &c);
    EXPECT_EQ(c.previous, &a);
    sheets.erase(sheets.begin());
    EXPECT_EQ(services.codeHead, &c);
    EXPECT_EQ(c.previous, nullptr);
    sheets.erase(sheets.begin());
    EXPECT_EQ(services.codeHead, nullptr);
    EXPECT_EQ(services.codeTail, nullptr);
    // The Immediate sheet is still loaded. It hangs on paneHead, which is why codeTail was c above
    // although this sheet was loaded later.
    EXPECT_NE(paneHead, nullptr);
}

TEST_F(SheetState, NamesAndFreshness) {
    Sheet& sheet = Load(L"x\r\ny");
    sheet.document->MoveCaret(2, 1, false, false, ScrollMode::None);
    EXPECT_TRUE(ide::SetSheetName(sheet, false, L"C:\\a.bas", true));
    EXPECT_EQ(sheet.document->caretLine, 1);
    // The same name in another case is no new name.
    sheet.document->MoveCaret(2, 1, false, false, ScrollMode::None);
    EXPECT_FALSE(ide::SetSheetName(sheet, false, L"c:\\A.BAS", true));
    EXPECT_EQ(sheet.document->caretLine, 2);
    // Names are compared without regard to case, so the caret was left alone, but the new spelling
    // is stored all the same.
    EXPECT_EQ(sheet.name.View(), L"c:\\A.BAS"sv);

    // Two things end the fresh state: marking the sheet modified and setting its text. Setting the
    // text also clears the modified flag that was raised just before.
    ide::MarkSheetFresh(sheet);
    ide::SetSheetModified(sheet, true);
    EXPECT_FALSE(sheet.fresh);
    ide::MarkSheetFresh(sheet);
    ide::SetSheetText(sheet, false, L"*y", L"text");
    EXPECT_FALSE(sheet.fresh);
    EXPECT_FALSE(sheet.modified);
    EXPECT_EQ(ide::GetSheetText(sheet).View(), L"text\r\n"sv);
    EXPECT_EQ(ide::SheetTextLength(sheet), 6);

    const std::pair<std::wstring_view, bool> scoped[] = {
        {L"proj>mod", true}, {L"*proj>mod", false}, {L"C:\\x.bas", false}, {L"", false}};
    // Of these names just the one with a > and no leading star counts as scoped.
    for (const auto& [name, expected] : scoped) {
        sheet.name = ide::WideString(name);
        EXPECT_EQ(ide::IsScopedSheetName(sheet), expected) << testing::PrintToString(std::wstring(name));
    }
}

TEST_F(SheetState, ASheetWithoutADocumentKeepsItsTextAsAString) {
    Sheet& sheet = Load(L"");
    // Without a document the sheet holds the string as given and adds no closing break, so the
    // length is 4 where a document would report 6.
    sheet.document.reset();
    ide::SetSheetRawText(sheet, L"kept");
    EXPECT_EQ(ide::GetSheetText(sheet).View(), L"kept"sv);
    EXPECT_EQ(ide::SheetTextLength(sheet), 4);
    ide::SetSheetText(sheet, false, L"*k", L"loaded");
    EXPECT_EQ(ide::GetSheetText(sheet).View(), L"loaded"sv);
    // Whatever needs the document does nothing.
    EXPECT_EQ(ide::SetSheetBreakpoint(sheet, 1, 1), 0);
    EXPECT_FALSE(ide::SheetHasBreakpoint(sheet, 1));
    EXPECT_EQ(ide::SendSheetBreakpoints(sheet), 1);
    ide::SheetUndo(sheet, true);
    ide::CommitSheetLine(sheet);
    EXPECT_FALSE(ide::SheetCanUndo(sheet, true));
}

TEST_F(SheetState, GoingToALineShowsItsHelpTopicWhenThereIsOne) {
    Sheet& sheet = Load(L"Sub Main()\r\nAttribute Main.VB_HelpId = 77\r\nEnd Sub\r\nSub Other()\r\nEnd Sub");
    ide::GotoSheetLine(sheet, 3, 2, ScrollMode::Minimal);
    EXPECT_EQ(services.current, &sheet);
    EXPECT_EQ(sheet.document->caretLine, 3);
    EXPECT_EQ(sheet.document->caretColumn, 2);
    EXPECT_EQ(services.broughtToTop, 1);

    // Without a help file, or for a procedure without a help id, the line is shown.
    ide::ShowSheetLine(sheet, 1);
    EXPECT_TRUE(services.helpTopics.empty());
    EXPECT_EQ(sheet.document->caretLine, 1);
    sheet.helpFile = ide::WideString(L"module.hlp");
    ide::ShowSheetLine(sheet, 1);
    EXPECT_EQ(services.helpTopics, (std::vector<long>{77}));
    ide::ShowSheetLine(sheet, 4);
    EXPECT_EQ(services.helpTopics.size(), 1u);
    EXPECT_EQ(sheet.document->caretLine, 4);
}

TEST_F(SheetState, BreakPointArraysTakeTheirSizeFromTheSheet) {
    Sheet& sheet = Load(L"a\r\nb\r\nc\r\nd");
    for (int line : {1, 3, 4}) ide::SetSheetBreakpoint(sheet, line, 1);

    for (VARTYPE type : {VT_I2, VT_I4, VT_VARIANT}) {
        // The array starts with one element and must grow to three while its lower bound stays 1.
        // The checks read through array and not through pointer, so the resize has to happen in
        // the same descriptor.
        SafeArray array(SafeArrayCreateVector(type, 1, 1));
        SAFEARRAY* pointer = array.get();
        ASSERT_TRUE(ide::SheetBreakpointArray(sheet, &pointer));
        ASSERT_EQ(array.get()->rgsabound[0].cElements, 3u);
        EXPECT_EQ(array.get()->rgsabound[0].lLbound, 1);
        LONG lines[3] = {};
        for (LONG i = 0; i < 3; ++i) {
            LONG index = i + 1;
            if (type == VT_VARIANT) {
                VARIANT element;
                VariantInit(&element);
                SafeArrayGetElement(array.get(), &index, &element);
                lines[i] = element.lVal;
            } else if (type == VT_I2) {
                SHORT element = 0;
                SafeArrayGetElement(array.get(), &index, &element);
                lines[i] = element;
            } else {
                SafeArrayGetElement(array.get(), &index, &lines[i]);
            }
        }
        EXPECT_EQ(std::vector<LONG>(lines, lines + 3), (std::vector<LONG>{1, 3, 4})) << type;
    }

    // A locked array, and a fixed one over a buffer of ours, keep their size and get no more than they hold.
    SafeArray locked(SafeArrayCreateVector(VT_I4, 0, 1));
    SAFEARRAY* pointer = locked.get();
    // A locked SAFEARRAY cannot be resized. The call reports this with false, yet still fills the
    // single element with the first break point.
    ASSERT_EQ(SafeArrayLock(pointer), S_OK);
    EXPECT_FALSE(ide::SheetBreakpointArray(sheet, &pointer));
    EXPECT_EQ(pointer->rgsabound[0].cElements, 1u);
    EXPECT_EQ(static_cast<LONG*>(pointer->pvData)[0], 1);
    // The lock has to go before the array can be destroyed, because SafeArrayDestroy fails on a
    // locked array.
    SafeArrayUnlock(pointer);

    // The descriptor made below covers two of these four elements. Break points 1 and 3 fit, 4 is
    // left out, and the last two -7 values would show a write past the end.
    LONG buffer[4] = {0, -7, -7, -7};
    SAFEARRAY* fixed = nullptr;
    ASSERT_EQ(SafeArrayAllocDescriptorEx(VT_I4, 1, &fixed), S_OK);
    fixed->cbElements = sizeof(LONG);
    fixed->fFeatures |= FADF_AUTO | FADF_FIXEDSIZE;
    fixed->rgsabound[0] = {2, 0};
    fixed->pvData = buffer;
    EXPECT_FALSE(ide::SheetBreakpointArray(sheet, &fixed));
    EXPECT_EQ(std::vector<LONG>(buffer, buffer + 4), (std::vector<LONG>{1, 3, -7, -7}));
    // Just the descriptor is freed, since its data is the local buffer.
    SafeArrayDestroyDescriptor(fixed);

    ide::SetSheetBreakpoint(sheet, 0, 0);
    EXPECT_EQ(sheet.document->breakPoints, 0);
    EXPECT_EQ(ide::SendSheetBreakpoints(sheet), 1);
}

TEST_F(SheetState, ABurstOfEditsLeavesOneChangeNoticeWaiting) {
    // A plain window stands in for the view: the notice goes from it to its parent.
    WNDCLASSW plain{};
    plain.lpfnWndProc = DefWindowProcW;
    plain.hInstance = GetModuleHandleW(nullptr);
    plain.lpszClassName = L"DocumentTestView";
    RegisterClassW(&plain);
    HWND parent = CreateWindowExW(0, plain.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  plain.hInstance, nullptr);
    // For a child window the menu argument is its control id. The notice carries it in the low
    // word of wParam, with EN_CHANGE in the high word.
    HWND view = CreateWindowExW(0, plain.lpszClassName, L"", WS_CHILD, 0, 0, 10, 10, parent,
                                reinterpret_cast<HMENU>(102), plain.hInstance, nullptr);
    ASSERT_NE(view, nullptr);
    Sheet& sheet = Load(L"", ide::SheetKind::Immediate);
    sheet.view = view;
    for (int i = 0; i < 50; ++i) Type(*sheet.document, L"x");
    int notices = 0;
    MSG message;
    while (PeekMessageW(&message, parent, WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
        EXPECT_EQ(message.wParam, MAKEWPARAM(102, EN_CHANGE));
        EXPECT_EQ(message.lParam, reinterpret_cast<LPARAM>(view));
        ++notices;
    }
    EXPECT_EQ(notices, 1);
    // Once that one has been taken, the next change posts again; an undo with nothing to undo posts nothing.
    ide::SetSheetModified(sheet, false);
    EXPECT_TRUE(PeekMessageW(&message, parent, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    ide::ClearSheetUndo(sheet);
    ide::SheetUndo(sheet, true);
    EXPECT_FALSE(PeekMessageW(&message, parent, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    // Destroying the parent destroys the child too, so the sheet lets go of its view first.
    sheet.view = nullptr;
    DestroyWindow(parent);
}

TEST_F(SheetState, SheetsAskTheEngineTheyRunOn) {
    const ComPtr<_CodeUnit> unit = ComPtr<_CodeUnit>::adopt(CU_CreateCodeUnitW(L""));
    ASSERT_TRUE(unit);
    services.codeUnit = unit.get();
    Sheet& sheet = Load(L"a\r\nb");
    sheet.name = ide::WideString(L"*Module1");

    // Without a debugger attached nobody hears of a change; with one, the debugger does, unless the frame is
    // remote.
    ide::SetSheetModified(sheet, true);
    EXPECT_TRUE(services.actions.empty());
    CU_Special(unit.get(), OVB_SPECIAL_SET_DEBUGGER_ATTACHED, 1);
    ide::SetSheetModified(sheet, true);
    EXPECT_EQ(services.actions, (std::vector<std::wstring>{L"!changed *Module1"}));
    services.remote = true;
    ide::SetSheetModified(sheet, true);
    EXPECT_EQ(services.actions.size(), 1u);
    services.remote = false;
    CU_Special(unit.get(), OVB_SPECIAL_SET_DEBUGGER_ATTACHED, 0);

    // The .NET dialect needs the engine's .NET support; the others are always taken.
    ide::SetSheetLanguage(sheet, OVB_LANGUAGE_CLASSIC);
    EXPECT_EQ(ide::SheetLanguage(sheet), OVB_LANGUAGE_CLASSIC);
    ide::SetSheetLanguage(sheet, OVB_LANGUAGE_NET);
    const bool net = CU_Special(unit.get(), OVB_SPECIAL_GET_NET_AVAILABLE, 0) != 0;
    // Without .NET support the request changes nothing, and the classic value set before it
    // remains.
    EXPECT_EQ(ide::SheetLanguage(sheet), net ? OVB_LANGUAGE_NET : OVB_LANGUAGE_CLASSIC);
    // With -1 the sheet has no language of its own and reports the engine's default.
    sheet.language = -1;
    EXPECT_EQ(ide::SheetLanguage(sheet), CU_Special(unit.get(), OVB_SPECIAL_GET_DEFAULT_LANGUAGE, 0));

    // A module the engine has not loaded takes every break point; the sheet then counts as sent.
    services.askEngine = true;
    ide::SetSheetBreakpoint(sheet, 2, 1);
    EXPECT_FALSE(sheet.moduleLoaded);
    EXPECT_EQ(ide::SendSheetBreakpoints(sheet), 1);
    EXPECT_TRUE(sheet.moduleLoaded);
    EXPECT_TRUE(ide::SheetHasBreakpoint(sheet, 2));
    // In remote mode the engine is not asked, and a toggle is refused.
    services.remote = true;
    EXPECT_FALSE(services.toggleBreak(L"*Module1", 2));

    // Order matters: the sheets go while the engine still runs, then services drops its plain
    // pointer, and the shutdown comes last, while the ComPtr still holds the unit.
    sheets.clear();
    services.codeUnit = nullptr;
    CU_Shutdown(unit.get());
}

} // namespace
} // namespace document_test

// The editor's pop-ups: the auto-complete list and the parameter tip, reached through IDispatch by DISPID, and the
// hover tip, a tooltip window the frame hands over. The pop-ups' windows exist only while shown; the editor forgets a
// window when it hides it or when the pop-up reports that it closed.
//
// What the list and the tip offer comes from the code model; without a pop-up object the editor offers neither.

#include "ide/editor/text_area.h"

#include "ide/editor/editor_services.h"
#include "ide/editor/popup_members.h"
#include "ide/editor/text_area_client.h"
#include "ide/editor/text_area_window.h"
#include "ide/text/ident_chars.h"

#include "ovb/automation/invoke.h"

#include "base/bstr.h"

#include <commctrl.h>

#include <algorithm>

namespace ide {
namespace {

// The first version of the tool record, which every version of the common controls accepts.
inline constexpr UINT kToolInfoSize = 64;
// The tooltip control finds a tool by its window and id, so adding and deleting must use the same
// pair.
inline constexpr UINT_PTR kHoverToolId = 1;

void CallPopup(IDispatch* popup, DISPID member) {
    if (popup) OA_Invoke(popup, member, nullptr, nullptr);
}

void MovePopup(IDispatch* popup, int x, int y) {
    if (!popup) return;
    OaArgList arguments;
    OA_ArgStart(2, &arguments);
    OA_ArgAddI4(&arguments, x);
    OA_ArgAddI4(&arguments, y);
    OA_Invoke(popup, popup_member::Move, &arguments, nullptr);
}

// The pop-up is placed by the caret's line and the given column, and answers with its window
// handle. Null, also the result without a pop-up object or document, is what the window fields
// hold when nothing is shown.
HWND ShowPopup(TextArea& area, IDispatch* popup, Column column, std::wstring_view text) {
    if (!popup || !area.document) return nullptr;
    const int line = area.document->caretLine;
    // A named local, because the argument list is given its raw pointer and the string must live
    // until the call has returned.
    const Bstr shown(text);
    OaArgList arguments;
    OA_ArgStart(6, &arguments);
    OA_ArgAddIP(&arguments, reinterpret_cast<INT_PTR>(area.hwnd()));
    OA_ArgAddIP(&arguments, reinterpret_cast<INT_PTR>(area.frame->uiFont()));
    OA_ArgAddI4(&arguments, area.ColumnX(line, column));
    OA_ArgAddI4(&arguments, area.RowTop(line));
    OA_ArgAddI4(&arguments, area.lineHeight);
    OA_ArgAddBSTRW(&arguments, shown.get());
    return reinterpret_cast<HWND>(OA_InvokeIP(popup, popup_member::Show, &arguments, nullptr));
}

void PutListSelected(IDispatch* list, std::wstring_view text) {
    if (!list) return;
    const Bstr value(text);
    OaArgList arguments;
    OA_ArgStart(1, &arguments);
    OA_ArgAddBSTRW(&arguments, value.get());
    OA_InvokePut(list, popup_member::Selected, &arguments, nullptr);
}

TTTOOLINFOW HoverToolInfo(const TextArea& area, const wchar_t* text) {
    TTTOOLINFOW tool{};
    tool.cbSize = kToolInfoSize;
    tool.uFlags = TTF_CENTERTIP;
    tool.hwnd = area.hwnd();
    tool.uId = kHoverToolId;
    tool.rect = area.hoverRectangle;
    // The record borrows the text, so the caller must keep it alive until the message has been
    // sent; the cast is needed because the field isn't const.
    tool.lpszText = const_cast<wchar_t*>(text);
    return tool;
}

} // namespace

// Gives the columns that an accepted item replaces, from the start to just past the end. In
// directive mode that is all behind the first "#", or from the caret when there is none; otherwise
// it is the word round the caret, so "Foo.Ba" with the caret at 6 gives 4 to 6.
std::pair<Column, Column> AcceptedItemRange(const TextArea& area, const WideString& line, Column caret) {
    const auto length = static_cast<Column>(line.Length());
    if (area.listDirectiveMode) {
        const std::size_t hash = line.FindChar(L'#');
        return {hash == kNoIndex ? caret : static_cast<Column>(hash) + 1, length};
    }
    // The caret may stand past the end of the line: at column 12 of a line of 8 characters the
    // search starts from 8.
    Column start = std::min(caret, length);
    while (start > 0 && IsIdentPart(line.CharAt(static_cast<std::size_t>(start) - 1))) --start;
    Column end = std::min(caret, length);
    while (end < length && IsIdentPart(line.CharAt(static_cast<std::size_t>(end)))) ++end;
    const std::size_t next = line.SkipBlanks(static_cast<std::size_t>(end));
    // Before a named argument the range is empty: in "Foo nam:=1" with the caret at 4 it is 4 to
    // 4, so the item is inserted and the name stays.
    if (line.CharAt(next) == L':' && line.CharAt(next + 1) == L'=') return {start, start};
    return {start, end};
}

HWND ShowAutoFill(TextArea& area, std::wstring_view list) {
    return ShowPopup(area, area.listObject.get(), area.listColumn, list);
}

void PutListSelectedText(TextArea& area, std::wstring_view text) { PutListSelected(area.listObject.get(), text); }

// Without a tip the answer is -1, the same value UpdateParamTip uses for no marked parameter.
int ParamTipIndex(TextArea& area) {
    if (!area.tipWindow || !area.tipObject) return -1;
    return OA_InvokeI4(area.tipObject.get(), popup_member::Index, nullptr, nullptr);
}

void PutParamTipIndex(TextArea& area, int index) {
    if (!area.tipObject) return;
    OaArgList arguments;
    OA_ArgStart(1, &arguments);
    OA_ArgAddI4(&arguments, index);
    OA_InvokePut(area.tipObject.get(), popup_member::Index, &arguments, nullptr);
}

WideString ListSelectedItem(TextArea& area) {
    if (!area.listWindow || !area.listObject) return WideString();
    const Bstr selected = Bstr::adopt(OA_InvokeBSTRW(area.listObject.get(), popup_member::Selected, nullptr, nullptr));
    return WideString(selected.view());
}

// The window is forgotten before the pop-up is told to hide, so a second HideList during that call
// returns at once. The prefix goes too, since UpdateListFilter would put it before the words of
// the next list.
void TextArea::HideList() {
    if (!listWindow) return;
    listWindow = nullptr;
    commonPrefix = WideString();
    CallPopup(listObject.get(), popup_member::Hide);
}

void TextArea::HideParamTip() {
    if (!tipWindow) return;
    tipWindow = nullptr;
    CallPopup(tipObject.get(), popup_member::Hide);
}

// The list follows the caret's line but keeps the column it was opened for.
void TextArea::MoveList() {
    if (!listWindow || !document) return;
    const int line = document->caretLine;
    MovePopup(listObject.get(), ColumnX(line, listColumn), RowTop(line));
}

void TextArea::MoveParamTip() {
    if (!tipWindow || !document) return;
    const int line = document->caretLine;
    int y = RowTop(line);
    if (listWindow) {
        RECT list{}, tip{};
        ::GetWindowRect(listWindow, &list);
        ::GetWindowRect(tipWindow, &tip);
        // When the list's top is level with the tip's or lower, the tip is moved up by a line and
        // its own height: a row top of 100, a line height of 16 and a tip of 20 give 64.
        if (list.top >= tip.top) y = y - lineHeight - (tip.bottom - tip.top);
    }
    MovePopup(tipObject.get(), ColumnX(line, tipColumn), y);
}

void TextArea::ShowParamTip() {
    // An open tip is closed first, so a change of prototype, column or line always goes through a
    // fresh Show.
    HideParamTip();
    if (!document) return;
    tipLine = document->caretLine;
    tipWindow = ShowPopup(*this, tipObject.get(), tipColumn, prototypeText.View());
}

// The result is false for the "Uses" item and in directive mode, and true otherwise, even when no
// list is open.
bool TextArea::AcceptListItem() {
    if (!listWindow || !document) return true;
    const bool directive = listDirectiveMode;
    // Read before HideList, since ListSelectedItem gives an empty string once listWindow is null.
    WideString item = ListSelectedItem(*this);
    item.TrimRight();
    if (item.CompareNoCase(L"Uses \"") == 0) {
        HideList();
        RunCommand(*this, Command::InsertUsesLine);
        return false;
    }
    // A generic type is cut behind "(Of": "List(Of T)" has the match at 4 and keeps 7 characters,
    // "List(Of", ready for the type argument.
    if (const std::size_t of = item.Find(L"(Of "); of != kNoIndex) item.Truncate(of + 3);
    if (!item.IsEmpty()) {
        const int line = document->caretLine;
        const TextLine* record = document->Line(line);
        // The range is worked out on the expanded text because the caret and the selection are
        // given in columns.
        const WideString expanded = record ? record->ExpandedText() : WideString();
        const auto [from, to] = AcceptedItemRange(*this, expanded, document->caretColumn);
        document->SetSelection(line, from, line, to);
        document->ReplaceSelection(item.View(), true, false, ScrollMode::Minimal);
    }
    HideList();
    if (assignmentMode) HideParamTip();
    return !directive;
}

void TextArea::UpdateListFilter() {
    if (!listWindow || !document) return;
    // Left of the column it was opened for, the caret is no longer in the word that the list
    // completes.
    if (document->caretColumn < listColumn) {
        HideList();
        return;
    }
    WideString word = TextAreaGetWordAtCaret(hwnd_, true);
    // The prefix is put in front of what was typed, so "ab" and "Re" look up "abRe"; an empty word
    // stays empty.
    if (!word.IsEmpty()) word.AssignConcat(commonPrefix, word);
    if (word.FirstChar() == L'.') word.Erase(0, 1);
    PutListSelected(listObject.get(), word.View());
}

void TextArea::RelayToTip(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!hoverTipWindow) return;
    // A tip that is a top-level window without an owner is given the editor's top-level window as
    // owner, which keeps it above that window. Once it has an owner, this step is skipped.
    if (GetAncestor(hoverTipWindow, GA_PARENT) == GetDesktopWindow() && !GetWindow(hoverTipWindow, GW_OWNER))
        SetWindowLongPtrW(hoverTipWindow, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(GetTopLevel()));
    // The tool is registered without TTF_SUBCLASS, so the tooltip sees no mouse messages of this
    // window unless they are relayed.
    MSG relayed{hwnd_, message, wParam, lParam, GetMessageTime(), {}};
    SendMessageW(hoverTipWindow, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

// Showing takes two steps: this method works out the text and the rectangle and asks the frame for
// a value, and SetHoverTool puts the tip up once there is one. Hiding is done at once.
void TextArea::HoverTip(bool show) {
    if (!hoverTipWindow || !document) return;
    if (!hoverEnabled && show) return;
    WideString text;
    if (show) {
        if (!hoverRange.empty()) {
            text = document->SelectedText();
        } else if (const TextLine* record = document->Line(hoverRange.startLine)) {
            const WideString expanded = record->ExpandedText();
            // One column is added so that the character under the pointer belongs to the
            // expression: column 4 searches back from 5, or from the end of a shorter line.
            const auto after =
                std::min<std::size_t>(static_cast<std::size_t>(hoverRange.startColumn) + 1, expanded.Length());
            std::size_t back = 0;
            text = expanded.ExpressionBefore(after, nullptr, &back);
            const std::size_t start = after - std::min(back, after);
            // A dot directly before the expression is put back, so that a member written as
            // ".Name" is asked for with its dot.
            if (!text.IsEmpty() && start > 0 && expanded.CharAt(start - 1) == L'.') text.Insert(L".", 0);
        }
        // As long as the pointer stays on the same character or selection, the frame isn't asked
        // again.
        if (hoverRange == lastHoverRange) return;
        lastHoverRange = hoverRange;
        RECT client{};
        ::GetClientRect(hwnd_, &client);
        const Selection& r = hoverRange;
        hoverRectangle.top = RowTop(r.startLine);
        hoverRectangle.bottom = RowTop(r.endLine) + lineHeight;
        if (r.startLine == r.endLine) {
            hoverRectangle.left = ColumnX(r.startLine, r.startColumn);
            // An empty range is made one column wide, from 5 to 6 for column 5, since a rectangle
            // without width would hold no point.
            hoverRectangle.right = ColumnX(r.endLine, r.endColumn == r.startColumn ? r.endColumn + 1 : r.endColumn);
        } else {
            hoverRectangle.left = TextLeft() + 3;
            hoverRectangle.right = client.right;
        }
        // The old tool goes before a new value is asked for, because its rectangle no longer fits
        // the range.
        if (hoverToolActive) SetHoverTool(false, {});
        if (text.IsEmpty()) show = false;
    }
    // With no text `show` is false and the tool is already gone, so the call ends here without a
    // request.
    if (show == hoverToolActive) return;
    if (show)
        frame->requestHoverValue(hwnd_, text.View());
    else
        SetHoverTool(false, {});
}

// Adds or deletes the tool just when its state changes, so it is never registered twice. Adding
// uses hoverRectangle, which HoverTip must have set before.
void TextArea::SetHoverTool(bool show, std::wstring_view text) {
    if (!hoverTipWindow || show == hoverToolActive) return;
    const WideString value(text);
    TTTOOLINFOW tool = HoverToolInfo(*this, value.Text());
    SendMessageW(hoverTipWindow, show ? TTM_ADDTOOLW : TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    hoverToolActive = show;
    // The value comes after the mouse came to rest: the tip hears where it rests, so that it shows without another
    // move.
    POINT cursor{};
    if (show && ::GetCursorPos(&cursor) && ::ScreenToClient(hwnd_, &cursor) && PtInRect(&hoverRectangle, cursor))
        RelayToTip(WM_MOUSEMOVE, 0, MAKELPARAM(cursor.x, cursor.y));
}

} // namespace ide

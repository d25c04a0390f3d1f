#include "ide/controls/combo_list.h"

#include "ide/controls/wnd.h"

namespace ide {
namespace {

LPARAM TextParam(const wchar_t* text) { return reinterpret_cast<LPARAM>(text ? text : L""); }

// Adds or inserts a text, then attaches the data when there is some and the text went in.
LRESULT AddItem(HWND control, UINT message, WPARAM index, const wchar_t* text, LPARAM data, UINT setData,
                LRESULT failed) {
    const LRESULT added = SendMessageW(control, message, index, TextParam(text));
    if (data != 0 && added != failed && added >= 0) SendMessageW(control, setData, static_cast<WPARAM>(added), data);
    return added;
}

} // namespace

LRESULT ComboAddString(HWND combo, const wchar_t* text, LPARAM data) {
    return AddItem(combo, CB_ADDSTRING, 0, text, data, CB_SETITEMDATA, CB_ERR);
}
LRESULT ComboInsertString(HWND combo, WPARAM index, const wchar_t* text, LPARAM data) {
    return AddItem(combo, CB_INSERTSTRING, index, text, data, CB_SETITEMDATA, CB_ERR);
}
LRESULT ComboFindStringExact(HWND combo, const wchar_t* text) {
    if (!text) return -1;
    return SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
}
LRESULT ComboGetCount(HWND combo) { return SendMessageW(combo, CB_GETCOUNT, 0, 0); }
LRESULT ComboGetCurSel(HWND combo) { return SendMessageW(combo, CB_GETCURSEL, 0, 0); }
void ComboResetContent(HWND combo) { SendMessageW(combo, CB_RESETCONTENT, 0, 0); }
LRESULT ComboSetCurSel(HWND combo, WPARAM index) { return SendMessageW(combo, CB_SETCURSEL, index, 0); }
LRESULT ComboGetItemData(HWND combo, WPARAM index) { return SendMessageW(combo, CB_GETITEMDATA, index, 0); }
LRESULT ComboSetItemData(HWND combo, WPARAM index, LPARAM data) {
    return SendMessageW(combo, CB_SETITEMDATA, index, data);
}
WideString ComboGetLBText(HWND combo, WPARAM index) {
    return Wnd(combo).GetItemTextByMessage(CB_GETLBTEXTLEN, CB_GETLBTEXT, index);
}

LRESULT ListAddString(HWND list, const wchar_t* text, LPARAM data) {
    return AddItem(list, LB_ADDSTRING, 0, text, data, LB_SETITEMDATA, LB_ERR);
}
LRESULT ListInsertString(HWND list, WPARAM index, const wchar_t* text, LPARAM data) {
    return AddItem(list, LB_INSERTSTRING, index, text, data, LB_SETITEMDATA, LB_ERR);
}
LRESULT ListDeleteString(HWND list, WPARAM index) { return SendMessageW(list, LB_DELETESTRING, index, 0); }
LRESULT ListGetCount(HWND list) { return SendMessageW(list, LB_GETCOUNT, 0, 0); }
LRESULT ListGetCurSel(HWND list) { return SendMessageW(list, LB_GETCURSEL, 0, 0); }
LRESULT ListGetTopIndex(HWND list) { return SendMessageW(list, LB_GETTOPINDEX, 0, 0); }
void ListResetContent(HWND list) { SendMessageW(list, LB_RESETCONTENT, 0, 0); }
LRESULT ListSetCurSel(HWND list, WPARAM index) { return SendMessageW(list, LB_SETCURSEL, index, 0); }
LRESULT ListSetTopIndex(HWND list, WPARAM index) { return SendMessageW(list, LB_SETTOPINDEX, index, 0); }
LRESULT ListGetItemData(HWND list, WPARAM index) { return SendMessageW(list, LB_GETITEMDATA, index, 0); }
LRESULT ListSetItemData(HWND list, WPARAM index, LPARAM data) {
    return SendMessageW(list, LB_SETITEMDATA, index, data);
}
RECT* ListGetItemRect(HWND list, WPARAM index, RECT* rect) {
    SendMessageW(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(rect));
    return rect;
}
void ListSetHorizontalExtent(HWND list, WPARAM width) { SendMessageW(list, LB_SETHORIZONTALEXTENT, width, 0); }
WideString ListGetText(HWND list, WPARAM index) {
    return Wnd(list).GetItemTextByMessage(LB_GETTEXTLEN, LB_GETTEXT, index);
}

} // namespace ide

// The IDE's dialogs and frame fill and read combo and list boxes through these wrappers, which send texts as wide
// strings (a null text as ""), attach item data only when there is some, and read item texts as `WideString`. They
// work on any combo box, including the fancy combo box, which passes the messages on to its own.
#pragma once

#include "base/platform.h"
#include "ide/text/wide_string.h"

namespace ide {

LRESULT ComboAddString(HWND combo, const wchar_t* text, LPARAM data);
LRESULT ComboInsertString(HWND combo, WPARAM index, const wchar_t* text, LPARAM data);
// -1 for a null text.
LRESULT ComboFindStringExact(HWND combo, const wchar_t* text);
LRESULT ComboGetCount(HWND combo);
LRESULT ComboGetCurSel(HWND combo);
void ComboResetContent(HWND combo);
LRESULT ComboSetCurSel(HWND combo, WPARAM index);
LRESULT ComboGetItemData(HWND combo, WPARAM index);
LRESULT ComboSetItemData(HWND combo, WPARAM index, LPARAM data);
WideString ComboGetLBText(HWND combo, WPARAM index);

LRESULT ListAddString(HWND list, const wchar_t* text, LPARAM data);
LRESULT ListInsertString(HWND list, WPARAM index, const wchar_t* text, LPARAM data);
LRESULT ListDeleteString(HWND list, WPARAM index);
LRESULT ListGetCount(HWND list);
LRESULT ListGetCurSel(HWND list);
LRESULT ListGetTopIndex(HWND list);
void ListResetContent(HWND list);
LRESULT ListSetCurSel(HWND list, WPARAM index);
LRESULT ListSetTopIndex(HWND list, WPARAM index);
LRESULT ListGetItemData(HWND list, WPARAM index);
LRESULT ListSetItemData(HWND list, WPARAM index, LPARAM data);
RECT* ListGetItemRect(HWND list, WPARAM index, RECT* rect);
void ListSetHorizontalExtent(HWND list, WPARAM width);
WideString ListGetText(HWND list, WPARAM index);

} // namespace ide

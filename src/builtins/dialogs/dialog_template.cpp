#include "builtins/dialogs/dialog_template.h"

#include "base/this_module.h"
#include "engine/core/names.h"
#include "engine/core/window_services.h"
#include "ovb/automation/about.h"
#include "ovb/window_procedures.h"

#include <atomic>

namespace {

// That of the system's button class, and so the same for every button.
std::atomic<WNDPROC> systemButtonProcedure;

int WidthOf(const RECT& area) { return area.right - area.left; }
int HeightOf(const RECT& area) { return area.bottom - area.top; }

// The system's units are 1/4 of the font's width and 1/8 of its height.
RECT ToPixels(HWND dialog, const DlgRect& bounds) {
    RECT mapped{bounds.x, 2 * bounds.y, bounds.width, 2 * bounds.height};
    MapDialogRect(dialog, &mapped);
    const LONG left = mapped.left / 2;
    const LONG top = mapped.top / 3;
    return {left, top, left + mapped.right / 2, top + mapped.bottom / 3};
}

void ReportFocusOf(HWND button) {
    systemButtonProcedure = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(button, GWLP_WNDPROC));
    SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(OV_ButtonWndProc));
}

} // namespace

LRESULT CALLBACK OV_ButtonWndProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETFOCUS) {
        PostMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), kButtonGotFocus),
                     reinterpret_cast<LPARAM>(button));
    }
    return CallWindowProcW(systemButtonProcedure, button, message, wParam, lParam);
}

void OV_DlgControl::create(HWND dialog, HFONT font) const {
    RECT area = ToPixels(dialog, bounds);
    InflateRect(&area, inset, inset);

    const DWORD extendedStyle = WS_EX_NOPARENTNOTIFY | (style & WS_BORDER ? WS_EX_CLIENTEDGE : 0);
    const HWND control =
        OV_CreateWindowEx(extendedStyle, windowclass, text.c_str(), style | WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, dialog,
                          reinterpret_cast<HMENU>(INT_PTR{id}), ThisModule(), nullptr);
    if (!control) return;
    if (font) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SetWindowPos(control, nullptr, area.left, area.top, WidthOf(area), HeightOf(area), SWP_NOZORDER);
    if (OV_SameName(windowclass, L"BUTTON")) ReportFocusOf(control);
}

void OV_Dlg::layout(HWND dialog, HWND frame, int defaultButton) {
    place(dialog, frame);
    OV_SetWindowText(frame, title_.c_str());

    if (!font_ && !fontdescription_.empty()) font_ = OV_CreateDialogFont(fontdescription_);
    const HFONT font = font_ ? font_.get() : reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    for (const OV_DlgControl& control : controls_) control.create(dialog, font);

    if (const HWND button = GetDlgItem(dialog, defaultButton)) {
        SendMessageW(dialog, DM_SETDEFID, defaultButton, 0);
        SendMessageW(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    }
}

void OV_Dlg::place(HWND dialog, HWND frame) const {
    RECT whole{};
    RECT client{};
    GetWindowRect(frame, &whole);
    GetClientRect(frame, &client);

    const RECT wanted = ToPixels(dialog, bounds_);
    const int width = WidthOf(wanted) + WidthOf(whole) - WidthOf(client);
    const int height = HeightOf(wanted) + HeightOf(whole) - HeightOf(client);
    POINT corner{wanted.left, wanted.top};
    if (bounds_.x == DlgRect::kCentred && bounds_.y == DlgRect::kCentred) {
        RECT workArea{};
        OA_GetDesktopRect(&workArea, dialog);
        corner = {(WidthOf(workArea) - width) / 2, (HeightOf(workArea) - height) / 2};
    }
    MoveWindow(frame, corner.x, corner.y, width, height, FALSE);

    if (frame == dialog) return;
    GetClientRect(frame, &client);
    MoveWindow(dialog, 0, 0, WidthOf(client), HeightOf(client), FALSE);
}

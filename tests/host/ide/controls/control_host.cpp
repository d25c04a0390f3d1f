/*
 * Gives the control tests a real parent window that logs what its children tell it, and renders a
 * control into memory for pixel checks. The window procedure finds its ControlHost through the
 * window's user data, which is set after creation and zeroed before destruction, so messages
 * outside that span get default handling alone. A sent message is logged inside the sender's call,
 * while a posted one is logged once pump dispatches it.
 */
#include "host/ide/controls/control_host.h"

#include <gtest/gtest.h>

namespace {

constexpr wchar_t kHostClass[] = L"IdeControlHost";

ControlHost* HostOf(HWND window) { return reinterpret_cast<ControlHost*>(GetWindowLongPtrW(window, GWLP_USERDATA)); }

} // namespace

// Finds the DLL only if the process has loaded it already: GetModuleHandleW loads nothing and
// takes no reference.
HINSTANCE IdeModule() { return GetModuleHandleW(L"ovb9_64.dll"); }

UINT ToolbarNotice() { return RegisterWindowMessageW(L"OrvalexToolbar.9"); }

ControlHost::ControlHost() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kHostClass;
    // For a second host in the same process this fails because the class exists, which does no
    // harm: the class registered first has the same procedure.
    RegisterClassW(&windowClass);
    window_ = CreateWindowExW(0, kHostClass, L"IDE controls", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 700, 300,
                              nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    pump();
}

ControlHost::~ControlHost() {
    // Cleared first, so that the messages DestroyWindow sends are not logged into an object that
    // is going away.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
    pump();
}

HWND ControlHost::create(const wchar_t* className, DWORD style, int x, int y, int width, int height, int id,
                         const wchar_t* title) const {
    // For a child window the menu argument is its id, which comes back in the low word of
    // WM_COMMAND's wParam.
    HWND control = CreateWindowExW(0, className, title, WS_CHILD | WS_VISIBLE | style, x, y, width, height, window_,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), IdeModule(), nullptr);
    EXPECT_NE(control, nullptr) << "a window of the class " << testing::PrintToString(std::wstring(className));
    return control;
}

void ControlHost::pump() {
    MSG message;
    // The limit keeps a control that posts or repaints without end from hanging the test.
    for (int i = 0; i < 1000 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

LRESULT CALLBACK ControlHost::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ControlHost* host = HostOf(window);
    if (host) {
        if (message == ToolbarNotice()) {
            host->notices.push_back({message, wParam, lParam});
            // Neither 0 nor -1 is a buffer. Any other value is written through as room for 80
            // characters, so a longer tooltip is cut to 79 and a terminator.
            if (lParam != 0 && lParam != -1 && !host->tooltip.empty()) {
                wcsncpy_s(reinterpret_cast<wchar_t*>(lParam), 80, host->tooltip.c_str(), _TRUNCATE);
            }
            return 0;
        }
        if (message == WM_COMMAND || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_KEYDOWN) {
            host->notices.push_back({message, wParam, lParam});
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

Painted::Painted(HWND control) {
    RECT client{};
    GetClientRect(control, &client);
    width_ = client.right;
    height_ = client.bottom;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width_;
    // A negative height puts the top row first, so at() can index by y * width_ + x; 32-bit rows
    // have no padding.
    info.bmiHeader.biHeight = -height_;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<const std::uint32_t*>(bits);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap_);
    // A colour no control paints, so that what was left alone shows.
    RECT all{0, 0, width_, height_};
    HBRUSH unpainted = CreateSolidBrush(RGB(1, 2, 3));
    FillRect(dc, &all, unpainted);
    DeleteObject(unpainted);
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    // GDI may batch drawing, and bits_ is read directly, so the batch has to be finished first.
    GdiFlush();
    SelectObject(dc, old);
    DeleteDC(dc);
}

Painted::~Painted() { DeleteObject(bitmap_); }

COLORREF Painted::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
    const std::uint32_t pixel = bits_[y * width_ + x];
    // The bitmap holds 0x00RRGGBB and a COLORREF 0x00BBGGRR: a pixel of 0x00FF8000 becomes
    // RGB(0xFF, 0x80, 0).
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

int Painted::count(const RECT& area, COLORREF colour) const {
    int found = 0;
    // Right and bottom are exclusive, and pixels outside the bitmap read as CLR_INVALID, so they
    // match no real colour.
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) found += at(x, y) == colour ? 1 : 0;
    }
    return found;
}

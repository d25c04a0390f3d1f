// A host window for the IDE's controls: it records what the controls tell it, and paints a control into memory so
// that a test can read its colours back.
#pragma once

#include "base/platform.h"

#include <string>
#include <vector>

struct Notice {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class ControlHost {
public:
    ControlHost();
    ControlHost(const ControlHost&) = delete;
    ControlHost& operator=(const ControlHost&) = delete;
    ~ControlHost();

    HWND window() const { return window_; }
    // A child of the host, of an IDE class.
    HWND create(const wchar_t* className, DWORD style, int x, int y, int width, int height, int id = 100,
                const wchar_t* title = L"") const;
    // Dispatches what is waiting, so that posted notices arrive.
    static void pump();
    // What reached the host: the toolbar message, WM_COMMAND and mouse buttons, in order.
    std::vector<Notice> notices;
    // What the host writes into a tooltip buffer that a control hands it.
    std::wstring tooltip;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND window_;
};

// The DLL's instance, to which the IDE's window classes belong.
HINSTANCE IdeModule();
UINT ToolbarNotice();

// A control painted into a 32-bit bitmap through WM_PRINTCLIENT.
class Painted {
public:
    explicit Painted(HWND control);
    Painted(const Painted&) = delete;
    Painted& operator=(const Painted&) = delete;
    ~Painted();
    COLORREF at(int x, int y) const;
    int width() const { return width_; }
    int height() const { return height_; }
    // How many pixels of a rectangle have the colour.
    int count(const RECT& area, COLORREF colour) const;

private:
    int width_;
    int height_;
    HBITMAP bitmap_ = nullptr;
    const std::uint32_t* bits_ = nullptr;
};

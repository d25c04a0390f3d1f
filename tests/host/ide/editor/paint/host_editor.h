// A code editor that a host makes by its class name, on a window of its own that hands the editor's keys back to
// it, as a frame does.
#pragma once

#include "base/platform.h"

#include <string>

namespace paint_host {

class HostEditor {
public:
    HostEditor(int width, int height);
    ~HostEditor();
    HostEditor(const HostEditor&) = delete;
    HostEditor& operator=(const HostEditor&) = delete;

    HWND area() const { return area_; }
    void type(const std::wstring& characters) const;
    void press(UINT virtualKey) const;
    std::wstring text() const;
    std::wstring line(int zeroBased) const;

private:
    HWND parent_ = nullptr;
    HWND area_ = nullptr;
};

void Pump();

} // namespace paint_host

#include "ide/controls/window_class.h"

namespace ide {

bool RegisterWindowClass(const WindowClassSpec& spec, HINSTANCE instance) {
    WNDCLASSW windowClass{};
    windowClass.style = spec.style;
    windowClass.lpfnWndProc = spec.procedure;
    windowClass.cbWndExtra = spec.extraBytes;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(spec.cursor));
    windowClass.lpszClassName = spec.name;
    return RegisterClassW(&windowClass) != 0;
}

void UnregisterWindowClass(const WindowClassSpec& spec, HINSTANCE instance) { UnregisterClassW(spec.name, instance); }

} // namespace ide

#include "ide/controls/window_class.h"

namespace ide {

bool RegisterWindowClass(const WindowClassSpec& spec, HINSTANCE instance) {
    // A global class that another copy of the DLL registered stays that copy's.
    WNDCLASSEXW found{};
    found.cbSize = sizeof found;
    if ((spec.style & CS_GLOBALCLASS) && GetClassInfoExW(instance, spec.name, &found)) return false;
    WNDCLASSW windowClass{};
    windowClass.style = spec.style;
    windowClass.lpfnWndProc = spec.procedure;
    windowClass.cbWndExtra = spec.extraBytes;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(spec.cursor));
    windowClass.lpszClassName = spec.name;
    return RegisterClassW(&windowClass) != 0;
}

// A global class is found by its name from any module: a copy of the DLL that goes away leaves the class of the copy
// that registered it.
void UnregisterWindowClass(const WindowClassSpec& spec, HINSTANCE instance) {
    WNDCLASSEXW found{};
    found.cbSize = sizeof found;
    if (GetClassInfoExW(instance, spec.name, &found) && found.lpfnWndProc != spec.procedure) return;
    UnregisterClassW(spec.name, instance);
}

} // namespace ide

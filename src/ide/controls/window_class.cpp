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

// Only a class that this copy of the module registered: a second copy loaded into the process fails to register
// the global classes of the first, and must not take them away when it unloads.
void UnregisterWindowClass(const WindowClassSpec& spec, HINSTANCE instance) {
    WNDCLASSW registered{};
    if (!GetClassInfoW(instance, spec.name, &registered) || registered.lpfnWndProc != spec.procedure) return;
    UnregisterClassW(spec.name, instance);
}

} // namespace ide

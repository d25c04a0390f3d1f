#include "ide/controls/window_class.h"

#include <algorithm>
#include <vector>

namespace ide {
namespace {

// The classes this module registered itself. A second copy of the DLL in the process finds the global classes
// taken; it must not unregister them at its detach, or the first copy's windows could no longer be made.
std::vector<const WindowClassSpec*>& RegisteredClasses() {
    static std::vector<const WindowClassSpec*> classes;
    return classes;
}

} // namespace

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
    if (!RegisterClassW(&windowClass)) return false;
    RegisteredClasses().push_back(&spec);
    return true;
}

void UnregisterWindowClass(const WindowClassSpec& spec, HINSTANCE instance) {
    auto& classes = RegisteredClasses();
    const auto found = std::find(classes.begin(), classes.end(), &spec);
    if (found == classes.end()) return;
    classes.erase(found);
    UnregisterClassW(spec.name, instance);
}

} // namespace ide

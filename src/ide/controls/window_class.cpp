#include "ide/controls/window_class.h"

#include <algorithm>
#include <vector>

namespace ide {
namespace {

// The classes this module registered itself. A second copy of the DLL in the process finds the global classes
// taken; it must not unregister them at its detach, or the first copy's windows could no longer be made.
std::vector<const WindowClassRow*>& RegisteredClasses() {
    static std::vector<const WindowClassRow*> classes;
    return classes;
}

} // namespace

bool RegisterWindowClass(const WindowClassRow& row, HINSTANCE instance) {
    // A global class that another copy of the DLL registered stays that copy's.
    WNDCLASSEXW found{};
    found.cbSize = sizeof found;
    if ((row.style & CS_GLOBALCLASS) && GetClassInfoExW(instance, row.name, &found)) return false;
    WNDCLASSW windowClass{};
    windowClass.style = row.style;
    windowClass.lpfnWndProc = row.procedure;
    windowClass.cbWndExtra = row.extraBytes;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(row.cursor));
    windowClass.lpszClassName = row.name;
    if (!RegisterClassW(&windowClass)) return false;
    RegisteredClasses().push_back(&row);
    return true;
}

void UnregisterWindowClass(const WindowClassRow& row, HINSTANCE instance) {
    auto& classes = RegisteredClasses();
    const auto found = std::find(classes.begin(), classes.end(), &row);
    if (found == classes.end()) return;
    classes.erase(found);
    UnregisterClassW(row.name, instance);
}

} // namespace ide

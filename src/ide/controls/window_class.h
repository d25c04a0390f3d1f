// How an IDE window class is described. Each control declares one of these beside its window procedure, and the IDE's
// attach registers them all from one table (src/ide/attach.cpp), in order, and unregisters them at detach in the
// reverse order. All IDE classes have no icon, no background brush and no menu, and belong to this DLL's instance.
#pragma once

#include "base/platform.h"

namespace ide {

struct WindowClassRow {
    const wchar_t* name;
    UINT style;
    int extraBytes;
    WNDPROC procedure;
    // A system cursor, as the number of IDC_ARROW and its kin.
    int cursor = 32512;
};

bool RegisterWindowClass(const WindowClassRow& row, HINSTANCE instance);
void UnregisterWindowClass(const WindowClassRow& row, HINSTANCE instance);

} // namespace ide

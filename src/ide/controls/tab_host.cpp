/*
 * Holds the single lookup shared by the tab windows; until one is installed, TabHostOf answers
 * null.
 */
#include "ide/controls/tab_windows.h"

namespace ide {
namespace {

TabHostLookup tabHostLookup = nullptr;

} // namespace

void SetTabHostLookup(TabHostLookup lookup) { tabHostLookup = lookup; }

TabHost* TabHostOf(HWND window) {
    HWND parent = window ? GetParent(window) : nullptr;
    return parent && tabHostLookup ? tabHostLookup(parent) : nullptr;
}

} // namespace ide

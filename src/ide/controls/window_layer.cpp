#include "ide/controls/window_layer.h"

#include "base/critical_section.h"
#include "base/handle.h"

#include <optional>
#include <utility>

namespace ide {
namespace {

DWORD forwardingSlot = TLS_OUT_OF_INDEXES;
std::optional<CriticalSection> helpLock;
LibraryHandle helpLibrary;

} // namespace

bool WndLayerInit() {
    forwardingSlot = TlsAlloc();
    if (forwardingSlot == TLS_OUT_OF_INDEXES) return false;
    helpLock.emplace();
    return true;
}

void WndLayerTerm() {
    if (forwardingSlot == TLS_OUT_OF_INDEXES) return;
    TlsFree(std::exchange(forwardingSlot, TLS_OUT_OF_INDEXES));
    helpLibrary.reset();
    helpLock.reset();
}

HWND ForwardingMark() {
    if (forwardingSlot == TLS_OUT_OF_INDEXES) return nullptr;
    return static_cast<HWND>(TlsGetValue(forwardingSlot));
}

void SetForwardingMark(HWND window) {
    if (forwardingSlot != TLS_OUT_OF_INDEXES) TlsSetValue(forwardingSlot, window);
}

// The library is loaded outside the lock; of two threads that race, the first handle stored wins and the other is
// freed again.
HMODULE HelpLibrary() {
    if (!helpLock) return nullptr;
    {
        ScopedLock lock(*helpLock);
        if (helpLibrary) return helpLibrary.get();
    }
    // Only the system's copy: a file of that name in the program's or the current folder is never loaded.
    LibraryHandle library(LoadLibraryExW(L"hhctrl.ocx", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    if (!library) return nullptr;
    ScopedLock lock(*helpLock);
    if (!helpLibrary) helpLibrary = std::move(library);
    return helpLibrary.get();
}

} // namespace ide

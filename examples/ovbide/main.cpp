// A small host that opens the IDE on the modules named on its command line:
//
//     ovbide [FILE...]
//
// It gives the frame its file commands and sheet tabs, opens each file in a sheet of its own, and runs a message
// loop until the frame is closed.
#include "ovb/ide.h"

#include <ole2.h>
#include <windows.h>

namespace {

constexpr WPARAM kFeatureFileCommands = 0x0004;
constexpr WPARAM kFeatureSplit = 0x0010;
constexpr WPARAM kFeatureSheetTabs = 0x0020;
constexpr WPARAM kFeatureQuitOnClose = 0x0400;

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (FAILED(OleInitialize(nullptr))) return 1;
    HWND frame = QE_CreateOverlappedWindow(CW_USEDEFAULT, CW_USEDEFAULT, 960, 720);
    if (!frame) {
        OleUninitialize();
        return 1;
    }
    // The panes stay in view after a run, so that what the module printed can be read.
    const WPARAM features = kFeatureFileCommands | kFeatureSplit | kFeatureSheetTabs | kFeatureQuitOnClose;
    SendMessageW(frame, FRM_SETFEATURES, features, features);
    for (int i = 1; i < argc; ++i) {
        wchar_t path[MAX_PATH];
        const DWORD length = GetFullPathNameW(argv[i], MAX_PATH, path, nullptr);
        const wchar_t* name = length > 0 && length < MAX_PATH ? path : argv[i];
        SendMessageW(frame, FRM_SAVEOPEN, 1, reinterpret_cast<LPARAM>(name));
    }
    ShowWindow(frame, SW_SHOWNORMAL);
    UpdateWindow(frame);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    if (IsWindow(frame)) DestroyWindow(frame);
    OleUninitialize();
    return 0;
}

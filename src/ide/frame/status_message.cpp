// The frame's status message: the one way every status text reaches the user.
//
// The text goes into the status bar when the bar is shown, and then to the host, which may take it (its sink) or
// always takes it (a status callback). Left to the frame, a text that comes with a beep beeps, and it is shown in a
// message box when nobody could see it in the status bar: the bar is hidden, or the frame is hidden or iconic.
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_window.h"
#include "ide/frame/host_sink.h"

#include <string>

namespace ide {
namespace {

bool StatusBarShown(EditorFrame& frame) {
    return HasFeature(frame, feature::StatusBar) && Child(frame, child::StatusBar) != nullptr;
}

bool FrameInView(EditorFrame& frame) {
    HWND window = frame.windows.frame;
    return IsWindowVisible(window) && !IsIconic(GetAncestor(window, GA_ROOT));
}

} // namespace

void ShowStatusMessage(EditorFrame& frame, std::wstring_view text, bool beep) {
    const std::wstring copy(text);
    const bool shown = StatusBarShown(frame);
    if (shown) SendMessageW(Child(frame, child::StatusBar), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(copy.c_str()));
    if (HostStatusMessage(frame, text, beep) || !beep) return;
    MessageBeep(MB_ICONASTERISK);
    if (!shown || !FrameInView(frame)) FrameMessageBox(frame, text, MB_OK | MB_ICONINFORMATION);
}

} // namespace ide

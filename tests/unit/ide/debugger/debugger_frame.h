// A real editor frame for the debugger's tests, made in this program after the IDE's attach, with a recorder of
// every debugger text the frame hands to its host.
#pragma once

#include "ide/debugger/debugger_client.h"
#include "ide/editor/sheet.h"
#include "ide/frame/editor_frame.h"

#include <string>
#include <utility>
#include <vector>

namespace debugger_test {

class DebuggerFrame {
public:
    DebuggerFrame();
    DebuggerFrame(const DebuggerFrame&) = delete;
    DebuggerFrame& operator=(const DebuggerFrame&) = delete;
    ~DebuggerFrame();

    HWND window() const { return window_; }
    ide::EditorFrame& frame() const { return *ide::EditorFrame::Of(window_); }
    ide::Sheet& sheet() const { return *frame().sheets.current; }
    HWND pane(int id) const { return GetDlgItem(window_, id); }
    std::wstring paneText(int id) const;
    void setPaneText(int id, const wchar_t* text) const;
    // The current sheet gets a name and a text, as a file would give them.
    void setModule(const wchar_t* name, const wchar_t* text) const;

    // The frame as the remote end of a connection: texts go to the host's debugger-text callback, recorded here.
    void goRemote() const;
    // What the frame sent to its host since the last call, each text with its id.
    std::vector<std::pair<std::wstring, int>> takeSent() const;

    // Handles messages until the queue is empty, or for at most `milliseconds`.
    static void pump(int milliseconds = 2000);

private:
    HWND window_ = nullptr;
};

} // namespace debugger_test

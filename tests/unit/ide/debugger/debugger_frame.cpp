/*
 * Creates a visible frame window for a test and records the texts it hands to its window callback.
 * RecordText is given the window but no fixture, so the records sit in one static map keyed by
 * window. The callback is installed after the first pump, so texts from the window's start-up are
 * not recorded. takeSent empties a window's record, and the destructor removes it.
 */
#include "debugger_frame.h"
#include "support/message_pump.h"

#include "unit/ide/controls/ide_attached.h"

#include "ovb/ide.h"

#include <map>

namespace debugger_test {
namespace {

std::map<HWND, std::vector<std::pair<std::wstring, int>>>& Sent() {
    static std::map<HWND, std::vector<std::pair<std::wstring, int>>> sent;
    return sent;
}

void CALLBACK RecordText(HWND frame, const wchar_t* text, long id) { Sent()[frame].emplace_back(text, id); }

} // namespace

DebuggerFrame::DebuggerFrame() {
    EnsureIdeAttached();
    OleInitialize(nullptr);
    window_ = QE_CreateOverlappedWindow(20, 20, 800, 600);
    if (!window_) return;
    ShowWindow(window_, SW_SHOWNORMAL);
    pump();
    SendMessageW(window_, FRM_SETWINDOWCALLBACK, 6, reinterpret_cast<LPARAM>(&RecordText));
}

DebuggerFrame::~DebuggerFrame() {
    if (IsWindow(window_)) DestroyWindow(window_);
    // This follows DestroyWindow because a text sent during destruction would create the entry
    // again.
    Sent().erase(window_);
    pump(500);
}

std::wstring DebuggerFrame::paneText(int id) const {
    HWND child = pane(id);
    const int length = GetWindowTextLengthW(child);
    // The extra character is room for the terminator that GetWindowTextW writes; the resize below
    // removes it.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(child, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void DebuggerFrame::setPaneText(int id, const wchar_t* text) const {
    SendMessageW(pane(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

void DebuggerFrame::setModule(const wchar_t* name, const wchar_t* text) const {
    ide::SetSheetText(sheet(), false, name, text);
}

void DebuggerFrame::goRemote() const { frame().state.remote = true; }

std::vector<std::pair<std::wstring, int>> DebuggerFrame::takeSent() const {
    auto sent = std::move(Sent()[window_]);
    Sent()[window_].clear();
    return sent;
}

void DebuggerFrame::pump(int milliseconds) { PumpWaitingMessages(static_cast<ULONGLONG>(milliseconds)); }

} // namespace debugger_test

// What the frame's message handlers share: how texts go in and out, and how results are spelled. The handlers
// themselves stand by topic in the frame_*messages.cpp files, the table of their rows in frame_messages.cpp.
#pragma once

#include "ide/controls/wnd.h"
#include "ide/editor/sheet.h"
#include "ide/frame/editor_frame.h"

#include "base/bstr.h"

#include <string>
#include <string_view>

namespace ide::frame_message {

using Handler = LRESULT (*)(EditorFrame&, WPARAM, LPARAM);

struct MessageRow {
    UINT id;
    Handler handler;
};

constexpr int kRecentMax = 9;
constexpr int kTabAsSpacesCommand = 331;
constexpr int kTabWidthCommandBase = 349; // Tab Width n is 349 + n

inline LRESULT TextOut(EditorFrame& frame, std::wstring_view text, WPARAM size, LPARAM buffer) {
    const std::wstring copy(text);
    return Wnd(frame.windows.frame).TextToBuffer(copy.c_str(), size, reinterpret_cast<void*>(buffer));
}

inline WideString TextIn(const EditorFrame& frame, LPARAM lParam) {
    return Wnd::TextFromBuffer(frame.state.unicode, reinterpret_cast<const void*>(lParam));
}

inline WideString BstrText(BSTR text) {
    const Bstr owned = Bstr::adopt(text);
    return WideString(owned.get() ? owned.get() : L"");
}

inline bool Local(const EditorFrame& frame) { return !frame.state.remote && frame.link.unit; }
inline LRESULT Done(bool ok) { return ok ? 0 : 1; }
inline LRESULT Flag(bool value) { return value ? 1 : 0; }

inline WideString ModuleArgument(const EditorFrame& frame, LPARAM lParam) {
    WideString name = TextIn(frame, lParam);
    if (name.IsEmpty() && frame.sheets.current) name = frame.sheets.current->name;
    return name;
}

} // namespace ide::frame_message

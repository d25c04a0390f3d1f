// The reply verbs a frame understands, one row each with its handler.
#pragma once

#include "ide/frame/editor_frame.h"

#include <string_view>

namespace ide {

using ReplyHandler = void (*)(EditorFrame& frame, std::wstring_view arguments, std::wstring_view fields);

struct ReplyRow {
    const wchar_t* verb;
    ReplyHandler handler;
};

// The handler of a verb, compared without regard to case; null for a verb that is not in the table.
ReplyHandler FindReplyHandler(std::wstring_view verb);

// The steps that the engine's notifications share with their "!notify_" replies.
void ReplyNotifyBegin(EditorFrame& frame, std::wstring_view arguments, std::wstring_view fields);
void ReplyNotifyEnd(EditorFrame& frame, std::wstring_view arguments, std::wstring_view fields);
void ReplyNotifyPause(EditorFrame& frame, std::wstring_view arguments, std::wstring_view fields);
void ReplyNotifyResume(EditorFrame& frame, std::wstring_view arguments, std::wstring_view fields);
void ReplyNotifyMacroBegin(EditorFrame& frame, std::wstring_view arguments, std::wstring_view fields);
void ReplyNotifyMacroEnd(EditorFrame& frame, std::wstring_view arguments, std::wstring_view fields);
void ReplyNotifyEventModeChanged(EditorFrame& frame, std::wstring_view arguments, std::wstring_view fields);

} // namespace ide

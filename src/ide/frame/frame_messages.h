// The private messages through which a host drives a frame: one row each, most of them a get or a set of one field.
#pragma once

#include "ide/frame/editor_frame.h"

namespace ide {

// False when the message is none of the frame's; result then is untouched.
bool HandleFrameMessage(EditorFrame& frame, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
// The edit-control messages a host may send the frame as if it were one.
bool HandleEditMessage(EditorFrame& frame, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
// A module argument of a message (the current sheet's name when empty). Mode 2: "module|rest", the module made a
// full path when it is a file, returned; the text keeps both. Mode 1 or a quoted text: a name (quoted, or up to a
// blank) and the arguments, which are returned; mode 0: the whole text is the name.
WideString ParseModuleArgument(EditorFrame& frame, WideString& text, int mode);
// The frame's change notice: notification 15 to the engine's host side, EN_CHANGE to the frame's parent.
void SendFrameChanged(EditorFrame& frame);

} // namespace ide

// The private messages through which a host drives a frame: one row each, most of them a get or a set of one field.
#pragma once

#include "ide/frame/editor_frame.h"

namespace ide {

// False when the message is none of the frame's; result then is untouched.
bool HandleFrameMessage(EditorFrame& frame, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
// The edit-control messages a host may send the frame as if it were one.
bool HandleEditMessage(EditorFrame& frame, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
// The frame's change notice: notification 15 to the engine's host side, EN_CHANGE to the frame's parent.
void SendFrameChanged(EditorFrame& frame);

} // namespace ide

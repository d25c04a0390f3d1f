// The handler of each command of the table. The frame's own handlers are defined with the table's rows; those of the
// other parts of the frame forward to them.
#pragma once

#include "ide/frame/command_ids.h"
#include "ide/frame/editor_frame.h"

namespace ide {

template <Command C> bool HandleCommand(EditorFrame& frame);
#define IDE_COMMAND_HANDLER(id, name, host) template <> bool HandleCommand<Command::name>(EditorFrame & frame);
IDE_COMMANDS(IDE_COMMAND_HANDLER)
#undef IDE_COMMAND_HANDLER

// The quick-info tip of the focus child (command 298).
bool ShowQuickInfoTip(EditorFrame& frame);

} // namespace ide

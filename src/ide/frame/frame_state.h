// The engine's state as the frame sees it: from the code unit in this process, or from the mirror of an engine in
// another one. Without a code unit every state is false.
#pragma once

#include "ide/frame/editor_frame.h"

#include <string_view>

namespace ide {

bool IsDesignMode(const EditorFrame& frame);
bool IsDesignModeVisible(const EditorFrame& frame);
bool IsEventMode(const EditorFrame& frame);
bool IsEventModeLoaded(const EditorFrame& frame);
bool IsPaused(const EditorFrame& frame);
bool IsRunning(const EditorFrame& frame);
bool IsStopped(const EditorFrame& frame);
bool IsIdle(const EditorFrame& frame);
bool IsModuleActive(const EditorFrame& frame);
int StackDepth(const EditorFrame& frame);

// The id under which the frame sends and accepts its own debugger texts.
int OwnActionId(const EditorFrame& frame);
// The Stack pane's text; the current stack level goes back to 0.
void SetStackPaneText(EditorFrame& frame, std::wstring_view text);

} // namespace ide

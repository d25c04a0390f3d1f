// The editor frame's window: its class, its creation and destruction, its layout and panes, and the frame's own
// operations on the code unit that the rest of the frame builds on.
#pragma once

#include "ide/controls/window_class.h"
#include "ide/frame/editor_frame.h"

#include <string_view>

namespace ide {

inline constexpr int kFrameSlot = 8; // the window long that holds the EditorFrame
inline constexpr int kFrameExtraBytes = 16;
extern const WindowClassRow kFrameClass;

bool AttachFrameClass(HINSTANCE module);
void DetachFrameClass();

bool IsFrameWindow(HWND window);

// The executable is one of the project's debugging hosts: its frames quit the program when they close.
bool IsDebugHostProcess();
bool IsDebugHostPath(std::wstring_view path);

// The frame's own window work.
bool OnCreate(EditorFrame& frame, const CREATESTRUCTW& create);
void OnDestroy(EditorFrame& frame);
DWORD FrameStyle(const EditorFrame& frame);
bool HasFeature(const EditorFrame& frame, std::uint32_t bit);
bool IsTopLevel(const EditorFrame& frame);
HWND Child(const EditorFrame& frame, int id);

// The code unit.
bool CreateFrameCodeUnit(EditorFrame& frame);
LONGLONG FrameSpecial(EditorFrame& frame, long code, LONGLONG value);
// True when the unit is neither running nor evaluating and shuts down; true without a unit.
bool StopCodeUnit(EditorFrame& frame);
// Clears the callback, removes the extensions and lets go of the unit.
void DisconnectCodeUnit(EditorFrame& frame);

// Features (message 1308).
void SetFeatureFlags(EditorFrame& frame, std::uint32_t mask, std::uint32_t value);

// Layout, panes and focus.
void LayoutFrame(EditorFrame& frame);
HWND FocusedChild(const EditorFrame& frame);
void CheckFocus(EditorFrame& frame);
void ShowPane(EditorFrame& frame, int id, bool focus);
int CurrentPane(const EditorFrame& frame);
void UpdatePaneVisibility(EditorFrame& frame);
bool PaneAreaVisible(const EditorFrame& frame);
// The strip between the Immediate pane and the code editor, and whether a point is in it (the lists standing in
// the strip are not).
RECT SplitterBand(const EditorFrame& frame);
bool InSplitterBand(const EditorFrame& frame, POINT point);
// A press in the band (`end` false, no drag yet) posts the drag's start; moves follow it and the release ends it.
void DragPaneSplit(EditorFrame& frame, int y, bool end);
void BeginSplitDrag(EditorFrame& frame, int position); // message 1529
void EndSplitDrag(EditorFrame& frame);                 // cancelled: kept at the last drawn position

} // namespace ide

// The UserDialog editor's windows: the modal editor dialog, the item frames and their previews, the dialog preview,
// the selection overlay, the property pane and the grid settings.
//
// Each item has a frame window of class "OV_QE_Grab.9" whose first window long points to the item; the editor owns
// the items, so the windows only borrow them. Mouse input of the previews is turned back to the frames, and every
// frame hands it to the editor's tracking, which moves, sizes and draws items in dialog units.
#pragma once

#include "ide/controls/window_class.h"
#include "ide/userdialog/user_dialog_editor.h"

namespace ide {

class EditorFrame;

// What the frame passes to the editor dialog.
struct UserDialogEditorArgs {
    EditorFrame* frame = nullptr;
    HWND owner = nullptr;
    HWND codeEditor = nullptr;
};

// Dialog resources of the editor.
inline constexpr int kEditorDialogResource = 110;
inline constexpr int kPropertyPaneResource = 120;
inline constexpr int kGridSettingsResource = 121;

// Child ids of the editor.
namespace dlgchild {
inline constexpr int Status = 107;
inline constexpr int DialogArea = 150;
inline constexpr int Select = 151;
inline constexpr int TemplateStatic = 152;
inline constexpr int TemplateEdit = 153;
inline constexpr int TemplateCombo = 154;
inline constexpr int TemplateList = 155;
inline constexpr int TemplateDropList = 156;
inline constexpr int CommandBar = 170;
inline constexpr int Palette = 171;
} // namespace dlgchild

// The editor's commands besides the tools.
namespace dlgcmd {
inline constexpr int FrameHelp = 389;
inline constexpr int Help = 393;
inline constexpr int Properties = 450;
inline constexpr int Undo = 451;
inline constexpr int Delete = 452;
inline constexpr int Cut = 453;
inline constexpr int Copy = 454;
inline constexpr int Paste = 455;
inline constexpr int MoveDown = 456;
inline constexpr int MoveUp = 457;
inline constexpr int SelectPrevious = 458;
inline constexpr int SelectNext = 459;
inline constexpr int GridSettings = 460;
inline constexpr int SaveAndExit = 461;
} // namespace dlgcmd

// The editor's private messages.
namespace dlgmsg {
inline constexpr UINT InstallHook = WM_USER + 256;  // 1280
inline constexpr UINT ShowStatus = WM_USER + 257;   // 1281
inline constexpr UINT ReadBlock = WM_USER + 258;    // 1282
inline constexpr UINT FocusCaption = WM_USER + 259; // 1283
} // namespace dlgmsg

// Hit codes of the mouse tracking.
namespace hit {
inline constexpr int None = 0;
inline constexpr int Inside = 1;
inline constexpr int Move = 2;
inline constexpr int Left = 10;
inline constexpr int Right = 11;
inline constexpr int Top = 12;
inline constexpr int TopLeft = 13;
inline constexpr int TopRight = 14;
inline constexpr int Bottom = 15;
inline constexpr int BottomLeft = 16;
inline constexpr int BottomRight = 17;
inline constexpr int Draw = 18;
} // namespace hit

extern const WindowClassRow kGrabClass;
extern const WindowClassRow kDialogViewClass;
extern const WindowClassRow kSelectClass;

// Runs the editor on the caret of a code editor; the block is written back there on Save and Exit.
INT_PTR RunUserDialogEditor(EditorFrame* frame, HWND owner, HWND codeEditor);
// The frame's "Edit UserDialog": the editor on the frame's code editor, unless the thread ignores dialogs.
bool EditUserDialog(EditorFrame& frame);

// Items and their windows.
bool AttachDialogItem(UserDialogEditor& editor, Grab& item, HWND frameWindow, bool isNew);
void RecreatePreview(UserDialogEditor& editor, Grab& item);
void RefreshPreview(UserDialogEditor& editor, Grab& item);
void UpdateWindowPos(UserDialogEditor& editor, Grab& item);
void MoveDialogItem(UserDialogEditor& editor, Grab& item, const ItemRect& rect);
RECT UnitsToPixels(const UserDialogEditor& editor, const ItemRect& rect);
ItemRect PixelsToUnits(const UserDialogEditor& editor, const RECT& rect);
// The item's pixel rectangle in the dialog preview's client coordinates.
RECT ItemPixelRect(const UserDialogEditor& editor, const Grab& item, bool tracking);
int HitTestItem(const UserDialogEditor& editor, const Grab& item, POINT screen);
void SyncZOrder(UserDialogEditor& editor);
void DestroyItemWindows(Grab& item);
HWND DialogView(const UserDialogEditor& editor);

// The editor's operations that the item windows call.
void SelectDialogItem(UserDialogEditor& editor, Grab* item);
void SetEditorStatus(UserDialogEditor& editor, int id);
void SetEditorTool(UserDialogEditor& editor, int id);
void DialogEditorCommand(UserDialogEditor& editor, int id);
void EditorKey(UserDialogEditor& editor, int key);
void EditorTypedChar(UserDialogEditor& editor, wchar_t typed);
void ShowPropertyPane(UserDialogEditor& editor);
void InvalidateSelection(UserDialogEditor& editor);
LRESULT ItemMouse(UserDialogEditor& editor, Grab& received, UINT message, POINT screen);
void ResetLastClick();

INT_PTR CALLBACK PropertyPaneProc(HWND pane, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK GridSettingsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace ide

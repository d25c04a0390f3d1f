// The editor frame's two tab strips. The pane tab bar switches between the debugger panes (Immediate, Watch, Stack,
// Loaded): overlapping trapezoids, the active pane's in front. The sheet tabs run down the side of the code editor,
// one small numbered tab per code sheet. Neither keeps anything of the frame's: each asks its parent, through
// `TabHost`, for the fonts, colours, panes and sheets it shows, and hands its clicks back as frame commands.
#pragma once

#include "ide/controls/ui_palette.h"
#include "ide/controls/window_class.h"
#include "ide/text/wide_string.h"

namespace ide {

// What the tab windows ask of the frame that is their parent.
class TabHost {
public:
    virtual HFONT uiFont(bool bold) = 0;
    // 1, 3 or 4, and the pane (102 Immediate ... 105 Loaded) at each position from the front; position 0 is active.
    virtual int paneTabCount() = 0;
    virtual int paneAt(int position) = 0;
    virtual int sheetCount() = 0;
    // The number of the current sheet, from 1.
    virtual int currentSheet() = 0;
    virtual ColorValue activeTabFill() = 0;
    virtual ColorValue activeTabText() = 0;
    // What the tooltip of sheet n shows; empty when there is no such sheet.
    virtual WideString sheetCaption(int sheet) = 0;
    virtual void showDefaultStatus() = 0;
    virtual void dispatchCommand(int command) = 0;

protected:
    ~TabHost() = default;
};

// How a tab window finds the host behind its parent window. The frame installs its lookup; without one, or when it
// answers null, a tab window shows its background and does nothing.
using TabHostLookup = TabHost* (*)(HWND parent);
void SetTabHostLookup(TabHostLookup lookup);
TabHost* TabHostOf(HWND window);

enum class PaneTabMessage : UINT {
    GetHeight = 1024, // -> the tab height
    Measure = 1025,   // measure the labels again, after a font change
};

enum class SheetTabMessage : UINT {
    GetWidth = 1024,    // -> the tab width
    UpdateTab = 1025,   // lParam the tab; wParam bit 0 erases (and takes the tool away), bit 1 adds its tool
    SetTooltips = 1026, // wParam the tooltip window
    Measure = 1027,     // measure again, after a font change
};

// The panes of the pane tab bar and the commands that show them.
inline constexpr int kFirstPane = 102;
inline constexpr int kPaneCount = 4;
inline constexpr int kShowPaneCommandBase = 239;
// Show Sheet n is this plus n; Close closes the current sheet.
inline constexpr int kShowSheetCommandBase = 377;
inline constexpr int kCloseCommand = 305;

extern const WindowClassRow kPaneTabBarClass;
extern const WindowClassRow kSheetTabsClass;

} // namespace ide

// Where the frame's children go: the toolbar on top, the status bar at the bottom, the debugger panes with their tab
// bar above the code editor, the object and procedure lists between them, and the sheet tabs beside the editor. The
// panes share one place; the one on top is the first of them after the code editor in Z order.

#include "ide/frame/frame_window.h"

#include "ide/attach.h"
#include "ide/controls/fancy_combo.h"
#include "ide/controls/status_bar.h"
#include "ide/controls/toolbar.h"
#include "ide/editor/text_area_messages.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/frame_parts.h"

#include "ovb/ide.h"

#include <algorithm>

namespace ide {
namespace {

constexpr int kPaneIds[] = {child::Immediate, child::Watch, child::Stack, child::Loaded};
constexpr int kLeaveBelowPanes = 60;
constexpr int kMinimumPaneHeight = 40;
constexpr int kSplitAbovePaneTop = 41;
constexpr UINT kTabsGetHeight = 1024;
constexpr UINT kSheetTabsGetWidth = 1024;
constexpr int kComboMaxVisibleItems = 8;

bool AnyAncestorHiddenOrIconic(HWND window) {
    for (HWND w = window; w; w = GetParent(w)) {
        if (IsIconic(w) || !IsWindowVisible(w)) return true;
        if (!(GetWindowLongW(w, GWL_STYLE) & WS_CHILD)) break;
    }
    return false;
}

bool Visible(HWND window) { return window && (GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE); }

RECT RectIn(const EditorFrame& frame, HWND child) {
    RECT rect = Wnd(child).GetWindowRect();
    Wnd(frame.windows.frame).ScreenToClient(rect);
    return rect;
}

void Place(HWND window, int x, int y, int width, int height) {
    if (window) MoveWindow(window, x, y, std::max(width, 0), std::max(height, 0), TRUE);
}

int Inset(const EditorFrame& frame) { return (!kNewShell && (FrameStyle(frame) & WS_BORDER)) ? 1 : 0; }

int PaneAreaLeft(const EditorFrame& frame) {
    return HasFeature(frame, feature::HostSheets) ? std::max(frame.layout.leftMargin, 0) : 0;
}

int PlaceToolbar(EditorFrame& frame, int width, int e) {
    HWND toolbar = Child(frame, child::Toolbar);
    const bool shown = HasFeature(frame, feature::Toolbar);
    if (toolbar) ShowWindow(toolbar, shown ? SW_SHOWNA : SW_HIDE);
    if (!shown || !toolbar) return e == 0 ? 1 : 0;
    SendMessageW(toolbar, static_cast<UINT>(ToolbarMessageId::SetWrapWidth), 0, width);
    const int height = static_cast<int>(SendMessageW(toolbar, static_cast<UINT>(ToolbarMessageId::GetHeight), 0, 0));
    if (kNewShell)
        Place(toolbar, 0, 0, width, height - 1);
    else
        Place(toolbar, -1, -1, width + 2, height + 1);
    return height;
}

int PlaceStatusBar(EditorFrame& frame, int width, int height) {
    HWND status = Child(frame, child::StatusBar);
    const bool shown = HasFeature(frame, feature::StatusBar);
    if (status) ShowWindow(status, shown ? SW_SHOWNA : SW_HIDE);
    if (!shown || !status) return height + 1;
    int s = static_cast<int>(SendMessageW(status, static_cast<UINT>(StatusBarMessage::GetHeight), 0, 0));
    if (kNewShell) {
        s -= 2;
        Place(status, -2, height - s, width + 4, s + 2);
    } else {
        Place(status, 0, height - s, width, s);
    }
    return height - s;
}

// The panes' height from the available height and the split position; an automatic split is stored negative.
int PaneHeight(EditorFrame& frame, int y, int available) {
    int h;
    if (frame.layout.splitPosition <= 0) {
        h = available / 3;
        frame.layout.splitPosition = -(y + available / 3 + 1);
    } else {
        h = frame.layout.splitPosition - y - 1;
    }
    if (available - h < kLeaveBelowPanes)
        h = available - kLeaveBelowPanes;
    else if (h < kMinimumPaneHeight)
        h = kMinimumPaneHeight;
    return h;
}

// Returns the top of the code area.
int PlacePanes(EditorFrame& frame, int width, int top, int bottom, int e) {
    HWND tabs = Child(frame, child::PaneTabs);
    const int x = PaneAreaLeft(frame);
    if (!PaneAreaVisible(frame)) {
        if (tabs) ShowWindow(tabs, SW_HIDE);
        return top + (kNewShell ? 1 : 2);
    }
    const int t = tabs ? static_cast<int>(SendMessageW(tabs, kTabsGetHeight, 0, 0)) : 0;
    if (tabs) {
        Place(tabs, x, top, width - x, t + 4 + (kNewShell ? 1 : 0));
        ShowWindow(tabs, SW_SHOWNA);
    }
    const int y = top + t + (kNewShell ? 2 : 3);
    const int h = PaneHeight(frame, y, bottom - y);
    for (int id : kPaneIds) Place(Child(frame, id), x - e, y, width - x + 2 * e, h);
    return y + h + 2;
}

// The size of the letter "A" in a window's font: the lists are as high as it and a margin, the procedure list at
// most thirty of its widths.
SIZE LetterSize(HWND window) {
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, L"A", 1, &size);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return size;
}

void SetDropHeight(HWND combo) {
    const int item = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
    const int count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    const int rows = std::min(std::max(count, 0), kComboMaxVisibleItems) + 4;
    SendMessageW(combo, static_cast<UINT>(FancyComboMessage::SetDropHeight), 0, (item + 1) * rows);
}

// Returns the bottom of the lists, or the top given when none is shown.
int PlaceCombos(EditorFrame& frame, int width, int top) {
    HWND objects = frame.windows.objectCombo;
    HWND procedures = frame.windows.procedureCombo;
    const int mode = frame.settings.comboMode;
    const int x = PaneAreaLeft(frame);
    if (objects) ShowWindow(objects, mode == 2 ? SW_SHOWNA : SW_HIDE);
    if (procedures) ShowWindow(procedures, mode >= 1 ? SW_SHOWNA : SW_HIDE);
    if (mode == 0 || !procedures) return top;
    const SIZE letter = LetterSize(procedures);
    const int height = letter.cy + 8;
    if (mode == 2) {
        const int each = (width - x) / 2 - 4;
        Place(objects, x, top, each, height);
        Place(procedures, width - each, top, each, height);
        SetDropHeight(objects);
    } else {
        Place(procedures, x, top, std::min(width - x, 30 * static_cast<int>(letter.cx)), height);
    }
    SetDropHeight(procedures);
    return top + height;
}

void PlaceEditor(EditorFrame& frame, int width, int top, int bottom, int e) {
    const int x = PaneAreaLeft(frame);
    int left = x - e;
    HWND tabs = Child(frame, child::SheetTabs);
    if (tabs && HasFeature(frame, feature::SheetTabs)) {
        const int tabWidth = static_cast<int>(SendMessageW(tabs, kSheetTabsGetWidth, 0, 0));
        Place(tabs, left, top, tabWidth, bottom - top);
        left += tabWidth;
    }
    Place(frame.windows.editor, left, top, width + e - left, bottom - top);
    for (int id : {child::Editor, child::Immediate, child::Watch})
        if (HWND view = Child(frame, id)) SendMessageW(view, tam::Popups, 0, 0);
}

} // namespace

bool PaneAreaVisible(const EditorFrame& frame) { return Visible(Child(frame, child::Immediate)); }

void LayoutFrame(EditorFrame& frame) {
    HWND window = frame.windows.frame;
    if (AnyAncestorHiddenOrIconic(window)) {
        frame.layout.layoutPending = true;
        return;
    }
    frame.layout.layoutPending = false;
    const RECT oldBand = SplitterBand(frame);
    InvalidateRect(window, &oldBand, TRUE);
    const RECT client = Wnd(window).GetClientRect();
    const int width = client.right, height = client.bottom;
    const int e = Inset(frame);
    const int top = PlaceToolbar(frame, width, e);
    const int bottom = PlaceStatusBar(frame, width, height);
    const int codeTop = PlacePanes(frame, width, top, bottom, e);
    const int comboBottom = PlaceCombos(frame, width, codeTop);
    CheckFocus(frame);
    PlaceEditor(frame, width, comboBottom + 2, e == 0 ? bottom - 1 : bottom, e);
    const RECT newBand = SplitterBand(frame);
    InvalidateRect(window, &newBand, TRUE);
}

HWND FocusedChild(const EditorFrame& frame) {
    const int id = frame.state.focusChild;
    if (id == child::ObjectList || id == child::ProcedureList) return frame.windows.editor;
    return Child(frame, id);
}

void CheckFocus(EditorFrame& frame) {
    if (frame.state.focusChild == child::Editor) return;
    HWND focusChild = Child(frame, frame.state.focusChild);
    if (focusChild && IsWindowVisible(focusChild) && IsWindowEnabled(focusChild)) return;
    HWND focus = GetFocus();
    if (focus && GetParent(focus) == frame.windows.frame) {
        frame.state.focusChild = child::Editor;
        SetFocus(frame.windows.editor);
    } else {
        SetFocusedPane(frame, child::Editor);
    }
}

int CurrentPane(const EditorFrame& frame) {
    if (frame.windows.editor) {
        for (HWND w = GetWindow(frame.windows.editor, GW_HWNDNEXT); w; w = GetWindow(w, GW_HWNDNEXT)) {
            const int id = GetDlgCtrlID(w);
            if (std::find(std::begin(kPaneIds), std::end(kPaneIds), id) != std::end(kPaneIds) && Visible(w)) return id;
        }
    }
    return child::Immediate;
}

void ShowPane(EditorFrame& frame, int id, bool focus) {
    HWND pane = Child(frame, id);
    if (!Visible(pane)) {
        id = child::Immediate;
        pane = Child(frame, id);
    }
    if (!pane) return;
    SetWindowPos(pane, frame.windows.editor, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (HWND tabs = Child(frame, child::PaneTabs)) InvalidateRect(tabs, nullptr, TRUE);
    MarkDeferredUpdate(frame, deferred::CommandStates);
    if (id == child::Watch) MarkDeferredUpdate(frame, deferred::WatchValues);
    if (id == child::Loaded) MarkDeferredUpdate(frame, deferred::LoadedList);
    if (focus) SetFocus(pane);
}

void UpdatePaneVisibility(EditorFrame& frame) {
    const bool loaded = IsModuleLoaded(frame, nullptr);
    const bool area = loaded || (HasFeature(frame, feature::Split) && frame.link.unit);
    const bool loadedPane =
        loaded && HasFeature(frame, feature::FileCommands) && !HasFeature(frame, feature::HostSheets);
    const bool wasArea = PaneAreaVisible(frame);
    const struct {
        int id;
        bool shown;
    } panes[] = {{child::Immediate, area}, {child::Watch, loaded}, {child::Stack, loaded}, {child::Loaded, loadedPane}};
    bool changed = false;
    for (const auto& pane : panes) {
        HWND window = Child(frame, pane.id);
        if (!window || Visible(window) == pane.shown) continue;
        ShowWindow(window, pane.shown ? SW_SHOWNA : SW_HIDE);
        changed = true;
    }
    // The pane tab bar draws a tab for each pane there is.
    if (changed)
        if (HWND tabs = Child(frame, child::PaneTabs)) InvalidateRect(tabs, nullptr, TRUE);
    if (area == wasArea) return;
    MarkDeferredUpdate(frame, deferred::Layout);
    if (!area) {
        for (HWND window : {frame.windows.objectCombo, frame.windows.procedureCombo, frame.windows.editor})
            if (window) InvalidateRect(window, nullptr, TRUE);
        InvalidateRect(frame.windows.frame, nullptr, TRUE);
    }
}

RECT SplitterBand(const EditorFrame& frame) {
    HWND immediate = Child(frame, child::Immediate);
    if (!Visible(immediate) || !frame.windows.editor) return RECT{};
    const RECT pane = RectIn(frame, immediate);
    const RECT editor = RectIn(frame, frame.windows.editor);
    const RECT client = Wnd(frame.windows.frame).GetClientRect();
    return RECT{0, pane.bottom, client.right, editor.top};
}

bool InSplitterBand(const EditorFrame& frame, POINT point) {
    const RECT band = SplitterBand(frame);
    if (!PtInRect(&band, point)) return false;
    for (HWND combo : {frame.windows.objectCombo, frame.windows.procedureCombo}) {
        if (!Visible(combo)) continue;
        RECT rect = RectIn(frame, combo);
        rect.left += static_cast<int>(SendMessageW(combo, static_cast<UINT>(FancyComboMessage::GetLabelWidth), 0, 0));
        if (PtInRect(&rect, point)) return false;
    }
    return true;
}

namespace {

// The bar is drawn by inverting, so drawing it twice at one place takes it away.
void InvertSplitBar(EditorFrame& frame, int position) {
    HWND window = frame.windows.frame;
    const RECT band = SplitterBand(frame);
    const int gap = std::max<int>(band.bottom - band.top, 2);
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    SetWindowLongW(window, GWL_STYLE, style & ~WS_CLIPCHILDREN);
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, GetStockObject(GRAY_BRUSH));
    PatBlt(dc, 0, position - 1, Wnd(window).GetClientRect().right, gap, PATINVERT);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    SetWindowLongW(window, GWL_STYLE, style);
}

int LimitSplit(const EditorFrame& frame, int position) {
    HWND immediate = Child(frame, child::Immediate);
    if (!immediate || !frame.windows.editor) return position;
    const RECT pane = RectIn(frame, immediate);
    const RECT editor = RectIn(frame, frame.windows.editor);
    position = std::min<int>(position, editor.bottom - kLeaveBelowPanes);
    return std::max<int>(position, pane.top + kSplitAbovePaneTop);
}

int GrabOffset(const EditorFrame& frame) {
    HWND immediate = Child(frame, child::Immediate);
    if (!immediate) return 0;
    return RectIn(frame, immediate).bottom + 1 - frame.layout.dragStart;
}

void FinishDrag(EditorFrame& frame, int position) {
    InvertSplitBar(frame, frame.layout.dragPosition);
    frame.layout.dragPosition = 0;
    frame.layout.splitPosition = position;
    if (GetCapture() == frame.windows.frame) ReleaseCapture();
    InvalidateRect(frame.windows.frame, nullptr, TRUE);
    MarkDeferredUpdate(frame, deferred::Layout);
}

} // namespace

void DragPaneSplit(EditorFrame& frame, int y, bool end) {
    const int position = LimitSplit(frame, y + GrabOffset(frame));
    if (!frame.layout.dragPosition) {
        PostMessageW(frame.windows.frame, FRM_BEGINSPLITDRAG, static_cast<WPARAM>(position), 0);
        return;
    }
    if (end) {
        FinishDrag(frame, position);
        return;
    }
    if (position == frame.layout.dragPosition) return;
    InvertSplitBar(frame, frame.layout.dragPosition);
    frame.layout.dragPosition = position;
    InvertSplitBar(frame, position);
}

void BeginSplitDrag(EditorFrame& frame, int position) {
    if (frame.layout.dragPosition || position <= 0) return;
    frame.layout.dragPosition = position;
    InvertSplitBar(frame, position);
}

void EndSplitDrag(EditorFrame& frame) {
    if (frame.layout.dragPosition) FinishDrag(frame, frame.layout.dragPosition);
}

} // namespace ide

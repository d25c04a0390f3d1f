// The item frames, their preview controls, the dialog preview and the selection overlay, with the geometry between
// dialog units and pixels and the mouse tracking that moves and sizes items.
#include "ide/attach.h"

#include <commctrl.h>
#include <windowsx.h>
#include "ide/controls/ui_palette.h"
#include "ide/controls/wnd.h"
#include "ide/userdialog/user_dialog_window.h"

#include "ovb/ide_windows.h"

#include <algorithm>
#include <array>

namespace ide {

namespace {

// Also the smallest pixel width and height that TrackedRect lets a sized item shrink to.
// HitTestItem and SelectProc both build their handle squares from it.
constexpr int kBand = 5;      // pixels of the selection band and the handles
constexpr int kMoveStart = 3; // pixels the mouse goes before a press turns into a move
constexpr int kDrawSlack = 5; // pixels below which a new item keeps its default size
// Gap in pixels between the dialog preview and the top left corner of its frame. AttachDialogItem
// and UpdateWindowPos must use the same value, or the preview would jump when it is first sized.
constexpr int kDialogInset = 10;

// Climbs to the root window and reads the editor pointer from its DWLP_USER slot, so it holds only
// for windows below an editor dialog that has stored itself there. Callers check for null.
UserDialogEditor* EditorOf(HWND window) {
    HWND top = GetAncestor(window, GA_ROOT);
    return top ? reinterpret_cast<UserDialogEditor*>(GetWindowLongPtrW(top, DWLP_USER)) : nullptr;
}

// The pointer sits in the frame's extra window bytes at index 0. AttachDialogItem stores it and
// DestroyItemWindows clears it, so a frame gives null before the one and after the other.
Grab* ItemOf(HWND frame) { return reinterpret_cast<Grab*>(GetWindowLongPtrW(frame, 0)); }

// The dialog base units of the editor's font: average character width and character height.
SIZE BaseUnits(const UserDialogEditor& editor) {
    SIZE units{8, 16};
    HWND window = editor.window;
    if (!window) return units;
    HDC dc = GetDC(window);
    if (!dc) return units;
    const HFONT font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    // WM_GETFONT gives null when the window uses the system font; the stock GUI font is measured
    // then.
    const HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SIZE extent{};
    constexpr std::wstring_view kLetters = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    GetTextExtentPoint32W(dc, kLetters.data(), static_cast<int>(kLetters.size()), &extent);
    // The font belongs to the window or is a stock object, so it is deselected before the context
    // goes back and is not deleted here.
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    // The 52 letters are averaged in two steps that round to the nearest pixel: an extent of 390
    // gives 390 / 26 = 15, then (15 + 1) / 2 = 8. The floor of 1 keeps the units above zero.
    units.cx = std::max<LONG>(1, (extent.cx / 26 + 1) / 2);
    units.cy = std::max<LONG>(1, metrics.tmHeight);
    return units;
}

// One original window procedure per slot, not per window. Each new preview writes its slot again,
// so the windows that share a slot must have had the same procedure before they were subclassed.
struct SavedProcedures {
    std::array<WNDPROC, 10> slots{};
};
SavedProcedures saved;

// Turns a live control into a picture of itself: mouse messages go to the item's frame, focus is
// passed on, and the rest reaches the original procedure of the slot.
LRESULT SubclassCommon(int slot, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const WNDPROC original = saved.slots[static_cast<std::size_t>(slot)];
    switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: {
        // The frame is the nearest ancestor of class "OV_QE_Grab.9".
        HWND frame = GetParent(window);
        while (frame && !ItemOf(frame)) frame = GetParent(frame);
        // With no frame above it the control handles the mouse message itself.
        if (!frame) break;
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        // The point arrives relative to the control, while GrabProc converts it to screen
        // coordinates as if it were relative to the frame. Without the mapping, a press on a
        // combo's child would land off by that child's offset.
        MapWindowPoints(window, frame, &point, 1);
        // OnItemMouse times double clicks itself, so the second press must look like any other
        // press.
        const UINT forwarded = message == WM_LBUTTONDBLCLK ? WM_LBUTTONDOWN : message;
        return SendMessageW(frame, forwarded, wParam, MAKELPARAM(point.x, point.y));
    }
    case WM_SETFOCUS:
        // A control inside a combo passes the focus to the combo, which passes it to the frame in
        // the same way.
        if (HWND frame = GetParent(window)) SetFocus(frame);
        return 0;
    // A press on the vertical scroll bar is reported as a client press, so it comes back as
    // WM_LBUTTONDOWN and works on the item instead of scrolling the list.
    case WM_NCHITTEST: {
        const LRESULT code = original ? CallWindowProcW(original, window, message, wParam, lParam) : HTCLIENT;
        return code == HTVSCROLL ? HTCLIENT : code;
    }
    // Tells the dialog manager that the preview wants no keys of its own.
    case WM_GETDLGCODE: return 0;
    default: break;
    }
    return original ? CallWindowProcW(original, window, message, wParam, lParam)
                    : DefWindowProcW(window, message, wParam, lParam);
}

// A window procedure has no parameter that could carry the slot, so the slot is compiled in, one
// function for each.
template <int Slot> LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return SubclassCommon(Slot, window, message, wParam, lParam);
}

// The position in this table must equal the template argument, because the same index picks the
// replacement here and the original in saved.slots.
constexpr std::array<WNDPROC, 10> kSubclassProcs = {
    SubclassProc<0>, SubclassProc<1>, SubclassProc<2>, SubclassProc<3>, SubclassProc<4>,
    SubclassProc<5>, SubclassProc<6>, SubclassProc<7>, SubclassProc<8>, SubclassProc<9>,
};

// Combo boxes have an edit and a list child (a drop-down list may have none): both are turned to the frame too.
void SubclassComboChildren(HWND combo, int firstSlot) {
    // Takes at most two children, so a combo fills no more than its own pair of slots: 6 and 7 for
    // a ComboBox, 8 and 9 for a DropListBox.
    int slot = firstSlot;
    for (HWND child = GetWindow(combo, GW_CHILD); child && slot < firstSlot + 2;
         child = GetWindow(child, GW_HWNDNEXT)) {
        const auto index = static_cast<std::size_t>(slot++);
        // The original is stored before the replacement goes in, so a message that arrives right
        // after the swap already finds it.
        saved.slots[index] = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(child, GWLP_WNDPROC));
        SetWindowLongPtrW(child, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(kSubclassProcs[index]));
    }
}

// Fills the list with 19 entries: a dot and the field name first, then the numbers 2 to 19. The
// reset at the start lets it run again after the field name has changed.
void FillListPreview(Grab& item) {
    if (!item.preview) return;
    // Combo boxes and list boxes take different message numbers for the same work, so the kind is
    // settled first.
    const bool combo = item.Class() == GrabClass::ComboBox || item.Class() == GrabClass::DropListBox;
    const UINT reset = combo ? CB_RESETCONTENT : LB_RESETCONTENT;
    const UINT add = combo ? CB_ADDSTRING : LB_ADDSTRING;
    SendMessageW(item.preview, reset, 0, 0);
    const std::wstring first = L"." + item.fieldName.Str();
    SendMessageW(item.preview, add, 0, reinterpret_cast<LPARAM>(first.c_str()));
    for (int n = 2; n <= 19; ++n) {
        const std::wstring entry = std::to_wstring(n);
        SendMessageW(item.preview, add, 0, reinterpret_cast<LPARAM>(entry.c_str()));
    }
    // A closed combo shows just its current entry, so the first one, with the field name, is
    // selected.
    if (combo) SendMessageW(item.preview, CB_SETCURSEL, 0, 0);
    if (item.Class() == GrabClass::ListBox || item.Class() == GrabClass::MultiListBox)
        SendMessageW(item.preview, LB_SETHORIZONTALEXTENT, item.option & kStyleFirstBit ? 400 : 0, 0);
}

// The item's frame must exist and have its size already, since the preview is created to fill the
// frame's client area. On failure item.preview keeps its earlier value.
bool CreatePreview(UserDialogEditor& editor, Grab& item) {
    RECT client{};
    GetClientRect(item.frame, &client);
    // Keeps the control from sending WM_PARENTNOTIFY to its frame when it is created, destroyed or
    // clicked.
    DWORD exStyle = item.Kind().exStyle | WS_EX_NOPARENTNOTIFY;
    const DWORD style = item.GetStyle();
    // A plain border is traded for the sunken client edge: WS_BORDER is taken out of the style
    // below and WS_EX_CLIENTEDGE goes into the extended style.
    if (style & WS_BORDER) exStyle |= WS_EX_CLIENTEDGE;
    HWND preview = CreateWindowExW(exStyle, item.Kind().windowClass, L"", (style & ~WS_BORDER) | WS_CHILD | WS_VISIBLE,
                                   0, 0, client.right, client.bottom, item.frame, nullptr, ModuleInstance(), nullptr);
    if (!preview) return false;
    item.preview = preview;
    SendMessageW(preview, WM_SETFONT, SendMessageW(editor.window, WM_GETFONT, 0, 0), FALSE);
    if (!item.IsDialog()) {
        const int slot = item.Kind().subclass;
        // Saved before the swap for the same reason as in SubclassComboChildren. The combo's own
        // window uses the slot of its kind, its children the fixed pairs below.
        saved.slots[static_cast<std::size_t>(slot)] =
            reinterpret_cast<WNDPROC>(GetWindowLongPtrW(preview, GWLP_WNDPROC));
        SetWindowLongPtrW(preview, GWLP_WNDPROC,
                          reinterpret_cast<LONG_PTR>(kSubclassProcs[static_cast<std::size_t>(slot)]));
        if (item.Class() == GrabClass::ComboBox) SubclassComboChildren(preview, 6);
        if (item.Class() == GrabClass::DropListBox) SubclassComboChildren(preview, 8);
    }
    return true;
}

// MapWindowPoints takes the rectangle as two points, and a null target means the screen.
RECT ScreenRectOfView(const UserDialogEditor& editor, const RECT& rect) {
    RECT screen = rect;
    MapWindowPoints(DialogView(editor), nullptr, reinterpret_cast<POINT*>(&screen), 2);
    return screen;
}

} // namespace

// Null until the dialog item has its preview, so it also tells whether there is a surface to place
// items on.
HWND DialogView(const UserDialogEditor& editor) { return editor.dialog ? editor.dialog->preview : nullptr; }

// A horizontal unit is an eighth of the average character width and a vertical one a twelfth of
// the character height. Sizes are scaled apart from the position, so items of equal width stay
// equal in pixels wherever they stand. With base units of 8 by 16, {10, 12, 40, 14} gives left 10,
// top 16, right 50 and bottom 16 + 19 = 35.
RECT UnitsToPixels(const UserDialogEditor& editor, const ItemRect& rect) {
    const SIZE units = BaseUnits(editor);
    RECT pixels{};
    pixels.left = MulDiv(rect.x, units.cx, 8);
    pixels.top = MulDiv(rect.y, units.cy, 12);
    pixels.right = pixels.left + MulDiv(rect.width, units.cx, 8);
    pixels.bottom = pixels.top + MulDiv(rect.height, units.cy, 12);
    return pixels;
}

// Works back from UnitsToPixels by measuring how many pixels 500 units cover, so both directions
// rest on the same base units. With 8 by 16 the probe is 500 by 667 pixels, and a height of 19
// pixels gives (19 * 500 + 250) / 667 = 14 units.
ItemRect PixelsToUnits(const UserDialogEditor& editor, const RECT& rect) {
    const RECT probe = UnitsToPixels(editor, {0, 0, 500, 500});
    const int w = std::max<LONG>(1, probe.right);
    const int h = std::max<LONG>(1, probe.bottom);
    const auto scale = [](long value, int extent) {
        // Integer division cuts towards zero, so a negative value is scaled as its positive twin
        // and negated. Points left of or above the dialog then round like those inside it.
        return static_cast<int>(value >= 0 ? (value * 500 + 250) / extent : -((-value * 500 + 250) / extent));
    };
    ItemRect units{scale(rect.left, w), scale(rect.top, h), scale(rect.right - rect.left, w),
                   scale(rect.bottom - rect.top, h)};
    // A rectangle turned inside out ends with size zero. The position may stay negative.
    units.width = std::max(0, units.width);
    units.height = std::max(0, units.height);
    return units;
}

// The result is relative to the dialog view. The dialog's own rectangle is the view's client area,
// without caption or borders. With tracking set while a drag is on, it is the rectangle saved at
// the press, not the item's present one.
RECT ItemPixelRect(const UserDialogEditor& editor, const Grab& item, bool tracking) {
    if (item.IsDialog()) {
        RECT client{};
        GetClientRect(DialogView(editor), &client);
        return client;
    }
    return UnitsToPixels(editor, tracking && editor.hitCode ? editor.trackingRect : item.Rect());
}

// Carries an item's units over to its windows and leaves the item itself unchanged. Resizing a
// frame sends it WM_SIZE, where GrabProc fits the preview to it.
void UpdateWindowPos(UserDialogEditor& editor, Grab& item) {
    if (item.IsDialog()) {
        HWND view = DialogView(editor);
        if (!view) return;
        const RECT pixels = UnitsToPixels(editor, {0, 0, item.width, item.height});
        RECT outer = pixels;
        // The dialog's width and height mean its client area, so the caption and borders of its
        // style are added around them. Just the differences of the edges are used; the position
        // stays at the inset.
        AdjustWindowRectEx(&outer, item.GetStyle(), FALSE, item.Kind().exStyle);
        SetWindowPos(view, nullptr, kDialogInset, kDialogInset, outer.right - outer.left, outer.bottom - outer.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    if (!item.frame) return;
    RECT pixels = UnitsToPixels(editor, item.Rect());
    // The frame differs from the item's rectangle by the inset of its kind on each side, and is
    // kept at least one pixel wide and high.
    InflateRect(&pixels, item.Kind().inset, item.Kind().inset);
    SetWindowPos(item.frame, nullptr, pixels.left, pixels.top, std::max<LONG>(1, pixels.right - pixels.left),
                 std::max<LONG>(1, pixels.bottom - pixels.top), SWP_NOZORDER | SWP_NOACTIVATE);
}

// Gives an item its frame and preview. A null frameWindow asks for a new frame inside the dialog
// view, so the dialog must be attached before its items. When it returns false, windows already
// made stay with the item, and the caller has to remove them with DestroyItemWindows, as ItemMouse
// does.
bool AttachDialogItem(UserDialogEditor& editor, Grab& item, HWND frameWindow, bool isNew) {
    if (!frameWindow) {
        frameWindow = CreateWindowExW(WS_EX_NOPARENTNOTIFY, kGrabClass.name, L"", WS_CHILD | WS_VISIBLE, 0, 0, 1, 1,
                                      DialogView(editor), reinterpret_cast<HMENU>(static_cast<INT_PTR>(-1)),
                                      ModuleInstance(), nullptr);
        if (!frameWindow) return false;
    }
    item.frame = frameWindow;
    // From here on GrabProc knows the item. Until then it hands every message to DefWindowProcW.
    SetWindowLongPtrW(frameWindow, 0, reinterpret_cast<LONG_PTR>(&item));
    if (item.IsDialog()) {
        RECT area{};
        GetClientRect(frameWindow, &area);
        item.preview = CreateWindowExW(item.Kind().exStyle | WS_EX_NOPARENTNOTIFY, kDialogViewClass.name, L"",
                                       item.GetStyle() | WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, kDialogInset,
                                       kDialogInset, 100, 100, frameWindow, nullptr, ModuleInstance(), nullptr);
        if (!item.preview) return false;
    } else {
        // The frame was made 1 by 1 pixel. It gets its real size now because CreatePreview copies
        // the client size.
        UpdateWindowPos(editor, item);
        if (!CreatePreview(editor, item)) return false;
        InitNewItem(editor, item, isNew);
    }
    RefreshPreview(editor, item);
    // Placed once more: the dialog's preview still has its provisional 100 by 100 pixels, and an
    // ordinary item has been through InitNewItem since it was first placed.
    UpdateWindowPos(editor, item);
    return true;
}

// Puts the text or list entries of an item into its preview. Fields show their name after a dot,
// other kinds their caption.
void RefreshPreview(UserDialogEditor& editor, Grab& item) {
    if (!item.preview) return;
    switch (item.Class()) {
    case GrabClass::TextBox: {
        // This changes the item as well as the picture: a text box without a field name gets one
        // here, made unique among the items.
        if (item.fieldName.IsEmpty()) {
            item.fieldName = L"TextBox1";
            MakeFieldNameUnique(editor, item);
        }
        const std::wstring text = L"." + item.fieldName.Str();
        SetWindowTextW(item.preview, text.c_str());
        return;
    }
    case GrabClass::ComboBox:
    case GrabClass::DropListBox:
    case GrabClass::ListBox:
    case GrabClass::MultiListBox: FillListPreview(item); return;
    case GrabClass::Button:
        // The OK and Cancel buttons show fixed texts from the resources, whatever caption the item
        // holds.
        if (item.IsOkButton() || item.IsCancelButton()) {
            const WideString text = WideString::LoadResource(item.IsOkButton() ? 538 : 537);
            SetWindowTextW(item.preview, text.Text());
            return;
        }
        break;
    default: break;
    }
    SetWindowTextW(item.preview, item.caption.Text());
}

// Builds the control anew within the same frame, for changes such as styles that a control reads
// at its creation. The dialog is left out because its preview is the parent of the item frames,
// which would be destroyed with it.
void RecreatePreview(UserDialogEditor& editor, Grab& item) {
    if (item.IsDialog() || !item.frame) return;
    if (item.preview) DestroyWindow(item.preview);
    // Cleared first, so that if CreatePreview fails the item holds no dead handle and
    // RefreshPreview returns at once.
    item.preview = nullptr;
    CreatePreview(editor, item);
    RefreshPreview(editor, item);
}

void DestroyItemWindows(Grab& item) {
    if (item.frame) {
        // Cutting the link first means that messages sent while the window is destroyed no longer
        // reach the item. The preview is a child of the frame and goes with it.
        SetWindowLongPtrW(item.frame, 0, 0);
        DestroyWindow(item.frame);
    }
    item.frame = item.preview = nullptr;
}

// Makes the window order follow the list: the first item goes to the top and each later one
// directly behind the one before it. Items without a frame are passed over.
void SyncZOrder(UserDialogEditor& editor) {
    HWND after = HWND_TOP;
    for (const auto& item : editor.items) {
        if (!item->frame) continue;
        SetWindowPos(item->frame, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = item->frame;
    }
}

void InvalidateSelection(UserDialogEditor& editor) {
    // The overlay draws over the items: they are painted again first, so no old band stays on them.
    if (HWND area = GetDlgItem(editor.window, dlgchild::DialogArea))
        RedrawWindow(area, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    if (HWND select = GetDlgItem(editor.window, dlgchild::Select)) InvalidateRect(select, nullptr, FALSE);
}

// An unchanged rectangle returns early, so it neither marks the dialog as changed nor repaints
// anything.
void MoveDialogItem(UserDialogEditor& editor, Grab& item, const ItemRect& rect) {
    if (item.Rect() == rect) return;
    item.SetRect(rect);
    UpdateWindowPos(editor, item);
    editor.dirty = true;
    InvalidateSelection(editor);
}

// Sorts a screen point into the item itself, one of the handles around it, or nothing. The handles
// lie wholly outside the item, so the item's own rectangle can be tested first.
int HitTestItem(const UserDialogEditor& editor, const Grab& item, POINT screen) {
    const RECT r = ScreenRectOfView(editor, ItemPixelRect(editor, item, false));
    if (PtInRect(&r, screen)) return hit::Inside;
    RECT band = r;
    InflateRect(&band, kBand, kBand);
    if (!PtInRect(&band, screen)) return hit::None;
    struct Handle {
        int code;
        int column; // 0 left, 1 centre, 2 right
        int row;    // 0 top, 1 middle, 2 bottom
    };
    constexpr Handle kHandles[] = {{hit::TopLeft, 0, 0}, {hit::Left, 0, 1},       {hit::BottomLeft, 0, 2},
                                   {hit::Top, 1, 0},     {hit::Bottom, 1, 2},     {hit::TopRight, 2, 0},
                                   {hit::Right, 2, 1},   {hit::BottomRight, 2, 2}};
    for (const Handle& handle : kHandles) {
        // The dialog's top left corner is fixed in its frame, so it can be sized just from the
        // right, the bottom and the corner between them.
        if (item.IsDialog() && handle.code != hit::Right && handle.code != hit::Bottom &&
            handle.code != hit::BottomRight)
            continue;
        // For an item from 100 to 200 the three columns start at 95, at (100 + 200 - 5) / 2 = 147
        // and at 200. PtInRect leaves out the right edge, so pixel 200 belongs to the handle and
        // not to the item.
        const int left = handle.column == 0   ? r.left - kBand
                         : handle.column == 2 ? r.right
                                              : (r.left + r.right - kBand) / 2;
        const int top = handle.row == 0 ? r.top - kBand : handle.row == 2 ? r.bottom : (r.top + r.bottom - kBand) / 2;
        const RECT square{left, top, left + kBand, top + kBand};
        if (PtInRect(&square, screen)) return handle.code;
    }
    // The band between the handles works like the item itself, so it can be pressed to select or
    // move it.
    return hit::Inside;
}

namespace {

// The tracked rectangle for a mouse offset from the press, in units, snapped.
ItemRect TrackedRect(UserDialogEditor& editor, const Grab& item, int dx, int dy) {
    // Offsets count from the press and are applied to the rectangle saved then, not to the last
    // position. Rounding and snapping therefore don't add up over many mouse moves.
    const RECT dialogPixels = ItemPixelRect(editor, *editor.dialog, false);
    if (item.IsDialog()) {
        const RECT start = UnitsToPixels(editor, {0, 0, editor.trackingRect.width, editor.trackingRect.height});
        int w = start.right, h = start.bottom;
        if (editor.hitCode == hit::Right || editor.hitCode == hit::BottomRight) w += dx;
        if (editor.hitCode == hit::Bottom || editor.hitCode == hit::BottomRight) h += dy;
        ItemRect units = PixelsToUnits(editor, {0, 0, std::max(w, 5), std::max(h, 5)});
        units.width = editor.Snap(units.width, editor.gridX);
        units.height = editor.Snap(units.height, editor.gridY);
        // The dialog can't be made smaller than its items reach. This comes after the snapping and
        // wins over the grid: an item at x 100 with width 60 holds the width at 160 or more.
        for (const auto& each : editor.items) {
            units.width = std::max(units.width, each->x + each->width);
            units.height = std::max(units.height, each->y + each->height);
        }
        return {0, 0, units.width, units.height};
    }
    RECT r = UnitsToPixels(editor, editor.trackingRect);
    const int code = editor.hitCode;
    // A click without a real drag gives a new item the default size of its kind. The first move of
    // 5 pixels or more in either direction clears newItem, and from then on the mouse alone sets
    // the size, even if it comes back to the start.
    if (editor.newItem && std::abs(dx) < kDrawSlack && std::abs(dy) < kDrawSlack) {
        const RECT defaults = UnitsToPixels(editor, {0, 0, item.Kind().defaultWidth, item.Kind().defaultHeight});
        dx = std::max(dx, static_cast<int>(defaults.right));
        dy = std::max(dy, static_cast<int>(defaults.bottom));
    } else if (editor.newItem) {
        editor.newItem = false;
    }
    if (code == hit::Move) {
        // The offset is limited rather than the edges, so an item pushed against the border keeps
        // its size. From 20 to 60 in a dialog of 200 pixels, dx may run from -20 to 140.
        dx = std::clamp(dx, static_cast<int>(dialogPixels.left - r.left),
                        static_cast<int>(dialogPixels.right - r.right));
        dy = std::clamp(dy, static_cast<int>(dialogPixels.top - r.top),
                        static_cast<int>(dialogPixels.bottom - r.bottom));
        OffsetRect(&r, dx, dy);
    } else {
        // While drawing, the sign of the offset chooses the edge that follows the mouse. A press
        // at 50 with dx -30 moves the left edge and gives 20 to 50.
        const bool left =
            code == hit::Left || code == hit::TopLeft || code == hit::BottomLeft || (code == hit::Draw && dx < 0);
        const bool right =
            code == hit::Right || code == hit::TopRight || code == hit::BottomRight || (code == hit::Draw && dx >= 0);
        const bool top =
            code == hit::Top || code == hit::TopLeft || code == hit::TopRight || (code == hit::Draw && dy < 0);
        const bool bottom = code == hit::Bottom || code == hit::BottomLeft || code == hit::BottomRight ||
                            (code == hit::Draw && dy >= 0);
        if (left) r.left += dx;
        if (right) r.right += dx;
        if (top) r.top += dy;
        if (bottom) r.bottom += dy;
        r.left = std::max(r.left, dialogPixels.left);
        r.top = std::max(r.top, dialogPixels.top);
        r.right = std::min(r.right, dialogPixels.right);
        r.bottom = std::min(r.bottom, dialogPixels.bottom);
        if (left || right) {
            // The dragged edge gives way and the opposite one stays. An item from 40 to 60 whose
            // right edge is pulled by -30 would end at 30, so the edge is put at 45.
            if (r.right - r.left < kBand) {
                if (left)
                    r.left = r.right - kBand;
                else
                    r.right = r.left + kBand;
            }
        }
        if (top || bottom) {
            if (r.bottom - r.top < kBand) {
                if (top)
                    r.top = r.bottom - kBand;
                else
                    r.bottom = r.top + kBand;
            }
        }
    }
    // Position and size are snapped each by itself, and the size goes through Snap on a plain move
    // too.
    ItemRect units = PixelsToUnits(editor, r);
    units.x = editor.Snap(units.x, editor.gridX);
    units.y = editor.Snap(units.y, editor.gridY);
    units.width = editor.Snap(units.width, editor.gridX);
    units.height = editor.Snap(units.height, editor.gridY);
    return units;
}

// Tick count of the last press that may open a double click. Flipping the top bit puts it 2^31
// milliseconds away, about 24.8 days, so the next press can't be taken for a second one.
int lastClick = static_cast<int>(GetTickCount() ^ 0x80000000u);
// Read from the "windows" section of the user's profile settings on each call, with 550
// milliseconds if there is no entry.
UINT DoubleClickTime() { return static_cast<UINT>(GetProfileIntW(L"windows", L"DoubleClickSpeed", 550)); }

// An armed drawing tool shows its cursor whatever lies below the mouse. These cursors are shared,
// so nobody destroys them.
HCURSOR CursorFor(int code, bool adding) {
    if (adding) return LoadCursorW(ModuleInstance(), MAKEINTRESOURCEW(109));
    switch (code) {
    case hit::Move: return LoadCursorW(ModuleInstance(), MAKEINTRESOURCEW(108));
    case hit::Left:
    case hit::Right: return LoadCursorW(nullptr, IDC_SIZEWE);
    case hit::Top:
    case hit::Bottom: return LoadCursorW(nullptr, IDC_SIZENS);
    case hit::TopLeft:
    case hit::BottomRight: return LoadCursorW(nullptr, IDC_SIZENWSE);
    case hit::TopRight:
    case hit::BottomLeft: return LoadCursorW(nullptr, IDC_SIZENESW);
    default: return LoadCursorW(nullptr, IDC_ARROW);
    }
}

void ApplyTracking(UserDialogEditor& editor, Grab& item, POINT screen) {
    const ItemRect rect = TrackedRect(editor, item, screen.x - editor.startPoint.x, screen.y - editor.startPoint.y);
    // Small moves that snap to the same units end here, which spares a repaint for every pixel.
    if (rect == item.Rect()) return;
    item.SetRect(rect);
    UpdateWindowPos(editor, item);
    editor.dirty = true;
    InvalidateSelection(editor);
    SetEditorStatus(editor, -1);
}

// The item that a press at a point goes to: the selected one within its band, else the topmost under the point.
Grab& ItemAtPoint(UserDialogEditor& editor, POINT screen) {
    // The selected item comes first, band included, so its handles can be grabbed where they cover
    // a neighbour. The dialog is left out because its rectangle would catch the presses meant for
    // its items.
    if (editor.selected && !editor.selected->IsDialog() && HitTestItem(editor, *editor.selected, screen) != hit::None)
        return *editor.selected;
    for (auto it = editor.items.rbegin(); it != editor.items.rend(); ++it) {
        const RECT r = ScreenRectOfView(editor, ItemPixelRect(editor, **it, false));
        if (PtInRect(&r, screen)) return **it;
    }
    // A press on empty ground goes to the dialog itself.
    return *editor.dialog;
}

// hitCode holds the state of a drag. None counts as false and means no button is down, Inside
// means pressed but not yet moved, and the other codes mean that each mouse move changes the
// rectangle.
LRESULT OnItemMouse(UserDialogEditor& editor, Grab& item, UINT message, POINT screen) {
    switch (message) {
    case WM_MOUSEMOVE: {
        const int code = editor.hitCode ? editor.hitCode : HitTestItem(editor, item, screen);
        SetCursor(CursorFor(code, editor.tool != tool::Select));
        if (!editor.hitCode) return 0;
        if (editor.hitCode == hit::Inside) {
            // Until the mouse has gone 3 pixels along either axis the press remains a click, so a
            // shaky hand doesn't shift the item. The dialog stays at Inside and is not moved.
            if (std::abs(screen.x - editor.startPoint.x) >= kMoveStart ||
                std::abs(screen.y - editor.startPoint.y) >= kMoveStart) {
                if (!item.IsDialog()) editor.hitCode = hit::Move;
            }
            if (editor.hitCode == hit::Inside) return 0;
        }
        ApplyTracking(editor, item, screen);
        return 0;
    }
    case WM_LBUTTONDOWN: {
        editor.startPoint = screen;
        editor.hitCode = editor.tool == tool::Select ? HitTestItem(editor, item, screen) : hit::Draw;
        // The press is already meant for this item, so a point outside its band still counts as
        // pressing it.
        if (editor.hitCode == hit::None) editor.hitCode = hit::Inside;
        if (editor.hitCode == hit::Inside) {
            const bool changed = editor.selected != &item;
            SelectDialogItem(editor, &item);
            const int now = static_cast<int>(GetTickCount());
            // A double click needs the item to be selected already and a second press in time; the
            // distance between the presses is not checked.
            if (!changed && static_cast<UINT>(now - lastClick) < DoubleClickTime()) {
                editor.hitCode = hit::None;
                // Posted, not sent, so the command runs after this press is finished. hitCode is
                // None by then and no capture has been taken.
                PostMessageW(editor.window, WM_COMMAND, dlgcmd::Properties, 0);
                // Moves the stored time back by a whole interval so a third press doesn't open the
                // properties again. With 550, a second press at 10000 stores 9450, and a press at
                // 10200 is 750 away.
                lastClick = now - static_cast<int>(DoubleClickTime());
                return 0;
            }
            lastClick = now;
        }
        // The fixed starting point for TrackedRect until the button is released.
        editor.trackingRect = item.Rect();
        // With the capture the frame keeps getting mouse moves when the pointer leaves it.
        SetCapture(item.IsDialog() ? item.frame : item.frame);
        SetEditorStatus(editor, -1);
        return 0;
    }
    case WM_LBUTTONUP: {
        if (!editor.hitCode) return 0;
        if (editor.hitCode != hit::Inside) ApplyTracking(editor, item, screen);
        // Must come before ReleaseCapture, which sends WM_CAPTURECHANGED to the frame. With
        // hitCode still set, GrabProc would treat the finished drag as a broken one.
        editor.hitCode = hit::None;
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
        SetEditorTool(editor, tool::Select);
        SelectDialogItem(editor, &item);
        editor.newItem = false;
        ReleaseCapture();
        InvalidateSelection(editor);
        return 0;
    }
    case WM_RBUTTONDOWN:
        SelectDialogItem(editor, &item);
        PostMessageW(editor.window, WM_COMMAND, dlgcmd::Properties, 0);
        return 0;
    default: return 0;
    }
}

// A drawn item goes after the selected one; an item that is no option button goes after the selected button's whole
// group, which would otherwise be split in two groups of one name.
int NewItemIndex(const UserDialogEditor& editor, const Grab& item) {
    // Has to run before the new item is selected or inserted, as it looks at the earlier
    // selection. With no selection, or the dialog selected, the item goes to the end.
    const Grab* selected = editor.selected;
    if (!selected || selected->IsDialog()) return static_cast<int>(editor.items.size());
    int index = editor.IndexOf(selected);
    if (item.Class() != GrabClass::OptionButton && selected->Class() == GrabClass::OptionButton &&
        !selected->optionGroup.IsEmpty()) {
        // With option buttons of one group at 1 to 3 and the first of them selected, a push button
        // gets index 4, while another option button gets 2.
        while (const Grab* next = editor.ItemAt(index + 1)) {
            if (next->Class() != GrabClass::OptionButton || next->optionGroup != selected->optionGroup) break;
            ++index;
        }
    }
    return index + 1;
}

} // namespace

// Makes the next press count as a first one, whatever was clicked before.
void ResetLastClick() { lastClick = static_cast<int>(GetTickCount() ^ 0x80000000u); }

// Entry for mouse messages from every frame, with the point in screen coordinates. During a drag
// all of them go to the selected item, whichever frame received them.
LRESULT ItemMouse(UserDialogEditor& editor, Grab& received, UINT message, POINT screen) {
    if (editor.hitCode && editor.selected) return OnItemMouse(editor, *editor.selected, message, screen);
    if (message == WM_LBUTTONDOWN && editor.tool != tool::Select) {
        std::unique_ptr<Grab> made = MakeDialogItem(editor.tool);
        if (!made) return 0;
        // The reference stays good after the move below, because the item keeps its place on the
        // heap and just its owner changes.
        Grab& item = *made;
        editor.InsertItem(NewItemIndex(editor, item), std::move(made));
        POINT inView = screen;
        ScreenToClient(DialogView(editor), &inView);
        // Both corners are the same point, so the conversion gives a position with no size.
        // Drawing then grows the item from there.
        ItemRect at = PixelsToUnits(editor, {inView.x, inView.y, inView.x, inView.y});
        at.x = editor.Snap(at.x, editor.gridX);
        at.y = editor.Snap(at.y, editor.gridY);
        item.SetRect({at.x, at.y, 0, 0});
        // If the windows can't be made, everything is taken back: the windows first, while the
        // item still exists, and its place in the list last.
        if (!AttachDialogItem(editor, item, nullptr, true)) {
            DestroyItemWindows(item);
            ForgetItem(editor, item);
            editor.RemoveItem(&item);
            return 0;
        }
        SyncZOrder(editor);
        editor.dirty = true;
        editor.newItem = true;
        // Selected directly, so that the following moves reach this item. SelectDialogItem runs
        // for it when the button is released.
        editor.selected = &item;
        editor.startPoint = screen;
        editor.hitCode = hit::Draw;
        editor.trackingRect = item.Rect();
        SetCapture(item.frame);
        return 0;
    }
    // Without a drag a move just sets the cursor, so the frame that received it is enough. Presses
    // are looked up again, since the selected item's band may lie over another frame.
    if (message == WM_MOUSEMOVE) return OnItemMouse(editor, received, message, screen);
    return OnItemMouse(editor, ItemAtPoint(editor, screen), message, screen);
}

namespace {

LRESULT CALLBACK GrabProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Grab* item = ItemOf(window);
    UserDialogEditor* editor = item ? EditorOf(window) : nullptr;
    if (!item || !editor) return DefWindowProcW(window, message, wParam, lParam);
    // The previews ask their parent for colours. The question goes on to the editor window, which
    // answers for all of them.
    if (IsControlColourMessage(message)) return SendMessageW(editor->window, message, wParam, lParam);
    switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: {
        POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        // A frame moves under the mouse while it is dragged, so points relative to it would shift
        // with it. Screen points keep the offset from startPoint right.
        ClientToScreen(window, &screen);
        return ItemMouse(*editor, *item, message == WM_LBUTTONDBLCLK ? WM_LBUTTONDOWN : message, screen);
    }
    // OnItemMouse sets the cursor. Answering TRUE keeps the default handling, also for the preview
    // inside, from putting the class cursor back.
    case WM_SETCURSOR: return TRUE;
    case WM_CAPTURECHANGED:
        // Another window took the capture in the middle of a drag. The drag ends there, and the
        // item keeps the last rectangle that was applied.
        if (editor->hitCode && reinterpret_cast<HWND>(lParam) != window) {
            editor->hitCode = hit::None;
            editor->newItem = false;
            SetEditorTool(*editor, tool::Select);
        }
        return 0;
    case WM_GETMINMAXINFO: {
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        info->ptMinTrackSize = {10, 10};
        return 0;
    }
    case WM_SIZE:
        // The dialog's preview is left out because its size comes from the dialog's units and not
        // from the frame around it.
        if (!item->IsDialog() && item->preview) MoveWindow(item->preview, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    case WM_SETFOCUS:
        if (!item->IsDialog()) {
            // Goes from the item frame over the dialog view to the dialog's frame, the one place
            // where the keys are handled.
            if (HWND parent = GetParent(window)) SetFocus(GetParent(parent));
            return 0;
        }
        // Draws the preview's caption as active while the dialog's frame has the focus, and as
        // inactive once it is lost.
        if (item->preview) SendMessageW(item->preview, WM_NCACTIVATE, TRUE, 0);
        return 0;
    case WM_KILLFOCUS:
        if (item->IsDialog() && item->preview) SendMessageW(item->preview, WM_NCACTIVATE, FALSE, 0);
        return 0;
    case WM_ERASEBKGND: {
        RECT client{};
        GetClientRect(window, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, PaletteBrush(UiPalette::ButtonFace));
        return 1;
    }
    case WM_GETDLGCODE:
        // Asks for all keys, so that arrows, Tab and Enter arrive as WM_KEYDOWN and the dialog
        // manager doesn't use them to move the focus.
        if (item->IsDialog()) return DLGC_BUTTON | DLGC_WANTALLKEYS;
        break;
    case WM_KEYDOWN:
        if (item->IsDialog()) {
            int key = static_cast<int>(wParam);
            // Shift and Ctrl are packed above the key code: Ctrl+Shift+Right is 0x27 with 0x100
            // and 0x200, which makes 0x327.
            if (GetKeyState(VK_SHIFT) < 0) key |= 0x100;
            if (GetKeyState(VK_CONTROL) < 0) key |= 0x200;
            EditorKey(*editor, key);
            return 0;
        }
        break;
    case WM_CHAR:
        if (item->IsDialog()) {
            // Control characters below 32, such as Tab and Enter, are dropped here, as EditorKey
            // has already had them as keys.
            if (wParam >= 32) EditorTypedChar(*editor, static_cast<wchar_t>(wParam));
            return 0;
        }
        break;
    default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The surface that the items lie on. It looks like the designed dialog but passes mouse and focus
// to its frame, so GrabProc treats it like any other item.
LRESULT CALLBACK DialogViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: {
        HWND parent = GetParent(window);
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        MapWindowPoints(window, parent, &point, 1);
        return SendMessageW(parent, message, wParam, MAKELPARAM(point.x, point.y));
    }
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK: return 0;
    // Caption and borders count as client area, so a press there selects the dialog instead of
    // moving the preview or opening its menu.
    case WM_NCHITTEST: {
        const LRESULT code = DefWindowProcW(window, message, wParam, lParam);
        return code == HTCLIENT ? HTCLIENT : HTCLIENT;
    }
    case WM_SETFOCUS:
        if (HWND parent = GetParent(window)) SetFocus(parent);
        return 0;
    // The preview can't be closed, moved or sized through its own system commands.
    case WM_SYSCOMMAND:
    case WM_CLOSE: return 0;
    // WM_PAINT fills the whole update region, so erasing before it would just flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        UserDialogEditor* editor = EditorOf(window);
        // Asks the editor window for its dialog brush, as a real dialog would be asked, and takes
        // the button face colour if none comes back.
        HBRUSH brush =
            editor ? reinterpret_cast<HBRUSH>(SendMessageW(editor->window, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc),
                                                           reinterpret_cast<LPARAM>(editor->window)))
                   : nullptr;
        if (!brush) brush = PaletteBrush(UiPalette::ButtonFace);
        FillRect(dc, &paint.rcPaint, brush);
        if (editor && editor->showGrid) {
            RECT client{};
            GetClientRect(window, &client);
            const ItemRect units = PixelsToUnits(*editor, client);
            // Each dot is converted from units by itself, so the dots fall where snapped items
            // start and rounding doesn't pile up. With a character height of 16 and a step of 5,
            // the rows lie at 0, 7 and 13 pixels. Both steps must be above zero, or the loops
            // would not end.
            for (int gy = 0; gy <= units.height; gy += editor->gridY) {
                for (int gx = 0; gx <= units.width; gx += editor->gridX) {
                    const RECT p = UnitsToPixels(*editor, {gx, gy, 0, 0});
                    POINT at{p.left, p.top};
                    if (PtInRect(&paint.rcPaint, at)) SetPixel(dc, at.x, at.y, RGB(0, 0, 0));
                }
            }
        }
        EndPaint(window, &paint);
        return 0;
    }
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

// A sheet that draws the band and handles of the selected item and takes no part in input:
// HTTRANSPARENT lets the mouse through to the windows below, and the unanswered erase leaves their
// pixels in place.
LRESULT CALLBACK SelectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        UserDialogEditor* editor = EditorOf(window);
        if (editor && editor->selected && DialogView(*editor)) {
            const Grab& item = *editor->selected;
            RECT r = ItemPixelRect(*editor, item, true);
            MapWindowPoints(DialogView(*editor), window, reinterpret_cast<POINT*>(&r), 2);
            RECT band = r;
            InflateRect(&band, kBand, kBand);
            // PS_INSIDEFRAME keeps the whole pen width within the rectangle, so the 5 pixel line
            // fills just the strip around the item. The null brush leaves the item itself
            // uncovered.
            HPEN pen = CreatePalettePen(PS_INSIDEFRAME, kBand, UiPalette::Shadow);
            const HGDIOBJ oldPen = SelectObject(dc, pen);
            const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
            Rectangle(dc, band.left, band.top, band.right, band.bottom);
            // The old objects go back first, because a pen must not be deleted while it is
            // selected in a device context.
            SelectObject(dc, oldBrush);
            SelectObject(dc, oldPen);
            DeleteObject(pen);
            const int codes[] = {hit::TopLeft, hit::Left,     hit::BottomLeft, hit::Top,
                                 hit::Bottom,  hit::TopRight, hit::Right,      hit::BottomRight};
            for (const int code : codes) {
                if (item.IsDialog() && code != hit::Right && code != hit::Bottom && code != hit::BottomRight) continue;
                const int column = code == hit::TopLeft || code == hit::Left || code == hit::BottomLeft ? 0
                                   : code == hit::Top || code == hit::Bottom                            ? 1
                                                                                                        : 2;
                const int row = code == hit::TopLeft || code == hit::Top || code == hit::TopRight ? 0
                                : code == hit::Left || code == hit::Right                         ? 1
                                                                                                  : 2;
                // The same squares as in HitTestItem. Change both together, or the visible handles
                // and the places that react to the mouse will differ.
                const int left = column == 0 ? r.left - kBand : column == 2 ? r.right : (r.left + r.right - kBand) / 2;
                const int top = row == 0 ? r.top - kBand : row == 2 ? r.bottom : (r.top + r.bottom - kBand) / 2;
                const RECT square{left, top, left + kBand, top + kBand};
                FillRect(dc, &square, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            }
        }
        EndPaint(window, &paint);
        return 0;
    }
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

// The 8 extra bytes hold the item pointer that ItemOf reads at index 0. CS_DBLCLKS lets the frame
// receive WM_LBUTTONDBLCLK, which GrabProc turns into a press.
const WindowClassRow kGrabClass{L"OV_QE_Grab.9", CS_DBLCLKS, 8, GrabWindowProc};
// Without CS_DBLCLKS a second quick press arrives as a plain WM_LBUTTONDOWN, which is what the
// double click timing in OnItemMouse expects.
const WindowClassRow kDialogViewClass{L"OV_QE_DialogView.9", 0, 0, DialogWindowProc};
const WindowClassRow kSelectClass{L"OV_QE_Select.9", 0, 0, SelectWindowProc};

} // namespace ide

// The real procedures sit in an unnamed namespace and can't be named from other source files;
// these global functions give them outside names.
LRESULT CALLBACK GrabWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ide::GrabProc(window, message, wParam, lParam);
}
LRESULT CALLBACK DialogWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ide::DialogViewProc(window, message, wParam, lParam);
}
LRESULT CALLBACK SelectWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ide::SelectProc(window, message, wParam, lParam);
}

// Defines one global function per slot that calls the table entry of the same number. The argument
// must be a plain number from 0 to 9, since it becomes part of the name as well as the index.
#define OVB_SUBCLASS_EXPORT(n)                                                                                         \
    LRESULT CALLBACK SubclassWndProc##n(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {                     \
        return ide::kSubclassProcs[n](window, message, wParam, lParam);                                                \
    }
OVB_SUBCLASS_EXPORT(0)
OVB_SUBCLASS_EXPORT(1)
OVB_SUBCLASS_EXPORT(2)
OVB_SUBCLASS_EXPORT(3)
OVB_SUBCLASS_EXPORT(4)
OVB_SUBCLASS_EXPORT(5)
OVB_SUBCLASS_EXPORT(6)
OVB_SUBCLASS_EXPORT(7)
OVB_SUBCLASS_EXPORT(8)
OVB_SUBCLASS_EXPORT(9)
#undef OVB_SUBCLASS_EXPORT

// The auto-complete list: a frame window holding an owner-drawn list box, one row per member with the glyph of its
// kind letter. The list box holds no strings: each row's data points into a private copy of the list text, in which
// every line break has become a terminator. The list box's mouse input is handled here, so that a click selects a
// row without the list box taking the focus away from the editor.

#include "ide/insight/code_popups.h"
#include "ide/insight/popup_object.h"

#include "ide/controls/wnd.h"
#include "ide/image_ids.h"

#include "ovb/automation/about.h"
#include "ovb/interfaces.h"

#include "base/bstr.h"
#include "base/handle.h"
#include "base/this_module.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ide {
namespace {

// Shows the editor a list of words to choose from and reports how the choice ended. Show sorts and
// measures the lines it is given, creates the pop-up and leaves it to Position to size and reveal
// it. From then on the selection changes through the Index and Selected properties, or by mouse
// through ListProc and ListMouse. Close ends it, telling the owner by a window message and a COM
// event when asked to. Rows of the list box and entries of items_ share one order, so a row number
// holds for both. The property calls answer E_INVALIDARG while there is no pop-up.
inline constexpr int kGlyphWidth = 16;
inline constexpr int kGlyphHeight = 15;
inline constexpr int kMaxRowsShown = 11;
inline constexpr int kTextIndent = 21; // item text starts this far into the list
inline constexpr int kTextRectLeft = 19;
inline constexpr UINT_PTR kScrollTimer = 1;
inline constexpr UINT kScrollPeriod = 250;
inline constexpr UINT_PTR kListSubclass = 1;
inline constexpr DWORD kPopupStyle = WS_POPUP | WS_CLIPSIBLINGS | WS_DLGFRAME;
// Without LBS_HASSTRINGS the value passed to LB_ADDSTRING is kept as the row's data, and without
// LBS_SORT the rows stay in the order they are added, which get_Selected and MatchingRow count on.
inline constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_OWNERDRAWFIXED;
inline constexpr DISPID kListClosedEvent = 1;

// Sorting, removal of duplicates and prefix matching all fold through here, so they agree with one
// another and do not depend on the locale. Folding to upper case puts '_' after the ASCII letters.
wchar_t FoldAscii(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c; }

// The terminator takes part in the comparison, so a text that is the beginning of another sorts
// before it.
int CompareFolded(const wchar_t* a, const wchar_t* b) {
    for (;; ++a, ++b) {
        const wchar_t x = FoldAscii(*a), y = FoldAscii(*b);
        if (x != y) return x < y ? -1 : 1;
        if (!x) return 0;
    }
}

// The first n characters equal, ignoring the case of ASCII letters.
bool EqualFoldedN(const wchar_t* item, std::wstring_view text) {
    for (wchar_t c : text) {
        // Testing the item's terminator first keeps a longer text from reading past the item. For
        // "Print B", "print" matches and "prints" fails at the blank.
        if (!*item || FoldAscii(*item) != FoldAscii(c)) return false;
        ++item;
    }
    return true;
}

// owner_ is set while the list is open and null once closing has begun. items_ points into
// buffer_, so buffer_ must stay unchanged as long as the list box has rows.
class CAutoFill final : public PopupObject<_IAutoFill> {
public:
    CAutoFill() : PopupObject(DIID__IAutoFillEvents) {
        // Zero for width and height keeps the resource's own size. If loading fails, glyphs_ stays
        // empty and DrawRow leaves the glyph out.
        glyphs_.reset(
            static_cast<HBITMAP>(LoadImageW(ThisModule(), MAKEINTRESOURCEW(static_cast<int>(IdeImage::ListKindGlyphs)),
                                            IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
        // A registered message has the same number for everyone who registers this string, so the
        // owner recognises the notice by registering the same text.
        eventMessage_ = RegisterWindowMessageW(L"Orvalex.AutoFillEvent.9");
    }
    // The window has to go with the object, because ListProc holds a bare pointer to it.
    ~CAutoFill() override { Close(false, false); }

    HRESULT STDMETHODCALLTYPE get_Index(LONG* value) override {
        if (!value) return E_POINTER;
        if (!popup_) return E_INVALIDARG;
        *value = static_cast<LONG>(SendMessageW(list_, LB_GETCURSEL, 0, 0));
        return S_OK;
    }
    // The value is a row in sorted order, not in the order of the text given to Show; -1 clears
    // the selection.
    HRESULT STDMETHODCALLTYPE put_Index(LONG value) override {
        if (!popup_) return E_INVALIDARG;
        SelectRow(value);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_Selected(BSTR* value) override {
        if (!value) return E_POINTER;
        *value = nullptr;
        if (!popup_) return E_INVALIDARG;
        const LRESULT row = SendMessageW(list_, LB_GETCURSEL, 0, 0);
        // With no row selected LB_GETCURSEL gives -1, and the caller gets a null string with S_OK.
        if (row < 0 || static_cast<std::size_t>(row) >= items_.size()) return S_OK;
        const std::wstring_view item(items_[static_cast<std::size_t>(row)]);
        // The kind letter and the character before it are cut off: "Print B" gives "Print". An
        // item of two characters or fewer gives null.
        if (item.size() > 2) *value = Bstr(item.substr(0, item.size() - 2)).detach();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_Selected(BSTR value) override {
        if (!popup_) return E_INVALIDARG;
        // A text without a match yields -1, which removes the selection instead of keeping the old
        // one.
        SelectRow(MatchingRow(BstrView(value)));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Show(LONGLONG ownerWindow, LONGLONG font, LONG x, LONG y, LONG lineHeight, BSTR* data,
                                   LONGLONG* result) override;
    HRESULT STDMETHODCALLTYPE Hide() override {
        Close(true, false);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Move(LONG x, LONG y) override {
        // Kept in the owner's client coordinates; Position converts them to the screen each time,
        // so the result follows an owner that has moved.
        caret_ = {x, y};
        Position();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_Count(LONG* value) override {
        if (!value) return E_POINTER;
        if (!popup_) return E_INVALIDARG;
        *value = static_cast<LONG>(items_.size());
        return S_OK;
    }
    // Unlike get_Selected, this returns the whole line, kind letter included.
    HRESULT STDMETHODCALLTYPE get_Item(LONG index, BSTR* value) override {
        if (!value) return E_POINTER;
        *value = nullptr;
        if (!popup_) return E_INVALIDARG;
        if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) return DISP_E_BADINDEX;
        *value = Bstr(items_[static_cast<std::size_t>(index)]).detach();
        return S_OK;
    }

private:
    LRESULT popupMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    static LRESULT CALLBACK ListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self);
    LRESULT ListMouse(HWND list, UINT message, WPARAM wParam, LPARAM lParam, bool& handled);

    void FillItems(std::wstring_view data, HDC dc);
    void Position();
    // Skipping the row already selected spares needless work while the mouse moves within it.
    // LB_SETCURSEL also scrolls the row into view, which is what makes dragging past the edge
    // scroll.
    void SelectRow(LRESULT row) {
        if (SendMessageW(list_, LB_GETCURSEL, 0, 0) != row) SendMessageW(list_, LB_SETCURSEL, row, 0);
    }
    LRESULT MatchingRow(std::wstring_view text) const;
    LRESULT RowAt(POINT point) const;
    void DrawRow(const DRAWITEMSTRUCT& draw) const;
    void StopTracking() {
        if (GetCapture() == list_) ReleaseCapture();
        KillTimer(list_, kScrollTimer);
    }
    void Close(bool notify, bool selected);

    HWND list_ = nullptr;
    RECT popupRect_ = {};
    RECT listRect_ = {};
    int listWidth_ = 0;
    int itemHeight_ = kGlyphHeight;
    GdiObject<HFONT> font_;
    GdiObject<HBITMAP> glyphs_;
    UINT eventMessage_ = 0;
    std::wstring buffer_;
    std::vector<const wchar_t*> items_;
};

HRESULT CAutoFill::Show(LONGLONG ownerWindow, LONGLONG font, LONG x, LONG y, LONG lineHeight, BSTR* data,
                        LONGLONG* result) {
    if (!result) return E_POINTER;
    *result = 0;
    const auto owner = reinterpret_cast<HWND>(ownerWindow);
    if (!IsWindow(owner) || !data || !*data) return E_INVALIDARG;
    // The old rows point into buffer_, which FillItems overwrites, so the old window goes first.
    // It also has to precede the assignment of owner_, which Close clears.
    if (popup_) Close(false, false);
    owner_ = owner;

    font_.reset(CreatePopupFont(owner, reinterpret_cast<HFONT>(font), FW_DONTCARE));
    const HDC dc = GetDC(owner);
    const HGDIOBJ previous = SelectObject(dc, font_.get());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // Needed before the pop-up exists, because the list box sends WM_MEASUREITEM while it is being
    // created. Text 16 high gives rows of 18; text 11 high gives 13, raised to the glyph's 15.
    itemHeight_ = std::max<int>(metrics.tmHeight + 2, kGlyphHeight);
    caret_ = {x, y};
    lineHeight_ = lineHeight;
    // FillItems only ever raises this, so without the reset a wider earlier list would leave its
    // width behind.
    listWidth_ = 0;
    FillItems(BstrView(*data), dc);
    listWidth_ += 2 * (GetSystemMetrics(SM_CXFRAME) + metrics.tmAveCharWidth);
    SelectObject(dc, previous);
    ReleaseDC(owner, dc);

    // The new windows start hidden and without a size. Empty rectangles make Position see a
    // change, and so size and show them, even where the previous list had the same place.
    popupRect_ = {};
    listRect_ = {};
    // WM_CREATE is handled inside this call, so list_ is already set when it returns.
    popup_ = CreatePopupWindow(*this, PopupParentOf(owner), kPopupStyle, WS_EX_TOPMOST);
    if (!popup_ || !list_) return S_OK;
    // DrawRow selects no font of its own; it draws with the one the list box puts into the DC,
    // which must be the font measured above.
    SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    for (const wchar_t* item : items_) SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    Position();
    if (popup_ && IsWindowVisible(popup_)) *result = reinterpret_cast<LONGLONG>(list_);
    return S_OK;
}

// The items are the lines that end in CR LF, sorted and each once, ignoring the case of ASCII letters.
void CAutoFill::FillItems(std::wstring_view data, HDC dc) {
    items_.clear();
    buffer_.assign(data);
    for (std::size_t start = 0;;) {
        // In "Add B\r\nPrint C\r\n" the breaks are found at 5 and 14, giving items at 0 and 7.
        // Text after the last break is dropped. The buffer keeps its length, so the stored
        // pointers stay valid.
        const std::size_t end = buffer_.find(L"\r\n", start);
        if (end == std::wstring::npos) break;
        buffer_[end] = L'\0';
        buffer_[end + 1] = L'\0';
        items_.push_back(buffer_.data() + start);
        start = end + 2;
    }
    // Of items that differ only in case, the one met first in the text stays.
    std::sort(items_.begin(), items_.end(), [](const wchar_t* a, const wchar_t* b) {
        const int order = CompareFolded(a, b);
        // Both pointers lie in buffer_, so comparing addresses restores the order of the text
        // among equals, and std::unique keeps the first of each run.
        return order != 0 ? order < 0 : a < b;
    });
    // The kind letter is part of the comparison, so the same name with two different letters stays
    // as two rows.
    items_.erase(std::unique(items_.begin(), items_.end(),
                             [](const wchar_t* a, const wchar_t* b) { return CompareFolded(a, b) == 0; }),
                 items_.end());
    for (const wchar_t* item : items_) {
        SIZE size{};
        GetTextExtentPoint32W(dc, item, static_cast<int>(wcslen(item)), &size);
        listWidth_ = std::max<int>(listWidth_, size.cx);
    }
}

void CAutoFill::Position() {
    if (!popup_ || !list_) return;
    RECT work{};
    OA_GetDesktopRect(&work, owner_);
    const int count = static_cast<int>(items_.size());
    const int rows = std::min(count, kMaxRowsShown);
    int width = std::min<int>(listWidth_, work.right - work.left);
    if (count > kMaxRowsShown) width += GetSystemMetrics(SM_CXVSCROLL);
    // The extra row less one pixel is room the list box rounds away: 11 rows of 18 ask for 215 and
    // show 11 whole rows. A quarter of the work area's height is the limit.
    const int height = std::min<int>((work.bottom - work.top) / 4, itemHeight_ * (rows + 1) - 1);
    // Compares with the size asked for, not the rounded one the list box settles on, which would
    // differ again at each call.
    if (listRect_.right != width || listRect_.bottom != height) {
        listRect_ = {0, 0, width, height};
        MoveWindow(list_, 0, 0, width, height, FALSE);
    }

    const SIZE frame = Wnd(popup_).GetFrameSize();
    POINT caret = caret_;
    ClientToScreen(owner_, &caret);
    RECT rect{0, 0, width + frame.cx, height + frame.cy};
    // Moves left by one side of the frame and the text indent, so that the item text starts
    // exactly below the caret.
    OffsetRect(&rect, caret.x - frame.cx / 2 - kTextIndent, caret.y + lineHeight_);
    KeepInWorkArea(rect, work, caret.y);
    if (!EqualRect(&rect, &popupRect_)) {
        popupRect_ = rect;
        MoveWindow(popup_, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
        ShowWindow(popup_, SW_SHOWNA);
    }
}

// The first row that equals the text or begins with it, ignoring case; -1 for an empty text or no match.
LRESULT CAutoFill::MatchingRow(std::wstring_view text) const {
    if (text.empty()) return -1;
    for (std::size_t row = 0; row < items_.size(); ++row) {
        const wchar_t* item = items_[row];
        if (EqualFoldedN(item, text)) return static_cast<LRESULT>(row);
    }
    return -1;
}

LRESULT CAutoFill::RowAt(POINT point) const {
    LRESULT row;
    // Above the list the row before the first visible one is chosen, so each call during a drag
    // scrolls up by one.
    if (point.y < 0)
        row = SendMessageW(list_, LB_GETTOPINDEX, 0, 0) - 1;
    else
        row = LOWORD(SendMessageW(list_, LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y)));
    // Keeps the row within the items; with no items the result is still 0.
    row = std::min<LRESULT>(row, static_cast<LRESULT>(items_.size()) - 1);
    return std::max<LRESULT>(row, 0);
}

void CAutoFill::DrawRow(const DRAWITEMSTRUCT& draw) const {
    const auto* item = reinterpret_cast<const wchar_t*>(draw.itemData);
    const std::size_t length = item ? wcslen(item) : 0;
    // Also protects the length - 1 below from wrapping round.
    if (length == 0) return;
    const HDC dc = draw.hDC;
    RECT rect = draw.rcItem;

    const wchar_t letter = item[length - 1];
    if (glyphs_ && letter >= L'A' && letter < L'A' + 16) {
        // The strip holds 16 glyphs side by side, A to P: letter C starts at 2 * 16 = 32.
        const int sourceX = (letter - L'A') * kGlyphWidth;
        const int top = (rect.top + rect.bottom - kGlyphHeight) / 2;
        const MemoryDc strip(CreateCompatibleDC(dc));
        const MemoryDc maskDc(CreateCompatibleDC(dc));
        const GdiObject<HBITMAP> mask(CreateBitmap(kGlyphWidth, kGlyphHeight, 1, 1, nullptr));
        const HGDIOBJ oldStrip = SelectObject(strip.get(), glyphs_.get());
        const HGDIOBJ oldMask = SelectObject(maskDc.get(), mask.get());
        // White pixels of the glyph become the mask's set bits.
        SetBkColor(strip.get(), RGB(255, 255, 255));
        BitBlt(maskDc.get(), 0, 0, kGlyphWidth, kGlyphHeight, strip.get(), sourceX, 0, SRCCOPY);
        const COLORREF window = GetSysColor(COLOR_WINDOW);
        const COLORREF oldText = SetTextColor(dc, RGB(255, 255, 255));
        const COLORREF oldBack = SetBkColor(dc, RGB(0, 0, 0));
        BitBlt(dc, 2, top, kGlyphWidth, kGlyphHeight, strip.get(), sourceX, 0, SRCCOPY);
        // A mask bit of 1 takes the background colour and 0 the text colour. Here that blackens
        // the glyph's white pixels and keeps the others.
        BitBlt(dc, 2, top, kGlyphWidth, kGlyphHeight, maskDc.get(), 0, 0, SRCAND);
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, window);
        // With the colours changed, the blackened pixels take the window colour and the glyph's
        // own pixels are left as they are.
        BitBlt(dc, 2, top, kGlyphWidth, kGlyphHeight, maskDc.get(), 0, 0, SRCPAINT);
        SetTextColor(dc, oldText);
        SetBkColor(dc, oldBack);
        SelectObject(maskDc.get(), oldMask);
        SelectObject(strip.get(), oldStrip);
    }

    // The highlight begins right of the glyph, which keeps its window-coloured ground even in the
    // selected row.
    rect.left += kTextRectLeft;
    const bool selected = (draw.itemState & ODS_SELECTED) != 0;
    const COLORREF oldText = SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const COLORREF oldBack = SetBkColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int y = (rect.top + rect.bottom - metrics.tmHeight) / 2;
    // ETO_OPAQUE fills the rest of the row, so no separate erase is needed. The count leaves out
    // the kind letter.
    ExtTextOutW(dc, kTextIndent, y, ETO_OPAQUE | ETO_CLIPPED, &rect, item, static_cast<UINT>(length - 1), nullptr);
    SetTextColor(dc, oldText);
    SetBkColor(dc, oldBack);
    if (draw.itemState & ODS_FOCUS) DrawFocusRect(dc, &rect);
}

LRESULT CAutoFill::popupMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        list_ = CreateWindowExW(0, L"ListBox", L"", kListStyle, 0, 0, 0, 0, window, nullptr, ThisModule(), nullptr);
        if (list_) SetWindowSubclass(list_, ListProc, kListSubclass, reinterpret_cast<DWORD_PTR>(this));
        return 0;
    case WM_MEASUREITEM:
        // Arrives before CreateWindowExW has returned, so list_ cannot be tested here.
        reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = static_cast<UINT>(itemHeight_);
        return TRUE;
    case WM_DRAWITEM: {
        const auto& draw = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // An item number of -1 stands for an empty list box, which has no row data to draw.
        if (draw.hwndItem == list_ && draw.itemID != static_cast<UINT>(-1)) DrawRow(draw);
        return TRUE;
    }
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_ERASEBKGND: {
        // The list box keeps to whole rows, which may leave a strip of the frame below it.
        RECT client{};
        GetClientRect(window, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_WINDOW));
        return 1;
    }
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK CAutoFill::ListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    // The last message the window gets: the subclass must be removed by now, and list_ must not
    // keep a dead handle.
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(list, ListProc, kListSubclass);
        auto* fill = reinterpret_cast<CAutoFill*>(self);
        if (fill->list_ == list) fill->list_ = nullptr;
        return DefSubclassProc(list, message, wParam, lParam);
    }
    bool handled = false;
    const LRESULT result = reinterpret_cast<CAutoFill*>(self)->ListMouse(list, message, wParam, lParam, handled);
    return handled ? result : DefSubclassProc(list, message, wParam, lParam);
}

LRESULT CAutoFill::ListMouse(HWND list, UINT message, WPARAM, LPARAM lParam, bool& handled) {
    // The words are sign-extended because a captured mouse can be left of or above the list:
    // 0xFFFF means -1.
    const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    handled = true;
    switch (message) {
    case WM_LBUTTONDOWN:
        SetCapture(list);
        // A mouse held still outside the list sends no moves, so the timer repeats the selection
        // and keeps the list scrolling.
        SetTimer(list, kScrollTimer, kScrollPeriod, nullptr);
        SelectRow(RowAt(point));
        return 0;
    case WM_MOUSEMOVE:
        if (GetCapture() == list) SelectRow(RowAt(point));
        return 0;
    case WM_TIMER: {
        POINT cursor{};
        GetCursorPos(&cursor);
        ScreenToClient(list, &cursor);
        SelectRow(RowAt(cursor));
        return 0;
    }
    case WM_LBUTTONUP:
    case WM_CANCELMODE:
        if (GetCapture() == list) StopTracking();
        return 0;
    case WM_LBUTTONDBLCLK:
        // Has to come before Close, which destroys the list and clears list_. The message then
        // counts as handled, so ListProc does not pass it on to a destroyed window.
        StopTracking();
        Close(true, true);
        return 0;
    default:
        // The list box's own mouse handling would take the focus; the wheel still scrolls it.
        handled = message >= WM_MOUSEFIRST && message <= WM_MOUSELAST && message != WM_MOUSEWHEEL &&
                  message != WM_MOUSEHWHEEL;
        return 0;
    }
}

// The owner is cleared before it is told, so that it may hide the list again from inside the notice; the window
// stays until then, so that it can still read the selection.
void CAutoFill::Close(bool notify, bool selected) {
    const HWND owner = owner_;
    // A null owner means closed or closing, which makes a second call do nothing.
    if (!owner) return;
    owner_ = nullptr;
    if (notify) {
        // Sent rather than posted, so the owner has dealt with it before the window is destroyed.
        SendMessageW(owner, eventMessage_, selected ? 1 : 0, 0);
        VARIANT argument{};
        argument.vt = VT_BOOL;
        argument.boolVal = selected ? VARIANT_TRUE : VARIANT_FALSE;
        fire(kListClosedEvent, &argument, 1);
    }
    destroyPopup();
    list_ = nullptr;
    // Released after the window, since the list box uses the font until then.
    font_.reset();
}

} // namespace

// The caller receives the reference and has to release it; null when the object could not be made.
IDispatch* CreateAutoFill() {
    ComPtr<CAutoFill> fill = MakeComObject<CAutoFill>();
    return fill ? static_cast<IDispatch*>(static_cast<_IAutoFill*>(fill.detach())) : nullptr;
}

} // namespace ide

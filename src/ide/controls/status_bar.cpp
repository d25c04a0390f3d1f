/*
 * Shows a main text and an optional right-aligned one, each in a sunken frame. The window keeps
 * its texts and font in its own members and answers the text and font messages from them.
 * rightWidth_ links everything: it is measured from the right text, it shrinks the main field, and
 * 0 means that there is no right field. Whatever changes the right text or the font must therefore
 * measure it again before the repaint.
 */
#include "ide/controls/status_bar.h"

#include "base/handle.h"
#include "ide/controls/drawing.h"
#include "ide/controls/window_state.h"
#include "ovb/ide_windows.h"

namespace ide {
namespace {

constexpr int kSideMargin = 4;
constexpr int kTopMargin = 3;
// Twice the side margin, so that the margins of the two fields meet without a gap or an overlap.
constexpr int kFieldGap = 8;

class StatusBarData : public WindowState {
public:
    explicit StatusBarData(HWND window) : WindowState(window) {}

    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    // A client area of 200 by 22 leaves 4, 3, 196, 19 for the text; the margins around it hold the
    // frame.
    RECT inner() const {
        RECT rect = GetClientRect();
        InflateRect(&rect, -kSideMargin, -kTopMargin);
        return rect;
    }
    RECT mainField() const {
        RECT rect = inner();
        // With a right text 50 wide, the main field ends at 196 - 58 = 138 and the right one
        // starts at 146. Their margins then meet at 142.
        if (rightWidth_ > 0) rect.right -= kFieldGap + rightWidth_;
        return rect;
    }
    RECT rightField() const {
        RECT rect = inner();
        rect.left = rect.right - rightWidth_;
        return rect;
    }
    // The field with its margins and its frame.
    static RECT withMargins(RECT field) {
        InflateRect(&field, kSideMargin, kTopMargin);
        return field;
    }

    int measureRight() const;
    void remeasureRight();
    void paintField(HDC dc, const RECT& field, const WideString& text) const;
    void paint(HDC dc) const;

    // Either a stock font or one that belongs to the sender of WM_SETFONT, so it is not deleted
    // here.
    HFONT font_ = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    WideString mainText_;
    WideString rightText_;
    int rightWidth_ = 0;
};

// The empty text gives 0, which removes the right field from the layout and from painting.
int StatusBarData::measureRight() const {
    if (rightText_.IsEmpty()) return 0;
    return TextExtent(font_, rightText_.Text()).cx;
}

// A new width changes both fields; the same width only the right one.
void StatusBarData::remeasureRight() {
    const int width = measureRight();
    // Equal widths don't mean equal texts, so the field is still repainted. If both are 0 there is
    // nothing to show.
    if (width == rightWidth_) {
        if (width > 0) {
            const RECT field = withMargins(rightField());
            Invalidate(&field, false);
        }
        return;
    }
    rightWidth_ = width;
    Invalidate(nullptr, false);
}

void StatusBarData::paintField(HDC dc, const RECT& field, const WideString& text) const {
    HGDIOBJ oldFont = SelectObject(dc, font_);
    const COLORREF oldText = SetTextColor(dc, PaletteColor(UiPalette::ButtonText));
    const COLORREF oldBack = SetBkColor(dc, PaletteColor(UiPalette::ButtonFace));
    // An empty field is filled directly; otherwise the opaque text call paints background and
    // letters together, which avoids flicker.
    if (text.IsEmpty()) {
        FillRectPalette(dc, field, UiPalette::ButtonFace);
    } else {
        ExtTextOutW(dc, field.left, field.top, ETO_OPAQUE | ETO_CLIPPED, &field, text.Text(),
                    static_cast<UINT>(text.Length()), nullptr);
    }
    SetBkColor(dc, oldBack);
    SetTextColor(dc, oldText);
    SelectObject(dc, oldFont);

    const RECT outer = withMargins(field);
    // Four strips fill the margin around the field without touching the text. Left and right take
    // the full height, top and bottom just the part between them. The frame lies within these
    // strips, so it is drawn afterwards.
    FillRectPalette(dc, RECT{outer.left, outer.top, field.left, outer.bottom}, UiPalette::ButtonFace);
    FillRectPalette(dc, RECT{field.right, outer.top, outer.right, outer.bottom}, UiPalette::ButtonFace);
    FillRectPalette(dc, RECT{field.left, outer.top, field.right, field.top}, UiPalette::ButtonFace);
    FillRectPalette(dc, RECT{field.left, field.bottom, field.right, outer.bottom}, UiPalette::ButtonFace);

    // The sunken frame just outside the text.
    GdiObject<HPEN> shadow(CreatePalettePen(PS_SOLID, 1, UiPalette::Shadow));
    GdiObject<HPEN> light(CreatePalettePen(PS_SOLID, 1, UiPalette::Highlight));
    HGDIOBJ oldPen = SelectObject(dc, shadow.get());
    const POINT dark[] = {
        {field.left - 2, field.bottom}, {field.left - 2, field.top - 1}, {field.right + 1, field.top - 1}};
    Polyline(dc, dark, 3);
    SelectObject(dc, light.get());
    // Polyline leaves out its last pixel, so ending at left - 3 still colours left - 2. The corner
    // at the bottom left turns light, as this line is drawn over the dark one.
    const POINT bright[] = {
        {field.right + 1, field.top - 1}, {field.right + 1, field.bottom}, {field.left - 3, field.bottom}};
    Polyline(dc, bright, 3);
    SelectObject(dc, oldPen);
}

// The fields with their margins cover the whole client area, which is why WM_ERASEBKGND has
// nothing to do.
void StatusBarData::paint(HDC dc) const {
    paintField(dc, mainField(), mainText_);
    if (rightWidth_ > 0) paintField(dc, rightField(), rightText_);
}

LRESULT StatusBarData::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT forwarded = 0;
    if (PreDispatchInput(message, wParam, lParam, forwarded)) return forwarded;

    switch (static_cast<StatusBarMessage>(message)) {
    case StatusBarMessage::GetHeight: {
        HDC dc = GetDC(hwnd_);
        TEXTMETRICW metrics{};
        HGDIOBJ old = SelectObject(dc, font_);
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(hwnd_, dc);
        // A font 16 high without external leading gives 22. The 6 matches the top and bottom
        // margins, so the field is then exactly as high as the text.
        return metrics.tmHeight + 2 * metrics.tmExternalLeading + 6;
    }
    case StatusBarMessage::SetRightText: {
        const WideString text(reinterpret_cast<const wchar_t*>(lParam));
        // The same text again causes no repaint, so frequent updates cost little. The answer is 1
        // in both cases.
        if (text == rightText_) return 1;
        rightText_ = text;
        remeasureRight();
        return 1;
    }
    }

    if (IsClientMouseMessage(message)) return 0;
    switch (message) {
    case WM_NCCREATE:
        // IS_INTRESOURCE is also true for a null pointer, so a window created without a title
        // keeps an empty text. The default handling must still run, or the creation would fail.
        if (const wchar_t* title = reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpszName; !IS_INTRESOURCE(title)) {
            mainText_ = WideString(title);
        }
        return DefWindowProc(message, wParam, lParam);
    case WM_SETTEXT: {
        const WideString text(reinterpret_cast<const wchar_t*>(lParam));
        if (text == mainText_) return 1;
        mainText_ = text;
        // The main field's place doesn't depend on its text, so its own area is all that needs a
        // repaint. The text isn't passed to the default handling, as mainText_ is what WM_GETTEXT
        // returns.
        const RECT field = withMargins(mainField());
        Invalidate(&field, false);
        return 1;
    }
    case WM_GETTEXT: return TextToBuffer(mainText_.Text(), wParam, reinterpret_cast<void*>(lParam));
    // No buffer and a size of 0 ask for the length alone.
    case WM_GETTEXTLENGTH: return TextToBuffer(mainText_.Text(), 0, nullptr);
    case WM_SETFONT:
        // The right field takes the new font's width at once, so that a later repaint does not clip its text.
        font_ = wParam ? reinterpret_cast<HFONT>(wParam) : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
        rightWidth_ = measureRight();
        // The low word tells whether the sender wants a repaint at once.
        if (LOWORD(lParam)) Invalidate(nullptr, false);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(font_);
    case WM_ERASEBKGND: return 0;
    case WM_PRINTCLIENT:
    case WM_PAINT: PaintClient(hwnd_, wParam, UiPalette::ButtonFace, [this](HDC dc) { paint(dc); }); return 0;
    default: return DefWindowProc(message, wParam, lParam);
    }
}

} // namespace

// CS_HREDRAW repaints the whole bar when its width changes, because the right field and the end of
// the main one move with the right edge.
const WindowClassRow kStatusBarClass{L"OrvalexStatusbar.9", CS_HREDRAW, 8, StatusBarWindowProc};

} // namespace ide

LRESULT CALLBACK StatusBarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ide::StatefulWindowProc<ide::StatusBarData>(window, message, wParam, lParam);
}

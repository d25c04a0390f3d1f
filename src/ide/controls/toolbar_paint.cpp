// Painting the toolbar: the background, the etched line, the bands of the flat look, and each button's frame and
// glyph. Glyphs come from the creator's strip, its light grey made transparent through a monochrome mask, and a
// disabled glyph is embossed from the same mask.

#include "ide/controls/toolbar_paint.h"

#include "base/handle.h"
#include "ide/controls/drawing.h"

namespace ide {
namespace {

constexpr COLORREF kKeyColor = RGB(0xC0, 0xC0, 0xC0);
constexpr int kGlyphWidth = 16;
constexpr int kGlyphHeight = 15;
constexpr int kGlyphOffset = 3;
// Copies the pattern where the source is black and keeps the destination where it is white.
constexpr DWORD kPaintWhereBlack = 0x00B8074A;

// Lines of one colour through a pen made for them.
class PenLines {
public:
    PenLines(HDC dc, UiPalette slot) : dc_(dc), pen_(CreatePalettePen(PS_SOLID, 1, slot)) {
        old_ = SelectObject(dc_, pen_.get());
    }
    PenLines(const PenLines&) = delete;
    PenLines& operator=(const PenLines&) = delete;
    ~PenLines() { SelectObject(dc_, old_); }
    // From (x1, y1) up to but not including (x2, y2).
    void line(int x1, int y1, int x2, int y2) const { DrawLine(dc_, x1, y1, x2, y2); }

private:
    HDC dc_;
    GdiObject<HPEN> pen_;
    HGDIOBJ old_;
};

// A rectangle's edge: top and left in one colour, bottom and right in another, the rectangle's last row and column
// included.
void DrawEdge1(HDC dc, const RECT& rect, UiPalette topLeft, UiPalette bottomRight) {
    const int right = rect.right - 1;
    const int bottom = rect.bottom - 1;
    {
        PenLines pen(dc, topLeft);
        pen.line(rect.left, bottom, rect.left, rect.top);
        pen.line(rect.left, rect.top, right, rect.top);
    }
    PenLines pen(dc, bottomRight);
    pen.line(right, rect.top, right, bottom);
    pen.line(right, bottom, rect.left - 1, bottom);
}

// The strip's glyphs with their key colour turned to black, and the monochrome mask that is white where the key was.
class GlyphStrip {
public:
    GlyphStrip(HDC target, HBITMAP strip) {
        BITMAP info{};
        if (!strip || !GetObjectW(strip, sizeof(info), &info)) return;
        const int width = info.bmWidth;
        const int height = info.bmHeight;
        MemoryDc source(CreateCompatibleDC(target));
        mask_.reset(CreateBitmap(width, height, 1, 1, nullptr));
        keyed_.reset(CreateCompatibleBitmap(target, width, height));
        maskDc_.reset(CreateCompatibleDC(target));
        keyedDc_.reset(CreateCompatibleDC(target));
        if (!source || !mask_ || !keyed_ || !maskDc_ || !keyedDc_) return;
        HGDIOBJ oldSource = SelectObject(source.get(), strip);
        SelectObject(maskDc_.get(), mask_.get());
        SelectObject(keyedDc_.get(), keyed_.get());
        SetBkColor(source.get(), kKeyColor);
        BitBlt(maskDc_.get(), 0, 0, width, height, source.get(), 0, 0, SRCCOPY);
        BitBlt(keyedDc_.get(), 0, 0, width, height, source.get(), 0, 0, SRCCOPY);
        // White in the mask becomes black in the copy, black keeps the copy's colours.
        SetBkColor(keyedDc_.get(), RGB(0, 0, 0));
        SetTextColor(keyedDc_.get(), RGB(255, 255, 255));
        BitBlt(keyedDc_.get(), 0, 0, width, height, maskDc_.get(), 0, 0, SRCAND);
        SelectObject(source.get(), oldSource);
        ready_ = true;
    }

    void drawEnabled(HDC dc, int glyph, int x, int y) const {
        if (!ready_) return;
        const COLORREF oldBack = SetBkColor(dc, RGB(255, 255, 255));
        const COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
        BitBlt(dc, x, y, kGlyphWidth, kGlyphHeight, maskDc_.get(), glyph * kGlyphWidth, 0, SRCAND);
        BitBlt(dc, x, y, kGlyphWidth, kGlyphHeight, keyedDc_.get(), glyph * kGlyphWidth, 0, SRCPAINT);
        SetBkColor(dc, oldBack);
        SetTextColor(dc, oldText);
    }

    // The glyph's shape in the highlight colour one pixel down and right, under its shape in the shadow colour.
    void drawDisabled(HDC dc, int glyph, int x, int y) const {
        if (!ready_) return;
        const COLORREF oldBack = SetBkColor(dc, RGB(255, 255, 255));
        const COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
        shape(dc, glyph, x + 1, y + 1, UiPalette::Highlight);
        shape(dc, glyph, x, y, UiPalette::Shadow);
        SetBkColor(dc, oldBack);
        SetTextColor(dc, oldText);
    }

private:
    void shape(HDC dc, int glyph, int x, int y, UiPalette slot) const {
        HGDIOBJ old = SelectObject(dc, PaletteBrush(slot));
        BitBlt(dc, x, y, kGlyphWidth, kGlyphHeight, maskDc_.get(), glyph * kGlyphWidth, 0, kPaintWhereBlack);
        SelectObject(dc, old);
    }

    GdiObject<HBITMAP> mask_;
    GdiObject<HBITMAP> keyed_;
    MemoryDc maskDc_;
    MemoryDc keyedDc_;
    bool ready_ = false;
};

// The two-pixel bevel of the 3D look.
void DrawBevel(HDC dc, const RECT& rect, bool raised) {
    RECT inner = rect;
    InflateRect(&inner, -1, -1);
    if (raised) {
        DrawEdge1(dc, rect, UiPalette::Highlight, UiPalette::DarkShadow);
        DrawEdge1(dc, inner, UiPalette::ButtonFace, UiPalette::Shadow);
    } else {
        DrawEdge1(dc, rect, UiPalette::DarkShadow, UiPalette::Highlight);
        DrawEdge1(dc, inner, UiPalette::Shadow, UiPalette::ButtonFace);
    }
}

struct ButtonLook {
    bool pressed;
};

// Draws the frame and says whether the glyph is drawn pressed.
ButtonLook DrawButtonFrame(HDC dc, const RECT& rect, std::uint16_t id, bool raised, bool hot, bool flat) {
    RECT inside = rect;
    InflateRect(&inside, flat ? -1 : -2, flat ? -1 : -2);
    FillRectPalette(dc, inside, UiPalette::ButtonFace);
    if (!flat) {
        DrawBevel(dc, rect, raised);
        return {!raised};
    }
    if (!hot && (id < kToolbarFirstCheckId || raised)) {
        DrawEdge1(dc, rect, UiPalette::ButtonFace, UiPalette::ButtonFace);
        return {false};
    }
    if (raised) {
        DrawEdge1(dc, rect, UiPalette::Highlight, UiPalette::Shadow);
    } else {
        DrawEdge1(dc, rect, UiPalette::Shadow, UiPalette::Highlight);
    }
    return {!raised};
}

// The raised frames around the bands of the flat look, and the grooves of separators inside a row.
void DrawBands(HDC dc, const ToolbarLayoutInput& input, const ToolbarPlacements& placements) {
    bool open = false;
    int bandTop = 0;
    int bandLastTop = 0;
    int bandRight = 0;
    int rowRight = 0;
    bool afterSeparator = false;
    auto closeBand = [&] {
        if (!open) return;
        DrawEdge1(dc, RECT{0, bandTop - 2, bandRight + 3, bandLastTop + 25}, UiPalette::Highlight, UiPalette::Shadow);
        open = false;
    };
    for (int entry = 0; entry < placements.count; ++entry) {
        if (input.ids[entry] == kToolbarSeparator) {
            afterSeparator = true;
            continue;
        }
        if (!placements.placed[entry]) continue;
        const RECT& rect = placements.rects[entry];
        const bool newRow = open && rect.top != bandLastTop;
        if (afterSeparator && newRow) closeBand();
        if (afterSeparator && open && !newRow) {
            PenLines shadow(dc, UiPalette::Shadow);
            shadow.line(rowRight + 1, rect.top, rowRight + 1, rect.top + kToolbarButtonHeight);
            PenLines light(dc, UiPalette::Highlight);
            light.line(rowRight + 2, rect.top, rowRight + 2, rect.top + kToolbarButtonHeight);
        }
        if (!open) {
            open = true;
            bandTop = rect.top;
            bandRight = rect.right;
        }
        bandLastTop = rect.top;
        bandRight = std::max<int>(bandRight, rect.right);
        rowRight = rect.right;
        afterSeparator = false;
    }
    closeBand();
}

} // namespace

void PaintToolbar(const ToolbarWindow& toolbar, HDC dc, const RECT* invalid, bool erase) {
    const RECT client = toolbar.GetClientRect();
    if (erase) FillRectPalette(dc, invalid ? *invalid : client, UiPalette::ButtonFace);
    const bool flat = toolbar.isFlat();
    if (toolbar.style() & kToolbarEtched) {
        PenLines shadow(dc, UiPalette::Shadow);
        shadow.line(0, 0, client.right, 0);
        if (!flat) {
            PenLines light(dc, UiPalette::Highlight);
            light.line(0, 1, client.right, 1);
        }
    }
    const ToolbarButtons* record = toolbar.record();
    if (!record || !record->ids) return;

    const ToolbarLayoutInput input = toolbar.layoutInput();
    const ToolbarPlacements placements = ToolbarLayoutAll(input);
    // A whole repaint draws the bands; a repaint of single buttons leaves them.
    if (flat && erase) DrawBands(dc, input, placements);

    const GlyphStrip glyphs(dc, record->strip);
    const std::uint32_t enabled = toolbar.field(ToolbarSlot::Enabled);
    const std::uint32_t raised = toolbar.field(ToolbarSlot::Raised);
    const std::uint16_t hot = toolbar.hotId();
    int glyph = 0;
    for (int entry = 0; entry < placements.count; ++entry) {
        const std::uint16_t id = input.ids[entry];
        if (id == kToolbarSeparator) continue;
        const int thisGlyph = glyph++;
        if (!placements.placed[entry]) continue;
        const RECT& rect = placements.rects[entry];
        RECT overlap{};
        if (invalid && !IntersectRect(&overlap, &rect, invalid)) continue;
        const bool isRaised = (raised >> entry) & 1;
        const ButtonLook look = DrawButtonFrame(dc, rect, id, isRaised, flat && id == hot, flat);
        const int shift = look.pressed ? 1 : 0;
        const int x = rect.left + kGlyphOffset + shift;
        const int y = rect.top + kGlyphOffset + shift;
        if ((enabled >> entry) & 1) {
            glyphs.drawEnabled(dc, thisGlyph, x, y);
        } else {
            glyphs.drawDisabled(dc, thisGlyph, x, y);
        }
    }
}

} // namespace ide

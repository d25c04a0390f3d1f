#include "ide/controls/ui_palette.h"

namespace ide {
namespace {

constexpr int kSystemColors[] = {
#define IDE_PALETTE_COLOR(name, systemColor) systemColor,
    IDE_PALETTE_SLOTS(IDE_PALETTE_COLOR)
#undef IDE_PALETTE_COLOR
};

} // namespace

int PaletteSystemColor(UiPalette slot) { return kSystemColors[static_cast<int>(slot)]; }

COLORREF PaletteColor(UiPalette slot) { return GetSysColor(PaletteSystemColor(slot)); }

HBRUSH PaletteBrush(UiPalette slot) { return GetSysColorBrush(PaletteSystemColor(slot)); }

HPEN CreatePalettePen(int style, int width, UiPalette slot) { return CreatePen(style, width, PaletteColor(slot)); }

COLORREF ResolveColor(ColorValue value) {
    return IsSystemColorValue(value) ? GetSysColor(static_cast<int>(value & 0xFF)) : static_cast<COLORREF>(value);
}

HBRUSH CreateColorBrush(ColorValue value) { return CreateSolidBrush(ResolveColor(value)); }

} // namespace ide

// The colours every IDE window draws with. Seven palette slots name the parts of a 3D control (face, shadow, light,
// ...) and follow the system's colours, so the IDE looks like the rest of the desktop whatever the user's scheme. A
// colour setting (the frame's colour options, the editor's syntax colours) is a colour value: either an RGB colour
// or, with its top bit set, the index of a system colour, so that a setting can say "the window background" and keep
// meaning it when the scheme changes.
#pragma once

#include "base/platform.h"

#include <cstdint>

namespace ide {

#define IDE_PALETTE_SLOTS(X)                                                                                           \
    X(Window, COLOR_WINDOW)                                                                                            \
    X(ButtonText, COLOR_BTNTEXT)                                                                                       \
    X(DarkShadow, COLOR_3DDKSHADOW)                                                                                    \
    X(ButtonFace, COLOR_BTNFACE)                                                                                       \
    X(Highlight, COLOR_BTNHIGHLIGHT)                                                                                   \
    X(Light, COLOR_3DLIGHT)                                                                                            \
    X(Shadow, COLOR_BTNSHADOW)

// The slots in their fixed order: 0 window background ... 6 shadow.
enum class UiPalette : int {
#define IDE_PALETTE_ENUM(name, systemColor) name,
    IDE_PALETTE_SLOTS(IDE_PALETTE_ENUM)
#undef IDE_PALETTE_ENUM
};

// The system colour index behind a slot.
int PaletteSystemColor(UiPalette slot);
COLORREF PaletteColor(UiPalette slot);
// A system brush: never deleted.
HBRUSH PaletteBrush(UiPalette slot);
// A new pen in the slot's colour; the caller deletes it.
HPEN CreatePalettePen(int style, int width, UiPalette slot);

// A colour setting: an RGB colour (red in the low byte), or with bit 31 set a system colour index in the low byte.
using ColorValue = std::uint32_t;
inline constexpr ColorValue kSystemColorFlag = 0x80000000u;
constexpr ColorValue SystemColorValue(int index) { return kSystemColorFlag | (static_cast<ColorValue>(index) & 0xFF); }
constexpr bool IsSystemColorValue(ColorValue value) { return (value & kSystemColorFlag) != 0; }

COLORREF ResolveColor(ColorValue value);
// A new solid brush; the caller deletes it.
HBRUSH CreateColorBrush(ColorValue value);

} // namespace ide

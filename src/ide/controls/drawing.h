// Drawing helpers over a device context that the IDE's own controls share, the fonts named by settings, and the
// answer to a tooltip's request for its text. A font setting is a text of the point size, a colon and the face name,
// "8:MS Sans Serif" or "9:Courier New", so that a user can edit it in one field; without a colon the face is "Helv".
#pragma once

#include "base/platform.h"
#include "ide/controls/ui_palette.h"

#include <commctrl.h>

#include <string>

namespace ide {

// A font setting taken apart: the leading decimal number (0 without one) and the face after the first colon.
struct FontSetting {
    int points = 0;
    std::wstring face;
};
FontSetting ParseFontSetting(const wchar_t* setting);
// The font a setting names, for a device of the given vertical resolution: height -(dpi x points / 72), weight 700
// when bold, fixed or variable pitch, the given character set or, for 0, that of the thread's code page.
LOGFONTW UiLogFont(const wchar_t* setting, bool bold, bool fixed, BYTE charset, int logPixelsY);
// The same for the screen, created; the caller deletes it.
HFONT CreateUiFont(const wchar_t* setting, bool bold, bool fixed, BYTE charset);

void DrawLine(HDC dc, int x1, int y1, int x2, int y2);
// With the selected pen and brush.
void DrawRect(HDC dc, const RECT& rect);

// The brush is selected for the fill and the old one restored.
void FillRectBrush(HDC dc, const RECT& rect, HBRUSH brush);
void FillClientBrush(HWND window, HDC dc, HBRUSH brush);
void FillRectPalette(HDC dc, const RECT& rect, UiPalette slot);
void FillClientPalette(HWND window, HDC dc, UiPalette slot);
void FillRectColor(HDC dc, const RECT& rect, ColorValue color);
void FillClientColor(HWND window, HDC dc, ColorValue color);

// Answers WM_PAINT and WM_PRINTCLIENT of a control that draws its whole client with paint(dc): a device context in
// dcParam gets the backdrop first, because nothing erased it; without one the invalid part is painted between
// BeginPaint and EndPaint.
template <class Paint> void PaintClient(HWND window, WPARAM dcParam, UiPalette backdrop, Paint&& paint) {
    if (dcParam) {
        HDC dc = reinterpret_cast<HDC>(dcParam);
        FillClientPalette(window, dc, backdrop);
        paint(dc);
        return;
    }
    PAINTSTRUCT ps{};
    if (HDC dc = BeginPaint(window, &ps)) paint(dc);
    EndPaint(window, &ps);
}

// The width of the first count characters; 0 for a null text or count 0.
int TextWidth(HDC dc, const wchar_t* text, int count);
// How many of the first count characters fit in maxWidth; 0 for a null text or a width of 0.
int TextFitCount(HDC dc, const wchar_t* text, int count, int maxWidth);
// Draws a non-empty text at (x, y) in palette colour 1 on a transparent background, with text alignment 0, and leaves
// every setting of the device context as it found it.
void DrawTextTransparent(HDC dc, HFONT font, int x, int y, const wchar_t* text);

// True for TTN_GETDISPINFOW and TTN_GETDISPINFOA.
bool IsTooltipTextRequest(const NMHDR& header);
// Copies a text (null as "") into the request's own 80-character buffer, wide or ANSI after the request's code.
void SetTooltipText(NMHDR& request, const wchar_t* text);

// Hands a mouse message of a control to its tooltip window first, which belongs to the desktop until the control's
// top-level window takes it over.
void RelayToTooltip(HWND tooltip, HWND control, UINT message, WPARAM wParam, LPARAM lParam);

// The common controls' TTTOOLINFOW as version 5 takes it: the size of the record without the reserved pointer that
// newer headers add.
inline constexpr UINT kToolInfoSize = 64;

} // namespace ide

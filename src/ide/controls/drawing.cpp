#include "ide/controls/drawing.h"

#include "base/bstr.h"
#include "base/handle.h"
#include "ovb/automation/language.h"
#include "ovb/automation/strings.h"

#include <cstring>
#include <cwchar>

namespace ide {
namespace {

constexpr wchar_t kDefaultFace[] = L"Helv";
constexpr std::size_t kTooltipBufferLength = 80;

} // namespace

FontSetting ParseFontSetting(const wchar_t* setting) {
    FontSetting font;
    if (!setting) setting = L"";
    font.points = static_cast<int>(std::wcstol(setting, nullptr, 10));
    const wchar_t* colon = std::wcschr(setting, L':');
    font.face = colon ? colon + 1 : kDefaultFace;
    return font;
}

LOGFONTW UiLogFont(const wchar_t* setting, bool bold, bool fixed, BYTE charset, int logPixelsY) {
    const FontSetting font = ParseFontSetting(setting);
    LOGFONTW log{};
    log.lfHeight = -(logPixelsY * font.points / 72);
    log.lfWeight = bold ? FW_BOLD : 0;
    log.lfPitchAndFamily = fixed ? FIXED_PITCH : VARIABLE_PITCH;
    log.lfCharSet = charset ? charset : OA_NlsGetCharSet();
    wcsncpy_s(log.lfFaceName, font.face.c_str(), _TRUNCATE);
    return log;
}

HFONT CreateUiFont(const wchar_t* setting, bool bold, bool fixed, BYTE charset) {
    MemoryDc screen(CreateCompatibleDC(nullptr));
    const int dpi = screen ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 96;
    const LOGFONTW log = UiLogFont(setting, bold, fixed, charset, dpi);
    return CreateFontIndirectW(&log);
}

void DrawLine(HDC dc, int x1, int y1, int x2, int y2) {
    const POINT points[] = {{x1, y1}, {x2, y2}};
    Polyline(dc, points, 2);
}

void DrawRect(HDC dc, const RECT& rect) { Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom); }

void FillRectBrush(HDC dc, const RECT& rect, HBRUSH brush) {
    HGDIOBJ old = SelectObject(dc, brush);
    PatBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, PATCOPY);
    SelectObject(dc, old);
}

void FillClientBrush(HWND window, HDC dc, HBRUSH brush) {
    RECT client{};
    GetClientRect(window, &client);
    FillRectBrush(dc, client, brush);
}

void FillRectPalette(HDC dc, const RECT& rect, UiPalette slot) { FillRectBrush(dc, rect, PaletteBrush(slot)); }

void FillClientPalette(HWND window, HDC dc, UiPalette slot) { FillClientBrush(window, dc, PaletteBrush(slot)); }

void FillRectColor(HDC dc, const RECT& rect, ColorValue color) {
    GdiObject<HBRUSH> brush(CreateColorBrush(color));
    FillRectBrush(dc, rect, brush.get());
}

void FillClientColor(HWND window, HDC dc, ColorValue color) {
    GdiObject<HBRUSH> brush(CreateColorBrush(color));
    FillClientBrush(window, dc, brush.get());
}

int TextWidth(HDC dc, const wchar_t* text, int count) {
    if (!text || count <= 0) return 0;
    SIZE size{};
    GetTextExtentPoint32W(dc, text, count, &size);
    return size.cx;
}

int TextFitCount(HDC dc, const wchar_t* text, int count, int maxWidth) {
    if (!text || count <= 0 || maxWidth <= 0) return 0;
    int fit = 0;
    SIZE size{};
    if (!GetTextExtentExPointW(dc, text, count, maxWidth, &fit, nullptr, &size)) return 0;
    return fit;
}

void DrawTextTransparent(HDC dc, HFONT font, int x, int y, const wchar_t* text) {
    if (!text || !*text) return;
    const int saved = SaveDC(dc);
    SelectObject(dc, font);
    SetTextAlign(dc, 0);
    SetTextColor(dc, PaletteColor(UiPalette::ButtonText));
    SetBkMode(dc, TRANSPARENT);
    ExtTextOutW(dc, x, y, ETO_CLIPPED, nullptr, text, static_cast<UINT>(std::wcslen(text)), nullptr);
    RestoreDC(dc, saved);
}

bool IsTooltipTextRequest(const NMHDR& header) {
    return header.code == TTN_GETDISPINFOW || header.code == TTN_GETDISPINFOA;
}

void SetTooltipText(NMHDR& request, const wchar_t* text) {
    if (!text) text = L"";
    if (request.code == TTN_GETDISPINFOW) {
        auto& info = reinterpret_cast<NMTTDISPINFOW&>(request);
        wcsncpy_s(info.szText, text, _TRUNCATE);
        info.lpszText = info.szText;
    } else if (request.code == TTN_GETDISPINFOA) {
        auto& info = reinterpret_cast<NMTTDISPINFOA&>(request);
        const Bstr ansi = Bstr::adopt(OA_AsciiFromStringW(text));
        const char* bytes = ansi ? reinterpret_cast<const char*>(ansi.get()) : "";
        strncpy_s(info.szText, bytes, _TRUNCATE);
        info.lpszText = info.szText;
    }
    static_assert(sizeof(NMTTDISPINFOW::szText) / sizeof(wchar_t) == kTooltipBufferLength);
}

void RelayToTooltip(HWND tooltip, HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!tooltip) return;
    HWND top = GetAncestor(control, GA_ROOT);
    const HWND owner = reinterpret_cast<HWND>(GetWindowLongPtrW(tooltip, GWLP_HWNDPARENT));
    if (top && (owner == nullptr || owner == GetDesktopWindow())) {
        SetWindowLongPtrW(tooltip, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(top));
    }
    MSG relayed{control, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
    const DWORD position = GetMessagePos();
    relayed.pt = POINT{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    SendMessageW(tooltip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

} // namespace ide

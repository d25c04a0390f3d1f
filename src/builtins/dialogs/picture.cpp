#include "builtins/dialogs/picture.h"

#include "base/memory_guard.h"
#include "base/scope_exit.h"
#include "engine/core/errors.h"
#include "engine/core/window_services.h"
#include "ovb/window_procedures.h"

namespace {

enum class PictureSource : WORD { File = 0, Clipboard = 3 };
constexpr WORD kReportsMissing = 16;

HBITMAP BitmapOf(HWND picture) { return reinterpret_cast<HBITMAP>(GetWindowLongPtrW(picture, 0)); }

// Takes over the bitmap, and deletes the one before it.
void SetBitmap(HWND picture, BitmapHandle bitmap) {
    const BitmapHandle previous(BitmapOf(picture));
    SetWindowLongPtrW(picture, 0, reinterpret_cast<LONG_PTR>(bitmap.detach()));
}

BitmapHandle CopyClipboardBitmap(HWND picture) {
    if (!OpenClipboard(picture)) return {};
    const ScopeExit close([] { CloseClipboard(); });
    const HANDLE shared = GetClipboardData(CF_BITMAP);
    return BitmapHandle(shared ? static_cast<HBITMAP>(CopyImage(shared, IMAGE_BITMAP, 0, 0, 0)) : nullptr);
}

// Answers whether there is an error to report.
bool Load(HWND picture) {
    SetBitmap(picture, {});
    const WORD type = LOWORD(GetWindowLongW(picture, GWL_STYLE));
    switch (static_cast<PictureSource>(type & ~kReportsMissing)) {
    case PictureSource::File: SetBitmap(picture, OV_LoadBitmapFile(picture, OV_GetWindowText(picture).c_str())); break;
    case PictureSource::Clipboard: SetBitmap(picture, CopyClipboardBitmap(picture)); break;
    default: return true;
    }
    // The class has no background: the dialog wipes out what was there.
    RECT area{};
    GetClientRect(picture, &area);
    MapWindowPoints(picture, GetParent(picture), reinterpret_cast<POINT*>(&area), 2);
    InvalidateRect(GetParent(picture), &area, TRUE);
    InvalidateRect(picture, nullptr, TRUE);
    return (type & kReportsMissing) && !BitmapOf(picture);
}

void Stretch(HDC target, const RECT& area, HBITMAP bitmap) {
    BITMAP size{};
    GetObjectW(bitmap, sizeof size, &size);
    const MemoryDc source(CreateCompatibleDC(target));
    const HGDIOBJ previous = SelectObject(source.get(), bitmap);
    SetStretchBltMode(target, COLORONCOLOR);
    StretchBlt(target, 0, 0, area.right, area.bottom, source.get(), 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
    SelectObject(source.get(), previous);
}

void Paint(HWND picture) {
    PAINTSTRUCT painting{};
    const HDC context = BeginPaint(picture, &painting);
    const ScopeExit end([&] { EndPaint(picture, &painting); });

    RECT area{};
    GetClientRect(picture, &area);
    if (const HBITMAP bitmap = BitmapOf(picture)) return Stretch(context, area, bitmap);
    const OV_WStr text = OV_LoadString(StringId::MissingPicture);
    TextOutW(context, 0, 0, text.c_str(), static_cast<int>(text.size()));
}

} // namespace

LRESULT CALLBACK OV_PictureWindowProc(HWND picture, UINT message, WPARAM wParam, LPARAM lParam) {
    return GuardExport([&]() -> LRESULT {
        switch (message) {
        case WM_DESTROY: OV_DeletePictureBitmap(picture); return 0;
        case WM_PAINT: Paint(picture); return 0;
        case kLoadPictureMessage: return Load(picture);
        default: return DefWindowProcW(picture, message, wParam, lParam);
        }
    });
}

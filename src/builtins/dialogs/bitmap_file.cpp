// Reading a .bmp file. The system trusts the sizes in a bitmap's header, so each is checked against the file first.

#include "base/scope_exit.h"
#include "builtins/dialogs/picture.h"
#include "engine/core/process_services.h"

#include <memory>

namespace {

constexpr unsigned kColourMaskCount = 3;

// The information header with the colour table behind it.
std::uint64_t DescriptionSize(const BITMAPINFOHEADER& header) {
    std::uint64_t colours = header.biClrUsed;
    if (colours == 0 && header.biBitCount <= 8) colours = 1U << header.biBitCount;
    if (header.biCompression == BI_BITFIELDS && header.biSize == sizeof header) colours += kColourMaskCount;
    return header.biSize + colours * sizeof(RGBQUAD);
}

// Whether `available` bytes hold all the pixels that the header promises.
bool HasAllPixels(const BITMAPINFOHEADER& header, std::uint64_t available) {
    if (header.biWidth <= 0 || header.biHeight == 0 || header.biBitCount == 0) return false;
    if (header.biCompression == BI_RLE4 || header.biCompression == BI_RLE8) return header.biSizeImage <= available;
    if (header.biCompression != BI_RGB && header.biCompression != BI_BITFIELDS) return false;
    const std::uint64_t rowBytes = (std::uint64_t{header.biBitCount} * header.biWidth + 31) / 32 * sizeof(DWORD);
    return static_cast<std::uint64_t>(std::abs(std::int64_t{header.biHeight})) <= available / rowBytes;
}

} // namespace

BitmapHandle OV_LoadBitmapFile(HWND window, const wchar_t* path) {
    const Handle file(
        CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
    BITMAPFILEHEADER lead{};
    LARGE_INTEGER length{};
    if (!file || !GetFileSizeEx(file.get(), &length) || !OV_ReadExact(file.get(), &lead, sizeof lead)) return {};
    if (lead.bfOffBits < sizeof lead + sizeof(BITMAPINFOHEADER) || lead.bfOffBits > lead.bfSize ||
        lead.bfSize > length.QuadPart) {
        return {};
    }

    const DWORD size = lead.bfSize - sizeof lead;
    const DWORD pixelOffset = lead.bfOffBits - sizeof lead;
    const std::unique_ptr<std::byte[]> content(new (std::nothrow) std::byte[size]);
    if (!content || !OV_ReadExact(file.get(), content.get(), size)) return {};

    const auto* info = reinterpret_cast<const BITMAPINFO*>(content.get());
    const BITMAPINFOHEADER& header = info->bmiHeader;
    if (header.biSize < sizeof header || DescriptionSize(header) > pixelOffset) return {};
    if (!HasAllPixels(header, size - pixelOffset)) return {};

    const HDC device = GetDC(window);
    const ScopeExit release([&] { ReleaseDC(window, device); });
    return BitmapHandle(CreateDIBitmap(device, &header, CBM_INIT, content.get() + pixelOffset, info, DIB_RGB_COLORS));
}

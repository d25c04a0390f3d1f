#include "builtins/dialogs/picture.h"
#include "support/files.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace {

#pragma pack(push, 1)
struct TinyBitmap {
    BITMAPFILEHEADER file{0x4D42, sizeof(TinyBitmap), 0, 0, sizeof(TinyBitmap) - 8};
    BITMAPINFOHEADER info{sizeof(BITMAPINFOHEADER), 3, 2, 1, 1, BI_RGB};
    RGBQUAD colours[2]{};
    DWORD rows[2]{};
};
#pragma pack(pop)

BitmapHandle Load(const TinyBitmap& content) {
    WriteBytes(L"tiny.bmp", {reinterpret_cast<const char*>(&content), sizeof content});
    return OV_LoadBitmapFile(nullptr, L"tiny.bmp");
}

TEST(BitmapFile, IsLoadedOnlyWhenItHoldsWhatItsHeadersPromise) {
    const ScratchFolder folder;
    BITMAP loaded{};
    ASSERT_TRUE(GetObjectW(Load({}).get(), sizeof loaded, &loaded));
    EXPECT_EQ(loaded.bmWidth, 3);
    EXPECT_EQ(loaded.bmHeight, 2);

    void (*const damages[])(TinyBitmap&) = {
        [](TinyBitmap& b) { b.info.biHeight = 3; },
        [](TinyBitmap& b) { b.info.biHeight = LONG_MIN; },
        [](TinyBitmap& b) { b.info.biWidth = 33; },
        [](TinyBitmap& b) { b.info.biClrUsed = 0x40000000; },
        [](TinyBitmap& b) { b.info.biBitCount = 8; },
        [](TinyBitmap& b) { b.file.bfSize += 1; },
        [](TinyBitmap& b) { b.file.bfOffBits = b.file.bfSize + 1; },
    };
    for (const auto& damage : damages) {
        TinyBitmap content;
        damage(content);
        EXPECT_FALSE(Load(content)) << &damage - damages;
    }
}

} // namespace

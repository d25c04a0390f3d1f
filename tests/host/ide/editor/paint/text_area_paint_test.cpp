// A host that makes a code editor by its class name and has it paint into a bitmap of its own: the colours of
// comments and of the current statement, and a line being typed, which stays in one colour until it is left.
#include "host/ide/editor/paint/host_editor.h"

#include "base/platform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// The editor's messages and paint record, as a host knows them.
constexpr UINT kMarkStatement = 1153; // lParam: the 0-based line
constexpr UINT kSetCaret = 1156;      // wParam: character index and scroll mode; lParam: the 0-based line
constexpr UINT kPaintTo = 1283;       // wParam: the device context; lParam: the record

struct PaintRecord {
    HFONT font;
    RECT rectangle;
    std::uint32_t firstLine;
    std::uint64_t characterOffset;
    std::uint32_t print;
    std::uint32_t colours;
};
static_assert(sizeof(PaintRecord) == 48);

constexpr COLORREF kCommentGreen = 0x008000;
constexpr COLORREF kStatementYellow = 0x00FFFF;

class HostPainting : public testing::Test {
protected:
    static constexpr int kWidth = 480, kHeight = 240;

    void SetUp() override {
        ASSERT_NE(area, nullptr);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = kWidth;
        info.bmiHeader.biHeight = -kHeight;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* data = nullptr;
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &data, nullptr, 0);
        bits = static_cast<const std::uint32_t*>(data);
        old = SelectObject(dc, bitmap);
    }
    void TearDown() override {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }

    void paint() {
        PaintRecord record{reinterpret_cast<HFONT>(SendMessageW(area, WM_GETFONT, 0, 0)), {}, 0, 0, 0, 1};
        GetClientRect(area, &record.rectangle);
        EXPECT_EQ(SendMessageW(area, kPaintTo, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(&record)), 1);
        GdiFlush();
        TEXTMETRICW metrics{};
        const HGDIOBJ font = SelectObject(dc, record.font);
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, font);
        lineHeight = metrics.tmHeight;
    }
    COLORREF at(int x, int y) const {
        const std::uint32_t pixel = bits[static_cast<std::size_t>(y) * kWidth + x];
        return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
    bool rowHas(int line, COLORREF colour) const {
        for (int y = (line - 1) * lineHeight; y < line * lineHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (at(x, y) == colour) return true;
        return false;
    }

    paint_host::HostEditor editor{kWidth, kHeight};
    HWND area = editor.area();
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    const std::uint32_t* bits = nullptr;
    int lineHeight = 0;
};

TEST_F(HostPainting, PaintsCommentsAndTheCurrentStatementButNotTheLineBeingTyped) {
    SendMessageW(area, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"x = 1 ' note\r\ny = 2\r\n\r\nz = 3\r\n"));
    SendMessageW(area, kMarkStatement, 0, 1);
    paint_host::Pump();
    paint();
    ASSERT_GT(lineHeight, 0);
    EXPECT_TRUE(rowHas(1, kCommentGreen));
    EXPECT_FALSE(rowHas(1, kStatementYellow));
    EXPECT_EQ(at(kWidth - 10, lineHeight + lineHeight / 2), kStatementYellow);
    EXPECT_FALSE(rowHas(2, kCommentGreen));

    SendMessageW(area, kSetCaret, MAKEWPARAM(0, 0), 2);
    editor.type(L"' typed");
    paint();
    EXPECT_FALSE(rowHas(3, kCommentGreen));

    editor.press(VK_DOWN);
    paint();
    EXPECT_TRUE(rowHas(3, kCommentGreen));
}

} // namespace

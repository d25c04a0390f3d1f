// A host that makes a code editor by its class name and has it paint into a bitmap of its own: the colours of
// comments and of the current statement, and a line being typed, which stays in one colour until it is left.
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

// The host's window hands the editor's keys back to it, as a frame does.
LRESULT CALLBACK HostWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= WM_KEYFIRST && message <= WM_KEYLAST)
        if (const HWND child = GetWindow(window, GW_CHILD)) return SendMessageW(child, message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

class HostEditor : public testing::Test {
protected:
    static constexpr int kWidth = 480, kHeight = 240;

    void SetUp() override {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = HostWindow;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"PaintingHost";
        RegisterClassW(&windowClass);
        parent = CreateWindowExW(0, L"PaintingHost", L"Host", WS_OVERLAPPEDWINDOW, 0, 0, kWidth + 40, kHeight + 60,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        area = CreateWindowExW(0, L"OrvalexTextArea.9", L"", WS_CHILD | WS_VISIBLE, 0, 0, kWidth, kHeight, parent,
                               reinterpret_cast<HMENU>(1), GetModuleHandleW(nullptr), nullptr);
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
        DestroyWindow(parent);
        Pump();
        UnregisterClassW(L"PaintingHost", GetModuleHandleW(nullptr));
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

    HWND parent = nullptr, area = nullptr;
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    const std::uint32_t* bits = nullptr;
    int lineHeight = 0;
};

TEST_F(HostEditor, PaintsCommentsAndTheCurrentStatementButNotTheLineBeingTyped) {
    SendMessageW(area, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"x = 1 ' note\r\ny = 2\r\n\r\nz = 3\r\n"));
    SendMessageW(area, kMarkStatement, 0, 1);
    Pump();
    paint();
    ASSERT_GT(lineHeight, 0);
    EXPECT_TRUE(rowHas(1, kCommentGreen));
    EXPECT_FALSE(rowHas(1, kStatementYellow));
    EXPECT_EQ(at(kWidth - 10, lineHeight + lineHeight / 2), kStatementYellow);
    EXPECT_FALSE(rowHas(2, kCommentGreen));

    SendMessageW(area, kSetCaret, MAKEWPARAM(0, 0), 2);
    for (const wchar_t ch : std::wstring(L"' typed")) SendMessageW(area, WM_CHAR, ch, 1);
    Pump();
    paint();
    EXPECT_FALSE(rowHas(3, kCommentGreen));

    SendMessageW(area, WM_KEYDOWN, VK_DOWN, 1);
    SendMessageW(area, WM_KEYUP, VK_DOWN, 0xC0000001);
    Pump();
    paint();
    EXPECT_TRUE(rowHas(3, kCommentGreen));
}

} // namespace

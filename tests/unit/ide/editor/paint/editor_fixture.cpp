/*
 * Puts real editor windows on screen for tests, sends them keys and reads back what they paint. An
 * EditorWindow makes a frame, enters its services in a map, then creates the editor as a child and
 * gives it a sheet; the lookup that AttachIde installs finds the services by the parent's handle.
 * Input is sent directly and the queue is then emptied, so posted work is done before a test looks
 * at the result. PaintScreen has the editor draw into a Picture, whose pixels are compared as
 * colours.
 */
#include "unit/ide/editor/paint/editor_fixture.h"

#include "ide/attach.h"
#include "ide/editor/text_area_messages.h"

#include <gtest/gtest.h>

#include <map>

namespace paint_test {

namespace {

// The map does not own the services; they must outlive the window they are entered for.
std::map<HWND, ide::EditorServices*>& Frames() {
    static std::map<HWND, ide::EditorServices*> frames;
    return frames;
}

ide::EditorServices* FrameOf(HWND parent) {
    const auto found = Frames().find(parent);
    return found == Frames().end() ? nullptr : found->second;
}

// A frame hands its editor's keys back to it, as the IDE's frame does.
LRESULT CALLBACK FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= WM_KEYFIRST && message <= WM_KEYLAST)
        if (const HWND child = GetWindow(window, GW_CHILD)) return SendMessageW(child, message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

const wchar_t* FrameClass() {
    // Registered once, on first use, because a second registration under the same name would fail.
    static const ATOM atom = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = FrameProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"PaintTestFrame";
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        return RegisterClassW(&windowClass);
    }();
    return atom ? L"PaintTestFrame" : L"STATIC";
}

} // namespace

FixtureServices::FixtureServices(const wchar_t* words, const wchar_t* third) : category1(words), category3(third) {}

const ide::WordSet* FixtureServices::keywords(ide::KeywordSetId set) {
    if (set == ide::KeywordSetId::Category1) return &category1;
    if (set == ide::KeywordSetId::Category3) return &category3;
    return nullptr;
}

COLORREF FixtureServices::colour(ide::ColourSlot slot) const {
    const auto found = colours.find(slot);
    return found == colours.end() ? StandaloneServices::colour(slot) : found->second;
}

// head_ and tail_ are declared before sheet_, so they are initialised before the Sheet receives
// them and outlive it.
FixtureSheet::FixtureSheet(ide::EditorServices& services, ide::SheetKind kind)
    : sheet_(std::make_unique<ide::Sheet>(services, head_, tail_, kind)) {}

std::wstring FixtureSheet::text() { return std::wstring(document().GetText().View()); }

void AttachIde() {
    static const bool attached = ide::IdeAttach(GetModuleHandleW(nullptr));
    ASSERT_TRUE(attached);
    ide::SetServicesLookup(FrameOf);
}

void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

EditorWindow::EditorWindow(FixtureServices& services, ide::SheetKind kind, int width, int height)
    : sheet_(services, kind) {
    AttachIde();
    parent_ = CreateWindowExW(0, FrameClass(), L"Editor", WS_OVERLAPPEDWINDOW, 0, 0, width + 40, height + 60, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    // Entered before the child is created, so that a lookup during its creation already finds the
    // services.
    Frames()[parent_] = &services;
    area_ = CreateWindowExW(0, L"OrvalexTextArea.9", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, 0, 0, width,
                            height, parent_, reinterpret_cast<HMENU>(106), GetModuleHandleW(nullptr), nullptr);
    if (area_) SendMessageW(area_, ide::tam::SetSheet, 0, reinterpret_cast<LPARAM>(&sheet_.sheet()));
    PumpMessages();
}

EditorWindow::~EditorWindow() {
    if (area_) DestroyWindow(area_);
    // The sheet is destroyed after this body and must not keep pointing at a window that is gone.
    sheet_.sheet().view = nullptr;
    Frames().erase(parent_);
    DestroyWindow(parent_);
    PumpMessages();
}

void EditorWindow::type(const std::wstring& characters) {
    for (const wchar_t ch : characters) SendMessageW(area_, WM_CHAR, ch, 1);
    PumpMessages();
}

void EditorWindow::pressKey(UINT virtualKey) {
    SendMessageW(area_, WM_KEYDOWN, virtualKey, 1);
    // Repeat count 1, with the two top bits that mark a key that was down and is being released.
    SendMessageW(area_, WM_KEYUP, virtualKey, 0xC0000001);
    PumpMessages();
}

Picture::Picture(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height stores the top row first, so at() can index with y * width + x.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<std::uint32_t*>(bits);
    previous_ = SelectObject(dc_, bitmap_);
}

Picture::~Picture() {
    // A bitmap cannot be deleted while it is selected into a device context.
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

COLORREF Picture::at(int x, int y) const {
    // GDI may batch its drawing, so it is flushed before the pixels are read from memory.
    GdiFlush();
    const std::uint32_t pixel = bits_[static_cast<std::size_t>(y) * width_ + x];
    // The bitmap keeps red in the high byte and COLORREF in the low one: pixel 0x800000 becomes
    // 0x000080.
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

bool Picture::contains(COLORREF colour, int left, int top, int right, int bottom) const {
    // The rectangle is clipped to the picture, which keeps at() within the bitmap; an empty one
    // gives false.
    for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y)
        for (int x = std::max(left, 0); x < std::min(right, width_); ++x)
            if (at(x, y) == colour) return true;
    return false;
}

void Picture::fill(COLORREF colour) {
    const RECT all{0, 0, width_, height_};
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc_, &all, brush);
    DeleteObject(brush);
}

LRESULT PaintScreen(HWND area, Picture& picture) {
    ide::PaintRecord record;
    record.font = reinterpret_cast<HFONT>(SendMessageW(area, WM_GETFONT, 0, 0));
    GetClientRect(area, &record.rectangle);
    record.colours = 1;
    return SendMessageW(area, ide::tam::PaintTo, reinterpret_cast<WPARAM>(picture.dc()),
                        reinterpret_cast<LPARAM>(&record));
}

} // namespace paint_test

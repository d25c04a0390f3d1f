#include "automation/about/drum_picture.h"

#include "base/critical_section.h"
#include "base/this_module.h"
#include "resources/about_ids.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kLightGrey = RGB(192, 192, 192);

// The drum is an upright cylinder seen from a little above.
constexpr int kAxis = 32;
constexpr double kRadius = 30;
constexpr double kRimDepth = 7;
constexpr int kTopRim = 10;
constexpr int kBottomRim = 54;
constexpr int kCordSpan = 10;

struct DrawingObjects {
    DrawingObjects() {
        const GdiObject<HRGN> top(CreateEllipticRgn(0, 0, 65, 17));
        const GdiObject<HRGN> bottom(CreateEllipticRgn(0, 48, 65, 65));
        CombineRgn(body.get(), body.get(), top.get(), RGN_OR);
        CombineRgn(body.get(), body.get(), bottom.get(), RGN_OR);
        CombineRgn(side.get(), body.get(), top.get(), RGN_DIFF);
    }

    GdiObject<HBITMAP> bitmap{LoadBitmapW(ThisModule(), MAKEINTRESOURCEW(IDB_ABOUT_DRUM))};
    GdiObject<HRGN> body{CreateRectRgn(0, 9, 64, 55)};
    // All that changes as the drum turns.
    GdiObject<HRGN> side{CreateRectRgn(0, 0, 0, 0)};
};

CriticalSection aboutLock;
int useCount = 0;
std::optional<DrawingObjects> shared;
int sharedPhase = -50;

// A point of a rim, `turn` phases round from the front.
struct RimPoint {
    RimPoint(int turn, int rim) {
        const double angle = turn * 2 * std::numbers::pi / DrumPicture::kPhases;
        x = kAxis + static_cast<int>(std::lround(kRadius * std::sin(angle)));
        y = rim + static_cast<int>(std::lround(kRimDepth * std::cos(angle)));
        inFront = std::cos(angle) > 0;
    }

    int x;
    int y;
    bool inFront;
};

// The cord runs in a zigzag between the rims.
void DrawCord(HDC canvas, int phase, COLORREF colour, int offset) {
    const GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, colour));
    const HGDIOBJ previous = SelectObject(canvas, pen.get());
    for (int knot = 0; knot < DrumPicture::kPhases / kCordSpan; ++knot) {
        const bool downwards = knot % 2 == 0;
        const RimPoint from(phase + knot * kCordSpan, downwards ? kTopRim : kBottomRim);
        const RimPoint to(phase + (knot + 1) * kCordSpan, downwards ? kBottomRim : kTopRim);
        if (!from.inFront || !to.inFront) continue;
        MoveToEx(canvas, from.x + offset, from.y, nullptr);
        LineTo(canvas, to.x + offset, to.y);
    }
    SelectObject(canvas, previous);
}

} // namespace

DrumPicture::DrumPicture() {
    const ScopedLock lock(aboutLock);
    if (useCount++ == 0) shared.emplace();
    phase_ = sharedPhase;
}

DrumPicture::~DrumPicture() {
    const ScopedLock lock(aboutLock);
    sharedPhase = phase_;
    if (--useCount == 0) shared.reset();
}

void DrumPicture::turn(int steps, HWND window) {
    phase_ += steps;
    if (phase_ >= kPhases / 2) phase_ -= kPhases;
    const ScopedLock lock(aboutLock);
    InvalidateRgn(window, shared->side.get(), FALSE);
}

void DrumPicture::paint(HDC target) const {
    // A bitmap can be selected into only one device context at a time.
    const ScopedLock lock(aboutLock);
    const GdiObject<HBITMAP> frame(CreateCompatibleBitmap(target, kSize, kSize));
    const MemoryDc canvas(CreateCompatibleDC(target));
    const MemoryDc source(CreateCompatibleDC(target));
    SelectObject(canvas.get(), frame.get());
    SelectObject(source.get(), shared->bitmap.get());

    constexpr RECT kWhole = {0, 0, kSize, kSize};
    FillRect(canvas.get(), &kWhole, GetSysColorBrush(COLOR_BTNFACE));
    SelectClipRgn(canvas.get(), shared->body.get());
    BitBlt(canvas.get(), 0, 0, kSize, kSize, source.get(), 0, 0, SRCCOPY);
    SelectClipRgn(canvas.get(), shared->side.get());
    DrawCord(canvas.get(), phase_, kLightGrey, 1);
    DrawCord(canvas.get(), phase_, kBlue, 0);
    BitBlt(target, 0, 0, kSize, kSize, canvas.get(), 0, 0, SRCCOPY);
}

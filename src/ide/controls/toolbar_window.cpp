#include "ide/controls/toolbar_window.h"

#include "ide/controls/drawing.h"

#include <commctrl.h>

#include <new>
#include <vector>

namespace ide {
namespace {

constexpr std::uint32_t kAllBits = 0xFFFFFFFFu;

// The fixed tooltips of a toolbar: every button's resource string after its first line break.
struct TipTexts {
    std::vector<WideString> texts;
};

WideString FixedTipText(std::uint16_t id) {
    WideString text = WideString::LoadResource(id);
    const std::size_t lineFeed = text.FindChar(L'\n');
    return lineFeed == kNoIndex ? text : text.Mid(lineFeed + 1);
}

} // namespace

int ToolbarWindow::entryOf(std::uint16_t id) const {
    const std::uint16_t* list = ids();
    if (!list || id == kToolbarSeparator || id == 0) return -1;
    for (int entry = 0; entry < kToolbarMaskEntries && list[entry] != 0; ++entry) {
        if (list[entry] == id) return entry;
    }
    return -1;
}

int ToolbarWindow::bit(ToolbarSlot slot, std::uint16_t id) const {
    const int entry = entryOf(id);
    return entry >= 0 ? static_cast<int>((field(slot) >> entry) & 1) : 0;
}

ToolbarLayoutInput ToolbarWindow::layoutInput() const {
    ToolbarLayoutInput input;
    input.ids = ids();
    input.shown = field(ToolbarSlot::Shown);
    input.wrapBefore = field(ToolbarSlot::WrapBefore);
    input.wrapWidth = wrapWidth();
    input.look = ToolbarLook{isFlat(), (style() & kToolbarEtched) != 0};
    return input;
}

ToolbarPlace ToolbarWindow::placeOf(std::uint16_t id) const {
    if (entryOf(id) < 0) return {};
    return ToolbarButtonPlace(layoutInput(), id);
}

std::uint16_t ToolbarWindow::buttonAt(POINT point) const {
    const ToolbarLayoutInput input = layoutInput();
    if (!input.ids) return kToolbarNoHot;
    const ToolbarPlacements placements = ToolbarLayoutAll(input);
    const std::uint32_t enabled = field(ToolbarSlot::Enabled);
    for (int entry = 0; entry < placements.count; ++entry) {
        if (placements.placed[entry] && ((enabled >> entry) & 1) && PtInRect(&placements.rects[entry], point)) {
            return input.ids[entry];
        }
    }
    return kToolbarNoHot;
}

void ToolbarWindow::repaintButton(std::uint16_t id) const {
    const ToolbarPlace place = placeOf(id);
    if (place.found) Invalidate(&place.rect, false);
}

void ToolbarWindow::relayout(int width, bool forced) const {
    setField(ToolbarSlot::WrapWidth, static_cast<std::uint32_t>(width));
    const std::uint32_t old = field(ToolbarSlot::WrapBefore);
    ToolbarLayoutInput input = layoutInput();
    input.wrapBefore = 0;
    const std::uint32_t wraps = ToolbarWrapMask(input);
    if (!forced && wraps == old) return;
    setField(ToolbarSlot::WrapBefore, wraps);
    removeTools();
    addTools();
    Invalidate(nullptr, true);
}

void ToolbarWindow::setButtons(const ToolbarButtons* buttons) const {
    removeTools();
    freeTipTexts();
    SetLongPtr(static_cast<int>(ToolbarSlot::Record), reinterpret_cast<LONG_PTR>(buttons));
    setField(ToolbarSlot::Shown, kAllBits);
    setField(ToolbarSlot::Enabled, kAllBits);
    setField(ToolbarSlot::Raised, kAllBits);
    setField(ToolbarSlot::WrapBefore, kAllBits);
    relayout(kToolbarMaxWrapWidth, true);
}

void ToolbarWindow::setTooltipWindow(HWND tooltip) const {
    removeTools();
    SetLongPtr(static_cast<int>(ToolbarSlot::Tooltip), reinterpret_cast<LONG_PTR>(tooltip));
    addTools();
}

void ToolbarWindow::removeTools() const {
    HWND tooltip = tooltipWindow();
    const std::uint16_t* list = ids();
    if (!tooltip || !list) return;
    for (int entry = 0; entry < kToolbarMaskEntries && list[entry] != 0; ++entry) {
        if (list[entry] == kToolbarSeparator) continue;
        TTTOOLINFOW tool{};
        tool.cbSize = kToolInfoSize;
        tool.hwnd = hwnd_;
        tool.uId = list[entry];
        SendMessageW(tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void ToolbarWindow::addTools() const {
    HWND tooltip = tooltipWindow();
    const ToolbarLayoutInput input = layoutInput();
    if (!tooltip || !input.ids) return;

    auto* texts = reinterpret_cast<TipTexts*>(GetLongPtr(static_cast<int>(ToolbarSlot::TipTexts)));
    if ((style() & kToolbarFixedTips) && !texts) {
        texts = new (std::nothrow) TipTexts;
        if (texts) {
            for (int entry = 0; entry < kToolbarMaskEntries && input.ids[entry] != 0; ++entry) {
                const std::uint16_t id = input.ids[entry];
                texts->texts.push_back(id == kToolbarSeparator ? WideString() : FixedTipText(id));
            }
            SetLongPtr(static_cast<int>(ToolbarSlot::TipTexts), reinterpret_cast<LONG_PTR>(texts));
        }
    }

    const ToolbarPlacements placements = ToolbarLayoutAll(input);
    for (int entry = 0; entry < placements.count; ++entry) {
        if (!placements.placed[entry]) continue;
        TTTOOLINFOW tool{};
        tool.cbSize = kToolInfoSize;
        tool.hwnd = hwnd_;
        tool.uId = input.ids[entry];
        tool.rect = placements.rects[entry];
        tool.lpszText = texts && static_cast<std::size_t>(entry) < texts->texts.size()
                            ? const_cast<wchar_t*>(texts->texts[entry].Text())
                            : LPSTR_TEXTCALLBACKW;
        SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void ToolbarWindow::freeTipTexts() const {
    delete reinterpret_cast<TipTexts*>(SetLongPtr(static_cast<int>(ToolbarSlot::TipTexts), 0));
}

} // namespace ide

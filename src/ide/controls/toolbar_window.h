// The toolbar's state, read and written in place in the window's extra bytes, with the operations on it that both
// the message handling and the painting use.
#pragma once

#include "ide/controls/toolbar.h"
#include "ide/controls/toolbar_layout.h"
#include "ide/controls/wnd.h"

#include <cstdint>

namespace ide {

// Offsets into the 48 extra bytes.
enum class ToolbarSlot : int {
    Shown = 0,
    Enabled = 4,
    Raised = 8,
    WrapBefore = 12,
    WrapWidth = 16,
    HotId = 20,
    Record = 24,
    Tooltip = 32,
    TipTexts = 40,
};
inline constexpr int kToolbarExtraBytes = 48;
inline constexpr std::uint16_t kToolbarNoHot = 0xFFFF;

class ToolbarWindow : public Wnd {
public:
    using Wnd::Wnd;

    std::uint32_t field(ToolbarSlot slot) const { return static_cast<std::uint32_t>(GetLong(static_cast<int>(slot))); }
    void setField(ToolbarSlot slot, std::uint32_t value) const {
        SetLong(static_cast<int>(slot), static_cast<LONG>(value));
    }
    std::uint16_t hotId() const { return static_cast<std::uint16_t>(field(ToolbarSlot::HotId)); }
    int wrapWidth() const { return static_cast<int>(field(ToolbarSlot::WrapWidth)); }
    const ToolbarButtons* record() const {
        return reinterpret_cast<const ToolbarButtons*>(GetLongPtr(static_cast<int>(ToolbarSlot::Record)));
    }
    const std::uint16_t* ids() const {
        const ToolbarButtons* buttons = record();
        return buttons ? buttons->ids : nullptr;
    }
    HWND tooltipWindow() const { return reinterpret_cast<HWND>(GetLongPtr(static_cast<int>(ToolbarSlot::Tooltip))); }
    DWORD style() const { return static_cast<DWORD>(GetLong(GWL_STYLE)); }
    bool isFlat() const { return (style() & kToolbarFlat) != 0; }

    // The entry of an id among the first 32; -1 when it is not there or is a separator.
    int entryOf(std::uint16_t id) const;
    // The id's bit in a mask; 0 for an id without one.
    int bit(ToolbarSlot slot, std::uint16_t id) const;
    ToolbarLayoutInput layoutInput() const;
    ToolbarPlace placeOf(std::uint16_t id) const;
    // The shown and enabled button under a point; kToolbarNoHot when none.
    std::uint16_t buttonAt(POINT point) const;

    void repaintButton(std::uint16_t id) const;
    // Stores the width and recomputes the rows; unless forced, nothing else happens when the rows did not change.
    void relayout(int width, bool forced) const;
    void setButtons(const ToolbarButtons* buttons) const;

    void setTooltipWindow(HWND tooltip) const;
    void removeTools() const;
    void addTools() const;
    void freeTipTexts() const;
};

} // namespace ide

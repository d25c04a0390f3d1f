// The toolbar window: its state in the extra bytes, its messages, the mouse tracking and the tooltips. Layout is in
// toolbar_layout.cpp, painting in toolbar_paint.cpp.

#include "ide/controls/toolbar.h"

#include "ide/attach.h"
#include "ide/controls/drawing.h"
#include "ide/controls/toolbar_paint.h"
#include "ide/controls/toolbar_window.h"
#include "ovb/ide_windows.h"

namespace ide {
namespace {

constexpr LPARAM kCommandNotice = -1;
constexpr WPARAM kNoButtonNotice = static_cast<WPARAM>(-1);

// Sign-extends the id, so 0x8001 reaches the parent as -32767 and not as 32769; the parent must
// take the low word to get the id back.
WPARAM NoticeId(std::uint16_t id) { return static_cast<WPARAM>(static_cast<INT_PTR>(static_cast<std::int16_t>(id))); }

bool IsMouseMessage(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST; }

class ToolbarHandler : public ToolbarWindow {
public:
    using ToolbarWindow::ToolbarWindow;

    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    // A posted notice returns at once and the parent handles it later from its queue, so a command
    // does not run in the middle of the mouse handling here. A sent one waits for the parent's
    // answer. Without a parent the notice is dropped.
    void notify(bool post, WPARAM wParam, LPARAM lParam) const {
        HWND parent = GetParent();
        if (!parent) return;
        if (post) {
            PostMessageW(parent, ToolbarMessage(), wParam, lParam);
        } else {
            SendMessageW(parent, ToolbarMessage(), wParam, lParam);
        }
    }

    void setHot(std::uint16_t id);
    LRESULT onButtonDown(POINT point);
    LRESULT onButtonUp(POINT point);
    LRESULT onMouseMove(WPARAM keys, POINT point);
    void onCaptureChanged(HWND newCapture);
    LRESULT onNotify(NMHDR& header) const;
    LRESULT onPaint(HDC given);
    void changeBit(ToolbarSlot slot, WPARAM id, bool value);
};

// The field is stored before the repaints because painting reads the hot id from it. The flat look
// redraws the old and the new button; the 3D look draws no hot state and tells the parent instead.
void ToolbarHandler::setHot(std::uint16_t id) {
    const std::uint16_t old = hotId();
    if (old == id) return;
    setField(ToolbarSlot::HotId, id);
    if (isFlat()) {
        repaintButton(old);
        repaintButton(id);
    } else {
        notify(false, id == kToolbarNoHot ? kNoButtonNotice : NoticeId(id), 0);
    }
}

LRESULT ToolbarHandler::onButtonDown(POINT point) {
    const std::uint16_t id = buttonAt(point);
    if (style() & kToolbarActOnPress) {
        // In this style a press neither captures the mouse nor changes the hot button, and a
        // button that is already lowered sends nothing.
        if (id != kToolbarNoHot && bit(ToolbarSlot::Raised, id)) notify(true, NoticeId(id), kCommandNotice);
        return 0;
    }
    if (id == kToolbarNoHot) return 0;
    setHot(id);
    changeBit(ToolbarSlot::Raised, id, false);
    notify(true, NoticeId(id), 0);
    // The capture brings the release here even when the mouse has left the toolbar by then.
    SetCapture(hwnd_);
    return 0;
}

LRESULT ToolbarHandler::onButtonUp(POINT point) {
    if (style() & kToolbarActOnPress) return 0;
    notify(true, kNoButtonNotice, 0);
    const std::uint16_t hot = hotId();
    if (hot == kToolbarNoHot) return 0;
    // Only a release over the pressed button is a command. Released elsewhere, the button gets no
    // command notice, and onMouseMove has already raised it on the way out.
    if (buttonAt(point) == hot) {
        changeBit(ToolbarSlot::Raised, hot, true);
        notify(true, NoticeId(hot), kCommandNotice);
    }
    // The hot button must be cleared before the capture is released: ReleaseCapture sends
    // WM_CAPTURECHANGED at once, and onCaptureChanged would take the capture back while a flat
    // button is still hot.
    setHot(kToolbarNoHot);
    if (GetCapture() == hwnd_) ReleaseCapture();
    // The mouse may still be over a button after the click, so the flat look lights it again
    // without waiting for the next move.
    if (isFlat()) {
        const std::uint16_t hover = buttonAt(point);
        if (hover != kToolbarNoHot) {
            setHot(hover);
            SetCapture(hwnd_);
        }
    }
    return 0;
}

LRESULT ToolbarHandler::onMouseMove(WPARAM keys, POINT point) {
    const std::uint16_t hot = hotId();
    const std::uint16_t under = buttonAt(point);
    if (keys & MK_LBUTTON) {
        // During a drag the hot button stays the same and only its raised bit follows the mouse:
        // down while over it, up while away. The capture check ignores drags that began in another
        // window.
        if (hot != kToolbarNoHot && GetCapture() == hwnd_) changeBit(ToolbarSlot::Raised, hot, under != hot);
        return 0;
    }
    if (!isFlat() || under == hot) return 0;
    // Flat tracking holds the capture while a button is lit, so that moves outside the window
    // still arrive and can put the light out. As in onButtonUp, the hot id changes before the
    // capture is released.
    setHot(under);
    if (under == kToolbarNoHot) {
        if (GetCapture() == hwnd_) ReleaseCapture();
    } else if (GetCapture() != hwnd_) {
        SetCapture(hwnd_);
    }
    return 0;
}

void ToolbarHandler::onCaptureChanged(HWND newCapture) {
    if (!isFlat() || hotId() == kToolbarNoHot) return;
    // A null window means that the capture was released while a flat button is still lit, so it is
    // taken again to keep tracking. If another window took it, the light goes out instead.
    if (newCapture == nullptr) {
        SetCapture(hwnd_);
    } else if (newCapture != hwnd_) {
        setHot(kToolbarNoHot);
    }
}

LRESULT ToolbarHandler::onNotify(NMHDR& header) const {
    if (!IsTooltipTextRequest(header)) return 0;
    wchar_t buffer[80] = {};
    HWND parent = GetParent();
    if (parent) {
        SendMessageW(parent, ToolbarMessage(), NoticeId(static_cast<std::uint16_t>(header.idFrom)),
                     reinterpret_cast<LPARAM>(buffer));
    }
    // The parent may fill all 80 characters, so the last one is overwritten to guarantee an end.
    // If it writes nothing, the tip is empty.
    buffer[79] = L'\0';
    SetTooltipText(header, buffer);
    return 1;
}

LRESULT ToolbarHandler::onPaint(HDC given) {
    // A device context in wParam gets the whole toolbar with its background; otherwise only the
    // invalid part is painted.
    if (given) {
        PaintToolbar(*this, given, nullptr, true);
        return 0;
    }
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(hwnd_, &paint);
    if (dc) PaintToolbar(*this, dc, &paint.rcPaint, paint.fErase != FALSE);
    EndPaint(hwnd_, &paint);
    return 0;
}

// Enabling and raising repaint the one button; showing lays the buttons out again.
void ToolbarHandler::changeBit(ToolbarSlot slot, WPARAM id, bool value) {
    const int entry = entryOf(static_cast<std::uint16_t>(id));
    if (entry < 0) return;
    const std::uint32_t mask = field(slot);
    const std::uint32_t bitValue = std::uint32_t{1} << entry;
    // onMouseMove calls this on every move of a drag, so an unchanged bit must cost no repaint.
    // For entry 3 the bit is 8, and clearing it turns a mask of 15 into 7.
    if (((mask & bitValue) != 0) == value) return;
    setField(slot, value ? (mask | bitValue) : (mask & ~bitValue));
    if (slot == ToolbarSlot::Shown) {
        relayout(wrapWidth(), true);
    } else {
        repaintButton(static_cast<std::uint16_t>(id));
    }
}

LRESULT ToolbarHandler::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    // Once a button is hot the parent no longer gets input first, so a press or drag under way is
    // finished here.
    if ((style() & kToolbarInputToParent) && hotId() == kToolbarNoHot) {
        LRESULT forwarded = 0;
        if (PreDispatchInput(message, wParam, lParam, forwarded)) return forwarded;
    }
    if (IsMouseMessage(message)) RelayToTooltip(tooltipWindow(), hwnd_, message, wParam, lParam);

    // The toolbar's own messages all return from this switch; anything else falls through to the
    // window messages below.
    switch (static_cast<ToolbarMessageId>(message)) {
    case ToolbarMessageId::GetButtons: return reinterpret_cast<LRESULT>(record());
    case ToolbarMessageId::IsEnabled: return bit(ToolbarSlot::Enabled, static_cast<std::uint16_t>(wParam));
    case ToolbarMessageId::IsUp: return bit(ToolbarSlot::Raised, static_cast<std::uint16_t>(wParam));
    case ToolbarMessageId::IsShown: return bit(ToolbarSlot::Shown, static_cast<std::uint16_t>(wParam));
    case ToolbarMessageId::SetButtons: setButtons(reinterpret_cast<const ToolbarButtons*>(lParam)); return 0;
    case ToolbarMessageId::Enable: changeBit(ToolbarSlot::Enabled, wParam, lParam != 0); return 0;
    case ToolbarMessageId::SetUp: changeBit(ToolbarSlot::Raised, wParam, lParam != 0); return 0;
    case ToolbarMessageId::Show: changeBit(ToolbarSlot::Shown, wParam, lParam != 0); return 0;
    case ToolbarMessageId::GetWidth: return ToolbarNeededWidth(layoutInput());
    case ToolbarMessageId::GetHeight: return ToolbarNeededHeight(layoutInput());
    case ToolbarMessageId::SetWrapWidth: relayout(ClampToolbarWrapWidth(lParam), false); return 0;
    case ToolbarMessageId::SetTooltips: setTooltipWindow(reinterpret_cast<HWND>(wParam)); return 0;
    case ToolbarMessageId::GetButtonRect: {
        const ToolbarPlace place = placeOf(static_cast<std::uint16_t>(wParam));
        if (!place.found) return 1;
        // A null lParam just asks whether the button is laid out. When it is not, the caller's
        // RECT stays untouched.
        if (lParam) *reinterpret_cast<RECT*>(lParam) = place.rect;
        return 0;
    }
    }

    if (IsRightOrMiddleButtonMessage(message)) return 0;
    switch (message) {
    case WM_CREATE:
        setButtons(nullptr);
        setField(ToolbarSlot::HotId, kToolbarNoHot);
        return 0;
    case WM_DESTROY: removeTools(); return 0;
    // WM_NCDESTROY comes after WM_DESTROY, so the tools are removed before the texts made for them
    // are freed.
    case WM_NCDESTROY: freeTipTexts(); return DefWindowProc(message, wParam, lParam);
    // Returning 0 leaves the erase flag set for BeginPaint, and onPaint passes it on so that
    // PaintToolbar fills the background and draws the bands.
    case WM_ERASEBKGND: return 0;
    case WM_PAINT: return onPaint(reinterpret_cast<HDC>(wParam));
    case WM_PRINTCLIENT: PaintToolbar(*this, reinterpret_cast<HDC>(wParam), nullptr, true); return 0;
    // Passes on the low word alone, as if a button with that id had been clicked.
    case WM_COMMAND: notify(true, NoticeId(LOWORD(wParam)), kCommandNotice); return 0;
    case WM_INITMENU:
        if (HWND parent = GetParent()) SendMessageW(parent, message, wParam, lParam);
        return 0;
    case WM_CANCELMODE:
        // Clearing the hot button first keeps onCaptureChanged from taking the capture back.
        setHot(kToolbarNoHot);
        if (GetCapture() == hwnd_) ReleaseCapture();
        return 0;
    case WM_NOTIFY: return onNotify(*reinterpret_cast<NMHDR*>(lParam));
    case WM_LBUTTONDOWN: return onButtonDown(PointFromLParam(lParam));
    case WM_LBUTTONUP: return onButtonUp(PointFromLParam(lParam));
    case WM_MOUSEMOVE: return onMouseMove(wParam, PointFromLParam(lParam));
    case WM_CAPTURECHANGED: onCaptureChanged(reinterpret_cast<HWND>(lParam)); return 0;
    default: return DefWindowProc(message, wParam, lParam);
    }
}

} // namespace

const WindowClassRow kToolbarClass{L"OrvalexToolbar.9", 0, kToolbarExtraBytes, ToolBarWindowProc};

} // namespace ide

// The handler lives for one message only, so a value kept in a member would be lost; whatever must
// last belongs in the window's extra bytes.
LRESULT CALLBACK ToolBarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ide::ToolbarHandler(window).handle(message, wParam, lParam);
}

// A dialog described in memory. The input box and every UserDialog open as an empty resource dialog, which a template
// then sizes and fills. That is why a template can use units finer than the system's: 1/8 of the dialog font's average
// width and 1/12 of its height.
#pragma once

#include "builtins/dialogs/dialog_font.h"
#include "engine/core/object.h"

#include <string>
#include <utility>
#include <vector>

// The notification with which a button tells its dialog that it has got the focus.
inline constexpr WORD kButtonGotFocus = 100;
inline constexpr DWORD kStartsGroup = WS_GROUP | WS_TABSTOP;

// In a template's units.
struct DlgRect {
    // As both x and y of a dialog.
    static constexpr int kCentred = -1;

    int x = kCentred;
    int y = kCentred;
    int width = 0;
    int height = 0;
};

struct OV_DlgControl {
    DlgRect bounds;
    int id;
    DWORD style;
    const wchar_t* windowclass;
    std::wstring text;
    int inset = 0; // the pixels by which it grows on every side

    void create(HWND dialog, HFONT font) const;
};

class OV_Dlg final : public OV_ {
public:
    // `type` is a UserDialog's record. An empty font description keeps the dialog's own font.
    OV_Dlg(TypeId type, DlgRect bounds, std::wstring_view title, std::wstring_view fontDescription)
        : type_(type), bounds_(bounds), title_(title), fontdescription_(fontDescription) {}

    TypeId gettype() const override { return type_; }

    // The next control begins a group of option buttons.
    void startgroup() { pendinggroupstyle_ = kStartsGroup; }
    void addcontrol(OV_DlgControl control) {
        control.style |= std::exchange(pendinggroupstyle_, 0);
        controls_.push_back(std::move(control));
    }

    // Places `frame`, which is the dialog or the window that it fills, and creates the controls.
    void layout(HWND dialog, HWND frame, int defaultButton);

private:
    void place(HWND dialog, HWND frame) const;

    TypeId type_;
    DlgRect bounds_;
    std::wstring title_;
    std::wstring fontdescription_;
    FontHandle font_;
    std::vector<OV_DlgControl> controls_;
    DWORD pendinggroupstyle_ = 0;
};

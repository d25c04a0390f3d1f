// What the frame tells its two tab strips: fonts, colours, which pane and sheet are in front, and sheet captions.
#include "ide/controls/tab_windows.h"
#include "ide/editor/sheet.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_window.h"
#include "ide/frame/sheet_manager.h"

#include <memory>

namespace ide {
namespace {

// Keeps nothing but a reference to the frame and reads fonts, colours and sheets afresh on each
// call, so the strips need no notice of a change here. The frame must outlive it.
class FrameTabHost final : public TabHost {
public:
    explicit FrameTabHost(EditorFrame& frame) : frame_(frame) {}

    // A missing bold font falls back to the GUI font, not to the plain dialog font.
    HFONT uiFont(bool bold) override {
        HFONT font = bold ? frame_.look.dialogBoldFont : frame_.look.dialogFont;
        return font ? font : frame_.look.guiFont;
    }
    // Immediate always; Watch and Stack with their commands; Loaded with its own.
    int paneTabCount() override {
        // The second command is asked about only when the first is enabled, so the count is 1, 3
        // or 4 and never 2.
        if (!IsCommandEnabled(frame_, kShowPaneCommandBase + kFirstPane + 1)) return 1;
        return IsCommandEnabled(frame_, kShowPaneCommandBase + kFirstPane + 3) ? 4 : 3;
    }
    int paneAt(int position) override {
        // The active pane takes position 0 and the others follow in pane order. With four panes
        // and the third active, positions 0 to 3 give the third, first, second and fourth. A
        // position out of range gives the first pane.
        const int active = CurrentPane(frame_);
        if (position == 0) return active;
        int seen = 0;
        for (int pane = kFirstPane; pane < kFirstPane + kPaneCount; ++pane)
            if (pane != active && ++seen == position) return pane;
        return kFirstPane;
    }
    int sheetCount() override { return SheetCount(frame_); }
    int currentSheet() override { return SheetNumber(frame_, frame_.sheets.current); }
    ColorValue activeTabFill() override {
        return frame_.look.colours[static_cast<std::size_t>(ColourSlot::Background)];
    }
    ColorValue activeTabText() override { return frame_.look.colours[static_cast<std::size_t>(ColourSlot::Text)]; }
    WideString sheetCaption(int number) override {
        const Sheet* sheet = SheetByNumber(frame_, number);
        return sheet ? ModuleCaption(frame_, sheet->name.View()) : WideString();
    }
    // Resource id 0 stands for the frame's default status text.
    void showDefaultStatus() override { ShowStatusText(frame_, 0, false); }
    void dispatchCommand(int command) override { DispatchCommand(frame_, command, true); }

private:
    EditorFrame& frame_;
};

// The host object is made at the first lookup and kept by the frame, so the pointer returned is
// borrowed. A window without a frame gets null.
TabHost* LookUpFrameTabHost(HWND parent) {
    EditorFrame* frame = EditorFrame::Of(parent);
    if (!frame) return nullptr;
    if (!frame->tabHost) frame->tabHost = std::make_shared<FrameTabHost>(*frame);
    return frame->tabHost.get();
}

} // namespace

void InstallFrameTabHost(bool install) { SetTabHostLookup(install ? LookUpFrameTabHost : nullptr); }

} // namespace ide

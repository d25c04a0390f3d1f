// The IDE's share of the DLL's process attach and detach. Attach runs inside DllMain, under the loader lock: it only
// registers window classes and messages and sets up globals, and creates no window. Detach undoes the same steps in
// the reverse order.

#include "ide/attach.h"

#include "ide/controls/fancy_combo.h"
#include "ide/controls/status_bar.h"
#include "ide/controls/tab_windows.h"
#include "ide/controls/toolbar.h"
#include "ide/controls/window_class.h"
#include "ide/controls/window_layer.h"
#include "ide/frame/frame_window.h"
#include "ide/frame/lib_info.h"
#include "ide/insight/popup_object.h"
#include "ide/editor/text_area_class.h"
#include "ide/text/ident_chars.h"
#include "ide/userdialog/user_dialog_window.h"

#include <initializer_list>
#include <iterator>

namespace ide {
namespace {

HINSTANCE moduleInstance = nullptr;
UINT toolbarMessage = 0;
UINT findReplaceMessage = 0;

// Every IDE window class, in the order of registration: the frame, the combo box, the status bar, the tab windows,
// the code editor, the toolbar, the code editor's pop-ups, the UserDialog editor's item frames, dialog preview and
// selection overlay.
constexpr std::initializer_list<const WindowClassRow*> kWindowClasses = {
    &kFancyComboClass, &kStatusBarClass, &kPaneTabBarClass, &kSheetTabsClass,  &kTextAreaWindowClass,
    &kToolbarClass,    &kCodePopupClass, &kGrabClass,       &kDialogViewClass, &kSelectClass,
};

bool AttachWindowLayer(HINSTANCE) { return WndLayerInit(); }
void DetachWindowLayer() { WndLayerTerm(); }

bool AttachModule(HINSTANCE module) {
    moduleInstance = module;
    findReplaceMessage = RegisterWindowMessageW(L"commdlg_FindReplace");
    return true;
}
void DetachModule() {}

// A class that fails to register is not reported: a window of that class cannot be created then.
bool AttachWindowClasses(HINSTANCE module) {
    for (const WindowClassRow* row : kWindowClasses) RegisterWindowClass(*row, module);
    return true;
}
void DetachWindowClasses() {
    for (auto row = std::rbegin(kWindowClasses); row != std::rend(kWindowClasses); ++row) {
        UnregisterWindowClass(**row, moduleInstance);
    }
}

bool AttachMessages(HINSTANCE) {
    toolbarMessage = RegisterWindowMessageW(L"OrvalexToolbar.9");
    return true;
}
void DetachMessages() {}

bool AttachIdentChars(HINSTANCE) {
    BuildIdentCharTable();
    return true;
}
bool AttachFrame(HINSTANCE module) { return AttachFrameClass(module); }
void DetachFrame() { DetachFrameClass(); }

struct AttachStep {
    bool (*attach)(HINSTANCE module);
    void (*detach)();
};

// Only a step that cannot run without its resource fails the load.
constexpr AttachStep kSteps[] = {
    {AttachWindowLayer, DetachWindowLayer},
    {AttachModule, DetachModule},
    {AttachLibInfo, DetachLibInfo},
    {AttachFrame, DetachFrame},
    {AttachWindowClasses, DetachWindowClasses},
    {AttachMessages, DetachMessages},
    {AttachIdentChars, FreeIdentCharTable},
};

void DetachFrom(const AttachStep* end) {
    while (end != std::begin(kSteps)) (--end)->detach();
}

} // namespace

bool IdeAttach(HINSTANCE module) {
    for (const AttachStep& step : kSteps) {
        if (!step.attach(module)) {
            DetachFrom(&step);
            return false;
        }
    }
    return true;
}

void IdeDetach() {
    DetachFrom(std::end(kSteps));
    moduleInstance = nullptr;
}

HINSTANCE ModuleInstance() { return moduleInstance; }
UINT ToolbarMessage() { return toolbarMessage; }
UINT FindReplaceMessage() { return findReplaceMessage; }

} // namespace ide

bool IdeAttach(HINSTANCE module, DWORD reason, void*) {
    switch (reason) {
    case DLL_PROCESS_ATTACH: return ide::IdeAttach(module);
    case DLL_PROCESS_DETACH: ide::IdeDetach(); return true;
    default: return true;
    }
}

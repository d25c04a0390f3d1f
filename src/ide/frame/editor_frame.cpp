// The frame's state: what it holds from construction to destruction, and its answers to the editor.

#include "ide/frame/editor_frame.h"

#include "ide/attach.h"
#include "ide/controls/drawing.h"
#include "ide/editor/sheet.h"
#include "ide/insight/frame_insight.h"
#include "ide/frame/frame_window.h"
#include "ide/insight/frame_insight.h"
#include "ide/string_ids.h"
#include "ide/text/string_map.h"
#include "ide/text/word_set.h"

#include "ovb/automation/language.h"

namespace ide {
namespace {

constexpr int kSplitterCursor = 106;
constexpr int kToolbarGlyphs = 100;

WideString Resource(IdeString id, const wchar_t* fallback) {
    return WideString::LoadResource(static_cast<UINT>(id), fallback);
}

// The handle is set to null after deletion, so a second call on the same field does nothing.
void DeleteFont(HFONT& font) {
    if (font) DeleteObject(font);
    font = nullptr;
}

void DestroyIconOwned(HICON& icon) {
    if (icon) DestroyIcon(icon);
    icon = nullptr;
}

} // namespace

EditorFrame::EditorFrame(HWND window) {
    windows.frame = window;
    // Bit n stands for command 300 + n, so the 128 bits set here cover commands 300 to 427.
    commandBits.set();
    settings.macroWord = Resource(IdeString::Macro, L"Macro");
    settings.objectModuleWord = Resource(IdeString::Object, L"Object");
    settings.objectModuleExtension = L"obm";
    settings.objectModuleDescription = L"Object";
    settings.captionBase = L"Orvalex Basic";
    settings.extensionName = L"App.";
    settings.filterHead.AssignConcat(L"Orvalex Basic|", Resource(IdeString::AllFiles, L"All Files").Text());
    settings.modulePattern = L"OVB|*";

    const WideString dialogFont = Resource(IdeString::DialogFont, L"8:MS Sans Serif");
    look.guiFont = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    look.dialogFont = CreateUiFont(dialogFont.Text(), false, false, 0);
    look.dialogBoldFont = CreateUiFont(dialogFont.Text(), true, false, 0);
    look.editorFont = CreateUiFont(Resource(IdeString::EditorFont, L"9:Courier New").Text(), false, true, 0);
    // LoadCursorW returns a shared cursor that must not be destroyed, so the destructor leaves it
    // alone. The bitmap below is loaded without LR_SHARED and has to be deleted there.
    look.splitterCursor = LoadCursorW(ModuleInstance(), MAKEINTRESOURCEW(kSplitterCursor));
    look.toolbarGlyphs = static_cast<HBITMAP>(
        LoadImageW(ModuleInstance(), MAKEINTRESOURCEW(kToolbarGlyphs), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));

    OA_NlsLock(1); // the user-interface language stays as it is while the frame lives
}

EditorFrame::~EditorFrame() {
    OA_NlsLock(0);
    while (sheets.first) delete sheets.first;
    // The loop above never advances the pointer itself: it ends only because deleting a sheet
    // moves sheets.first on. The Immediate and Watch sheets lie outside that list and need deletes
    // of their own.
    sheets.current = nullptr;
    delete sheets.immediate;
    delete sheets.watch;
    FreeFrameLibraries(*this);
    for (WordSet* set : {insight.category1, insight.category2, insight.prefixWords, insight.category3,
                         insight.moduleWords, insight.extensionNames, insight.localNames})
        delete set;
    delete remote.captions;
    delete remote.texts;
    if (windows.handleText) LocalFree(windows.handleText);
    if (settings.printDevMode) GlobalFree(settings.printDevMode);
    if (settings.printDevNames) GlobalFree(settings.printDevNames);
    DeleteFont(look.dialogFont);
    DeleteFont(look.dialogBoldFont);
    // A font that the host handed in stays the host's; only the frame's own is deleted.
    if (look.editorFontOwned) DeleteFont(look.editorFont);
    DestroyIconOwned(look.largeIcon);
    DestroyIconOwned(look.smallIcon);
    DestroyIconOwned(look.secondSmallIcon);
    if (look.toolbarGlyphs) DeleteObject(look.toolbarGlyphs);
}

EditorFrame* EditorFrame::Of(HWND window) {
    // The class is checked before the slot is read: in a window of another class the same slot
    // holds unrelated data, and the cast would make a wild pointer of it.
    if (!window || !IsFrameWindow(window)) return nullptr;
    return reinterpret_cast<EditorFrame*>(GetWindowLongPtrW(window, kFrameSlot));
}

HFONT EditorFrame::uiFont() const { return look.dialogFont ? look.dialogFont : look.guiFont; }

COLORREF EditorFrame::colour(ColourSlot slot) const {
    const auto index = static_cast<int>(slot);
    if (index < 0 || index >= kColourSlots) return 0;
    const COLORREF value = look.colours[static_cast<std::size_t>(index)];
    // A set high bit marks a system colour whose index is in the low byte. Slot 7 starts as
    // 0x80000008, so it yields GetSysColor(8), the window text colour, and follows the user's
    // theme. Slot 0 starts as 0xFF0000 and is returned unchanged, which is blue in COLORREF order.
    return (value & 0x80000000u) ? GetSysColor(static_cast<int>(value & 0xFF)) : value;
}

// The source argument is dropped: a command from the editor is offered to the host whatever its
// source.
bool EditorFrame::dispatchCommand(int command, int) { return DispatchCommand(*this, command, true); }
void EditorFrame::markDeferredUpdate(std::uint32_t bits) { MarkDeferredUpdate(*this, bits); }

bool EditorFrame::isRemoteClient() const { return state.remote && state.awaitingAttachReply; }

} // namespace ide

// The frame messages that set and read what a host persists: recent files, names and texts, colours, tabs, the
// layout's sizes, features, help file and icons.

#include "ide/frame/frame_message_support.h"

#include "ide/controls/status_bar.h"
#include "ide/editor/text_area_client.h"
#include "ide/editor/text_area_messages.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/frame_keys.h"
#include "ide/frame/frame_messages.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_state.h"
#include "ide/frame/frame_window.h"
#include "ide/frame/lib_info.h"
#include "ide/frame/templates.h"

#include "ovb/code_unit.h"
#include "ovb/ide.h"

#include <algorithm>

namespace ide {
namespace {

using namespace frame_message;

// Texts and settings.
LRESULT GetRecentCount(EditorFrame& f, WPARAM, LPARAM) { return f.settings.recentCount; }
LRESULT SetRecentCount(EditorFrame& f, WPARAM, LPARAM l) {
    f.settings.recentCount = static_cast<int>(std::clamp<LPARAM>(l, 0, kRecentMax));
    MarkDeferredUpdate(f, deferred::RecentFiles);
    return 0;
}
template <int Index> LRESULT GetRecentFile(EditorFrame& f, WPARAM w, LPARAM l) {
    return TextOut(f, f.settings.recentFiles[Index].View(), w, l);
}

template <WideString FrameSettings::* Field> LRESULT GetText(EditorFrame& f, WPARAM w, LPARAM l) {
    return TextOut(f, (f.settings.*Field).View(), w, l);
}
template <WideString FrameSettings::* Field> LRESULT SetText(EditorFrame& f, WPARAM, LPARAM l) {
    f.settings.*Field = TextIn(f, l);
    return 0;
}
LRESULT SetDefaultPattern(EditorFrame& f, WPARAM, LPARAM l) {
    f.settings.modulePattern = TextIn(f, l);
    if (f.settings.modulePattern.IsEmpty()) f.settings.modulePattern = L"ovb";
    return 0;
}
LRESULT SetCaptionMessage(EditorFrame& f, WPARAM, LPARAM l) {
    f.settings.captionBase = TextIn(f, l);
    SetFrameCaption(f, f.settings.captionBase.View());
    return 0;
}
LRESULT SetBlockedKeywords(EditorFrame& f, WPARAM, LPARAM l) {
    f.settings.blockedKeywords = TextIn(f, l);
    if (Local(f)) {
        const std::wstring_view text = f.settings.blockedKeywords.View();
        const std::wstring refused(text.substr(0, text.find(L'|')));
        ResetCodeInsight(f, true);
        CU_BlockedKeywordsPutW(f.link.unit, refused.c_str());
    }
    return 0;
}
LRESULT SetMacroWord(EditorFrame& f, WPARAM, LPARAM l) {
    f.settings.macroWord = TextIn(f, l);
    RefreshCaption(f);
    return 0;
}
LRESULT GetObjectRow(EditorFrame& f, WPARAM w, LPARAM l) {
    const std::wstring row = f.settings.objectModuleWord.Str() + L"." + f.settings.objectModuleExtension.Str() + L"|" +
                             f.settings.objectModuleDescription.Str();
    return TextOut(f, row, w, l);
}
LRESULT SetObjectRow(EditorFrame& f, WPARAM, LPARAM l) {
    const WideString row = TextIn(f, l);
    std::wstring_view text = row.View();
    const std::size_t bar = text.find(L'|');
    f.settings.objectModuleDescription = bar == std::wstring_view::npos ? L"Object" : WideString(text.substr(bar + 1));
    if (bar != std::wstring_view::npos) text = text.substr(0, bar);
    const std::size_t dot = text.find(L'.');
    f.settings.objectModuleWord = WideString(text.substr(0, dot));
    f.settings.objectModuleExtension = dot == std::wstring_view::npos ? WideString() : WideString(text.substr(dot + 1));
    RefreshCaption(f);
    return 0;
}
LRESULT GetOpenFolder(EditorFrame& f, WPARAM w, LPARAM l) {
    return TextOut(f, (f.state.remote ? f.remote.openFolder : f.settings.openFolder).View(), w, l);
}
LRESULT SetOpenFolder(EditorFrame& f, WPARAM, LPARAM l) {
    (f.state.remote ? f.remote.openFolder : f.settings.openFolder) = TextIn(f, l);
    return 0;
}

LRESULT GetColour(EditorFrame& f, WPARAM w, LPARAM) {
    return w < kColourSlots ? static_cast<LRESULT>(f.look.colours[w]) : 0;
}
LRESULT SetColour(EditorFrame& f, WPARAM w, LPARAM l) {
    if (w >= kColourSlots) return 1;
    const auto colour = static_cast<COLORREF>(l);
    COLORREF& slot = f.look.colours[w];
    if (slot == colour) return 0;
    const bool wasOff = w <= 6 && slot == 0xFFFFFF;
    slot = colour;
    if ((w <= 2 && colour == 0xFFFFFF) || wasOff)
        ResetCodeInsight(f, w == 1);
    else
        MarkDeferredUpdate(f, deferred::Repaint);
    return 0;
}
LRESULT GetListMode(EditorFrame& f, WPARAM, LPARAM) { return f.settings.comboMode; }
LRESULT SetListMode(EditorFrame& f, WPARAM, LPARAM l) {
    if (l < 0 || l > 2) return 0;
    f.settings.comboMode = static_cast<int>(l);
    if (IsTopLevel(f)) ReloadMenuBar(f);
    if (HWND toolbar = Child(f, child::Toolbar))
        SendMessageW(toolbar, static_cast<UINT>(ToolbarMessageId::Show),
                     static_cast<WPARAM>(Command::EditModuleProperties), l == 2);
    if (l >= 1) {
        const RECT band = SplitterBand(f);
        InvalidateRect(f.windows.frame, &band, TRUE);
    }
    MarkDeferredUpdate(f, deferred::Layout);
    return 0;
}
// Tabs are set as the commands Tab as Spaces and Tab Width 1 to 8 set them: through the code editor, and then for
// every code sheet.
LRESULT GetTabsAsSpaces(EditorFrame& f, WPARAM, LPARAM) { return Flag(f.settings.tabsAsSpaces); }
LRESULT SetTabsAsSpaces(EditorFrame& f, WPARAM, LPARAM l) {
    if (f.settings.tabsAsSpaces != (l != 0)) DispatchCommand(f, kTabAsSpacesCommand, false);
    MarkDeferredUpdate(f, deferred::CommandStates);
    return 0;
}
LRESULT GetTabWidth(EditorFrame& f, WPARAM, LPARAM) { return f.settings.tabWidth; }
LRESULT SetTabWidth(EditorFrame& f, WPARAM, LPARAM l) {
    if (l < 1 || l > 8) return 1;
    DispatchCommand(f, kTabWidthCommandBase + static_cast<int>(l), false);
    MarkDeferredUpdate(f, deferred::CommandStates);
    return 0;
}
LRESULT GetHideSel(EditorFrame& f, WPARAM, LPARAM) { return Flag(f.state.hideSelection); }
LRESULT SetHideSel(EditorFrame& f, WPARAM, LPARAM l) {
    const bool hide = l != 0;
    if (hide != f.state.hideSelection && f.windows.editor) SendMessageW(f.windows.editor, tam::SetHideSel, hide, 0);
    f.state.hideSelection = hide;
    return 0;
}
LRESULT GetSmartEdit(EditorFrame& f, WPARAM, LPARAM) { return Flag(f.settings.smartEditing); }
LRESULT SetSmartEdit(EditorFrame& f, WPARAM, LPARAM l) {
    f.settings.smartEditing = l != 0;
    return 0;
}
LRESULT GetSplit(EditorFrame& f, WPARAM, LPARAM) { return f.layout.splitPosition; }
LRESULT SetSplit(EditorFrame& f, WPARAM, LPARAM l) {
    f.layout.splitPosition = l < 0 ? 0 : static_cast<int>(l);
    MarkDeferredUpdate(f, deferred::Layout);
    return 0;
}
LRESULT GetMargin(EditorFrame& f, WPARAM, LPARAM) { return f.layout.leftMargin; }
LRESULT SetMargin(EditorFrame& f, WPARAM, LPARAM l) {
    if (!HasFeature(f, feature::HostSheets)) return 0;
    f.layout.leftMargin = l < 0 ? 0 : static_cast<int>(l);
    MarkDeferredUpdate(f, deferred::Layout);
    return 0;
}
LRESULT GetToolbarHeight(EditorFrame& f, WPARAM, LPARAM) {
    HWND toolbar = Child(f, child::Toolbar);
    return toolbar ? SendMessageW(toolbar, static_cast<UINT>(ToolbarMessageId::GetHeight), 0, 0) : 0;
}
LRESULT GetStatusHeight(EditorFrame& f, WPARAM, LPARAM) {
    HWND status = Child(f, child::StatusBar);
    return status ? SendMessageW(status, static_cast<UINT>(StatusBarMessage::GetHeight), 0, 0) - (kNewShell ? 2 : 0)
                  : 0;
}
LRESULT SetFeatures(EditorFrame& f, WPARAM w, LPARAM l) {
    SetFeatureFlags(f, static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(l));
    return 0;
}
LRESULT SetFrameKind(EditorFrame& f, WPARAM, LPARAM l) {
    if (l >= 0 && l <= 2) f.state.kind = static_cast<FrameKind>(l);
    return 0;
}
LRESULT GetHelpFile(EditorFrame& f, WPARAM w, LPARAM l) {
    if (!f.link.unit) return 0;
    return TextOut(f, BstrText(CU_HelpFileW(f.link.unit)).View(), w, l);
}
LRESULT SetHelpFile(EditorFrame& f, WPARAM, LPARAM l) {
    if (f.link.unit) CU_HelpFilePutW(f.link.unit, TextIn(f, l).Text());
    return 0;
}

// Icons: a host's icon is copied; null goes back to the thread's (or the DLL's) own.
struct IconSlot {
    HICON FrameLook::* icon;
    bool FrameLook::* hostSet;
    HICON (*fallback)();
    int size;
    WPARAM setIcon; // WM_SETICON's kind, or -1 for none
    long special;
};
constexpr IconSlot kSecondSmallIcon{&FrameLook::secondSmallIcon, &FrameLook::hostSecondSmallIcon,
                                    LibInfoSecondSmallIcon,      16,
                                    static_cast<WPARAM>(-1),     4};
constexpr IconSlot kLargeIcon{&FrameLook::largeIcon, &FrameLook::hostLargeIcon, LibInfoLargeIcon, 0, ICON_BIG, 8};
constexpr IconSlot kSmallIcon{&FrameLook::smallIcon, &FrameLook::hostSmallIcon, LibInfoSmallIcon, 16, ICON_SMALL, 10};

template <const IconSlot& Slot> LRESULT GetIcon(EditorFrame& f, WPARAM, LPARAM) {
    return f.look.*Slot.hostSet ? reinterpret_cast<LRESULT>(f.look.*Slot.icon) : 0;
}
template <const IconSlot& Slot> LRESULT SetIcon(EditorFrame& f, WPARAM, LPARAM l) {
    auto given = reinterpret_cast<HICON>(l);
    HICON source = given ? given : Slot.fallback();
    HICON copy = source ? static_cast<HICON>(CopyImage(source, IMAGE_ICON, Slot.size, Slot.size, 0)) : nullptr;
    if (Slot.setIcon != static_cast<WPARAM>(-1))
        SendMessageW(f.windows.frame, WM_SETICON, Slot.setIcon, reinterpret_cast<LPARAM>(copy));
    if (HICON old = f.look.*Slot.icon) DestroyIcon(old);
    f.look.*Slot.icon = copy;
    f.look.*Slot.hostSet = given != nullptr;
    FrameSpecial(f, Slot.special, reinterpret_cast<LONGLONG>(copy));
    return 0;
}
LRESULT GetToolbarBitmap(EditorFrame& f, WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(f.look.toolbarGlyphs); }
LRESULT SetEditorFontMessage(EditorFrame& f, WPARAM w, LPARAM) {
    SetEditorFont(f, reinterpret_cast<HFONT>(w), true, false);
    return 0;
}

constexpr MessageRow kSettingsMessages[] = {
    {FRM_GETRECENTCOUNT, GetRecentCount},
    {FRM_SETRECENTCOUNT, SetRecentCount},
    {FRM_GETRECENTFILE + 0, GetRecentFile<0>},
    {FRM_GETRECENTFILE + 1, GetRecentFile<1>},
    {FRM_GETRECENTFILE + 2, GetRecentFile<2>},
    {FRM_GETRECENTFILE + 3, GetRecentFile<3>},
    {FRM_GETRECENTFILE + 4, GetRecentFile<4>},
    {FRM_GETRECENTFILE + 5, GetRecentFile<5>},
    {FRM_GETRECENTFILE + 6, GetRecentFile<6>},
    {FRM_GETRECENTFILE + 7, GetRecentFile<7>},
    {FRM_GETRECENTFILE + 8, GetRecentFile<8>},
    {FRM_GETEVALNAME, GetText<&FrameSettings::evaluationName>},
    {FRM_GETEXTNAME, GetText<&FrameSettings::extensionName>},
    {FRM_GETFILEFILTER, GetText<&FrameSettings::filterHead>},
    {FRM_GETDEFAULTPATTERN, GetText<&FrameSettings::modulePattern>},
    {FRM_SETEVALNAME, SetText<&FrameSettings::evaluationName>},
    {FRM_SETEXTNAME, SetText<&FrameSettings::extensionName>},
    {FRM_SETFILEFILTER, SetText<&FrameSettings::filterHead>},
    {FRM_SETDEFAULTPATTERN, SetDefaultPattern},
    {FRM_SETFEATURES, SetFeatures},
    {FRM_GETCAPTION, GetText<&FrameSettings::captionBase>},
    {FRM_SETCAPTION, SetCaptionMessage},
    {FRM_GETCOLOR, GetColour},
    {FRM_SETCOLOR, SetColour},
    {FRM_GETBLOCKEDKEYWORDS, GetText<&FrameSettings::blockedKeywords>},
    {FRM_SETBLOCKEDKEYWORDS, SetBlockedKeywords},
    {FRM_GETMACROWORD, GetText<&FrameSettings::macroWord>},
    {FRM_SETMACROWORD, SetMacroWord},
    {FRM_GETOBJECTSPEC, GetObjectRow},
    {FRM_SETOBJECTSPEC, SetObjectRow},
    {FRM_GETLISTMODE, GetListMode},
    {FRM_SETLISTMODE, SetListMode},
    {FRM_GETHOSTTEXT, GetText<&FrameSettings::hostText>},
    {FRM_SETHOSTTEXT, SetText<&FrameSettings::hostText>},
    {FRM_GETSPLIT, GetSplit},
    {FRM_SETSPLIT, SetSplit},
    {FRM_GETMARGIN, GetMargin},
    {FRM_SETMARGIN, SetMargin},
    {FRM_GETTOOLBARHEIGHT, GetToolbarHeight},
    {FRM_GETSTATUSHEIGHT, GetStatusHeight},
    {FRM_GETTABSASSPACES, GetTabsAsSpaces},
    {FRM_SETTABSASSPACES, SetTabsAsSpaces},
    {FRM_GETTABWIDTH, GetTabWidth},
    {FRM_SETTABWIDTH, SetTabWidth},
    {FRM_SETFRAMEKIND, SetFrameKind},
    {FRM_GETTOOLBARBITMAP, GetToolbarBitmap},
    {FRM_SETEDITORFONT, SetEditorFontMessage},
    {FRM_GETICONSMALL2, GetIcon<kSecondSmallIcon>},
    {FRM_SETICONSMALL2, SetIcon<kSecondSmallIcon>},
    {FRM_GETICONLARGE, GetIcon<kLargeIcon>},
    {FRM_SETICONLARGE, SetIcon<kLargeIcon>},
    {FRM_GETICONSMALL, GetIcon<kSmallIcon>},
    {FRM_SETICONSMALL, SetIcon<kSmallIcon>},
    {FRM_GETOPENFOLDER, GetOpenFolder},
    {FRM_SETOPENFOLDER, SetOpenFolder},
    {FRM_GETHIDESEL, GetHideSel},
    {FRM_SETHIDESEL, SetHideSel},
    {FRM_GETSMARTEDIT, GetSmartEdit},
    {FRM_SETSMARTEDIT, SetSmartEdit},
    {FRM_GETHELPFILE, GetHelpFile},
    {FRM_SETHELPFILE, SetHelpFile},
    {FRM_SETQUERYTEXT, SetText<&FrameSettings::queryText>},
};

} // namespace

bool HandleSettingsMessage(EditorFrame& frame, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    for (const MessageRow& row : kSettingsMessages) {
        if (row.id != message) continue;
        result = row.handler(frame, wParam, lParam);
        return true;
    }
    return false;
}

} // namespace ide

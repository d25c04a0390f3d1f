// The frame messages that set and read what a host persists: recent files, names and texts, colours, tabs, the
// layout's sizes, features, help file and icons.

#include "ide/frame/frame_message_handlers.h"

#include "ide/attach.h"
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

#include <shellapi.h>

#include <algorithm>

namespace ide::frame_message {

// Texts and settings.
LRESULT GetRecentCount(EditorFrame& f, WPARAM, LPARAM) { return f.settings.recentCount; }
LRESULT SetRecentCount(EditorFrame& f, WPARAM, LPARAM l) {
    f.settings.recentCount = static_cast<int>(std::clamp<LPARAM>(l, 0, kRecentMax));
    MarkDeferredUpdate(f, deferred::RecentFiles);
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

namespace {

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

LRESULT GetIcon(EditorFrame& f, const IconSlot& slot) {
    return f.look.*slot.hostSet ? reinterpret_cast<LRESULT>(f.look.*slot.icon) : 0;
}
LRESULT SetIcon(EditorFrame& f, const IconSlot& slot, LPARAM l) {
    auto given = reinterpret_cast<HICON>(l);
    HICON source = given ? given : slot.fallback();
    HICON copy = source ? static_cast<HICON>(CopyImage(source, IMAGE_ICON, slot.size, slot.size, 0)) : nullptr;
    if (slot.setIcon != static_cast<WPARAM>(-1))
        SendMessageW(f.windows.frame, WM_SETICON, slot.setIcon, reinterpret_cast<LPARAM>(copy));
    if (HICON old = f.look.*slot.icon) DestroyIcon(old);
    f.look.*slot.icon = copy;
    f.look.*slot.hostSet = given != nullptr;
    FrameSpecial(f, slot.special, reinterpret_cast<LONGLONG>(copy));
    return 0;
}

} // namespace

LRESULT GetSecondSmallIcon(EditorFrame& f, WPARAM, LPARAM) { return GetIcon(f, kSecondSmallIcon); }
LRESULT SetSecondSmallIcon(EditorFrame& f, WPARAM, LPARAM l) { return SetIcon(f, kSecondSmallIcon, l); }
LRESULT GetLargeIcon(EditorFrame& f, WPARAM, LPARAM) { return GetIcon(f, kLargeIcon); }
LRESULT SetLargeIcon(EditorFrame& f, WPARAM, LPARAM l) { return SetIcon(f, kLargeIcon, l); }
LRESULT GetSmallIcon(EditorFrame& f, WPARAM, LPARAM) { return GetIcon(f, kSmallIcon); }
LRESULT SetSmallIcon(EditorFrame& f, WPARAM, LPARAM l) { return SetIcon(f, kSmallIcon, l); }
LRESULT GetToolbarBitmap(EditorFrame& f, WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(f.look.toolbarGlyphs); }
LRESULT SetEditorFontMessage(EditorFrame& f, WPARAM w, LPARAM) {
    SetEditorFont(f, reinterpret_cast<HFONT>(w), true, false);
    return 0;
}

} // namespace ide::frame_message

namespace ide {

void SetFeatureFlags(EditorFrame& frame, std::uint32_t mask, std::uint32_t value) {
    mask &= feature::kFeatureMask;
    const DWORD style = FrameStyle(frame);
    if ((mask & feature::SheetTabs) && (style & feature::SheetTabs) && !CloseAllSheets(frame))
        value |= feature::SheetTabs;
    const DWORD newStyle = (style & ~mask) | (value & mask);
    SetWindowLongW(frame.windows.frame, GWL_STYLE, static_cast<LONG>(newStyle));
    HWND toolbar = Child(frame, child::Toolbar);
    auto showButton = [&](int id, bool shown) {
        if (toolbar) SendMessageW(toolbar, static_cast<UINT>(ToolbarMessageId::Show), static_cast<WPARAM>(id), shown);
    };
    const bool files = (newStyle & feature::FileCommands) != 0;
    if (mask & (feature::FileCommands | feature::HostSheets)) RefreshCaption(frame);
    if (mask & feature::EditButtons)
        for (int id : {323, 324, 325, 321, 322}) showButton(id, (newStyle & feature::EditButtons) != 0);
    if (mask & (feature::FileCommands | feature::SheetTabs | feature::QuitOnClose | feature::HostSheets)) {
        if (IsTopLevel(frame)) ReloadMenuBar(frame);
        showButton(297, false);
        for (int id : {299, 304, 306, 309}) showButton(id, files);
        showButton(308, files && (newStyle & (feature::SheetTabs | feature::HostSheets)));
        if ((mask & feature::FileCommands) && frame.windows.editor) DragAcceptFiles(frame.windows.editor, files);
        if (mask & feature::SheetTabs)
            if (HWND tabs = Child(frame, child::SheetTabs))
                ShowWindow(tabs, (newStyle & feature::SheetTabs) ? SW_SHOWNA : SW_HIDE);
    }
    MarkDeferredUpdate(frame, deferred::Layout | deferred::CommandStates);
}

} // namespace ide

// The frame class "OrvalexBasicEditor.9": the window procedure that makes the EditorFrame at WM_NCCREATE and frees it
// once the window is gone, the export that opens a top-level frame, and the frame's creation.
//
// A script runs inside CU_ActionW, inside the frame's window procedure, and DoEvents pumps messages there: the
// window can be destroyed under that stack. So WM_NCDESTROY only detaches the frame from its window, and the frame
// is freed when the outermost call of the window procedure returns.

#include "ide/frame/frame_window.h"

#include "ide/attach.h"
#include "ide/controls/fancy_combo.h"
#include "ide/controls/status_bar.h"
#include "ide/controls/toolbar.h"
#include "ide/controls/wnd.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/editor/text_area_messages.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/frame_keys.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/lib_info.h"
#include "ide/string_ids.h"

#include "ovb/code_unit.h"
#include "ovb/interfaces.h"
#include "ovb/ide.h"
#include "ovb/ide_windows.h"

#include <commctrl.h>
#include <shellapi.h>

#include <cwctype>

namespace ide {
namespace {

constexpr DWORD kOverlappedStyle = 0x00CF4003; // WS_OVERLAPPEDWINDOW, toolbar, status bar, embedded
constexpr DWORD kDebugHostStyle = kOverlappedStyle | feature::QuitOnClose;
constexpr DWORD kBorder = WS_BORDER;

constexpr DWORD kToolbarStyle = 0x40004004;
constexpr DWORD kTabsStyle = 0x44000000;
constexpr DWORD kPaneAreaStyle = 0x44A000C4;
constexpr DWORD kEditPaneStyle = 0x44A001C4;
constexpr DWORD kEditorStyle = 0x54B011C4;
constexpr DWORD kStatusStyle = 0x40000000;
constexpr DWORD kObjectComboStyle = 0x44000000;
constexpr DWORD kProcedureComboStyle = 0x44000000 | kFancyComboBold;
constexpr int kComboHeight = 100;
constexpr int kUnboundedWidth = 32767;

// The toolbar's buttons, with a glyph each in bitmap 100. After the end mark come the commands that only have a
// glyph (the menus show them), then the final mark.
constexpr std::uint16_t kDesignModeButton = static_cast<std::uint16_t>(-364);
constexpr std::uint16_t kSep = kToolbarSeparator;
constexpr std::uint16_t kToolbarIds[] = {
    297,  299,    304, 306,  308, 309,  kSep, 323, 324,  325,
    kSep, 321,    322, kSep, 373, kSep, 361,  362, 363,  kDesignModeButton,
    kSep, 369,    371, kSep, 375, 365,  366,  367, kSep, 337,
    339,  0,      332, 333,  329, 330,  335,  336, 338,  388,
    389,  0xFFFE,
};

const wchar_t kFrameClassName[] = L"OrvalexBasicEditor.9";

struct ChildRow {
    int id;
    const wchar_t* className;
    DWORD style;
    bool clientEdge; // a TextArea or EDIT pane: the client edge in place of the border
};

HWND CreateChild(EditorFrame& frame, const ChildRow& row, const wchar_t* text, HINSTANCE instance, int height) {
    DWORD style = row.style;
    DWORD exStyle = 0;
    if (row.clientEdge && kNewShell) {
        style &= ~kBorder;
        exStyle = WS_EX_CLIENTEDGE;
    }
    return CreateWindowExW(exStyle, row.className, text, style, 0, 0, 0, height, frame.windows.frame,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)), instance, nullptr);
}

HICON CopyIconSized(HICON icon, int size) {
    if (!icon) return nullptr;
    return static_cast<HICON>(CopyImage(icon, IMAGE_ICON, size, size, 0));
}

FrameKind KindOf(DWORD style) {
    if (!(style & WS_CHILD)) return FrameKind::TopLevel;
    const DWORD both = feature::NoEditorFont | feature::CaptionBase;
    if ((style & both) == both || (style & feature::Embedded)) return FrameKind::Embedded;
    return FrameKind::Child;
}

bool CreateToolbarAndLists(EditorFrame& frame, HINSTANCE module) {
    HWND toolbar = CreateChild(frame, {child::Toolbar, L"OrvalexToolbar.9", kToolbarStyle, false}, nullptr, module, 0);
    if (!toolbar) return false;
    frame.toolbarButtons = {kToolbarIds, frame.look.toolbarGlyphs};
    SendMessageW(toolbar, static_cast<UINT>(ToolbarMessageId::SetButtons), 0,
                 reinterpret_cast<LPARAM>(&frame.toolbarButtons));
    SendMessageW(toolbar, static_cast<UINT>(ToolbarMessageId::Show), kDesignModeButton, 0);

    if (!CreateChild(frame, {child::PaneTabs, L"OrvalexTabbar.9", kTabsStyle, false}, nullptr, module, 0)) return false;
    const WideString objectLabel = WideString::LoadResource(static_cast<UINT>(IdeString::ObjectLabel), L"Object:");
    const WideString procLabel = WideString::LoadResource(static_cast<UINT>(IdeString::ProcedureLabel), L"Proc:");
    frame.windows.objectCombo =
        CreateChild(frame, {child::ObjectList, L"OrvalexFancyCombobox.9", kObjectComboStyle, false}, objectLabel.Text(),
                    module, kComboHeight);
    frame.windows.procedureCombo =
        CreateChild(frame, {child::ProcedureList, L"OrvalexFancyCombobox.9", kProcedureComboStyle, false},
                    procLabel.Text(), module, kComboHeight);
    if (!frame.windows.objectCombo || !frame.windows.procedureCombo) return false;
    for (HWND combo : {frame.windows.objectCombo, frame.windows.procedureCombo})
        SendMessageW(combo, WM_SETFONT, reinterpret_cast<WPARAM>(frame.look.dialogFont), 0);
    if (!CreateChild(frame, {child::SheetTabs, L"OrvalexSheetTabs.9", kTabsStyle, false}, nullptr, module, 0))
        return false;

    DWORD editorStyle = kEditorStyle;
    if (frame.state.readOnly) editorStyle |= ES_READONLY;
    frame.windows.editor =
        CreateChild(frame, {child::Editor, L"OrvalexTextArea.9", editorStyle, true}, nullptr, module, 0);
    if (!frame.windows.editor) return false;
    SendMessageW(frame.windows.editor, tam::SetSheet, 0, reinterpret_cast<LPARAM>(frame.sheets.current));
    SendMessageW(toolbar, static_cast<UINT>(ToolbarMessageId::Show), static_cast<WPARAM>(Command::EditModuleProperties),
                 0);
    return true;
}

bool CreatePanes(EditorFrame& frame, HINSTANCE module) {
    const auto frameInstance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(frame.windows.frame, GWLP_HINSTANCE));
    HWND immediate =
        CreateChild(frame, {child::Immediate, L"OrvalexTextArea.9", kPaneAreaStyle, true}, nullptr, module, 0);
    if (!immediate) return false;
    SendMessageW(immediate, tam::SetSheet, 0, reinterpret_cast<LPARAM>(frame.sheets.immediate));
    HWND watch = CreateChild(frame, {child::Watch, L"OrvalexTextArea.9", kPaneAreaStyle, true}, nullptr, module, 0);
    if (!watch) return false;
    SendMessageW(watch, tam::SetSheet, 0, reinterpret_cast<LPARAM>(frame.sheets.watch));
    for (int id : {child::Stack, child::Loaded}) {
        HWND pane = CreateChild(frame, {id, L"EDIT", kEditPaneStyle, true}, nullptr, frameInstance, 0);
        if (!pane) return false;
        InstallEditEmulation(pane, DebugWindowProc);
        RECT rect{};
        SendMessageW(pane, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
        rect.right = kUnboundedWidth;
        SendMessageW(pane, EM_SETRECT, 0, reinterpret_cast<LPARAM>(&rect));
        SendMessageW(pane, EM_SETREADONLY, TRUE, 0);
    }
    return true;
}

void SetFrameIcons(EditorFrame& frame) {
    frame.look.largeIcon = CopyIconSized(LibInfoLargeIcon(), 0);
    frame.look.smallIcon = CopyIconSized(LibInfoSmallIcon(), 16);
    frame.look.secondSmallIcon = CopyIconSized(LibInfoSecondSmallIcon(), 16);
    SendMessageW(frame.windows.frame, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(frame.look.largeIcon));
    SendMessageW(frame.windows.frame, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(frame.look.smallIcon));
}

// Whatever the module part of a frame's caption says, the window text itself is set by the caption code.
bool NeedsCaptionBase(const EditorFrame& frame) {
    return HasFeature(frame, feature::CaptionBase) || (FrameStyle(frame) & WS_CHILD);
}

} // namespace

const WindowClassRow kFrameClass{kFrameClassName, CS_GLOBALCLASS | CS_PARENTDC, kFrameExtraBytes, ExtraWindowProc};

void InstallFrameTabHost(bool install);

bool AttachFrameClass(HINSTANCE module) {
    RegisterWindowClass(kFrameClass, module);
    InstallFrameTabHost(true);
    SetServicesLookup([](HWND parent) -> EditorServices* { return EditorFrame::Of(parent); });
    return true;
}

void DetachFrameClass() {
    SetServicesLookup(nullptr);
    InstallFrameTabHost(false);
    UnregisterWindowClass(kFrameClass, ModuleInstance());
}

bool IsFrameWindow(HWND window) {
    wchar_t name[32];
    const int length = GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return length > 0 && _wcsicmp(name, kFrameClassName) == 0;
}

bool IsDebugHostPath(std::wstring_view path) {
    auto endsWithNoCase = [](std::wstring_view text, std::wstring_view end) {
        return text.size() >= end.size() &&
               _wcsnicmp(text.data() + text.size() - end.size(), end.data(), end.size()) == 0;
    };
    if (path.size() < 5 || !endsWithNoCase(path, L".exe")) return false;
    if (path.size() > 6 && endsWithNoCase(path, L"64.exe"))
        path.remove_suffix(6);
    else
        path.remove_suffix(4);
    const std::size_t slash = path.rfind(L'\\');
    if (slash == std::wstring_view::npos) return false;
    const std::wstring_view name = path.substr(slash);
    auto equalsNoCase = [](std::wstring_view a, std::wstring_view b) {
        return a.size() == b.size() && _wcsnicmp(a.data(), b.data(), a.size()) == 0;
    };
    return equalsNoCase(name, L"\\ovdcon") || equalsNoCase(name, L"\\ovdwin");
}

bool IsDebugHostProcess() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return IsDebugHostPath(std::wstring_view(path, length < MAX_PATH ? length : MAX_PATH));
}

DWORD FrameStyle(const EditorFrame& frame) {
    return static_cast<DWORD>(GetWindowLongW(frame.windows.frame, GWL_STYLE));
}
bool HasFeature(const EditorFrame& frame, std::uint32_t bit) { return (FrameStyle(frame) & bit) != 0; }
bool IsTopLevel(const EditorFrame& frame) { return frame.state.kind == FrameKind::TopLevel; }
HWND Child(const EditorFrame& frame, int id) { return GetDlgItem(frame.windows.frame, id); }

LONGLONG FrameSpecial(EditorFrame& frame, long code, LONGLONG value) {
    return frame.link.unit ? CU_Special(frame.link.unit, code, value) : 0;
}

bool CreateFrameCodeUnit(EditorFrame& frame) {
    const WideString name = LibInfoName();
    ComPtr<IDispatch> extension = ComPtr<IDispatch>::adopt(LibInfoExtension());
    frame.link.unit = CU_CreateCodeUnitExW(name.Text(), extension.get());
    FrameSpecial(frame, 4, reinterpret_cast<LONGLONG>(LibInfoSecondSmallIcon()));
    FrameSpecial(frame, 8, reinterpret_cast<LONGLONG>(LibInfoLargeIcon()));
    FrameSpecial(frame, 10, reinterpret_cast<LONGLONG>(LibInfoSmallIcon()));
    FrameSpecial(frame, 15, 0);
    if (!frame.link.unit) return false;
    frame.state.debuggerAttached = FrameSpecial(frame, 18, 0) != 0;
    CU_DesignModeVisiblePut(frame.link.unit, frame.settings.keptDesignModeVisible ? VARIANT_TRUE : VARIANT_FALSE);
    CU_EventModePut(frame.link.unit, frame.settings.keptEventMode ? VARIANT_TRUE : VARIANT_FALSE);
    CU_HiddenCodePutW(frame.link.unit, frame.settings.hiddenCode.Text());
    frame.settings.hiddenCode = L"";
    return true;
}

bool StopCodeUnit(EditorFrame& frame) {
    _CodeUnit* unit = frame.link.unit;
    if (!unit) return true;
    const bool busy = CU_Running(unit) || CU_Evaluating(unit);
    CU_RunningPut(unit, VARIANT_FALSE);
    const bool shut = CU_Shutdown(unit) != 0;
    return !busy && shut;
}

void DisconnectCodeUnit(EditorFrame& frame) {
    if (frame.link.callBack) DetachCallBack(*frame.link.callBack);
    if (_CodeUnit* unit = frame.link.unit) {
        CU_SetCallBack(unit, nullptr);
        CU_RemoveExtensionsW(unit, L"{Disconnect}");
        frame.link.unit = nullptr;
        unit->Release();
    }
    frame.link.callBack.reset();
}

bool OnCreate(EditorFrame& frame, const CREATESTRUCTW& create) {
    const DWORD style = FrameStyle(frame);
    if (!frame.link.unit && !(style & feature::HostUnit)) return false;
    HINSTANCE module = ModuleInstance();
    frame.state.unicode = IsWindowUnicode(frame.windows.frame) != FALSE;
    frame.state.readOnly = (style & feature::ReadOnly) != 0;
    SetFrameIcons(frame);

    frame.sheets.immediate = new Sheet(frame, frame.sheets.paneFirst, frame.sheets.paneLast, SheetKind::Immediate);
    frame.sheets.watch = new Sheet(frame, frame.sheets.paneFirst, frame.sheets.paneLast, SheetKind::Watch);
    frame.sheets.current = new Sheet(frame, frame.sheets.first, frame.sheets.last, SheetKind::Code);

    frame.state.kind = KindOf(style);
    SetWindowLongW(frame.windows.frame, GWL_STYLE, static_cast<LONG>(style | WS_CLIPCHILDREN));

    if (!CreateToolbarAndLists(frame, module) || !CreatePanes(frame, module)) return false;
    HWND status =
        CreateChild(frame, {child::StatusBar, L"OrvalexStatusbar.9", kStatusStyle, false}, nullptr, module, 0);
    if (!status) return false;
    SendMessageW(status, WM_SETFONT, reinterpret_cast<WPARAM>(frame.look.dialogFont), 0);

    if (!(style & feature::NoEditorFont)) {
        SetEditorFont(frame, frame.look.editorFont, false, true);
        if (IsTopLevel(frame))
            ReloadMenuBar(frame);
        else
            PostMessageW(frame.windows.frame, WM_SETFONT, reinterpret_cast<WPARAM>(frame.look.editorFont), 0);
    }
    if (frame.link.unit) {
        frame.link.callBack = CreateCallBack(frame);
        CU_SetCallBack(frame.link.unit, frame.link.callBack.get());
    }
    SetFeatureFlags(frame, 0xFFFFFFFF, style);
    for (int id = 394; id <= 396; ++id) SetCommandEnabled(frame, id, false);
    if (NeedsCaptionBase(frame)) SetFrameCaption(frame, create.lpszName ? create.lpszName : L"");

    NewSheetFromTemplate(frame, 0, frame.sheets.current);
    MarkDeferredUpdate(frame, deferred::AskState | deferred::AskStack);
    RunDeferredNow(frame, deferred::Layout);
    PostMessageW(frame.windows.frame, FRM_CHANGED, 0, 0);
    return true;
}

void OnDestroy(EditorFrame& frame) {
    ForgetFrameHooks(frame.windows.frame);
    if (!StopCodeUnit(frame)) {
        WideString blocked(
            frame.settings.blockedKeywords.View().substr(0, frame.settings.blockedKeywords.View().find(L'|')));
        std::wstring padded = L" " + blocked.Str() + L" ";
        for (wchar_t& c : padded) c = static_cast<wchar_t>(std::towupper(c));
        if (padded.find(L" MSGBOX ") == std::wstring::npos) {
            // The title bar's text: the frame's own WM_GETTEXT answers with the module text.
            wchar_t title[512] = {};
            DefWindowProcW(frame.windows.frame, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(title));
            const WideString caption(title);
            std::wstring text;
            for (IdeString id : {IdeString::CannotClose1, IdeString::CannotClose2, IdeString::CannotClose3}) {
                std::wstring part = WideString::LoadResource(static_cast<UINT>(id)).Str();
                for (std::size_t at; (at = part.find(L"<CAPTION>")) != std::wstring::npos;)
                    part.replace(at, 9, caption.Str());
                text += part;
            }
            Wnd(frame.windows.frame)
                .MessageBox(text.c_str(), caption.Text(), MB_ICONHAND | MB_SYSTEMMODAL | MB_SETFOREGROUND);
        }
    }
    if (IsTopLevel(frame) && HasFeature(frame, feature::QuitOnClose)) {
        Wnd(frame.windows.frame).ShowHelp(nullptr, 2, 0);
        PostQuitMessage(0);
    }
    if (frame.windows.editor) {
        SendMessageW(frame.windows.editor, WM_SETFONT, 0, 0);
        DragAcceptFiles(frame.windows.editor, FALSE);
    }
    for (int id : {child::Immediate, child::Watch, child::Stack, child::Loaded, child::Toolbar, child::SheetTabs,
                   child::StatusBar, child::Editor})
        if (HWND window = Child(frame, id)) DestroyWindow(window);
    frame.windows.editor = nullptr;
}

} // namespace ide

using ide::EditorFrame;

LRESULT CALLBACK ExtraWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
        if (!result) return 0;
        // A host's own class around this procedure must leave room for the frame, or the frame would be lost.
        if (GetClassLongPtrW(window, GCL_CBWNDEXTRA) < static_cast<LONG_PTR>(ide::kFrameSlot + sizeof(LONG_PTR)))
            return 0;
        auto* frame = new (std::nothrow) EditorFrame(window);
        if (!frame) return 0;
        SetWindowLongPtrW(window, ide::kFrameSlot, reinterpret_cast<LONG_PTR>(frame));
        if (!(GetWindowLongW(window, GWL_STYLE) & ide::feature::HostUnit)) ide::CreateFrameCodeUnit(*frame);
        return result;
    }
    auto* frame = reinterpret_cast<EditorFrame*>(GetWindowLongPtrW(window, ide::kFrameSlot));
    if (!frame) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        ide::DisconnectCodeUnit(*frame);
        SetWindowLongPtrW(window, ide::kFrameSlot, 0);
        if (frame->windowProcDepth == 0)
            delete frame;
        else
            frame->destroyPending = true;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    ++frame->windowProcDepth;
    const LRESULT result = ide::FrameWindowProc(*frame, message, wParam, lParam);
    if (--frame->windowProcDepth == 0 && frame->destroyPending) delete frame;
    return result;
}

HWND QE_CreateOverlappedWindow(int x, int y, int width, int height) {
    const DWORD style = ide::IsDebugHostProcess() ? ide::kDebugHostStyle : ide::kOverlappedStyle;
    return CreateWindowExW(0, ide::kFrameClassName, nullptr, style, x, y, width, height, nullptr, nullptr,
                           ide::ModuleInstance(), nullptr);
}

INT_PTR CALLBACK OpenFileDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    void* record = reinterpret_cast<void*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (!record) return TRUE;
    return ide::RemoteOpenDialog(dialog, message, wParam, lParam, record) ? TRUE : FALSE;
}

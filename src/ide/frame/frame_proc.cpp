// The frame's window procedure: window management, child notifications, the mouse and the splitter. The private
// messages are answered by the message table, keys by the key tables.

#include "ide/frame/frame_window.h"

#include "ide/attach.h"
#include "ide/controls/tab_windows.h"
#include "ide/controls/ui_palette.h"
#include "ide/controls/drawing.h"
#include "ide/controls/window_layer.h"
#include "ide/controls/wnd.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_messages.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/files.h"
#include "ide/frame/frame_keys.h"
#include "ide/frame/frame_messages.h"
#include "ide/frame/frame_parts.h"
#include "ide/insight/frame_insight.h"

#include "ovb/code_unit.h"
#include "ovb/ide.h"

#include <shellapi.h>

namespace ide {
namespace {

constexpr UINT kShowWindowMessage = WM_SHOWWINDOW;
constexpr int kMaxDroppedPath = 4096;
constexpr UINT kEnChange = EN_CHANGE;

class FocusGuard {
public:
    explicit FocusGuard(EditorFrame& frame) : frame_(frame) { ++frame_.state.focusDepth; }
    ~FocusGuard() { --frame_.state.focusDepth; }
    FocusGuard(const FocusGuard&) = delete;
    FocusGuard& operator=(const FocusGuard&) = delete;

private:
    EditorFrame& frame_;
};

bool IsPaneOrEditor(int id) { return id >= child::Immediate && id <= child::Editor; }

bool FocusInFrame(const EditorFrame& frame) {
    HWND focus = GetFocus();
    return focus && (focus == frame.windows.frame || IsChild(frame.windows.frame, focus));
}

LRESULT OnClose(EditorFrame& frame, WPARAM wParam, LPARAM lParam) {
    if (IsTopLevel(frame) && frame.host.sink && wParam == 0) {
        PostMessageW(frame.windows.frame, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 1;
    }
    if (!StopCodeUnit(frame)) {
        PostMessageW(frame.windows.frame, FRM_CLOSELATER, wParam, 0);
        return 1;
    }
    if (!CloseAllSheets(frame)) return 1;
    if (frame.link.unit) CU_RemoveExtensionsW(frame.link.unit, L"{Disconnect}");
    ClearHostSink(frame);
    DisconnectCodeUnit(frame);
    if (IsTopLevel(frame)) return DefWindowProcW(frame.windows.frame, WM_CLOSE, wParam, lParam);
    return 0;
}

LRESULT OnSysCommand(EditorFrame& frame, WPARAM wParam, LPARAM lParam) {
    const WPARAM command = wParam & 0xFFF0;
    if (command == SC_KEYMENU && !IsTopLevel(frame)) {
        PostMessageW(Wnd(frame.windows.frame).GetTopLevel(), WM_SYSCOMMAND, wParam, lParam);
        return 0;
    }
    if (command == SC_CLOSE && IsTopLevel(frame) && frame.host.sink) {
        if (AskHostToClose(frame)) ShowWindow(frame.windows.frame, SW_MINIMIZE);
        return 0;
    }
    return DefWindowProcW(frame.windows.frame, WM_SYSCOMMAND, wParam, lParam);
}

void OnSetFocus(EditorFrame& frame) {
    if (frame.state.focusDepth) return;
    FocusGuard guard(frame);
    if (HWND child = FocusedChild(frame)) SetFocus(child);
}

bool UsesCaptionBase(const EditorFrame& frame) {
    return HasFeature(frame, feature::CaptionBase) || (FrameStyle(frame) & WS_CHILD);
}

LRESULT OnSetText(EditorFrame& frame, LPARAM lParam) {
    const WideString text = Wnd(frame.windows.frame).TextFromBuffer(reinterpret_cast<const void*>(lParam));
    if (UsesCaptionBase(frame)) {
        SetFrameCaption(frame, text.View());
        return 1;
    }
    Sheet* sheet = frame.sheets.current;
    if (!sheet || !QuerySaveSheet(frame, 1, false, sheet)) return 0;
    LoadSheetText(frame, false, {}, text.View(), sheet); // module text: its header goes into the sheet
    return 0;
}

LRESULT OnGetText(EditorFrame& frame, UINT message, WPARAM wParam, LPARAM lParam) {
    if (UsesCaptionBase(frame)) {
        // The caption's run state and module part as the frame knows them now, should the idle pass still owe them.
        if (frame.deferredMask & deferred::CommandStates) RefreshCaption(frame);
        return DefWindowProcW(frame.windows.frame, message, wParam, lParam);
    }
    const WideString text = frame.sheets.current ? GetSheetText(*frame.sheets.current) : WideString();
    if (message == WM_GETTEXTLENGTH) return static_cast<LRESULT>(text.Length());
    return Wnd(frame.windows.frame).TextToBuffer(text.Text(), wParam, reinterpret_cast<void*>(lParam));
}

void CreateTooltips(EditorFrame& frame) {
    frame.state.tooltipsPending = false;
    auto make = [&]() {
        HWND tips =
            CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, frame.windows.frame, nullptr, ModuleInstance(), nullptr);
        if (tips) {
            SendMessageW(tips, WM_SETFONT, reinterpret_cast<WPARAM>(frame.look.dialogFont), 0);
            SendMessageW(tips, TTM_SETDELAYTIME, TTDT_AUTOPOP, 30000);
        }
        return tips;
    };
    frame.windows.toolbarTips = make();
    frame.windows.editorTips = make();
    if (HWND toolbar = Child(frame, child::Toolbar))
        SendMessageW(toolbar, static_cast<UINT>(ToolbarMessageId::SetTooltips),
                     reinterpret_cast<WPARAM>(frame.windows.toolbarTips), 0);
    if (HWND tabs = Child(frame, child::SheetTabs))
        SendMessageW(tabs, static_cast<UINT>(SheetTabMessage::SetTooltips),
                     reinterpret_cast<WPARAM>(frame.windows.toolbarTips), 0);
    if (frame.windows.editor)
        SendMessageW(frame.windows.editor, tam::SetTipWindow, reinterpret_cast<WPARAM>(frame.windows.editorTips), 0);
}

void OnChildNotification(EditorFrame& frame, int id, UINT code, HWND control) {
    switch (code) {
    case EN_SETFOCUS:
        if (!IsPaneOrEditor(id)) break;
        frame.state.focusChild = id;
        // A child that takes the focus on its own hands it to the frame, which gives it back through its own
        // focus handling.
        if (frame.state.focusDepth == 0) {
            SetFocus(frame.windows.frame);
            return;
        }
        if (HWND parent = GetParent(frame.windows.frame))
            SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(frame.windows.frame), code),
                         reinterpret_cast<LPARAM>(frame.windows.frame));
        if (FocusInFrame(frame)) InstallKeyboardHook(frame, frame.link.unit != nullptr);
        MarkDeferredUpdate(frame, deferred::CommandStates);
        return;
    case EN_KILLFOCUS:
        if (!IsPaneOrEditor(id) || frame.state.focusDepth) break;
        if (HWND parent = GetParent(frame.windows.frame))
            SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(frame.windows.frame), code),
                         reinterpret_cast<LPARAM>(frame.windows.frame));
        if (!FocusInFrame(frame)) InstallKeyboardHook(frame, false);
        return;
    case kEnChange:
        if (id >= child::Immediate && id <= child::Loaded) MarkDeferredUpdate(frame, deferred::CommandStates);
        if (id == child::Editor) {
            MarkDeferredUpdate(frame, deferred::CommandStates);
            frame.state.procedureListRefresh = true;
            SendFrameChanged(frame);
        }
        return;
    default: break;
    }
    if (id == child::Toolbar) {
        ShowStatusText(frame, static_cast<int>(code), false);
        SetFocus(frame.windows.frame);
    } else if ((id == child::ObjectList || id == child::ProcedureList) && code == CBN_SETFOCUS) {
        SetFocusedPane(frame, id);
    } else if (id == child::ObjectList || id == child::ProcedureList) {
        OnListNotification(frame, id, code);
    }
    (void)control;
}

LRESULT OnCommand(EditorFrame& frame, WPARAM wParam, LPARAM lParam) {
    if (!lParam) {
        if (DispatchCommand(frame, LOWORD(wParam), true)) return 0;
        return DefWindowProcW(frame.windows.frame, WM_COMMAND, wParam, lParam);
    }
    OnChildNotification(frame, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
    return DefWindowProcW(frame.windows.frame, WM_COMMAND, wParam, lParam);
}

void OnDropFiles(EditorFrame& frame, HDROP drop) {
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    if (count > 1 && !HasFeature(frame, feature::SheetTabs) && !HasFeature(frame, feature::HostSheets)) {
        MessageBeep(0);
    } else {
        std::wstring path(kMaxDroppedPath, L'\0');
        for (UINT i = 0; i < count; ++i) {
            const UINT length = DragQueryFileW(drop, i, path.data(), kMaxDroppedPath);
            if (!OpenDroppedFile(frame, std::wstring_view(path.data(), length))) {
                MessageBeep(0);
                break;
            }
        }
    }
    DragFinish(drop);
}

// Each child is painted through a context that maps its client area onto its place in the frame.
void PaintChildren(EditorFrame& frame, HDC dc) {
    FillClientPalette(frame.windows.frame, dc, UiPalette::ButtonFace);
    for (HWND child = GetWindow(frame.windows.frame, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        RECT rect = Wnd(child).GetWindowRect();
        Wnd(frame.windows.frame).ScreenToClient(rect);
        const RECT client = Wnd(child).GetClientRect();
        const int saved = SaveDC(dc);
        SetMapMode(dc, MM_ANISOTROPIC);
        SetWindowOrgEx(dc, 0, 0, nullptr);
        SetWindowExtEx(dc, client.right ? client.right : 1, client.bottom ? client.bottom : 1, nullptr);
        SetViewportOrgEx(dc, rect.left, rect.top, nullptr);
        SetViewportExtEx(dc, rect.right - rect.left, rect.bottom - rect.top, nullptr);
        IntersectClipRect(dc, 0, 0, client.right, client.bottom);
        SendMessageW(child, WM_PRINT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_NONCLIENT | PRF_ERASEBKGND);
        RestoreDC(dc, saved);
    }
}

LRESULT OnPaint(EditorFrame& frame, WPARAM wParam) {
    if (wParam) {
        PaintChildren(frame, reinterpret_cast<HDC>(wParam));
        return 0;
    }
    ValidateRect(frame.windows.frame, nullptr);
    if (frame.layout.layoutPending) MarkDeferredUpdate(frame, deferred::Layout);
    return 0;
}

// Mouse messages go to another window of the thread while it holds the capture.
bool ForwardToCapture(EditorFrame& frame, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    HWND capture = GetCapture();
    if (!capture || capture == frame.windows.frame) return false;
    if (GetWindowThreadProcessId(capture, nullptr) != GetCurrentThreadId()) return false;
    const bool mouse = message >= WM_MOUSEFIRST && message <= WM_MOUSELAST;
    const bool key = message >= WM_KEYFIRST && message <= WM_KEYLAST;
    if (!mouse && !key) return false;
    // The toolbar holds the capture while the mouse only hovers over its buttons, to see it leave: the keys typed
    // meanwhile are the focused pane's.
    if (key && capture == Child(frame, child::Toolbar) && GetKeyState(VK_LBUTTON) >= 0) return false;
    if (mouse && message != WM_MOUSEWHEEL) {
        POINT point = PointFromLParam(lParam);
        MapWindowPoints(frame.windows.frame, capture, &point, 1);
        lParam = LParamFromPoint(point);
    }
    result = SendMessageW(capture, message, wParam, lParam);
    return true;
}

bool FromChild(const EditorFrame& frame) {
    HWND source = ForwardingMark();
    return source && source != frame.windows.frame;
}

LRESULT OnMouse(EditorFrame& frame, UINT message, WPARAM wParam, LPARAM lParam) {
    const POINT point = PointFromLParam(lParam);
    switch (message) {
    case WM_LBUTTONDOWN:
        if (!FromChild(frame) && InSplitterBand(frame, point)) {
            UpdateWindow(frame.windows.frame);
            SetCapture(frame.windows.frame);
            frame.layout.dragStart = point.y;
            DragPaneSplit(frame, point.y, false);
            return 0;
        }
        break;
    case WM_MOUSEMOVE:
        if (frame.layout.dragPosition && (wParam & MK_LBUTTON)) {
            DragPaneSplit(frame, point.y, false);
            return 0;
        }
        break;
    case WM_LBUTTONUP:
        if (frame.layout.dragPosition) {
            DragPaneSplit(frame, point.y, true);
            return 0;
        }
        break;
    case WM_RBUTTONDOWN: {
        EndSplitDrag(frame);
        POINT at = point;
        ShowContextMenu(frame, &at);
        if (!(GetAsyncKeyState(VK_RBUTTON) & 0x8000)) SendMessageW(frame.windows.frame, WM_RBUTTONUP, wParam, lParam);
        return 0;
    }
    case WM_MBUTTONDOWN: EndSplitDrag(frame); break;
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK: return 0;
    default: break;
    }
    return PassInputBack(frame, message, wParam, lParam);
}

bool OnSetCursor(EditorFrame& frame, LPARAM lParam) {
    if (LOWORD(lParam) != HTCLIENT || !frame.look.splitterCursor) return false;
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(frame.windows.frame, &point);
    if (!InSplitterBand(frame, point)) return false;
    SetCursor(frame.look.splitterCursor);
    return true;
}

} // namespace

LRESULT FrameWindowProc(EditorFrame& frame, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = frame.windows.frame;
    if (message >= WM_USER) {
        LRESULT result = 0;
        if (HandleFrameMessage(frame, message, wParam, lParam, result)) return result;
    }
    {
        LRESULT result = 0;
        if (HandleEditMessage(frame, message, wParam, lParam, result)) return result;
    }
    if (message == ToolbarMessage() && ToolbarMessage()) return OnToolbarMessage(frame, wParam, lParam);
    if (message == FindReplaceMessage() && FindReplaceMessage()) return OnFindReplaceMessage(frame, lParam);
    {
        LRESULT result = 0;
        if (ForwardToCapture(frame, message, wParam, lParam, result)) return result;
    }
    switch (message) {
    case WM_CREATE: return OnCreate(frame, *reinterpret_cast<const CREATESTRUCTW*>(lParam)) ? 0 : -1;
    case WM_DESTROY: OnDestroy(frame); return 0;
    case WM_CLOSE: return OnClose(frame, wParam, lParam);
    case WM_SYSCOMMAND: return OnSysCommand(frame, wParam, lParam);
    case WM_SETFOCUS: OnSetFocus(frame); return 0;
    case WM_SETTEXT: return OnSetText(frame, lParam);
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: return OnGetText(frame, message, wParam, lParam);
    case WM_ERASEBKGND: FillClientPalette(window, reinterpret_cast<HDC>(wParam), UiPalette::ButtonFace); return 1;
    case kShowWindowMessage:
        if (wParam) MarkDeferredUpdate(frame, deferred::CommandStates);
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_WINDOWPOSCHANGING: {
        const auto* position = reinterpret_cast<const WINDOWPOS*>(lParam);
        if (!(position->flags & SWP_NOSIZE)) MarkDeferredUpdate(frame, deferred::Layout);
        return DefWindowProcW(window, message, wParam, lParam);
    }
    case WM_WINDOWPOSCHANGED: RunDeferredUpdates(frame); return 0;
    case WM_TIMER:
        if (wParam != deferred::IdleWatchTimer) break;
        WatchIdleMessage(frame);
        return 0;
    case WM_NCACTIVATE:
        if (frame.layout.layoutPending) MarkDeferredUpdate(frame, deferred::Layout);
        if (frame.state.tooltipsPending) CreateTooltips(frame);
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_SETFONT: SetEditorFont(frame, reinterpret_cast<HFONT>(wParam), LOWORD(lParam) != 0, false); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(frame.look.guiFont);
    case WM_COMMAND: return OnCommand(frame, wParam, lParam);
    case WM_INITMENU: UpdateMenuStates(frame, reinterpret_cast<HMENU>(wParam)); return 0;
    case WM_INITMENUPOPUP: OnInitMenuPopup(frame, reinterpret_cast<HMENU>(wParam), wParam, lParam); return 0;
    case WM_MENUSELECT: ShowMenuItemStatus(frame, wParam); break;
    case WM_DROPFILES: OnDropFiles(frame, reinterpret_cast<HDROP>(wParam)); return 0;
    case WM_PAINT:
    case WM_PRINT:
        if (message == WM_PAINT && !wParam) {
            PAINTSTRUCT paint;
            BeginPaint(window, &paint);
            EndPaint(window, &paint);
            return OnPaint(frame, 0);
        }
        return OnPaint(frame, wParam);
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(wParam) == window && OnSetCursor(frame, lParam)) return TRUE;
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_CANCELMODE:
        EndSplitDrag(frame);
        if (frame.windows.editor) SendMessageW(frame.windows.editor, WM_CANCELMODE, 0, 0);
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_CAPTURECHANGED: {
        HWND gaining = reinterpret_cast<HWND>(lParam);
        if (gaining != window && !IsChild(window, gaining) && frame.layout.dragPosition) {
            EndSplitDrag(frame);
            if (frame.windows.editor) SendMessageW(frame.windows.editor, WM_CANCELMODE, 0, 0);
        }
        return 0;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_CHAR:
    case WM_SYSCHAR:
    case WM_KEYUP: return OnFrameKey(frame, message, wParam, lParam);
    default: break;
    }
    if (IsControlColourMessage(message)) {
        if (HWND parent = GetParent(window)) return SendMessageW(parent, message, wParam, lParam);
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) return OnMouse(frame, message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace ide

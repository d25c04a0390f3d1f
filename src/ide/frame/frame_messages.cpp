// The frame's private messages. Texts out take the buffer size in wParam and the buffer in lParam and answer the
// length; texts in are NUL-terminated. Most results follow the frame's convention for actions, 0 done and 1 refused,
// but a few (kept as hosts rely on them) answer 1 for success or 0 for true.

#include "ide/frame/frame_messages.h"
#include "ide/frame/frame_message_support.h"

#include "ide/debugger/reply_table.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/editor/text_area_messages.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/files.h"
#include "ide/frame/frame_keys.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_state.h"
#include "ide/frame/frame_window.h"
#include "ide/frame/lib_info.h"
#include "ide/frame/sheet_manager.h"

#include "ovb/automation/about.h"
#include "ovb/automation/language.h"
#include "ovb/code_unit.h"
#include "ovb/interfaces.h"
#include "ovb/ide.h"

#include "base/bstr.h"
#include "base/safe_array.h"

#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace ide {
namespace {

using namespace frame_message;

// The helpers every message handler shares are in frame_message_support.h.

// Engine state and modes.
LRESULT GetDesignMode(EditorFrame& f, WPARAM, LPARAM) { return Flag(IsDesignMode(f)); }
LRESULT SetDesignModeMessage(EditorFrame& f, WPARAM, LPARAM l) {
    if (!Local(f)) return 1;
    const bool wanted = l != 0;
    if (IsDesignMode(f) != wanted) CU_DesignModePut(f.link.unit, wanted ? VARIANT_TRUE : VARIANT_FALSE);
    const bool ok = IsDesignMode(f) == wanted;
    if (ok) MarkDeferredUpdate(f, deferred::CommandStates);
    return Done(ok);
}
LRESULT GetDesignModeVisible(EditorFrame& f, WPARAM, LPARAM) {
    return Flag(f.link.unit || f.state.remote ? IsDesignModeVisible(f) : f.settings.keptDesignModeVisible);
}
LRESULT SetDesignModeVisible(EditorFrame& f, WPARAM, LPARAM l) {
    if (!f.link.unit) {
        f.settings.keptDesignModeVisible = l != 0;
        if (l) f.settings.keptEventMode = false;
        return 1;
    }
    if (f.state.remote) return 0;
    if (!CloseAllSheetsAsking(f, 1, true)) return 0;
    CU_DesignModeVisiblePut(f.link.unit, l ? VARIANT_TRUE : VARIANT_FALSE);
    return 1;
}
LRESULT GetEventMode(EditorFrame& f, WPARAM, LPARAM) {
    return Flag(f.link.unit || f.state.remote ? IsEventMode(f) : f.settings.keptEventMode);
}
LRESULT SetEventMode(EditorFrame& f, WPARAM, LPARAM l) {
    if (!f.link.unit) {
        f.settings.keptEventMode = l != 0;
        if (l) f.settings.keptDesignModeVisible = false;
        return 1;
    }
    if (f.state.remote) return 0;
    if (!CloseAllSheetsAsking(f, 1, true)) return 0;
    CU_EventModePut(f.link.unit, l ? VARIANT_TRUE : VARIANT_FALSE);
    return 1;
}
LRESULT GetPaused(EditorFrame& f, WPARAM, LPARAM) { return Flag(IsPaused(f)); }
LRESULT GetRunning(EditorFrame& f, WPARAM, LPARAM) { return Flag(IsRunning(f)); }
LRESULT SetPaused(EditorFrame& f, WPARAM, LPARAM l) {
    if (Local(f)) CU_PausedPut(f.link.unit, l ? VARIANT_TRUE : VARIANT_FALSE);
    return 0;
}
LRESULT SetRunning(EditorFrame& f, WPARAM, LPARAM l) {
    if (Local(f)) CU_RunningPut(f.link.unit, l ? VARIANT_TRUE : VARIANT_FALSE);
    return 0;
}
LRESULT Fire(EditorFrame& f, WPARAM, LPARAM l) {
    if (!Local(f)) return 0;
    return reinterpret_cast<LRESULT>(CU_Fire(f.link.unit, l ? VARIANT_TRUE : VARIANT_FALSE));
}
LRESULT IsReadOnlyMode(EditorFrame& f, WPARAM, LPARAM) { return Flag(f.state.remote || f.state.readOnly); }
LRESULT SetReadOnlyMessage(EditorFrame& f, WPARAM, LPARAM l) {
    if (!f.state.remote) {
        f.state.readOnly = l != 0;
        SetEditorReadOnly(f, f.state.readOnly);
        MarkDeferredUpdate(f, deferred::CommandStates);
    }
    return 0;
}
LRESULT HasNoUnit(EditorFrame& f, WPARAM, LPARAM) { return Flag(!f.link.unit); }
LRESULT Special0(EditorFrame& f, WPARAM, LPARAM l) {
    FrameSpecial(f, 0, l);
    return 0;
}
LRESULT GetUnitSetting(EditorFrame& f, WPARAM, LPARAM) {
    if (f.link.unit) f.settings.unitSetting = static_cast<int>(FrameSpecial(f, 5, 0) & 0xF);
    return f.settings.unitSetting;
}
LRESULT SetUnitSetting(EditorFrame& f, WPARAM, LPARAM l) {
    f.settings.unitSetting = static_cast<int>(l & 0xF);
    FrameSpecial(f, 6, f.settings.unitSetting);
    return 0;
}
LRESULT GetErrorLimit(EditorFrame& f, WPARAM, LPARAM) { return f.settings.errorLimit; }
LRESULT SetErrorLimit(EditorFrame& f, WPARAM, LPARAM l) {
    f.settings.errorLimit = l < 2 ? 1 : static_cast<int>(std::min<LPARAM>(l, 32767));
    if (Local(f)) CU_ErrorLimitPut(f.link.unit, static_cast<short>(f.settings.errorLimit));
    return 0;
}
LRESULT Special11(EditorFrame& f, WPARAM, LPARAM l) { return Local(f) ? FrameSpecial(f, 11, l) : 0; }
LRESULT IsDebuggerAttached(EditorFrame& f, WPARAM, LPARAM) {
    return Flag(f.state.remote || FrameSpecial(f, 18, 0) != 0);
}
LRESULT IsBusy(EditorFrame& f, WPARAM, LPARAM) {
    if (IsRunning(f)) return 1;
    return Flag(f.link.unit && CU_Evaluating(f.link.unit));
}

// The code unit.
LRESULT GetCodeUnit(EditorFrame& f, WPARAM, LPARAM) {
    if (f.link.unit) f.link.unit->AddRef();
    return reinterpret_cast<LRESULT>(f.link.unit);
}
void AfterUnitChange(EditorFrame& f) {
    CloseAllSheetsAsking(f, 0, true);
    MarkDeferredUpdate(f, deferred::UnitChanged);
}
LRESULT SetCodeUnit(EditorFrame& f, WPARAM, LPARAM l) {
    auto* unit = reinterpret_cast<_CodeUnit*>(l);
    if (unit) unit->AddRef();
    if (_CodeUnit* old = f.link.unit) {
        f.link.unit = nullptr;
        old->Release();
    }
    f.link.unit = unit;
    FrameSpecial(f, 15, 0);
    if (unit) {
        // A unit that has no callback of its own gets the frame's.
        ComPtr<IDispatch> existing = ComPtr<IDispatch>::adopt(CU_CallBack(unit));
        if (!existing) {
            if (!f.link.callBack) f.link.callBack = CreateCallBack(f);
            CU_SetCallBack(unit, f.link.callBack.get());
        }
    }
    AfterUnitChange(f);
    // The new unit may have another event mode: the design-mode button and menu follow it.
    ReplyNotifyEventModeChanged(f, {}, {});
    return 0;
}
LRESULT SwapCallBacks(EditorFrame& f, WPARAM, LPARAM l) {
    auto* other = reinterpret_cast<_CodeUnit*>(l);
    if (other && f.link.unit) {
        ComPtr<IDispatch> mine = ComPtr<IDispatch>::adopt(CU_CallBack(f.link.unit));
        ComPtr<IDispatch> theirs = ComPtr<IDispatch>::adopt(CU_CallBack(other));
        CU_SetCallBack(f.link.unit, theirs.get());
        CU_SetCallBack(other, mine.get());
    }
    AfterUnitChange(f);
    return 0;
}

// Running and modules.
// The engine gets the file's full name in quotes, a blank and the arguments.
LRESULT RunFile(EditorFrame& f, WPARAM, LPARAM l) {
    if (!Local(f)) return 1;
    WideString name = TextIn(f, l);
    const WideString arguments = ParseModuleArgument(f, name, 1);
    const std::wstring command = L"\"" + name.Str() + L"\" " + arguments.Str();
    return Done(CU_RunFileW(f.link.unit, command.c_str()) != 0);
}
LRESULT RunThis(EditorFrame& f, WPARAM, LPARAM l) {
    if (!Local(f)) return 1;
    return Done(CU_RunThisW(f.link.unit, TextIn(f, l).Text()) != 0);
}
LRESULT SetHiddenCode(EditorFrame& f, WPARAM w, LPARAM l) {
    const bool keepOnly = (w & 1) != 0, loadOnly = (w & 2) != 0;
    if (!f.link.unit && !f.state.remote && !loadOnly) {
        f.settings.hiddenCode = TextIn(f, l);
        return 0;
    }
    if (!Local(f)) return 1;
    if (loadOnly) return keepOnly ? 0 : Done(CU_LoadHiddenCode(f.link.unit) != 0);
    CU_HiddenCodePutW(f.link.unit, TextIn(f, l).Text());
    return keepOnly ? 0 : Done(CU_LoadHiddenCode(f.link.unit) != 0);
}
LRESULT GetHiddenCode(EditorFrame& f, WPARAM w, LPARAM l) {
    if (f.state.remote) return 0;
    if (!f.link.unit) return TextOut(f, f.settings.hiddenCode.View(), w, l);
    return TextOut(f, BstrText(CU_HiddenCodeW(f.link.unit)).View(), w, l);
}
LRESULT SyntaxCheck(EditorFrame& f, WPARAM, LPARAM) {
    ShowStatusMessage(f, L"", false);
    ClearErrorState(f);
    if (!Local(f) || !f.sheets.current) return 0;
    return Flag(CU_SyntaxCheckW(f.link.unit, f.sheets.current->name.Text()) != 0);
}
LRESULT LoadModule(EditorFrame& f, WPARAM, LPARAM l) {
    return Local(f) ? Done(CU_LoadW(f.link.unit, ModuleArgument(f, l).Text()) != 0) : 1;
}
LRESULT UnloadModule(EditorFrame& f, WPARAM, LPARAM l) {
    return Local(f) ? Done(CU_UnloadW(f.link.unit, ModuleArgument(f, l).Text()) != 0) : 1;
}
LRESULT IsModule(EditorFrame& f, WPARAM, LPARAM l) {
    return Done(Local(f) && CU_IsMacroW(f.link.unit, ModuleArgument(f, l).Text()) != 0);
}
LRESULT IsModuleActive(EditorFrame& f, WPARAM, LPARAM l) {
    return Done(Local(f) && CU_IsMacroActiveW(f.link.unit, ModuleArgument(f, l).Text()) != 0);
}
LRESULT GetModule(EditorFrame& f, WPARAM w, LPARAM l) {
    if (!Local(f)) return 0;
    return reinterpret_cast<LRESULT>(
        CU_MacroW(f.link.unit, ModuleArgument(f, l).Text(), w ? VARIANT_TRUE : VARIANT_FALSE));
}
LRESULT GetModuleName(EditorFrame& f, WPARAM w, LPARAM l) {
    return TextOut(f, f.link.unit ? BstrText(CU_MacroNameW(f.link.unit)).View() : std::wstring_view(), w, l);
}

// Commands and status.
LRESULT RunCommand(EditorFrame& f, WPARAM, LPARAM l) { return Flag(DispatchCommand(f, static_cast<int>(l), true)); }
LRESULT StatusText(EditorFrame& f, WPARAM w, LPARAM l) {
    if (w == 0)
        ShowStatusMessage(f, TextIn(f, l).View(), false);
    else
        ShowStatusText(f, static_cast<int>(w), false);
    return 0;
}
LRESULT IsAccelerator(EditorFrame& f, WPARAM w, LPARAM) {
    f.state.kind = FrameKind::Embedded;
    return Flag(FrameKeyHandler(f, 0, static_cast<int>(w)));
}
LRESULT GetVersion(EditorFrame& f, WPARAM w, LPARAM l) {
    const wchar_t* version = OA_VersionW();
    return TextOut(f, version ? version : L"", w, l);
}
LRESULT GetVersionText(EditorFrame& f, WPARAM w, LPARAM l) {
    std::wstring version;
    if (f.link.unit) {
        const WideString full = BstrText(CU_VersionW(f.link.unit));
        version = std::wstring(full.View().substr(0, full.View().find(L'/')));
    }
    wchar_t language[16];
    std::swprintf(language, std::size(language), L"%03X", static_cast<unsigned>(OA_NlsGetLangID()));
    return TextOut(f, L"v" + version + L" [" + language + L"]", w, l);
}
LRESULT Changed(EditorFrame& f, WPARAM, LPARAM) {
    if (f.link.unit) HandleFrameNotification(f, 15);
    if (HWND parent = GetParent(f.windows.frame))
        PostMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(f.windows.frame), EN_CHANGE),
                     reinterpret_cast<LPARAM>(f.windows.frame));
    return 0;
}

// Closing.
LRESULT CloseControl(EditorFrame& f, WPARAM w, LPARAM) {
    switch (w) {
    case 0:
        if (!StopCodeUnit(f)) return -1;
        return Done(CloseAllSheets(f));
    case 1: return SendMessageW(f.windows.frame, WM_CLOSE, 1, 0);
    case 2:
        if (f.link.unit) CU_RemoveExtensionsW(f.link.unit, L"{Disconnect}");
        ClearHostSink(f);
        DisconnectCodeUnit(f);
        return 0;
    default: return 0;
    }
}
LRESULT QueryClose(EditorFrame& f, WPARAM, LPARAM l) {
    if (!IsTopLevel(f)) return 1;
    if (!StopCodeUnit(f)) return 1;
    if (!CloseAllSheetsAsking(f, l ? 0 : 1, false)) return 1;
    return SendMessageW(f.windows.frame, WM_CLOSE, 0, 0);
}
LRESULT CloseLater(EditorFrame& f, WPARAM w, LPARAM) {
    if (StopCodeUnit(f)) {
        if (w == 1)
            PostMessageW(f.windows.frame, FRM_CLOSECONTROL, 1, 0);
        else
            PostMessageW(f.windows.frame, WM_CLOSE, 0, 0);
    }
    return 0;
}

// The code editor.
HWND Editor(EditorFrame& f) { return f.windows.editor; }
LRESULT GetSelLength(EditorFrame& f, WPARAM, LPARAM) {
    const auto [anchor, caret] = TextAreaGetSel(Editor(f));
    return anchor > caret ? anchor - caret : caret - anchor;
}
LRESULT SelectChars(EditorFrame& f, WPARAM, LPARAM l) {
    const auto [anchor, caret] = TextAreaGetSel(Editor(f));
    const Position start = std::min(anchor, caret);
    TextAreaSetSel(Editor(f), start, start + static_cast<Position>(l), ScrollMode::Minimal);
    return 0;
}
LRESULT GetSelStart(EditorFrame& f, WPARAM, LPARAM) {
    const auto [anchor, caret] = TextAreaGetSel(Editor(f));
    return std::min(anchor, caret);
}
LRESULT SetCaretPos(EditorFrame& f, WPARAM, LPARAM l) {
    TextAreaSetSel(Editor(f), static_cast<Position>(l), static_cast<Position>(l), ScrollMode::Minimal);
    return 0;
}
LRESULT GetSelText(EditorFrame& f, WPARAM w, LPARAM l) {
    return TextOut(f, TextAreaGetSelText(Editor(f)).View(), w, l);
}
// The editor's read-only state follows the engine in the idle pass; a host's edit right after a run or a syntax
// check must see the state as it is now.
bool EditorRefusesEdits(EditorFrame& f) {
    SetEditorReadOnly(f, f.state.readOnly);
    return TextAreaIsReadOnly(Editor(f));
}
LRESULT ReplaceSel(EditorFrame& f, WPARAM, LPARAM l) {
    if (EditorRefusesEdits(f)) return 1;
    TextAreaReplaceSel(Editor(f), TextIn(f, l).Text(), ScrollMode::Minimal);
    return 0;
}
LRESULT LineIndex(EditorFrame& f, WPARAM, LPARAM l) { return SendMessageW(Editor(f), EM_LINEINDEX, l, 0); }
LRESULT LineOfChar(EditorFrame& f, WPARAM, LPARAM l) { return SendMessageW(Editor(f), EM_LINEFROMCHAR, l, 0) + 1; }
LRESULT GetEditorText(EditorFrame& f, WPARAM w, LPARAM l) {
    return TextOut(f, TextAreaGetText(Editor(f)).View(), w, l);
}
LRESULT SetEditorText(EditorFrame& f, WPARAM, LPARAM l) {
    if (EditorRefusesEdits(f)) return 1;
    SendMessageW(Editor(f), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(TextIn(f, l).Text()));
    return 0;
}
LRESULT ClickAt(EditorFrame& f, WPARAM w, LPARAM l) {
    POINT point{static_cast<int>(w), static_cast<int>(l)};
    for (HWND view : {f.windows.editor, Child(f, child::Immediate)}) {
        if (!view || !IsWindowVisible(view)) continue;
        RECT rect = Wnd(view).GetWindowRect();
        Wnd(f.windows.frame).ScreenToClient(rect);
        if (!PtInRect(&rect, point)) continue;
        POINT inView = point;
        MapWindowPoints(f.windows.frame, view, &inView, 1);
        SendMessageW(view, tam::ClickAt, static_cast<WPARAM>(inView.x), inView.y);
        return 0;
    }
    if (InSplitterBand(f, point)) {
        f.layout.dragStart = point.y;
        SetCapture(f.windows.frame);
        DragPaneSplit(f, point.y, false);
    }
    return 0;
}
LRESULT BeginSplitDragMessage(EditorFrame& f, WPARAM w, LPARAM) {
    BeginSplitDrag(f, static_cast<int>(w));
    return 0;
}
LRESULT Idle(EditorFrame& f, WPARAM, LPARAM) {
    RunDeferredUpdates(f);
    return 0;
}

// Sheets and modules, through the sheet chosen for the next sheet message.
Sheet* SelectedSheet(EditorFrame& f) { return ide::SelectedSheet(f, true); }
// Neither untitled nor a host's ("*..." or a scoped "project>module").
bool IsFileName(std::wstring_view name) { return !name.empty() && !IsUntitledName(name) && !IsHostSheetName(name); }
WideString FullPath(std::wstring_view name) {
    const std::wstring text(name);
    wchar_t buffer[MAX_PATH * 4];
    const DWORD length = GetFullPathNameW(text.c_str(), static_cast<DWORD>(std::size(buffer)), buffer, nullptr);
    if (length == 0 || length >= std::size(buffer)) return WideString(name);
    return WideString(std::wstring_view(buffer, length));
}

LRESULT SetSheetTextMessage(EditorFrame& f, WPARAM w, LPARAM l) {
    if (!Local(f)) return 0;
    Sheet* sheet = SelectedSheet(f);
    if (!sheet) return 1;
    if (w == 0 && (IsModuleLoaded(f, sheet) || !QuerySaveSheet(f, 1, false, sheet))) return 1;
    LoadSheetText(f, false, {}, TextIn(f, l).View(), sheet);
    if (w == 1 && !IsModuleLoaded(f, sheet)) MarkSheetFresh(*sheet);
    return 0;
}
// A new module language through an extension gives an untouched sheet the new template.
void RenewTemplateIfLanguageChanged(EditorFrame& f, LONGLONG before) {
    Sheet* sheet = f.sheets.current;
    if (FrameSpecial(f, 22, 0) != before && sheet && !sheet->modified && !IsModuleLoaded(f, sheet))
        NewSheetFromTemplate(f, static_cast<int>(sheet->moduleKind), sheet);
}
LRESULT AddExtension(EditorFrame& f, WPARAM w, LPARAM l) {
    if (!f.link.unit || w > 1) return 1;
    const LONGLONG before = FrameSpecial(f, 22, 0);
    const bool ok = ConnectExtension(f, f.settings.extensionName.View(), reinterpret_cast<IDispatch*>(l), w == 1);
    RenewTemplateIfLanguageChanged(f, before);
    return Done(ok);
}
LRESULT RemoveExtension(EditorFrame& f, WPARAM, LPARAM) {
    WideString text = f.settings.extensionName;
    WideString module;
    if (!text.IsEmpty() && !(text == L"{}")) {
        if (text.FindChar(L'|') == std::wstring::npos) text.AssignConcat(text.Text(), L"|");
        module = ParseModuleArgument(f, text, 2);
    }
    if (!module.IsEmpty()) {
        if (Sheet* sheet = FindSheet(f, module.View())) f.resetSheetDirectives(*sheet);
    } else {
        if (text.IsEmpty() && f.link.unit && !CU_UnloadHiddenCode(f.link.unit)) return 1;
        ResetCodeInsight(f, text.IsEmpty());
    }
    if (!f.link.unit) return 0;
    return Done(CU_RemoveExtensionsW(f.link.unit, text.Text()) != 0);
}
LRESULT Project(EditorFrame& f, WPARAM w, LPARAM l) {
    if (!Local(f) || w > 3) return 1;
    const WideString text = TextIn(f, l);
    switch (w) {
    case 0: ResetCodeInsight(f, true); return Done(CU_ProjectDestroyW(f.link.unit, text.Text()) != 0);
    case 1: return Done(CU_ProjectCreateW(f.link.unit, text.Text()) != 0);
    case 2: f.settings.renameFrom = text; return 0;
    default: {
        const WideString from = f.settings.renameFrom;
        f.settings.renameFrom = L"";
        if (!CU_RenameW(f.link.unit, from.Text(), text.Text())) return 1;
        {
            if (Sheet* sheet = FindSheet(f, from.View())) {
                const bool modified = sheet->modified;
                SetSheetName(*sheet, true, text.View(), false);
                SetSheetModified(*sheet, modified);
            }
        }
        return 0;
    }
    }
}
LRESULT EditEvent(EditorFrame& f, WPARAM w, LPARAM l) {
    GoToProcedure(f, TextIn(f, l).View(), w != 0);
    return 0;
}
LRESULT ShowError(EditorFrame& f, WPARAM w, LPARAM l) {
    if (!Local(f)) return 0;
    if (w == 0) return ShowErrorRecord(f, reinterpret_cast<const EXCEPINFO*>(l));
    if (w == 1) return ShowExcepInfo(f, reinterpret_cast<IDispatch*>(l));
    return 0;
}
// A module name and a bar may stand in front of a handler's prototype or prefix: an empty one is the current sheet,
// a file is known by its full name.
WideString HandlerText(EditorFrame& f, WideString text) {
    if (text.FindChar(L'|') != std::wstring::npos) ParseModuleArgument(f, text, 2);
    return text;
}
LRESULT CreateHandler(EditorFrame& f, WPARAM, LPARAM l) {
    const WideString text = HandlerText(f, TextIn(f, l));
    return reinterpret_cast<LRESULT>(FrameCreateHandler(f, text.View()));
}
LRESULT CreateHandlers(EditorFrame& f, WPARAM w, LPARAM l) {
    if (!Local(f)) return 0;
    WideString prefix;
    IDispatch* source = reinterpret_cast<IDispatch*>(w);
    if (w == 0 && l) {
        const auto* record = reinterpret_cast<const OvbHandlersRecord*>(l);
        prefix = WideString(record->prefix);
        source = record->source;
    } else {
        prefix = TextIn(f, l);
    }
    prefix = HandlerText(f, prefix);
    return reinterpret_cast<LRESULT>(FrameCreateHandlers(f, prefix.View(), source));
}

// Break points as a host hands them: a VARIANT holding a one-dimensional array of 16-bit or 32-bit integers or of
// VARIANTs, by value or by reference (a chain of VARIANT references is followed).
SAFEARRAY** BreakArrayOf(LPARAM lParam) {
    auto* value = reinterpret_cast<VARIANT*>(lParam);
    while (value && value->vt == (VT_BYREF | VT_VARIANT)) value = value->pvarVal;
    if (!value || !(value->vt & VT_ARRAY)) return nullptr;
    const VARTYPE element = value->vt & VT_TYPEMASK;
    if (element != VT_I2 && element != VT_I4 && element != VT_VARIANT) return nullptr;
    SAFEARRAY** array = (value->vt & VT_BYREF) ? value->pparray : &value->parray;
    if (!array || !*array || SafeArrayGetDim(*array) != 1) return nullptr;
    return array;
}
LRESULT GetBreaks(EditorFrame& f, WPARAM w, LPARAM l) {
    if (w == 1) {
        if (auto* value = reinterpret_cast<VARIANT*>(l)) VariantClear(value);
        return 0;
    }
    SAFEARRAY** array = BreakArrayOf(l);
    Sheet* sheet = SelectedSheet(f);
    if (!array || !sheet) return 1;
    return Done(SheetBreakpointArray(*sheet, array));
}
// While the engine reports a module beginning, a host without a chosen sheet sets the running module's breaks.
Sheet* BreakSheet(EditorFrame& f) {
    constexpr std::uint16_t kModuleBegins = 9;
    if (!f.sheets.selected && f.state.notificationCode == kModuleBegins && f.link.unit) {
        const WideString running = BstrText(CU_MacroNameW(f.link.unit));
        if (Sheet* sheet = FindSheet(f, running.View())) return sheet;
    }
    return SelectedSheet(f);
}
LRESULT SetBreaks(EditorFrame& f, WPARAM, LPARAM l) {
    SAFEARRAY** array = BreakArrayOf(l);
    Sheet* sheet = BreakSheet(f);
    if (!array || !sheet) return 1;
    VARTYPE type = VT_EMPTY;
    if (FAILED(SafeArrayGetVartype(*array, &type))) return 1;
    std::vector<int> lines;
    {
        SafeArrayAccess<std::byte> elements(*array);
        if (!elements) return 1;
        const std::size_t count = SafeArrayElementCount(*array);
        for (std::size_t i = 0; i < count; ++i) {
            LONG line = 0;
            if (type == VT_I2) line = reinterpret_cast<const SHORT*>(elements.data())[i];
            if (type == VT_I4) line = reinterpret_cast<const LONG*>(elements.data())[i];
            if (type == VT_VARIANT) {
                VARIANT number{};
                if (SUCCEEDED(VariantChangeType(&number, &reinterpret_cast<VARIANT*>(elements.data())[i], 0, VT_I4)))
                    line = number.lVal;
            }
            if (line > 0) lines.push_back(static_cast<int>(line));
        }
    }
    // A module the engine holds has the marks as its break points: they are taken back from the engine, and the new
    // ones handed to it, so that breaks set at the module's start stop the run.
    const bool loaded = !f.state.remote && IsModuleLoaded(f, sheet);
    if (loaded && sheet->document) {
        for (int line = 1; line <= sheet->document->count(); ++line)
            if (SheetHasBreakpoint(*sheet, line)) f.toggleBreak(sheet->name.View(), line);
    }
    ClearSheetBreakpoints(*sheet);
    for (int line : lines) SetSheetBreakpoint(*sheet, line, 1);
    if (loaded) {
        sheet->moduleLoaded = false;
        SendSheetBreakpoints(*sheet);
    }
    return 0;
}

// Error information.
LRESULT GetErrorModule(EditorFrame& f, WPARAM w, LPARAM l) { return TextOut(f, ErrorMacroName(f).View(), w, l); }
LRESULT GetErrorLineNum(EditorFrame& f, WPARAM, LPARAM) { return ErrorLineNum(f); }
LRESULT GetErrorOffset(EditorFrame& f, WPARAM, LPARAM) {
    const int offset = ErrorOffset(f) & 0xFFFF;
    return offset == 0xFFFF ? 0 : offset + 1;
}
LRESULT GetErrorDesc(EditorFrame& f, WPARAM w, LPARAM l) { return TextOut(f, ErrorDesc(f).View(), w, l); }
LRESULT GetErrorHelpContext(EditorFrame& f, WPARAM, LPARAM) { return ErrorHelpContext(f); }
LRESULT GetErrorHelpFile(EditorFrame& f, WPARAM w, LPARAM l) { return TextOut(f, ErrorHelpFile(f).View(), w, l); }
LRESULT GetErrorNumber(EditorFrame& f, WPARAM, LPARAM) { return ErrorNumber(f); }
LRESULT GetErrorSource(EditorFrame& f, WPARAM w, LPARAM l) { return TextOut(f, ErrorSource(f).View(), w, l); }
LRESULT Nothing(EditorFrame&, WPARAM, LPARAM) { return 0; }

// Commands and menus for the host.
int CommandForHostNumber(WPARAM number) {
    return number < 93 ? CommandOfHostNumber(static_cast<std::uint32_t>(number)) : 0;
}
LRESULT HostCommand(EditorFrame& f, WPARAM w, LPARAM l) {
    return RunHostCommand(f, static_cast<std::uint32_t>(w), l != 0);
}
LRESULT GetCommandCaption(EditorFrame& f, WPARAM w, LPARAM l) {
    return TextOut(f, StatusTextForId(f, CommandForHostNumber(w)).View(), 256, l);
}
LRESULT GetCommandDescription(EditorFrame& f, WPARAM w, LPARAM l) {
    return TextOut(f, LoadFrameStringPart(f, CommandForHostNumber(w)).View(), 256, l);
}
LRESULT GetCommandChecked(EditorFrame& f, WPARAM w, LPARAM) { return Flag(CommandChecked(f, CommandForHostNumber(w))); }
LRESULT GetCommandText(EditorFrame& f, WPARAM w, LPARAM l) {
    return TextOut(f, StatusTextForId(f, static_cast<int>(w)).View(), 256, l);
}
LRESULT LoadPopupMenu(EditorFrame& f, WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(LoadFramePopupMenu(f)); }
LRESULT LoadAccelerators(EditorFrame& f, WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(LoadFrameAccelerators(f)); }
LRESULT PruneMenu(EditorFrame& f, WPARAM w, LPARAM l) {
    TailorPopup(f, reinterpret_cast<HMENU>(w), l != 0);
    return 0;
}
LRESULT UpdateMenu(EditorFrame& f, WPARAM w, LPARAM) {
    UpdateMenuStates(f, reinterpret_cast<HMENU>(w));
    return 0;
}
LRESULT GetMenuDescription(EditorFrame& f, WPARAM w, LPARAM l) {
    return TextOut(f, MenuDescriptionText(f).View(), w, l);
}
LRESULT GetModuleCaption(EditorFrame& f, WPARAM w, LPARAM l) {
    const WideString name = TextIn(f, l);
    TextOut(f, ModuleCaption(f, name.View()).View(), w, l);
    return 0;
}
LRESULT MessageBoxMessage(EditorFrame& f, WPARAM, LPARAM l) {
    ShowResourceMessage(f, static_cast<UINT>(l));
    return 0;
}
LRESULT Query(EditorFrame& f, WPARAM, LPARAM l) {
    const LONGLONG before = FrameSpecial(f, 22, 0);
    IDispatch* result = RunQueryCommand(f, TextIn(f, l).View());
    RenewTemplateIfLanguageChanged(f, before);
    return reinterpret_cast<LRESULT>(result);
}

// The host's sink and objects.
LRESULT SetSink(EditorFrame& f, WPARAM, LPARAM l) {
    SetHostSink(f, reinterpret_cast<IDispatch*>(l));
    return 0;
}
template <UINT Message> LRESULT SetCallback(EditorFrame& f, WPARAM w, LPARAM l) {
    if (Message == 1333 && w > 6) return 0;
    SetHostCallback(f, Message, w, reinterpret_cast<void*>(l));
    return 0;
}
LRESULT SetExtension(EditorFrame& f, WPARAM, LPARAM l) {
    return SetHostExtension(f, reinterpret_cast<IDispatch*>(l)) ? 0 : 1;
}
LRESULT Evaluate(EditorFrame& f, WPARAM w, LPARAM l) {
    if (l == -1) {
        if (!Local(f)) return 0;
        return reinterpret_cast<LRESULT>(
            CU_EvaluateObjectW(f.link.unit, f.settings.evaluationName.Text(), CurrentStackLevel(f)));
    }
    return TextOut(f, EvaluationText(f, w == 0 || l == 0).View(), w, l);
}
// "*status*" and "*project*" are the frame's own names; any other is the engine's.
LRESULT SetEvalValue(EditorFrame& f, WPARAM, LPARAM l) {
    if (!Local(f)) return 0;
    const WideString text = TextIn(f, l);
    const WideString& name = f.settings.evaluationName;
    if (name.CompareNoCase(L"*status*") == 0) {
        ShowStatusMessage(f, text.View(), false);
    } else if (name.CompareNoCase(L"*project*") == 0) {
        SetFeatureFlags(f, feature::HostSheets, text.ToInt() != 0 ? feature::HostSheets : 0);
    } else {
        CU_EvaluatePutW(f.link.unit, name.Text(), 0, text.Text());
        if (IsIdle(f)) MarkDeferredUpdate(f, deferred::WatchValues);
    }
    return 0;
}
LRESULT RemoteAttach(EditorFrame& f, WPARAM w, LPARAM l) { return OnRemoteAttach(f, w, l); }
LRESULT DebuggerText(EditorFrame& f, WPARAM w, LPARAM l) { return OnDebuggerText(f, w, l); }

// Answers for hosts that treat the frame as an edit control.
LRESULT GetModify(EditorFrame& f, WPARAM, LPARAM) {
    Sheet* sheet = SelectedSheet(f);
    return Flag(sheet && sheet->modified);
}
// A sheet the host marks as changed asks the host for its object-module header at the next read of it.
LRESULT SetModify(EditorFrame& f, WPARAM w, LPARAM) {
    Sheet* sheet = SelectedSheet(f);
    if (!sheet) return 0;
    SetSheetModified(*sheet, w != 0);
    if (w) sheet->headerRefreshRequested = true;
    return 0;
}
LRESULT SetHandle(EditorFrame& f, WPARAM w, LPARAM) {
    auto memory = reinterpret_cast<HLOCAL>(w);
    if (f.windows.handleText && f.windows.handleText != memory) LocalFree(f.windows.handleText);
    f.windows.handleText = memory;
    if (!memory || !f.sheets.current) return 0;
    const void* text = LocalLock(memory);
    const WideString module = Wnd::TextFromBuffer(f.state.unicode, text);
    LocalUnlock(memory);
    LoadSheetText(f, false, {}, module.View(), f.sheets.current);
    return 0;
}
LRESULT GetHandle(EditorFrame& f, WPARAM, LPARAM) {
    const WideString text = f.sheets.current ? GetSheetText(*f.sheets.current) : WideString();
    HLOCAL memory;
    if (f.state.unicode) {
        memory = LocalAlloc(LMEM_MOVEABLE, (text.Length() + 1) * sizeof(wchar_t));
        if (memory) {
            std::copy_n(text.Text(), text.Length() + 1, static_cast<wchar_t*>(LocalLock(memory)));
            LocalUnlock(memory);
        }
    } else {
        const int bytes = WideCharToMultiByte(CP_ACP, 0, text.Text(), -1, nullptr, 0, nullptr, nullptr);
        memory = LocalAlloc(LMEM_MOVEABLE, static_cast<SIZE_T>(bytes > 0 ? bytes : 1));
        if (memory) {
            auto* out = static_cast<char*>(LocalLock(memory));
            out[0] = 0;
            WideCharToMultiByte(CP_ACP, 0, text.Text(), -1, out, bytes, nullptr, nullptr);
            LocalUnlock(memory);
        }
    }
    if (f.windows.handleText) LocalFree(f.windows.handleText);
    f.windows.handleText = memory;
    return reinterpret_cast<LRESULT>(memory);
}
LRESULT CanUndo(EditorFrame& f, WPARAM, LPARAM) {
    return Flag(f.sheets.current && SheetCanUndo(*f.sheets.current, true));
}
LRESULT SetReadOnlyFlag(EditorFrame& f, WPARAM w, LPARAM) { return SetReadOnlyMessage(f, 0, static_cast<LPARAM>(w)); }

constexpr MessageRow kMessages[] = {
    {FRM_GETDESIGNMODE, GetDesignMode},
    {FRM_SETDESIGNMODE, SetDesignModeMessage},
    {FRM_GETDESIGNMODEVISIBLE, GetDesignModeVisible},
    {FRM_SETDESIGNMODEVISIBLE, SetDesignModeVisible},
    {FRM_GETHIDDENCODE, GetHiddenCode},
    {FRM_ISPAUSED, GetPaused},
    {FRM_ISRUNNING, GetRunning},
    {FRM_RUNFILE, RunFile},
    {FRM_RUNTHIS, RunThis},
    {FRM_SETHIDDENCODE, SetHiddenCode},
    {FRM_SETPAUSED, SetPaused},
    {FRM_SETRUNNING, SetRunning},
    {FRM_SYNTAXCHECK, SyntaxCheck},
    {FRM_GETEVENTMODE, GetEventMode},
    {FRM_SETEVENTMODE, SetEventMode},
    {FRM_FIRE, Fire},
    {FRM_ISREADONLYMODE, IsReadOnlyMode},
    {FRM_SETREADONLY, SetReadOnlyMessage},
    {FRM_GETSELLENGTH, GetSelLength},
    {FRM_SELECTCHARS, SelectChars},
    {FRM_GETSELSTART, GetSelStart},
    {FRM_SETCARETPOS, SetCaretPos},
    {FRM_GETSELTEXT, GetSelText},
    {FRM_REPLACESEL, ReplaceSel},
    {FRM_LOADMODULE, LoadModule},
    {FRM_UNLOADMODULE, UnloadModule},
    {FRM_ISMODULE, IsModule},
    {FRM_GETMODULE, GetModule},
    {FRM_ISMODULEACTIVE, IsModuleActive},
    {FRM_CLOSECONTROL, CloseControl},
    {FRM_HASNOUNIT, HasNoUnit},
    {FRM_SPECIAL0, Special0},
    {FRM_GETVERSIONTEXT, GetVersionText},
    {FRM_GETMODULENAME, GetModuleName},
    {FRM_LINEINDEX, LineIndex},
    {FRM_LINEOFCHAR, LineOfChar},
    {FRM_GETEDITORTEXT, GetEditorText},
    {FRM_SETEDITORTEXT, SetEditorText},
    {FRM_QUERYCLOSE, QueryClose},
    {FRM_STATUSTEXT, StatusText},
    {FRM_ISACCELERATOR, IsAccelerator},
    {FRM_GETVERSION, GetVersion},
    {FRM_RUNCOMMAND, RunCommand},
    {FRM_CLICKAT, ClickAt},
    {FRM_GETCODEUNIT, GetCodeUnit},
    {FRM_SETCODEUNIT, SetCodeUnit},
    {FRM_SWAPCALLBACKS, SwapCallBacks},
    {FRM_IDLE, Idle},
    {FRM_CLOSELATER, CloseLater},
    {FRM_CHANGED, Changed},
    {FRM_BEGINSPLITDRAG, BeginSplitDragMessage},
    {FRM_GETUNITSETTING, GetUnitSetting},
    {FRM_SETUNITSETTING, SetUnitSetting},
    {FRM_GETERRORLIMIT, GetErrorLimit},
    {FRM_SETERRORLIMIT, SetErrorLimit},
    {FRM_SPECIAL11, Special11},
    {FRM_ISDEBUGGERATTACHED, IsDebuggerAttached},
    {FRM_ISBUSY, IsBusy},
    {FRM_QUERY, Query},
    {FRM_ADDEXTENSION, AddExtension},
    {FRM_GETERRORMODULE, GetErrorModule},
    {FRM_GETERRORLINENUM, GetErrorLineNum},
    {FRM_GETERROROFFSET, GetErrorOffset},
    {FRM_GETERRORDESC, GetErrorDesc},
    {FRM_GETERRORHELPCONTEXT, GetErrorHelpContext},
    {FRM_GETERRORHELPFILE, GetErrorHelpFile},
    {FRM_GETERRORNUMBER, GetErrorNumber},
    {FRM_GETERRORSOURCE, GetErrorSource},
    {1373, Nothing},
    {1374, Nothing},
    {1375, Nothing},
    {FRM_EVALUATE, Evaluate},
    {FRM_SETEVALVALUE, SetEvalValue},
    {FRM_SETSHEETTEXT, SetSheetTextMessage},
    {FRM_CREATEHANDLER, CreateHandler},
    {FRM_CREATEHANDLERS, CreateHandlers},
    {FRM_PROJECT, Project},
    {FRM_EDITEVENT, EditEvent},
    {FRM_SHOWERROR, ShowError},
    {FRM_REMOVEEXTENSION, RemoveExtension},
    {FRM_HOSTCOMMAND, HostCommand},
    {FRM_GETCOMMANDCAPTION, GetCommandCaption},
    {FRM_GETCOMMANDDESCRIPTION, GetCommandDescription},
    {FRM_GETCOMMANDCHECKED, GetCommandChecked},
    {FRM_GETCOMMANDTEXT, GetCommandText},
    {FRM_LOADPOPUPMENU, LoadPopupMenu},
    {FRM_LOADACCELERATORS, LoadAccelerators},
    {FRM_PRUNEMENU, PruneMenu},
    {FRM_UPDATEMENU, UpdateMenu},
    {FRM_GETMENUDESCRIPTION, GetMenuDescription},
    {FRM_GETMODULECAPTION, GetModuleCaption},
    {FRM_MESSAGEBOX, MessageBoxMessage},
    {FRM_SETSINK, SetSink},
    {1328, SetCallback<1328>},
    {1329, SetCallback<1329>},
    {1330, SetCallback<1330>},
    {1331, SetCallback<1331>},
    {1332, SetCallback<1332>},
    {1333, SetCallback<1333>},
    {1334, SetCallback<1334>},
    {1335, SetCallback<1335>},
    {1336, SetCallback<1336>},
    {1337, SetCallback<1337>},
    {1338, SetCallback<1338>},
    {1339, SetCallback<1339>},
    {1340, SetCallback<1340>},
    {1341, SetCallback<1341>},
    {1342, SetCallback<1342>},
    {1343, SetCallback<1343>},
    {1366, SetCallback<1366>},
    {FRM_SETEXTENSION, SetExtension},
    {FRM_REMOTEATTACH, RemoteAttach},
    {FRM_DEBUGGERTEXT, DebuggerText},
    {FRM_GETBREAKS, GetBreaks},
    {FRM_SETBREAKS, SetBreaks},
};

// The standard edit-control messages a host may send the frame.
constexpr MessageRow kEditMessages[] = {
    {EM_GETMODIFY, GetModify}, {EM_SETMODIFY, SetModify}, {EM_SETHANDLE, SetHandle},
    {EM_GETHANDLE, GetHandle}, {EM_CANUNDO, CanUndo},     {EM_SETREADONLY, SetReadOnlyFlag},
};

Handler FindHandler(UINT message) {
    for (const MessageRow& row : kMessages)
        if (row.id == message) return row.handler;
    return nullptr;
}

} // namespace

bool HandleFrameMessage(EditorFrame& frame, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (Handler handler = FindHandler(message)) {
        result = handler(frame, wParam, lParam);
        return true;
    }
    if (HandleSettingsMessage(frame, message, wParam, lParam, result)) return true;
    return HandleSheetMessage(frame, message, wParam, lParam, result);
}

bool HandleEditMessage(EditorFrame& frame, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    for (const MessageRow& row : kEditMessages) {
        if (row.id != message) continue;
        result = row.handler(frame, wParam, lParam);
        return true;
    }
    switch (message) {
    case EM_UNDO:
    case WM_CUT:
    case WM_COPY:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_UNDO:
        if (HWND focus = FocusedChild(frame)) result = SendMessageW(focus, message, wParam, lParam);
        return true;
    case WM_GETDLGCODE:
        if (frame.windows.editor) result = SendMessageW(frame.windows.editor, message, wParam, lParam);
        return true;
    default: break;
    }
    if (message >= EM_GETSEL && message <= 0xD2) {
        if (frame.windows.editor) result = SendMessageW(frame.windows.editor, message, wParam, lParam);
        return true;
    }
    return false;
}

void SendFrameChanged(EditorFrame& frame) { Changed(frame, 0, 0); }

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

WideString ParseModuleArgument(EditorFrame& f, WideString& text, int mode) {
    if (text.IsEmpty() && f.sheets.current) text = f.sheets.current->name;
    const std::wstring_view all = text.View();
    if (mode == 2) {
        const std::size_t bar = all.find(L'|');
        if (bar == std::wstring_view::npos) return {};
        WideString module(all.substr(0, bar));
        const std::wstring rest(all.substr(bar));
        if (module.IsEmpty() && f.sheets.current) module = f.sheets.current->name;
        if (IsFileName(module.View())) module = FullPath(module.View());
        text.AssignConcat(module.Text(), rest.c_str());
        return module;
    }
    if (mode == 1 || (!all.empty() && all.front() == L'"')) {
        std::wstring name, rest;
        if (!all.empty() && all.front() == L'"') {
            const std::size_t close = all.find(L'"', 1);
            name = std::wstring(all.substr(1, close == std::wstring_view::npos ? std::wstring_view::npos : close - 1));
            if (close != std::wstring_view::npos) rest = std::wstring(all.substr(close + 1));
        } else {
            const std::size_t blank = all.find(L' ');
            name = std::wstring(all.substr(0, blank));
            if (blank != std::wstring_view::npos) rest = std::wstring(all.substr(blank));
        }
        const std::size_t start = rest.find_first_not_of(L' ');
        rest = start == std::wstring::npos ? std::wstring() : rest.substr(start);
        if (HasFeature(f, feature::HostSheets) && !name.empty() && name.back() == L'|') name.pop_back();
        text = IsFileName(name) ? FullPath(name) : WideString(std::wstring_view(name));
        return WideString(std::wstring_view(rest));
    }
    if (IsFileName(all)) text = FullPath(all);
    return {};
}

} // namespace ide

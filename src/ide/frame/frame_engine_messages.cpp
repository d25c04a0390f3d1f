// The frame messages about the engine: its state and modes, the code unit the frame works with, running and
// loading modules, and the properties of the last error.

#include "ide/frame/frame_message_handlers.h"

#include "ide/debugger/reply_table.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/frame_messages.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_state.h"
#include "ide/frame/frame_window.h"
#include "ide/frame/sheet_manager.h"

#include "ovb/code_unit.h"
#include "ovb/ide.h"
#include "ovb/interfaces.h"

#include <algorithm>

namespace ide::frame_message {
namespace {

void AfterUnitChange(EditorFrame& f) {
    CloseAllSheetsAsking(f, 0, true);
    MarkDeferredUpdate(f, deferred::UnitChanged);
}

// Design mode visible and event mode exclude each other. Without a unit the frame keeps the wanted one, and drops
// the other, for the unit to come (1); with one the sheets are closed first and the engine switches (1), which a
// refused close or remote mode prevents (0).
struct UnitMode {
    bool FrameSettings::* kept;
    bool FrameSettings::* other;
    void (*put)(_CodeUnit*, VARIANT_BOOL);
};
constexpr UnitMode kDesignModeVisible{&FrameSettings::keptDesignModeVisible, &FrameSettings::keptEventMode,
                                      CU_DesignModeVisiblePut};
constexpr UnitMode kEventMode{&FrameSettings::keptEventMode, &FrameSettings::keptDesignModeVisible, CU_EventModePut};

LRESULT SetUnitMode(EditorFrame& f, const UnitMode& mode, bool on) {
    if (!f.link.unit) {
        f.settings.*mode.kept = on;
        if (on) f.settings.*mode.other = false;
        return 1;
    }
    if (f.state.remote) return 0;
    if (!CloseAllSheetsAsking(f, 1, true)) return 0;
    mode.put(f.link.unit, on ? VARIANT_TRUE : VARIANT_FALSE);
    return 1;
}

} // namespace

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

LRESULT SetDesignModeVisible(EditorFrame& f, WPARAM, LPARAM l) { return SetUnitMode(f, kDesignModeVisible, l != 0); }

LRESULT GetEventMode(EditorFrame& f, WPARAM, LPARAM) {
    return Flag(f.link.unit || f.state.remote ? IsEventMode(f) : f.settings.keptEventMode);
}

LRESULT SetEventMode(EditorFrame& f, WPARAM, LPARAM l) { return SetUnitMode(f, kEventMode, l != 0); }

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

} // namespace ide::frame_message

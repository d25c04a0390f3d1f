// The engine's notifications as the callback object delivers them in local mode, the error display, and the check
// of a loaded module's break marks.

#include "ide/debugger/debugger_client.h"
#include "ide/debugger/reply_table.h"
#include "ide/debugger/sheet_walk.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_window.h"
#include "ide/frame/host_sink.h"
#include "ide/string_ids.h"

#include "base/bstr.h"
#include "base/variant.h"
#include "ide/controls/wnd.h"

#include "ovb/code_unit.h"

#include <cstdio>

namespace ide {
namespace {

// Notification codes of the engine.
namespace code {
inline constexpr int Errors = 0;
inline constexpr int Begin = 1;
inline constexpr int End = 2;
inline constexpr int Pause = 3;
inline constexpr int Resume = 4;
inline constexpr int MacroBegin = 9;
inline constexpr int MacroEnd = 10;
inline constexpr int BringToTop = 11;
inline constexpr int PrototypeChange = 14;
inline constexpr int Changed = 15;
inline constexpr int ShowForm = 17;
inline constexpr int DebugClear = 21;
inline constexpr int EventModeChanged = 23;
inline constexpr int ErrorThrown = 1000;
} // namespace code

bool HostOnly(int notification) {
    switch (notification) {
    case 6:
    case 7:
    case 8:
    case 12:
    case 18: return true;
    default: return false;
    }
}

void NotifyHostWith(EditorFrame& frame, int notification) { HandleFrameNotification(frame, notification); }

std::wstring QuotedModuleName(EditorFrame& frame) {
    const Bstr name = Bstr::adopt(CU_MacroNameW(frame.link.unit));
    return L"\"" + std::wstring(name.view()) + L"\"";
}

void RunLocalHandler(EditorFrame& frame, int notification) {
    switch (notification) {
    case code::Resume: ReplyNotifyResume(frame, {}, {}); break;
    case code::Errors: ShowErrorReport(frame, true); break;
    case code::Begin: ReplyNotifyBegin(frame, {}, {}); break;
    case code::End: ReplyNotifyEnd(frame, {}, {}); break;
    case code::Pause: ReplyNotifyPause(frame, {}, {}); break;
    case code::MacroBegin: ReplyNotifyMacroBegin(frame, QuotedModuleName(frame), {}); break;
    case code::MacroEnd: ReplyNotifyMacroEnd(frame, QuotedModuleName(frame), {}); break;
    case code::PrototypeChange: MarkDeferredUpdate(frame, deferred::BothLists); break;
    case code::ErrorThrown: ClearErrorState(frame); break;
    default: break;
    }
}

std::wstring ErrorNumberText(long number) {
    if (number < -32768 || number > 65535) {
        wchar_t hex[16];
        std::swprintf(hex, 16, L"&H%lX", static_cast<unsigned long>(number));
        return hex;
    }
    return std::to_wstring(number);
}

} // namespace

std::wstring ErrorReportText(std::wstring_view module, long line, std::wstring_view lineText, int offset, long number,
                             std::wstring_view description) {
    std::wstring text;
    if (!module.empty()) {
        text = std::wstring(module) + L"#" + std::to_wstring(line) + L": ";
        std::wstring shown(lineText);
        if (offset != 65535 && offset >= 0 && static_cast<std::size_t>(offset) <= shown.size())
            shown.insert(static_cast<std::size_t>(offset), ResourceText(IdeString::Here).Str());
        text += shown + L"\n";
    }
    // The engine's own descriptions of run-time errors already begin with their number: it is not written twice.
    const std::wstring prefix = L"(" + ErrorNumberText(number) + L") ";
    if (description.size() < prefix.size() || _wcsnicmp(description.data(), prefix.c_str(), prefix.size()) != 0)
        text += prefix;
    return text + std::wstring(description);
}

std::wstring ErrorRecordDescription(const EXCEPINFO& record) {
    std::wstring description(record.bstrDescription ? record.bstrDescription : L"");
    if (!description.empty()) return description;
    std::wstring number;
    IdeString id = IdeString::ErrorCode;
    if (record.scode != 0) {
        wchar_t hex[16];
        std::swprintf(hex, 16, L"0x%08lX", static_cast<unsigned long>(record.scode));
        number = hex;
        id = IdeString::AutomationErrorCode;
    } else {
        number = std::to_wstring(record.wCode);
    }
    description = ResourceText(id).Str();
    if (const std::size_t at = description.find(L"<N>"); at != std::wstring::npos) description.replace(at, 3, number);
    return description;
}

void OnEngineNotify(EditorFrame& frame, int notification) {
    if (HostOnly(notification)) {
        NotifyHostWith(frame, notification);
        return;
    }
    if (notification == code::BringToTop) {
        BringWindowToTop(Wnd(frame.windows.frame).GetTopLevel());
        NotifyHostWith(frame, notification);
        return;
    }
    if (notification == code::ShowForm) {
        BringToFront(frame, true);
        return;
    }
    if (notification == code::DebugClear) ClearImmediatePane(frame);
    if (notification == code::EventModeChanged) ReplyNotifyEventModeChanged(frame, {}, {});
    if (frame.link.unit && !CU_Evaluating(frame.link.unit)) RunLocalHandler(frame, notification);
    if (notification != code::Changed) MarkDeferredUpdate(frame, deferred::CommandStates);
    if (notification >= 0 && notification != code::ErrorThrown) NotifyHostWith(frame, notification);
}

bool ShowErrorReport(EditorFrame& frame, bool fromEngine) {
    if (OfferCommandToHost(frame, kHostErrorReport, fromEngine ? 1 : 0)) return true;
    if (!frame.link.unit && !frame.state.remote) return false;
    const WideString description = ErrorDesc(frame);
    if (description.IsEmpty()) return false;
    const WideString module = ErrorMacroName(frame);
    const WideString lineText = ErrorLine(frame);
    const long line = ErrorLineNum(frame);
    const int offset = ErrorOffset(frame);
    const long number = ErrorNumber(frame);
    ModuleLine request;
    request.module = module.View();
    request.message = description.View();
    request.line = static_cast<int>(line);
    request.markError = true;
    if (ShowModuleLine(frame, request)) return true;
    const std::wstring text = ErrorReportText(module.View(), line, lineText.View(), offset, number, description.View());
    MessageBeep(MB_ICONASTERISK);
    FrameMessageBox(frame, text, MB_OK | MB_ICONEXCLAMATION);
    return true;
}

LRESULT ShowErrorRecord(EditorFrame& frame, const EXCEPINFO* record) {
    if (!record) {
        FrameMessageBox(frame, ResourceText(IdeString::NoErrorInformation).View(), MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    if (record->scode == E_ABORT) return 1;
    const std::wstring description = ErrorRecordDescription(*record);
    ModuleLine request;
    request.message = description;
    request.markError = true;
    request.messageBox = true;
    request.record = record;
    if (!ShowModuleLine(frame, request)) FrameMessageBox(frame, description, MB_OK | MB_ICONEXCLAMATION);
    return 1;
}

LRESULT ShowExcepInfo(EditorFrame& frame, IDispatch* object) {
    if (!object) return ShowErrorRecord(frame, nullptr);
    auto get = [&](const wchar_t* name) -> Variant {
        DISPID id = DISPID_UNKNOWN;
        LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
        Variant result;
        if (FAILED(object->GetIDsOfNames(IID_NULL, names, 1, 1033, &id))) return result;
        DISPPARAMS none{};
        object->Invoke(id, IID_NULL, 1033, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr);
        return result;
    };
    auto text = [&](const wchar_t* name) -> Bstr {
        Variant value = get(name);
        VARIANT converted{};
        if (FAILED(VariantChangeType(&converted, &value, 0, VT_BSTR))) return Bstr();
        return Bstr::adopt(converted.bstrVal);
    };
    auto number = [&](const wchar_t* name) -> long {
        Variant value = get(name);
        VARIANT converted{};
        if (FAILED(VariantChangeType(&converted, &value, 0, VT_I4))) return 0;
        return converted.lVal;
    };
    const Bstr description = text(L"Description");
    const Bstr source = text(L"Source");
    const Bstr helpFile = text(L"HelpFile");
    EXCEPINFO record{};
    record.bstrDescription = description.get();
    record.bstrSource = source.get();
    record.bstrHelpFile = helpFile.get();
    record.dwHelpContext = static_cast<DWORD>(number(L"HelpContext"));
    record.scode = number(L"scode");
    record.wCode = static_cast<WORD>(number(L"wCode"));
    return ShowErrorRecord(frame, &record);
}

void CheckBreaksAfterLoad(EditorFrame& frame) {
    if (frame.state.remote) return;
    bool failed = false;
    for (Sheet* sheet : CodeSheets(frame)) {
        if (IsModuleLoaded(frame, sheet)) {
            if (!SendSheetBreakpoints(*sheet)) failed = true;
        } else {
            sheet->moduleLoaded = false;
        }
    }
    if (!failed) return;
    ShowStatusText(frame, static_cast<int>(IdeString::BreakPointNotSet), true);
    frame.state.stackLevel = kNoStackLevel;
    CmdPause(frame);
}

} // namespace ide

#include "host/callback/default_callback.h"

#include "builtins/dialogs/dialog_boxes.h"
#include "engine/core/errors.h"
#include "engine/core/window_services.h"
#include "engine/core/thread_info.h"
#include "host/callback/module_file.h"
#include "host/unit/code.h"
#include "ovb/callback.h"
#include "ovb/code_unit.h"

namespace {

// So that a flood of messages cannot starve the script.
constexpr int kMostMessagesPerPump = 100;

std::wstring_view TextOf(const BSTR* text) { return BstrView(text ? *text : nullptr); }

template <class Out, class Value> HRESULT Answer(Out* result, Value value) {
    return ReturnResult(result, [&] { return value; });
}

// Nothing happens for an object that is no code unit of this thread.
template <class Work> HRESULT InUnit(_CodeUnit* object, Work work) {
    const ComPtr<OV_Code> unit = OV_FindCodeUnit(object);
    if (!unit || !unit->isownthread()) return S_OK;
    return unit->enter(__func__, [&] {
        work(unit->imp());
        return S_OK;
    });
}

void ShowBox(const std::wstring& text, const wchar_t* caption) {
    if (OV_CodeImp* unit = OV_CurrentCodeImp())
        OV_ShowMessageBox(*unit, text.c_str(), caption, MB_TASKMODAL, nullptr);
    else
        OV_MessageBox(nullptr, text.c_str(), caption, MB_TASKMODAL);
}

} // namespace

void OV_DefaultDoEvents(OV_CodeImp& unit) {
    OV_Code& code = OV_Code::of(unit);
    // Whoever waits for a paused call needs the messages as well: only they can make it go on.
    const auto wantsMessages = [&] { return CU_IsActive(&code) || (code.invokestate && code.isstopped()); };
    MSG message;
    for (int served = 0; served < kMostMessagesPerPump; ++served) {
        if (!wantsMessages() || !PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return;
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            CU_HaltAll(&code);
            return;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void OV_DefaultNotify(OV_CodeImp& unit, Notification code) {
    if (code != Notification::Errors) return;
    const ApiEntryFrame frame(unit);
    OV_ErrorBox(unit.errorreport());
}

// [module#line] source<here>text
// description
void OV_ErrorBox(const Errorreport& report) {
    std::wstring line = report.errorline;
    if (report.erroroffset >= 0)
        line.insert(std::min<std::size_t>(report.erroroffset, line.size()), OV_LoadString(StringId::Here));
    const std::wstring place = L"[" + report.errorfile + L"#" + std::to_wstring(report.errorlinenum) + L"] ";
    ShowBox(place + line + L"\r\n" + report.errordesc, OV_LoadString(StringId::Error).c_str());
}

// Dispatching may turn a null text into an empty one, but a null text is how ReadMacro says that there is no module.
HRESULT OV_CallBack::Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                            EXCEPINFO* exception, UINT* badArgument) {
    const HRESULT outcome =
        DispatchObject::Invoke(member, iid, locale, flags, arguments, result, exception, badArgument);
    const bool givesModule = SUCCEEDED(outcome) && member == OVB_CALLBACK_READ_MACRO && result;
    if (givesModule && BstrView(result->bstrVal).empty()) Bstr::adopt(std::exchange(result->bstrVal, nullptr)).reset();
    return outcome;
}

HRESULT OV_CallBack::DebugPrint(_CodeUnit* unit, BSTR* text) {
    return InUnit(unit, [text](OV_CodeImp&) { ShowBox(std::wstring(TextOf(text)), L"Debug.Print"); });
}

HRESULT OV_CallBack::DoEvents(_CodeUnit* unit) { return InUnit(unit, OV_DefaultDoEvents); }

HRESULT OV_CallBack::Notify(_CodeUnit* unit, short code) {
    return InUnit(unit, [code](OV_CodeImp& imp) { OV_DefaultNotify(imp, static_cast<Notification>(code)); });
}

HRESULT OV_CallBack::ReadMacro(_CodeUnit*, BSTR* macroName, BSTR* result) {
    return ReturnResult(result, [&] { return ReadModuleFile(std::wstring(TextOf(macroName))); });
}

HRESULT OV_CallBack::Window(LONGLONG* result) { return Answer(result, 0); }

HRESULT OV_CallBack::MapMacroName(_CodeUnit*, BSTR* macroName, BSTR*, BSTR* result) {
    return Answer(result, TextOf(macroName));
}

HRESULT OV_CallBack::ParseMacroProperties(_CodeUnit*, BSTR*, BSTR*, VARIANT_BOOL* result) {
    return Answer(result, false);
}

HRESULT OV_CallBack::NewMacroInstance(_CodeUnit*, BSTR*, BSTR*, IDispatch** result) {
    return Answer(result, ComPtr<IDispatch>());
}

HRESULT OV_CallBack::SetMacroReferences(_CodeUnit*, BSTR*, VARIANT_BOOL* result) { return Answer(result, true); }

HRESULT OV_CallBack::OverrideModalWindowOwner(_CodeUnit*, LONGLONG* owner) { return Answer(owner, 0); }

HRESULT OV_CallBack::DesignModeChanging(_CodeUnit*, VARIANT_BOOL, VARIANT_BOOL* result) {
    return Answer(result, false);
}

HRESULT OV_CallBack::GetMacroCaption(_CodeUnit*, BSTR* macroName, BSTR* result) {
    return Answer(result, TextOf(macroName));
}

// The first untitled module or macro.
HRESULT OV_CallBack::GetTarget(_CodeUnit* unit, BSTR* result) {
    return Answer(result, std::wstring_view(CU_EventMode(unit) ? L"?B1" : L"?A1"));
}

#include "host/support/recording_callback.h"

#include "base/variant.h"
#include "ovb/code_unit.h"

namespace {

constexpr ULONGLONG kTimeLimitMilliseconds = 30'000;

Variant Argument(DISPPARAMS* arguments, UINT position, VARTYPE type) {
    Variant value;
    UINT badArgument = 0;
    DispGetParam(arguments, position, type, value.put(), &badArgument);
    return value;
}

std::wstring TextArgument(DISPPARAMS* arguments) {
    return std::wstring(BstrView(Argument(arguments, 1, VT_BSTR).bstrVal));
}

ReportedError ReadError(_CodeUnit* unit) {
    return {.number = CU_ErrorNumber(unit),
            .description = Bstr::adopt(CU_ErrorDescW(unit)).str(),
            .module = Bstr::adopt(CU_ErrorMacroNameW(unit)).str(),
            .lineNumber = CU_ErrorLineNum(unit),
            .line = Bstr::adopt(CU_ErrorLineW(unit)).str(),
            .offset = CU_ErrorOffset(unit)};
}

} // namespace

RecordingCallback::RecordingCallback(_CodeUnit* unit)
    : deadline(GetTickCount64() + kTimeLimitMilliseconds), unit_(unit),
      default_(ComPtr<IDispatch>::adopt(CU_DefaultCallBack(unit))) {}

HRESULT RecordingCallback::Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments,
                                  VARIANT* result, EXCEPINFO* exception, UINT* badArgument) {
    for (const auto& [overridden, answer] : overrides) {
        if (overridden != member) continue;
        answer(*arguments, result);
        return S_OK;
    }
    switch (member) {
    case OVB_CALLBACK_DEBUG_PRINT: print(TextArgument(arguments)); return S_OK;
    case OVB_CALLBACK_NOTIFY: notify(Argument(arguments, 1, VT_I4).lVal); return S_OK;
    case OVB_CALLBACK_DO_EVENTS: doEvents(); return S_OK;
    case OVB_CALLBACK_NOTIFY_ACTION:
        actions.push_back({TextArgument(arguments), Argument(arguments, 2, VT_I4).lVal});
        return S_OK;
    case OVB_CALLBACK_READ_MACRO:
        if (result) *result = Variant(Bstr::adopt(readModule(TextArgument(arguments)))).detach();
        return S_OK;
    default: return default_->Invoke(member, iid, locale, flags, arguments, result, exception, badArgument);
    }
}

void RecordingCallback::print(const std::wstring& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'\r' || text[i + 1] != L'\n') output += text[i];
    }
    if (onPrint) onPrint(text);
}

void RecordingCallback::notify(int code) {
    notifications.push_back(code);
    if (code == OVB_NOTIFY_ERRORS) errors.push_back(ReadError(unit_));
    if (code == OVB_NOTIFY_ERROR_LOG) loggedErrors.push_back(ReadError(unit_));
    if (onNotify) onNotify(code);
}

void RecordingCallback::doEvents() {
    if (GetTickCount64() > deadline) {
        timedOut = true;
        CU_HaltAll(unit_);
    }
    if (onDoEvents) onDoEvents();
    CB_DoEvents(default_.get(), unit_);
}

BSTR RecordingCallback::readModule(const std::wstring& name) {
    if (const auto found = modules.find(name); found != modules.end()) return Bstr(found->second).detach();
    Bstr text = Bstr::adopt(CB_ReadMacroW(default_.get(), unit_, name.c_str()));
    if (!text.empty() || moduleFolder.empty()) return text.detach();
    return CB_ReadMacroW(default_.get(), unit_, (moduleFolder + L'\\' + name).c_str());
}

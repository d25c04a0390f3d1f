// The members that configure a unit, and those that report its last error.
#include "engine/core/process_services.h"
#include "engine/parser/parser.h"
#include "host/unit/code.h"

HRESULT OV_Code::get_Callback(IDispatch** result) {
    return standard(__func__, result, [&] { return imp_.callback; });
}

HRESULT OV_Code::get_DefaultCallBack(IDispatch** result) {
    return OV_OutOfMemory() ? E_OUTOFMEMORY : defaultcallback_.copyTo(result);
}

HRESULT OV_Code::SetCallBack(IDispatch* callback) {
    return standard(__func__, [&] { imp_.callback = callback ? ComPtr(callback) : defaultcallback_; });
}

HRESULT OV_Code::get_Caption(BSTR* result) {
    return standard(__func__, result, [&] { return imp_.name(); });
}

HRESULT OV_Code::put_Caption(BSTR value) {
    return standard(__func__, [&] { imp_.setcaption(BstrView(value)); });
}

HRESULT OV_Code::get_DoEvents(VARIANT_BOOL* result) {
    return ReturnResult(result, [&] { return imp_.settings.doevents; });
}

HRESULT OV_Code::put_DoEvents(VARIANT_BOOL value) {
    imp_.settings.doevents = value != VARIANT_FALSE;
    return S_OK;
}

HRESULT OV_Code::get_HelpFile(BSTR* result) {
    return standard(__func__, result, [&] { return imp_.helpfile(); });
}

HRESULT OV_Code::put_HelpFile(BSTR value) {
    return standard(__func__, [&] { imp_.sethelpfile(BstrView(value)); });
}

HRESULT OV_Code::get_Version(BSTR* result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    return enter(__func__, [&] { return StoreResult(*result, OV_VersionText()); });
}

HRESULT OV_Code::get_BlockedKeywords(BSTR* result) {
    return standard(__func__, result, [&] { return imp_.blockedkeywords() + remainder_; });
}

HRESULT OV_Code::put_BlockedKeywords(BSTR value) {
    return standard(__func__, [&] {
        const std::wstring_view text = BstrView(value);
        const std::size_t bar = text.find(L'|');
        if (bar != text.npos) remainder_ = text.substr(bar);
        imp_.setblockedkeywords(text.substr(0, bar));
    });
}

HRESULT OV_Code::get_HiddenCode(BSTR* result) {
    return standard(__func__, result, [&] { return imp_.settings.hiddencode; });
}

HRESULT OV_Code::put_HiddenCode(BSTR value) {
    return standard(__func__, [&] {
        imp_.settings.hiddencode = BstrView(value);
        hiddencodechanged_ = true;
    });
}

HRESULT OV_Code::get_ErrorLimit(short* result) {
    return standard(__func__, result, [&] { return imp_.parser().errorlimit(); });
}

HRESULT OV_Code::put_ErrorLimit(short value) {
    return standard(__func__, [&] { imp_.parser().seterrorlimit(value); });
}

HRESULT OV_Code::put_ErrorDesc(BSTR value) {
    return standard(__func__, [&] { imp_.reporttext(BstrView(value)); });
}

HRESULT OV_Code::get_ErrorDesc(BSTR* result) {
    return standard(__func__, result, [&] { return imp_.errorreport().errordesc; });
}

HRESULT OV_Code::get_ErrorNumber(long* result) {
    return standard(__func__, result, [&] { return imp_.errorreport().errornumber; });
}

HRESULT OV_Code::get_ErrorSource(BSTR* result) {
    return standard(__func__, result, [&] { return imp_.errorreport().errorsource; });
}

HRESULT OV_Code::get_ErrorHelpFile(BSTR* result) {
    return standard(__func__, result, [&] { return imp_.errorreport().errorhelpfile; });
}

HRESULT OV_Code::get_ErrorHelpContext(long* result) {
    return standard(__func__, result, [&] { return imp_.errorreport().errorhelpcontext; });
}

HRESULT OV_Code::get_ErrorMacroName(BSTR* result) {
    return standard(__func__, result, [&] { return imp_.errorreport().errorfile; });
}

HRESULT OV_Code::get_ErrorLine(BSTR* result) {
    return standard(__func__, result, [&] { return imp_.errorreport().errorline; });
}

HRESULT OV_Code::get_ErrorLineNum(long* result) {
    return standard(__func__, result, [&] { return imp_.errorreport().errorlinenum; });
}

HRESULT OV_Code::get_ErrorOffset(short* result) {
    return standard(__func__, result, [&] { return imp_.errorreport().erroroffset; });
}

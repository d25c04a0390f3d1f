/*
 * Finds the texts for error numbers and passes errors on to COM. Message lookup falls back step by
 * step, so a number other than 0 always yields some text.
 */
#include "engine/core/errors.h"

#include "base/com_ptr.h"
#include "engine/core/thread_info.h"
#include "engine/core/exec_context.h"
#include "ovb/automation.h"
#include "ovb/interfaces.h"

namespace {

constexpr int kGeneralError = 11000; // also the end of the engine's numbers

OV_WStr SystemMessage(HRESULT result) {
    wchar_t buffer[1024];
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, result,
                                        OA_NlsGetLangID(), buffer, std::size(buffer), nullptr);
    OV_WStr message(std::wstring_view(buffer, length));
    // System messages end in a line break and may contain others. Blanks replace them and the
    // trailing ones are cut, so "Access is denied.\r\n" loses its last two characters.
    std::ranges::replace_if(message, [](wchar_t c) { return c < L' '; }, L' ');
    if (const std::size_t last = message.find_last_not_of(L' '); last != OV_WStr::npos) message.truncate(last + 1);
    return message;
}

} // namespace

OV_WStr OV_LoadString(std::uint32_t id) {
    // Zeroed, so that a load that writes nothing gives an empty string.
    wchar_t text[256] = {};
    OA_NlsLoadStringW(id, text, std::size(text));
    return text;
}

OV_WStr OV_ErrorText(Error error) {
    const int number = static_cast<int>(error);
    if (number == 0) return {};
    OV_WStr text;
    // Number 13 is outside the engine's range and goes straight to the general message; 10500 gets
    // there only if it has no string.
    if (number >= kFirstEngineError && number < kGeneralError) text = OV_LoadString(number);
    if (text.empty()) text = OV_LoadString(kGeneralError);
    return text.empty() ? OV_WStr(L"Application specific error.") : text;
}

void OV_RaiseError(Error number) { OV_RaiseErrorText(number, {}); }

void OV_RaiseHResult(Error number, HRESULT result, std::uint32_t helpContext) {
    OV_RaiseErrorText(number, SystemMessage(result), helpContext);
}

HRESULT OV_RaiseErrorInfo(std::int32_t number, const wchar_t* description, const wchar_t* source,
                          const wchar_t* helpFile, std::uint32_t helpContext) {
    ComPtr<ICreateErrorInfo> info;
    // The description is optional: if the object can't be made, the caller still gets the HRESULT,
    // for example 0x800A000D for 13.
    if (SUCCEEDED(CreateErrorInfo(info.put()))) {
        info->SetDescription(const_cast<wchar_t*>(description));
        info->SetSource(const_cast<wchar_t*>(source));
        info->SetHelpFile(const_cast<wchar_t*>(helpFile));
        info->SetGUID(__uuidof(ErrObject));
        info->SetHelpContext(helpContext);
        SetErrorInfo(0, info.as<IErrorInfo>().get());
    }
    return OV_ErrorHResult(number);
}

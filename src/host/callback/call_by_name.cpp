// The CB_ functions that call one member of a callback. DISPIDs are never kept, since a host's object may gain members.
#include "base/com_ptr.h"
#include "engine/core/strings.h"
#include "ovb/automation.h"
#include "ovb/callback.h"

namespace {

void Add(OaArgList& list, IDispatch* object) { OA_ArgAddDisp(&list, object); }
void Add(OaArgList& list, const char* text) { OA_ArgAddStringA(&list, text); }
void Add(OaArgList& list, const wchar_t* text) { OA_ArgAddStringW(&list, text); }
void Add(OaArgList& list, short number) { OA_ArgAddI2(&list, number); }

class Member {
public:
    Member(IDispatch* callback, const wchar_t* name) : callback_(callback), id_(OA_GetDispatchIDW(callback, name)) {}

    bool exists() const { return id_ != DISPID_UNKNOWN; }
    // `invoke` is the OA_Invoke function for the wanted result, which is 0 when the member is missing.
    template <class Result, class... Arguments>
    Result call(Result (*invoke)(IDispatch*, DISPID, OaArgList*, EXCEPINFO*), Arguments... arguments) const {
        if (!exists()) return {};
        OaArgList list;
        OA_ArgStart(sizeof...(arguments), &list);
        (Add(list, arguments), ...);
        return invoke(callback_.get(), id_, &list, nullptr);
    }

private:
    ComPtr<IDispatch> callback_; // the host may replace its callback from inside it
    DISPID id_;
};

} // namespace

int CB_DebugPrintA(IDispatch* callback, IDispatch* unit, const char* text) {
    return Member(callback, L"DebugPrint").call(OA_Invoke, unit, text);
}

int CB_DebugPrintW(IDispatch* callback, IDispatch* unit, const wchar_t* text) {
    return Member(callback, L"DebugPrint").call(OA_Invoke, unit, text);
}

int CB_DoEvents(IDispatch* callback, IDispatch* unit) { return Member(callback, L"DoEvents").call(OA_Invoke, unit); }

int CB_Notify(IDispatch* callback, IDispatch* unit, short code) {
    return Member(callback, L"Notify").call(OA_Invoke, unit, code);
}

BSTR CB_ReadMacroA(IDispatch* callback, IDispatch* unit, const char* macroName) {
    return Member(callback, L"ReadMacro").call(OA_InvokeBSTRA, unit, macroName);
}

BSTR CB_ReadMacroW(IDispatch* callback, IDispatch* unit, const wchar_t* macroName) {
    return Member(callback, L"ReadMacro").call(OA_InvokeBSTRW, unit, macroName);
}

BSTR CB_MapMacroNameA(IDispatch* callback, IDispatch* unit, const char* macroName, const char* baseName) {
    const Member member(callback, L"MapMacroName");
    return member.exists() ? member.call(OA_InvokeBSTRA, unit, macroName, baseName) : OA_SysAllocStringA(macroName);
}

BSTR CB_MapMacroNameW(IDispatch* callback, IDispatch* unit, const wchar_t* macroName, const wchar_t* baseName) {
    const Member member(callback, L"MapMacroName");
    return member.exists() ? member.call(OA_InvokeBSTRW, unit, macroName, baseName) : Bstr(OV_View(macroName)).detach();
}

HWND CB_Window(IDispatch* callback) { return reinterpret_cast<HWND>(Member(callback, L"Window").call(OA_InvokeIP)); }

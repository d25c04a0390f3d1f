#pragma once

#include "base/com_object.h"
#include "ovb/callback.h"
#include "ovb/interfaces.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// The unit's error properties at the moment of a notification.
struct ReportedError {
    long number = 0;
    std::wstring description;
    std::wstring module;
    long lineNumber = 0;
    std::wstring line;
    short offset = -1;
};

// A reply of the debugger protocol.
struct ReportedAction {
    std::wstring text;
    long id = 0;
};

// A host's callback that writes down what the engine tells it and serves modules from memory. What it does not handle
// goes to the unit's default callback. It never opens a window.
class RecordingCallback : public ComObject<IDispatch> {
public:
    explicit RecordingCallback(_CodeUnit* unit);

    // Modules are looked for here, then as files in the working folder, then in `moduleFolder`.
    std::map<std::wstring, std::wstring> modules;
    std::wstring moduleFolder;

    std::wstring output; // all that Debug.Print wrote, with LF line ends
    std::vector<int> notifications;
    std::vector<ReportedError> errors;       // at each OVB_NOTIFY_ERRORS
    std::vector<ReportedError> loggedErrors; // at each OVB_NOTIFY_ERROR_LOG
    std::vector<ReportedAction> actions;

    // Run inside the callback, after it has been recorded.
    std::function<void(int code)> onNotify;
    std::function<void(const std::wstring& text)> onPrint;
    std::function<void()> onDoEvents;
    // Answers a member in place of this object. The arguments are last first, as in any DISPPARAMS.
    std::map<OvbCallBackMember, std::function<void(DISPPARAMS& arguments, VARIANT* result)>> overrides;

    // A script that still runs at this tick count is halted.
    ULONGLONG deadline;
    bool timedOut = false;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return default_->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return default_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return default_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments,
                                     VARIANT* result, EXCEPINFO* exception, UINT* badArgument) override;

private:
    void print(const std::wstring& text);
    void notify(int code);
    void doEvents();
    BSTR readModule(const std::wstring& name);

    _CodeUnit* unit_; // not counted: the unit holds this object
    ComPtr<IDispatch> default_;
};

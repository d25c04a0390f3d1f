// Late-bound calls as a host makes them.
#pragma once

#include "base/excep_info.h"
#include "base/variant.h"
#include "host/support/test_host.h"

#include <vector>

// Carries everything one Invoke call gave back. status starts as E_UNEXPECTED, so an outcome that
// no call has filled in reads as a failure.
struct Outcome {
    HRESULT status = E_UNEXPECTED;
    Variant result;
    UINT badArgument = 0;
    WORD code = 0;
    SCODE scode = S_OK;
    std::wstring description;

    // Converts a copy, so result keeps its own type for checks such as result.vt. A failed call
    // and a value that has no string form both give "(failed)".
    std::wstring text() const {
        Variant shown = result;
        return SUCCEEDED(status) && SUCCEEDED(shown.changeType(VT_BSTR)) ? std::wstring(BstrView(shown.bstrVal))
                                                                         : L"(failed)";
    }
};

// The arguments are in the order of the call; the last of them are named by `names`, last first.
inline Outcome InvokeMember(IDispatch* object, DISPID member, std::vector<Variant> arguments = {},
                            WORD flags = DISPATCH_METHOD | DISPATCH_PROPERTYGET, std::vector<DISPID> names = {}) {
    // DISPPARAMS wants the last argument first: a call written as (a, b) is passed as {b, a}.
    std::ranges::reverse(arguments);
    const bool put = flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
    // A put must name its new value DISPID_PROPERTYPUT, so this replaces any names the caller
    // gave. It also gets no place for a result.
    if (put) names = {DISPID_PROPERTYPUT};
    DISPPARAMS parameters{arguments.data(), names.data(), static_cast<UINT>(arguments.size()),
                          static_cast<UINT>(names.size())};
    Outcome outcome;
    ExcepInfo exception;
    outcome.status = object->Invoke(member, IID_NULL, kEnglishUS, flags, &parameters, put ? nullptr : &outcome.result,
                                    &exception, &outcome.badArgument);
    outcome.code = exception.wCode;
    outcome.scode = exception.scode;
    outcome.description = BstrView(exception.bstrDescription);
    return outcome;
}

inline HRESULT FindIds(IDispatch* object, std::vector<const wchar_t*> names, DISPID* ids) {
    return object->GetIDsOfNames(IID_NULL, const_cast<LPOLESTR*>(names.data()), static_cast<UINT>(names.size()),
                                 kEnglishUS, ids);
}

inline Outcome InvokeNamed(IDispatch* object, const wchar_t* name, std::vector<Variant> arguments = {},
                           WORD flags = DISPATCH_METHOD | DISPATCH_PROPERTYGET) {
    DISPID member = DISPID_UNKNOWN;
    // EXPECT only records a failed lookup; the call below is still made, with whatever member then
    // holds.
    EXPECT_EQ(FindIds(object, {name}, &member), S_OK) << name;
    return InvokeMember(object, member, std::move(arguments), flags);
}

inline void PumpMessages() {
    // Empties the queue of the calling thread and returns without waiting for later messages.
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
}

// A host with one module, "m".
class ModuleTest : public HostTest {
protected:
    bool load(const std::wstring& source) {
        host->modules[L"m"] = source;
        return CU_LoadW(host.unit(), L"m");
    }
    ComPtr<IDispatch> instance(const std::wstring& source, bool isNew = false) {
        // The source must be in place first, because the call below passes just the module's name.
        host->modules[L"m"] = source;
        return ComPtr<IDispatch>::adopt(CU_MacroW(host.unit(), L"m", isNew ? VARIANT_TRUE : VARIANT_FALSE));
    }
    static std::wstring Class(const std::wstring& name, const std::wstring& body) {
        return L"VERSION 1.0 CLASS\nBEGIN\nEND\nAttribute VB_Name = \"" + name + L"\"\n" + body;
    }

    TestHost host;
};

// COM servers of the tests' own. A script reaches one with CreateObject and the text of a ServedClass.
#pragma once

#include "base/com_object.h"
#include "base/variant.h"

#include <functional>
#include <map>
#include <string>

// The dual servers of probe.idl, whose type library is that of the test program.
ComPtr<IDispatch> NewProbe();
ComPtr<IDispatch> NewGadget();
// One that seems to live in another process. Through Invoke, its List answers "invoked" before the arguments.
ComPtr<IDispatch> NewDistantGadget();
// One whose type is named as a script engine names it. Each call through Invoke adds one to `invoked`.
ComPtr<IDispatch> NewScriptObject(int& invoked);
extern const CLSID kProbeClass;
extern const CLSID kGadgetClass;

// A server that has nothing but IDispatch, and whose members a test writes.
class ScriptedServer : public ComObject<IDispatch> {
public:
    struct Call {
        WORD flags;
        DISPPARAMS& parameters;
        VARIANT& result;
        EXCEPINFO& exception;
        UINT& badArgument;
    };
    using Member = std::function<HRESULT(const Call&)>;

    void add(std::wstring name, Member member) { add(static_cast<DISPID>(members_.size() + 1), name, member); }
    void add(DISPID id, std::wstring name, Member member) { members_[id] = {std::move(name), std::move(member)}; }

    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return DISP_E_BADINDEX; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override;

private:
    std::map<DISPID, std::pair<std::wstring, Member>> members_;
};

// While it lives, creating the class in this process gives `object`.
class ServedClass {
public:
    explicit ServedClass(ComPtr<IUnknown> object);
    ServedClass(const CLSID& id, ComPtr<IUnknown> object);
    ServedClass(const ServedClass&) = delete;
    ~ServedClass() { CoRevokeClassObject(cookie_); }

    // The Basic expression that creates it.
    std::wstring creation() const;

private:
    CLSID id_;
    DWORD cookie_ = 0;
};

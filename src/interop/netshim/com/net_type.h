// A type as the engine holds it.
#pragma once

#include "interop/netshim/com/guard.h"
#include "ovb/interfaces.h"

#include <map>

// What the engine has attached to each type, for CookieFromVT.
using TypeCookies = std::map<ClassId, LONGLONG>;

// Several objects may stand for one type, since each resolving of a name makes a new one. They
// agree on the cookie because the map is shared and its key is the class id.
class NetType final : public ShimObject<_NetType> {
public:
    NetType(const NetClass& type, std::shared_ptr<TypeCookies> cookies) : type_(type), cookies_(std::move(cookies)) {}

    STDMETHODIMP get_Name(BSTR* result) override;
    STDMETHODIMP get_VT(LONG* result) override;
    STDMETHODIMP Connect(LONGLONG cookie) override;
    STDMETHODIMP Createable(VARIANT_BOOL* result) override;
    STDMETHODIMP Disconnect() override;
    STDMETHODIMP InvokeMember(_Box* box, BSTR name, short invokeKind, SAFEARRAY** arguments, SAFEARRAY* names,
                              _Box** exception, _Box** result) override;
    STDMETHODIMP Keywords(BSTR* result) override;
    STDMETHODIMP Validate(BSTR name, short invokeKind, SAFEARRAY* types, SAFEARRAY* names, LONG* result) override;

private:
    // A reference, not a copy: the class must outlive this object.
    const NetClass& type_;
    // Shared ownership keeps the map alive when the helper goes before its types.
    std::shared_ptr<TypeCookies> cookies_;
};

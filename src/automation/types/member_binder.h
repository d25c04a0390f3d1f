#pragma once

#include "base/com_object.h"

// An ITypeComp for a type that has members but no nested types. A derived class only has to find the member.
class MemberBinder : public BareComObject<ITypeComp> {
public:
    HRESULT STDMETHODCALLTYPE Bind(LPOLESTR name, ULONG, WORD flags, ITypeInfo** type, DESCKIND* kind,
                                   BINDPTR* binding) override {
        if (!type || !kind || !binding) return E_POINTER;
        *type = nullptr;
        *kind = DESCKIND_NONE;
        DESCKIND found = DESCKIND_NONE;
        const HRESULT status = findMember(name, flags, found, *binding);
        if (FAILED(status) || found == DESCKIND_NONE) return status;
        *kind = found;
        return owner_.copyTo(type);
    }
    HRESULT STDMETHODCALLTYPE BindType(LPOLESTR, ULONG, ITypeInfo** type, ITypeComp** binder) override {
        if (type) *type = nullptr;
        if (binder) *binder = nullptr;
        return E_NOTIMPL;
    }

protected:
    // `owner` is the type that callers are told the member belongs to.
    explicit MemberBinder(ITypeInfo& owner) : owner_(&owner) {}

    virtual HRESULT findMember(LPOLESTR name, WORD flags, DESCKIND& kind, BINDPTR& binding) = 0;

private:
    ComPtr<ITypeInfo> owner_;
};

// The built-in routines as an IDispatch: a member's name is the routine's keyword, and its DISPID the token's number.
#pragma once

#include "host/objects/support_error_info.h"
#include "host/unit/unit_link.h"

class OV_BasicObject final : public OV_SupportErrorInfo<IDispatch> {
public:
    explicit OV_BasicObject(SharedUnitLink unit) : unit_(std::move(unit)) {}

    STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override;

private:
    void* findInterface(REFIID iid) override;
    ComPtr<ITypeInfo> typeInfo() override;

    SharedUnitLink unit_;
};

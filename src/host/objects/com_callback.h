// How .NET code calls a script delegate. The managed helper holds this object for as long as it serves the unit.
#pragma once

#include "host/objects/support_error_info.h"
#include "host/unit/unit_link.h"
#include "ovb/interfaces.h"

class OV_ComCallback final : public OV_SupportErrorInfo<ComCallback> {
public:
    explicit OV_ComCallback(SharedUnitLink unit) : unit_(std::move(unit)) {}

    // The boxes of by-reference parameters receive what the delegate left in them.
    STDMETHODIMP ComDelegateInvoke(LONGLONG delegateAddress, SAFEARRAY** arguments, _Box** result) override;

private:
    SharedUnitLink unit_;
};

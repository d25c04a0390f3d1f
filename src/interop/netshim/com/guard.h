// The border of the stand-in, where an exception turns into what the engine expects of that method.
#pragma once

#include "base/com_object.h"
#include "base/com_result.h"
#include "interop/netshim/values/net_exception.h"

// An object whose failures come with error information.
template <class Dual> class ShimObject : public DispatchObject<Dual, ISupportErrorInfo> {
public:
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID) override { return S_OK; }
};

// The body of a method: an exception is a failure with error information.
template <class Work> HRESULT Guard(Work&& work) noexcept {
    return GuardComMethod([&] {
        try {
            work();
            return S_OK;
        } catch (const Thrown& thrown) {
            return ReportException(thrown.exception);
        }
    });
}

// The same for a method with a result.
template <class Out, class Work> HRESULT Answer(Out* result, Work&& work) noexcept {
    if (!result) return E_POINTER;
    *result = {};
    return Guard([&] {
        if constexpr (std::is_same_v<Out, VARIANT>)
            *result = work().detach();
        else
            Check(StoreResult(*result, work()));
    });
}

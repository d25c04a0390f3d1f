#pragma once

#include "base/platform.h"

#include <utility>

// Owns the strings of the EXCEPINFO that a failed IDispatch::Invoke fills in.
class ExcepInfo : public EXCEPINFO {
public:
    ExcepInfo() : EXCEPINFO{} {}
    ExcepInfo(const ExcepInfo&) = delete;
    ExcepInfo& operator=(const ExcepInfo&) = delete;
    ~ExcepInfo() { clear(); }

    EXCEPINFO* put() {
        clear();
        return this;
    }
    [[nodiscard]] EXCEPINFO detach() { return std::exchange<EXCEPINFO>(*this, EXCEPINFO{}); }

    // A server may put off describing its failure until somebody asks.
    void fillIn() {
        if (const auto fill = std::exchange(pfnDeferredFillIn, nullptr)) fill(this);
    }
    void clear() {
        const EXCEPINFO held = detach();
        SysFreeString(held.bstrSource);
        SysFreeString(held.bstrDescription);
        SysFreeString(held.bstrHelpFile);
    }
};

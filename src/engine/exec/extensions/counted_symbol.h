#pragma once

#include "engine/core/object.h"

// A symbol that several projects, sites and instances share. It is born with one reference.
class CountedSymbol : public OV_ {
public:
    void addref() { ++references_; }
    void release() {
        if (--references_ == 0) delete this;
    }
    // For ComPtr.
    void AddRef() { addref(); }
    void Release() { release(); }

private:
    std::uint32_t references_ = 1;
};

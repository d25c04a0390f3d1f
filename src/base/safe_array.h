#pragma once

#include "base/handle.h"
#include "base/platform.h"

#include <span>

// Owns a SAFEARRAY and its elements.
using SafeArray = UniqueHandle<SAFEARRAY*, SafeArrayDestroy>;

// The number of elements over all dimensions; 0 for a null array.
inline size_t SafeArrayElementCount(const SAFEARRAY* array) {
    if (!array || array->cDims == 0) return 0;
    size_t count = 1;
    for (const SAFEARRAYBOUND& bound : std::span(array->rgsabound, array->cDims)) count *= bound.cElements;
    return count;
}

// The elements of a SAFEARRAY, which stays locked while this lives. Null arrays and failed locks have no elements.
template <class T> class SafeArrayAccess {
public:
    explicit SafeArrayAccess(SAFEARRAY* array) : array_(array), status_(array ? SafeArrayLock(array) : E_INVALIDARG) {
        if (SUCCEEDED(status_)) elements_ = {static_cast<T*>(array->pvData), SafeArrayElementCount(array)};
    }
    SafeArrayAccess(const SafeArrayAccess&) = delete;
    SafeArrayAccess& operator=(const SafeArrayAccess&) = delete;
    ~SafeArrayAccess() {
        if (SUCCEEDED(status_)) SafeArrayUnlock(array_);
    }

    HRESULT status() const { return status_; }
    explicit operator bool() const { return SUCCEEDED(status_); }
    std::span<T> span() const { return elements_; }
    T* data() const { return elements_.data(); }
    size_t size() const { return elements_.size(); }
    T& operator[](size_t index) const { return elements_[index]; }
    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

private:
    SAFEARRAY* array_;
    HRESULT status_;
    std::span<T> elements_;
};

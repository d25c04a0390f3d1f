// How a COM method hands a value to its caller.
#pragma once

#include "base/bstr.h"
#include "base/com_ptr.h"
#include "base/memory_guard.h"

#include <type_traits>

// Each stores into an [out] parameter, which then owns the value.
template <class Out, class Number>
    requires std::is_arithmetic_v<Out>
HRESULT StoreResult(Out& result, Number value) {
    if constexpr (std::is_same_v<Number, bool>)
        result = value ? VARIANT_TRUE : VARIANT_FALSE;
    else
        result = static_cast<Out>(value);
    return S_OK;
}
inline HRESULT StoreResult(BSTR& result, Bstr text) {
    result = text.detach();
    return S_OK;
}
inline HRESULT StoreResult(BSTR& result, std::wstring_view text) {
    result = Bstr(text).detach();
    return result ? S_OK : E_OUTOFMEMORY;
}
template <class Out, class T> HRESULT StoreResult(Out*& result, ComPtr<T> object) {
    result = object.detach();
    return S_OK;
}

// The whole body of a method that only works out a value.
template <class Out, class Work> HRESULT ReturnResult(Out* result, Work&& work) {
    if (!result) return E_POINTER;
    *result = {};
    return GuardComMethod([&] { return StoreResult(*result, work()); });
}

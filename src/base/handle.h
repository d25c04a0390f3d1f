#pragma once

#include "base/platform.h"

#include <type_traits>
#include <utility>

// Which values of a handle type stand for none; an owner keeps them as T{}.
//
// Windows reports failure with null in some functions and INVALID_HANDLE_VALUE in others, for the handles that are
// pointers: both mean none.
struct NullOrInvalidHandle {
    template <class T> static bool isnone(T handle) {
        return handle == T{} || static_cast<const void*>(handle) == INVALID_HANDLE_VALUE;
    }
};
// The handles that are numbers, such as CryptoAPI's: only 0 means none.
struct ZeroHandle {
    template <class T> static bool isnone(T handle) { return handle == T{}; }
};

template <class T> using DefaultNone = std::conditional_t<std::is_pointer_v<T>, NullOrInvalidHandle, ZeroHandle>;

// Owns a handle of type T that the function Close gives back. T{} means none.
template <class T, auto Close, class None = DefaultNone<T>> class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(T handle) : handle_(None::isnone(handle) ? T{} : handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.detach()) {}
    UniqueHandle& operator=(UniqueHandle other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~UniqueHandle() {
        if (handle_) Close(handle_);
    }

    T get() const { return handle_; }
    explicit operator bool() const { return handle_ != T{}; }
    // For an [out] parameter: closes what was held.
    T* put() {
        reset();
        return &handle_;
    }
    [[nodiscard]] T detach() { return std::exchange(handle_, T{}); }
    void reset(T handle = T{}) { *this = UniqueHandle(handle); }

private:
    T handle_{};
};

using Handle = UniqueHandle<HANDLE, CloseHandle>;
using FindHandle = UniqueHandle<HANDLE, FindClose>;
using LibraryHandle = UniqueHandle<HMODULE, FreeLibrary>;
using GlobalMemory = UniqueHandle<HGLOBAL, GlobalFree>;
using WindowHandle = UniqueHandle<HWND, DestroyWindow>;
using MenuHandle = UniqueHandle<HMENU, DestroyMenu>;
using IconHandle = UniqueHandle<HICON, DestroyIcon>;
using MemoryDc = UniqueHandle<HDC, DeleteDC>;
template <class T> using GdiObject = UniqueHandle<T, DeleteObject>;
template <class T> using LocalMemory = UniqueHandle<T*, LocalFree>;
template <class T> using TaskMemory = UniqueHandle<T*, CoTaskMemFree>;

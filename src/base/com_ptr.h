#pragma once

#include "base/platform.h"

#include <cstddef>
#include <type_traits>
#include <utility>

// Owns one reference to anything with AddRef and Release.
template <class T> class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    // Adds a reference of its own; see adopt() for a reference that the caller already holds.
    ComPtr(T* object) : object_(object) {
        if (object_) object_->AddRef();
    }
    ComPtr(const ComPtr& other) : ComPtr(other.object_) {}
    ComPtr(ComPtr&& other) noexcept : object_(other.detach()) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    ComPtr(ComPtr<U> other) : object_(other.detach()) {}
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~ComPtr() { reset(); }

    static ComPtr adopt(T* object) {
        ComPtr owner;
        owner.object_ = object;
        return owner;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const ComPtr& other) const { return object_ == other.object_; }
    bool operator==(const T* other) const { return object_ == other; }

    // For an [out] parameter: releases what was held.
    T** put() {
        reset();
        return &object_;
    }
    void** putVoid() { return reinterpret_cast<void**>(put()); }
    // For an [in, out] parameter: keeps what is held.
    T** address() { return &object_; }
    [[nodiscard]] T* detach() { return std::exchange(object_, nullptr); }
    // The pointer is null before Release runs, since that may call back into its owner.
    void reset() {
        if (T* object = detach()) object->Release();
    }

    // Hands a further reference to an [out] parameter.
    template <class U> HRESULT copyTo(U** result) const {
        if (!result) return E_POINTER;
        *result = ComPtr(*this).detach();
        return S_OK;
    }
    // Another interface of the object, or null.
    template <class U> ComPtr<U> as(REFIID iid = __uuidof(U)) const;

private:
    T* object_ = nullptr;
};

// An interface of `object`; null when it has none or is null itself.
template <class U, class T> ComPtr<U> QueryAs(T* object, REFIID iid = __uuidof(U)) {
    void* result = nullptr;
    if (!object || FAILED(object->QueryInterface(iid, &result))) return nullptr;
    return ComPtr<U>::adopt(static_cast<U*>(result));
}

template <class T> template <class U> ComPtr<U> ComPtr<T>::as(REFIID iid) const { return QueryAs<U>(object_, iid); }

// COM identity: two interfaces belong to one object when their IUnknowns are the same.
inline bool IsSameObject(IUnknown* left, IUnknown* right) {
    return left == right || (left && right && QueryAs<IUnknown>(left) == QueryAs<IUnknown>(right));
}

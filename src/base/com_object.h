// The base of every COM object.
//
//     class Enumerator : public ComObject<IEnumVARIANT> { ... };
//     class Unit : public DispatchObject<IUnit, ISupportErrorInfo> { ... };
//     ComPtr<Unit> unit = MakeComObject<Unit>(arguments);
//
// An object is born with one reference, which its creator owns.
#pragma once

#include "base/com_ptr.h"
#include "base/platform.h"
#include "base/type_library.h"

#include <atomic>
#include <new>
#include <type_traits>
#include <utility>

// Counts the COM objects alive in this module, which must not be unloaded while there are any.
class LiveComObject {
public:
    static long count() { return count_; }
    // The same lock without an object.
    static void lock() { ++count_; }
    static void unlock() {
        if (--count_ != 0) return;
        if (const auto notify = onLastUnlock.load()) notify();
    }
    static inline std::atomic<void (*)()> onLastUnlock = nullptr;

    LiveComObject(const LiveComObject&) = delete;
    LiveComObject& operator=(const LiveComObject&) = delete;

protected:
    LiveComObject() { lock(); }
    ~LiveComObject() { unlock(); }

private:
    static inline std::atomic<long> count_ = 0;
};

inline void OV_LockModule(bool lock) { lock ? LiveComObject::lock() : LiveComObject::unlock(); }

// IUnknown for the listed interfaces. The first one is the object's identity, and its IDispatch if it derives from it.
template <class Primary, class... Others> class BareComObject : public Primary, public Others... {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override {
        if (!result) return E_POINTER;
        *result = findInterface(iid);
        if (!*result) return E_NOINTERFACE;
        static_cast<IUnknown*>(*result)->AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG remaining = --references_;
        if (remaining == 0) {
            // A lookup on another thread fails on either count, so the store needs no fence.
            references_.store(kDying, std::memory_order_relaxed);
            finalRelease();
        }
        return remaining;
    }

    // For a lookup that holds no reference: fails once the last one has gone.
    bool tryAddRef() {
        ULONG count = references_;
        while (count != 0 && count < kDying / 2)
            if (references_.compare_exchange_weak(count, count + 1)) return true;
        return false;
    }

    IUnknown* unknown() { return static_cast<Primary*>(this); }
    ULONG referenceCount() const { return references_; }

protected:
    BareComObject() = default;
    virtual ~BareComObject() = default;

    // The interface for `iid`, not counted, or null. Override it to answer for the bases of a listed interface, or
    // for an identifier known only at run time.
    virtual void* findInterface(REFIID iid) {
        Primary* primary = this;
        if (iid == IID_IUnknown || iid == __uuidof(Primary)) return primary;
        if (std::is_base_of_v<IDispatch, Primary> && iid == IID_IDispatch) return primary;
        void* found = nullptr;
        ((found = !found && iid == __uuidof(Others) ? static_cast<Others*>(this) : found), ...);
        return found;
    }
    // The last reference has gone.
    virtual void finalRelease() { delete this; }

private:
    // Far from zero, so that clean-up code can hand the object around without destroying it twice.
    static constexpr ULONG kDying = 0x40000000;

    std::atomic<ULONG> references_ = 1;
};

// An object of the engine, which holds the module lock for as long as it lives.
template <class Primary, class... Others>
class ComObject : private LiveComObject, public BareComObject<Primary, Others...> {};

// A COM object whose first interface is dual, with IDispatch driven by that interface's type information.
template <class Dual, class... Others> class DispatchObject : public ComObject<Dual, Others...> {
public:
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 1;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** result) override {
        if (!result) return E_POINTER;
        *result = nullptr;
        if (index != 0) return DISP_E_BADINDEX;
        *result = typeInfo().detach();
        return *result ? S_OK : TYPE_E_ELEMENTNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
        const ComPtr<ITypeInfo> info = typeInfo();
        return info ? info->GetIDsOfNames(names, count, ids) : TYPE_E_ELEMENTNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID iid, LCID, WORD flags, DISPPARAMS* arguments,
                                     VARIANT* result, EXCEPINFO* exception, UINT* badArgument) override {
        if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
        const ComPtr<ITypeInfo> info = typeInfo();
        if (!info) return TYPE_E_ELEMENTNOTFOUND;
        return info->Invoke(static_cast<Dual*>(this), member, flags, arguments, result, exception, badArgument);
    }

protected:
    // Override it for an interface that is described elsewhere than in this module's type library.
    virtual ComPtr<ITypeInfo> typeInfo() { return OwnTypeInfo(__uuidof(Dual)); }
};

// A new object, or null when memory has run out: the caller checks.
template <class T, class... Arguments> ComPtr<T> MakeComObject(Arguments&&... arguments) {
    return ComPtr<T>::adopt(new (std::nothrow) T(std::forward<Arguments>(arguments)...));
}

// A new object; std::bad_alloc when memory has run out, for code whose caller turns that into its failure.
template <class T, class... Arguments> ComPtr<T> MakeComObjectOrThrow(Arguments&&... arguments) {
    return ComPtr<T>::adopt(new T(std::forward<Arguments>(arguments)...));
}

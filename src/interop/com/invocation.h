// What every late-bound call shares: the arguments as Invoke wants them, and one call with what it complained of.
//
// The values stay on the value stack for as long as the call lasts. That keeps alive, and locked, whatever the
// by-reference arguments point into, so an ordinary call needs nothing from the heap.
#pragma once

#include "base/excep_info.h"
#include "base/variant.h"
#include "engine/core/extcall.h"
#include "engine/exec/core/code_imp.h"
#include "engine/core/operators.h"

#include <memory>
#include <span>

// Member names and conversions must not depend on the user's language.
inline constexpr LCID kInvokeLocale = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);

// The arguments of one call, the last one first. They start Empty.
class InvokeArguments {
public:
    InvokeArguments(IDispatch* callee, std::size_t count);
    InvokeArguments(const InvokeArguments&) = delete;
    InvokeArguments& operator=(const InvokeArguments&) = delete;
    ~InvokeArguments() { std::ranges::destroy(elements_); }

    Variant& operator[](std::size_t index) { return elements_[index]; }
    // By reference where the value has storage.
    void set(std::size_t index, OV_Value& value);
    // The same for a value that is about to be popped: a temporary gives its content away.
    void take(std::size_t index, OV_Value& value);

    DISPPARAMS parameters(std::span<const DISPID> named = {}) const {
        return {elements_.empty() ? nullptr : elements_.data(),
                named.empty() ? nullptr : const_cast<DISPID*>(named.data()), static_cast<UINT>(elements_.size()),
                static_cast<UINT>(named.size())};
    }

private:
    static constexpr std::size_t kInlineCount = 8;

    void adapt(Variant& argument, OV_Value& value);

    IDispatch* callee_;
    std::span<Variant> elements_;
    std::unique_ptr<VARIANT[]> overflow_;
    VARIANT inline_[kInlineCount];
};

// The name under which the value to assign travels, as argument 0.
inline constexpr DISPID kAssignedValueName[] = {DISPID_PROPERTYPUT};

// The parameters of a store without its value: those with which the same member is read.
inline DISPPARAMS WithoutAssignedValue(const DISPPARAMS& store) {
    return {store.cArgs > 1 ? store.rgvarg + 1 : nullptr, store.cNamedArgs > 1 ? store.rgdispidNamedArgs + 1 : nullptr,
            store.cArgs - 1, store.cNamedArgs - 1};
}

inline WORD InvokeFlagsFor(const OV_CodeImp& unit, Access access) {
    if (access == Access::Read) return DISPATCH_METHOD | DISPATCH_PROPERTYGET;
    if (access == Access::Call) return DISPATCH_METHOD;
    if (access == Access::Set) return DISPATCH_PROPERTYPUTREF;
    // The .NET dialect has no Set, so the server must choose.
    return unit.isnet() ? DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT;
}

class Invocation {
public:
    static constexpr UINT kNoArgument = ~0u;

    Invocation(OV_CodeImp& unit, IDispatch& object, const DISPPARAMS& parameters, Access access)
        : unit_(unit), object_(&object), parameters_(parameters), access_(access) {}

    // `result` is Empty, or null when none is wanted.
    HRESULT invoke(DISPID member, WORD flags, VARIANT* result) {
        const OV_DispExtcall record(unit_, object_.get(), member, parameters_, access_);
        // A store has no result, and some servers refuse to be asked for one.
        if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) result = nullptr;
        const HRESULT status =
            object_->Invoke(member, IID_NULL, kInvokeLocale, flags, &parameters_, result, &exception, &badArgument);
        return status == DISP_E_TYPEMISMATCH && result && refusesresult(member) ? invoke(member, flags, nullptr)
                                                                                : status;
    }
    // Raises the error that stands for what invoke() answered.
    [[gnu::cold]] void raise(HRESULT status);

    ExcepInfo exception;
    UINT badArgument = kNoArgument;

private:
    bool refusesresult(DISPID member) const;

    OV_CodeImp& unit_;
    ComPtr<IDispatch> object_; // the callee may drop the script's last reference to itself
    DISPPARAMS parameters_;
    Access access_;
};

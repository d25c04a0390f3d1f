// The engine's handle on one value.
#pragma once

#include "base/class_table.h"
#include "interop/netshim/com/guard.h"
#include "ovb/interfaces.h"

class Box final : public ShimObject<_Box> {
public:
    explicit Box(NetValue value) : value_(std::move(value)) { ClassTable<Box>::learn(static_cast<_Box*>(this)); }

    // Null when the object is not one of the stand-in's boxes.
    static const NetValue* contentOf(IUnknown* object);

    STDMETHODIMP GetValue(VARIANT* result) override;
    STDMETHODIMP SetValue(VARIANT value) override;
    STDMETHODIMP IsArray(VARIANT_BOOL* result) override;
    STDMETHODIMP IsComObject(VARIANT_BOOL* result) override;
    STDMETHODIMP IsError(VARIANT_BOOL* result) override;
    STDMETHODIMP IsMissing(VARIANT_BOOL* result) override;
    STDMETHODIMP IsNothing(VARIANT_BOOL* result) override;
    STDMETHODIMP IsReference(VARIANT_BOOL* result) override;
    STDMETHODIMP GetLBound(short dimension, LONG* result) override;
    STDMETHODIMP GetUBound(short dimension, LONG* result) override;
    STDMETHODIMP ExecMonadicOp(short op, _Box** result) override;
    STDMETHODIMP ExecDyadicOp(short op, _Box* right, _Box** result) override;
    STDMETHODIMP ExecBooleanOp(short op, _Box* right, VARIANT_BOOL* result) override;
    STDMETHODIMP ExecAssignOp(short op, _Box* right) override;
    STDMETHODIMP ToString2(BSTR* result) override;
    STDMETHODIMP Dispose(_Box** exception) override;
    STDMETHODIMP GetTypeName(VARIANT_BOOL raw, BSTR* result) override;
    STDMETHODIMP GetIndexed(SAFEARRAY* indexes, _Box** exception, VARIANT* result) override;
    STDMETHODIMP SetIndexed(SAFEARRAY* indexes, _Box** exception, VARIANT value) override;
    STDMETHODIMP GetRank(LONG* result) override;
    STDMETHODIMP GetEnumerator(_Box** result) override;
    STDMETHODIMP EnumeratorReset() override;
    STDMETHODIMP EnumeratorMoveNext(VARIANT_BOOL* result) override;
    STDMETHODIMP EnumeratorCurrent(_Box** result) override;
    STDMETHODIMP Copy(_Box** result) override;
    STDMETHODIMP ThrowException() override;

private:
    void* findInterface(REFIID iid) override;
    template <class Object> Object& content() const;

    NetValue value_;
};

ComPtr<_Box> NewBox(NetValue value);
Variant BoxedVariant(NetValue value);
// A null box is Nothing.
NetValue Unbox(_Box* box);
// Releases what the [in, out] parameter held.
void ReplaceBox(_Box** slot, NetValue value);

// Fails with the exception in a box; with anything else, as a type mismatch.
HRESULT ReportThrown(const NetValue& exception);

// The body of a method that runs .NET code: an exception goes into `exception`, and the method still succeeds.
template <class Work> HRESULT GuardCall(_Box** exception, Work&& work) noexcept {
    return Guard([&] {
        try {
            work();
        } catch (const Thrown& thrown) {
            if (!exception) throw;
            ReplaceBox(exception, thrown.exception);
        }
    });
}

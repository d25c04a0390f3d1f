// Lets a host object that implements IReDispatch appear as an ordinary IDispatch.
#include "base/com_object.h"
#include "base/variant.h"
#include "engine/links/host_link.h"
#include "ovb/interfaces.h"

namespace {

// Keeps the wrapped object alive and forwards the dispatch calls to its methods ending in 2. The
// wrapper has a COM identity of its own, so a reference to it is not one to the wrapped object.
class OV_ExtWrapperDisp final : public ComObject<IDispatch> {
public:
    explicit OV_ExtWrapperDisp(ComPtr<IReDispatch> wrapped) : wrapped_(std::move(wrapped)) {}

    // Support for error information is answered by the wrapped object itself, so that pointer
    // belongs to its identity and not to the wrapper's.
    STDMETHODIMP QueryInterface(REFIID iid, void** result) override {
        return iid == IID_ISupportErrorInfo ? wrapped_->QueryInterface(iid, result)
                                            : ComObject::QueryInterface(iid, result);
    }
    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return wrapped_->GetTypeInfoCount2(count); }
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** result) override {
        return wrapped_->GetTypeInfo2(index, locale, result);
    }
    STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
        return wrapped_->GetIDsOfNames2(iid, names, count, locale, ids);
    }
    STDMETHODIMP Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override {
        // Invoke2 is always given a place for the result, even when the caller wants none. What it
        // leaves there is freed on return.
        Variant unwanted;
        return wrapped_->Invoke2(member, iid, locale, flags, arguments, result ? result : &unwanted, exception,
                                 badArgument);
    }

private:
    const ComPtr<IReDispatch> wrapped_;
};

} // namespace

ComPtr<IDispatch> OV_WrapReDispatch(IDispatch* object) {
    ComPtr<IReDispatch> wrapped = QueryAs<IReDispatch>(object);
    return wrapped ? MakeComObject<OV_ExtWrapperDisp>(std::move(wrapped)) : nullptr;
}

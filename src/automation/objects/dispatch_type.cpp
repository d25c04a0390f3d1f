// An existing IDispatch that is given the type information it lacks.

#include "automation/support/ansi_text.h"
#include "base/com_object.h"
#include "base/type_desc.h"
#include "ovb/automation/objects.h"
#include "ovb/automation/type_queries.h"

namespace {

// The stand-in that `wrap` makes for `object`, or else the object itself.
template <class Interface> ComPtr<Interface> Wrapped(ComPtr<Interface> object, OaWrapProc wrap) {
    void* wrapper = nullptr;
    if (!object || !wrap || FAILED(wrap(__uuidof(Interface), object.get(), &wrapper)) || !wrapper) return object;
    return ComPtr<Interface>::adopt(static_cast<Interface*>(wrapper));
}

class OA_DispatchType final : public BareComObject<IDispatch> {
public:
    OA_DispatchType(ComPtr<IDispatch> inner, ITypeInfo& type) : inner_(std::move(inner)) { setType(&type); }
    OA_DispatchType(ComPtr<IDispatch> inner, Bstr iidText, OaWrapProc wrapObject, OaWrapProc wrapLibrary)
        : inner_(std::move(inner)), iidText_(std::move(iidText)), wrapObject_(wrapObject), wrapLibrary_(wrapLibrary) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override {
        if (!result || iid == IID_IUnknown) return BareComObject::QueryInterface(iid, result);
        const bool known = iid == IID_IDispatch || (loadType() && iid == iid_);
        *result = known ? Wrapped<IDispatch>(this, wrapObject_).detach() : nullptr;
        return known ? S_OK : E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = loadType() ? 1 : 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** type) override {
        if (type) *type = nullptr;
        if (index != 0) return DISP_E_BADINDEX;
        return loadType() ? type_.copyTo(type) : E_FAIL;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return inner_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments,
                                     VARIANT* result, EXCEPINFO* exception, UINT* badArgument) override {
        return inner_->Invoke(member, iid, locale, flags, arguments, result, exception, badArgument);
    }

private:
    bool loadType() {
        if (type_) return true;
        const auto library = Wrapped(ComPtr<ITypeLib>::adopt(OA_LoadLib(nullptr)), wrapLibrary_);
        IID iid;
        if (IIDFromString(iidText_.get(), &iid) == S_OK)
            setType(ComPtr<ITypeInfo>::adopt(OA_LoadType(library.get(), iid)));
        return static_cast<bool>(type_);
    }

    void setType(ComPtr<ITypeInfo> type) {
        type_ = std::move(type);
        const auto dispatchType = ComPtr<ITypeInfo>::adopt(OA_GetDispatchType(type_.get()));
        if (const TypeAttr attributes{dispatchType.get()}) iid_ = attributes->guid;
    }

    ComPtr<IDispatch> inner_;
    ComPtr<ITypeInfo> type_;
    IID iid_ = IID_IDispatch;
    Bstr iidText_;
    OaWrapProc wrapObject_ = nullptr;
    OaWrapProc wrapLibrary_ = nullptr;
};

} // namespace

IDispatch* OA_BindDispatch(IDispatch* dispatch, ITypeInfo* type) {
    return dispatch && type ? MakeComObject<OA_DispatchType>(dispatch, *type).detach() : dispatch;
}

IDispatch* OA_BindMFC(IDispatch* dispatch, const char* iid, OaWrapProc wrapObject, OaWrapProc wrapLibrary) {
    if (!dispatch || !iid) return dispatch;
    return MakeComObject<OA_DispatchType>(ComPtr<IDispatch>::adopt(dispatch), Widened(iid), wrapObject, wrapLibrary)
        .detach();
}

ITypeLib* OA_WrapMFCLib(ITypeLib* library, OaWrapProc wrapLibrary) {
    return Wrapped(ComPtr<ITypeLib>::adopt(library), wrapLibrary).detach();
}

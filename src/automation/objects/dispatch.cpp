// An IDispatch over a plain object and its type.

#include "automation/objects/error_bracket.h"
#include "automation/objects/own_object.h"
#include "base/com_object.h"
#include "base/type_desc.h"
#include "ovb/automation/objects.h"
#include "ovb/automation/type_queries.h"

namespace {

class OA_Dispatch final : public BareComObject<IDispatch> {
public:
    static constexpr IID kClassId = {0x6D0E3A42, 0x97C2, 0x4B58, {0xA1, 0x3F, 0x52, 0xC8, 0x0B, 0x7E, 0xD4, 0x19}};

    OA_Dispatch(ITypeInfo& type, OaDestroyProc destroy, void* object, void* context)
        : type_(&type), invokeType_(&type), destroy_(destroy), object_(object), context_(context) {
        ClassTable<OA_Dispatch>::learn(static_cast<IDispatch*>(this));
        // A method-definition type has no default interface, and makes the calls itself.
        const auto dispatchType = ComPtr<ITypeInfo>::adopt(OA_GetDispatchType(&type));
        if (dispatchType) invokeType_ = dispatchType;
        if (const TypeAttr attributes{dispatchType.get()}) iid_ = attributes->guid;
    }
    ~OA_Dispatch() override {
        if (destroy_) destroy_(object_, context_);
    }

    void* object() const { return object_; }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 1;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** type) override {
        if (type) *type = nullptr;
        return index == 0 ? type_.copyTo(type) : DISP_E_BADINDEX;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        return iid == IID_NULL ? type_->GetIDsOfNames(names, count, ids) : DISP_E_UNKNOWNINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID iid, LCID, WORD flags, DISPPARAMS* arguments,
                                     VARIANT* result, EXCEPINFO* exception, UINT* badArgument) override {
        if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
        // The member may give up the last reference.
        const ComPtr<IDispatch> alive(this);
        OaErrorBracket bracket(exception);
        return bracket.finish(invokeType_->Invoke(object_, member, flags, arguments, result, exception, badArgument));
    }

private:
    void* findInterface(REFIID iid) override {
        return BareComObject::findInterface(iid == iid_ || iid == kClassId ? IID_IDispatch : iid);
    }

    ComPtr<ITypeInfo> type_;
    ComPtr<ITypeInfo> invokeType_;
    IID iid_ = IID_IDispatch;
    OaDestroyProc destroy_;
    void* object_;
    void* context_;
};

} // namespace

IDispatch* OA_CreateDispatch(ITypeInfo* type, OaDestroyProc destroy, void* object, void* context) {
    return type ? MakeComObject<OA_Dispatch>(*type, destroy, object, context).detach() : nullptr;
}

void* OA_GetDispatchData(IDispatch* dispatch) {
    const OA_Dispatch* own = AsOwnObject<OA_Dispatch>(dispatch);
    return own ? own->object() : nullptr;
}

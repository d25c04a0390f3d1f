#include "base/com_object.h"
#include "ovb/automation/objects.h"

namespace {

class OA_ClassFactory final : public BareComObject<IClassFactory> {
public:
    OA_ClassFactory(ITypeInfo* type, OaCreateProc create, OaLockProc lock, void* context)
        : type_(type), create_(create), lock_(lock), context_(context) {}

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** result) override {
        if (!result) return E_POINTER;
        *result = nullptr;
        const auto object = ComPtr<IDispatch>::adopt(!outer && create_ ? create_(type_.get(), context_) : nullptr);
        // Clients know this one code for every object that could not be made.
        return object ? object->QueryInterface(iid, result) : CLASS_E_NOAGGREGATION;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
        if (lock_) lock_(lock ? 1 : -1, context_);
        return S_OK;
    }

private:
    ComPtr<ITypeInfo> type_;
    OaCreateProc create_;
    OaLockProc lock_;
    void* context_;
};

} // namespace

IClassFactory* OA_CreateClass(ITypeInfo* type, OaCreateProc create, OaLockProc lock, void* context) {
    return MakeComObject<OA_ClassFactory>(type, create, lock, context).detach();
}

IDispatch* OA_CreateInstance(IClassFactory* factory) {
    void* object = nullptr;
    const bool created = factory && SUCCEEDED(factory->CreateInstance(nullptr, IID_IDispatch, &object));
    return created ? static_cast<IDispatch*>(object) : nullptr;
}

// ovb9_netshim.dll stands in for the .NET loader, the runtime and the managed helper, so that the OVB.NET dialect runs
// on a machine that has none of them. It knows the types that the language itself needs (values/classes.def) and loads
// no assemblies.
//
// A host registers the class object for its own process, or hands a helper to CU_CreateCodeUnitExW. Nothing is written
// to the registry.

#include "interop/netshim/com/guard.h"
#include "interop/netshim/com/net_util.h"

namespace {

constexpr CLSID kLoaderClass = {0x97E9FEBC, 0x6A82, 0x4AEA, {0x9F, 0x58, 0xB9, 0x4A, 0x09, 0x97, 0x09, 0x98}};

// The helper is built in, so no assembly is ever read.
class Loader final : public ShimObject<_ComUtil2> {
public:
    STDMETHODIMP get_Version(BSTR* result) override {
        return Answer(result, [] { return kStandInVersion; });
    }
    STDMETHODIMP CreateNetUtil(BSTR, IDispatch** result) override { return Answer(result, NewNetUtil); }
    STDMETHODIMP LoadNetUtilAssembly(SAFEARRAY**) override { return S_OK; }
};

class LoaderFactory final : public BareComObject<IClassFactory> {
public:
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** result) override {
        if (!result) return E_POINTER;
        *result = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        return GuardComMethod([&] { return MakeComObjectOrThrow<Loader>()->QueryInterface(iid, result); });
    }

    STDMETHODIMP LockServer(BOOL lock) override {
        OV_LockModule(lock);
        return S_OK;
    }
};

} // namespace

STDAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    if (classId != kLoaderClass) return CLASS_E_CLASSNOTAVAILABLE;
    return GuardComMethod([&] { return MakeComObjectOrThrow<LoaderFactory>()->QueryInterface(iid, result); });
}

STDAPI DllCanUnloadNow() { return LiveComObject::count() == 0 ? S_OK : S_FALSE; }

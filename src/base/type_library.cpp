#include "base/type_library.h"

#include "base/this_module.h"

namespace {

ITypeLib* LoadOwnTypeLibrary() {
    ITypeLib* library = nullptr;
    return SUCCEEDED(LoadTypeLibEx(ModulePath(ThisModule()).c_str(), REGKIND_NONE, &library)) ? library : nullptr;
}

} // namespace

ComPtr<ITypeLib> OwnTypeLibrary() {
    // Never released: static destructors run under the loader lock, where calling into Automation is not safe.
    static ITypeLib* const library = LoadOwnTypeLibrary();
    return library;
}

ComPtr<ITypeInfo> OwnTypeInfo(REFGUID guid) {
    ComPtr<ITypeInfo> info;
    if (const ComPtr<ITypeLib> library = OwnTypeLibrary()) library->GetTypeInfoOfGuid(guid, info.put());
    return info;
}

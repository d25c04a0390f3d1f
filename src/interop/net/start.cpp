// From a machine's .NET loader to a running helper. Every failure is silent: the unit just goes without .NET.

#include "base/this_module.h"
#include "engine/core/names.h"
#include "engine/core/process_services.h"
#include "interop/com/create_object.h"
#include "interop/net/helper.h"
#include "interop/startup.h"
#include "ovb/library.h"

#include <atomic>

namespace {

constexpr CLSID kLoaderClass = {0x97E9FEBC, 0x6A82, 0x4AEA, {0x9F, 0x58, 0xB9, 0x4A, 0x09, 0x97, 0x09, 0x98}};
constexpr std::wstring_view kOldestLoader = L"2.9.01.029";
constexpr std::wstring_view kOldestHelper = L"2.9.30.053";
constexpr std::wstring_view kAssemblyFile = L"ovb9_net.dll";
// The resource of each build of the helper is numbered for its runtime: 20 for 2.0.
constexpr WORD kAssemblyResources[] = {20};

std::atomic<bool> anyHelperStarted = false;

// Makes versions comparable as texts: the last part gets three digits, the one before it two.
std::wstring OV_PadVersion(std::wstring version) {
    for (const std::size_t distance : {2, 3, 5, 6}) {
        if (version.size() > distance && version[version.size() - distance] == L'.')
            version.insert(version.size() - distance + 1, 1, L'0');
    }
    return version;
}

template <class Component> bool IsAtLeast(Component& component, std::wstring_view oldest) {
    const Bstr version = GetManaged<Bstr>(&component, &Component::get_Version);
    return OV_CompareNoCase(OV_PadVersion(version.str()), oldest) >= 0;
}

// Empty when there is no such resource.
std::span<const std::byte> EmbeddedAssembly(WORD id) {
    const HRSRC resource = FindResourceW(ThisModule(), MAKEINTRESOURCEW(id), L"DllFile");
    const HGLOBAL loaded = resource ? LoadResource(ThisModule(), resource) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return {};
    return {static_cast<const std::byte*>(bytes), SizeofResource(ThisModule(), resource)};
}

SafeArray OV_ReadNetDllArray(WORD id) {
    const std::span<const std::byte> assembly = EmbeddedAssembly(id);
    if (assembly.empty()) return {};
    SafeArray image(SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(assembly.size())));
    if (image) std::ranges::copy(assembly, static_cast<std::byte*>(image.get()->pvData));
    return image;
}

ComPtr<IDispatch> CreateFromResource(_ComUtil2& loader, WORD id) {
    // This first request only shows whether the runtime starts.
    if (ComPtr<IDispatch> unused; FAILED(loader.CreateNetUtil(nullptr, unused.put()))) return nullptr;
    SAFEARRAY* image = OV_ReadNetDllArray(id).detach();
    if (!image) return nullptr;
    const HRESULT status = loader.LoadNetUtilAssembly(&image);
    const SafeArray handedBack(image);
    if (FAILED(status)) return nullptr;
    return GetManaged<ComPtr<IDispatch>>(&loader, &_ComUtil2::CreateNetUtil, nullptr);
}

// A file beside the engine is preferred to the assembly inside it.
ComPtr<IDispatch> CreateHelper(_ComUtil2& loader, WORD resourceId) {
    std::wstring path = ModulePath(ThisModule());
    if (const std::size_t separator = path.rfind(L'\\'); separator != std::wstring::npos) {
        path.replace(separator + 1, std::wstring::npos, kAssemblyFile);
        ComPtr<IDispatch> helper;
        if (FAILED(loader.CreateNetUtil(Bstr(path).get(), helper.put()))) return nullptr;
        if (helper) return helper;
    }
    return CreateFromResource(loader, resourceId);
}

ComPtr<_NetUtil> LoadHelper() {
    ComPtr<IUnknown> object;
    if (FAILED(CoCreateInstance(kLoaderClass, nullptr, kServerContexts, IID_IUnknown, object.putVoid())))
        return nullptr;
    const ComPtr<_ComUtil2> loader = object.as<_ComUtil2>();
    if (!loader || !IsAtLeast(*loader, kOldestLoader)) return nullptr;
    for (const WORD resourceId : kAssemblyResources) {
        if (ComPtr<_NetUtil> helper = CreateHelper(*loader, resourceId).as<_NetUtil>()) return helper;
    }
    return nullptr;
}

} // namespace

ComPtr<_NetUtil> OV_StartNetHelper(ComPtr<_NetUtil> supplied) {
    ComPtr<_NetUtil> helper = supplied ? std::move(supplied) : LoadHelper();
    if (!helper || !IsAtLeast(*helper, kOldestHelper) ||
        !AskManaged(helper.get(), &_NetUtil::CompatibilityCheck, OV_VersionText().bstr().get())) {
        return nullptr;
    }
    anyHelperStarted = true;
    return helper;
}

bool OV_AnyNetHelperStarted() { return anyHelperStarted.load(std::memory_order_relaxed); }

unsigned OV_ReadNetDll(unsigned short resourceId, void* buffer) {
    const std::span<const std::byte> assembly = EmbeddedAssembly(resourceId);
    if (buffer) std::ranges::copy(assembly, static_cast<std::byte*>(buffer));
    return static_cast<unsigned>(assembly.size());
}

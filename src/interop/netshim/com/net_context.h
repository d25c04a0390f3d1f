// The namespaces that a project or a module has imported, and the names that it can therefore see.
#pragma once

#include "interop/netshim/com/guard.h"
#include "ovb/interfaces.h"

class NetContext final : public ShimObject<_NetContext> {
public:
    explicit NetContext(ComPtr<NetContext> parent) : parent_(std::move(parent)) {}

    // Those in force in `context`, which may be null.
    static std::vector<std::wstring> importsOf(const NetContext* context);

    STDMETHODIMP AddAssembly(short system, short user, VARIANT assembly, VARIANT_BOOL* result) override;
    STDMETHODIMP AddImport(BSTR prefix, VARIANT_BOOL* result) override;
    STDMETHODIMP Detach() override;
    STDMETHODIMP NetNames(LONG flags, BSTR prefix, BSTR imports, BSTR* result) override;

private:
    ComPtr<NetContext> parent_;
    std::vector<std::wstring> imports_;
};

// Null for an unknown name.
const NetClass* ResolveType(std::wstring_view name, std::span<const std::wstring> imports);
// What LoadAssembly answers for the one assembly there is.
ComPtr<IDispatch> CoreAssembly();

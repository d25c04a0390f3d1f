// What the type information and the type library of a script module have in common. Both read the module as it is at
// each call, and COM clients may hold them longer than it lives: it then detaches them, and they answer E_FAIL.
#pragma once

#include "base/com_object.h"
#include "base/memory_guard.h"
#include "engine/core/locks.h"
#include "engine/core/api_entry.h"
#include "engine/core/modules/macro.h"
#include "engine/core/type.h"

#include <optional>

// The custom data that editors read. The number is the last digit of the first group of the GUID.
enum class CustomData { ModuleName = 0, FirstLine = 1, LineCount = 2, ModuleKind = 3, Uses = 4, NetType = 5 };

std::optional<CustomData> CustomDataOf(const GUID& guid);
// The kinds that every part of a module answers; E_INVALIDARG for any other.
HRESULT GetModuleCustomData(const OV_Macro& module, const GUID& guid, VARIANT* value);

// The records, enumerations and delegates that a module declares.
std::span<OV_Type* const> DeclaredTypes(const OV_Macro& module);

struct Documentation {
    std::wstring name;
    std::wstring_view description{};
    DWORD helpcontext = 0;
};

// The outputs of a GetDocumentation, each of which may be null. They start out cleared.
class DocumentationOutputs {
public:
    DocumentationOutputs(BSTR* name, BSTR* description, DWORD* helpContext, BSTR* helpFile);
    // The module's name stands in for a help file.
    HRESULT fill(const OV_Macro& module, const Documentation& documentation) const;

private:
    BSTR* name_;
    BSTR* description_;
    DWORD* helpContext_;
    BSTR* helpFile_;
};

template <class Interface> class ModuleView : public ComObject<Interface>, public TypeInfoCache {
public:
    void detach() final {
        {
            const OV_Lock lock(OV_LinksLock);
            module_ = nullptr;
        }
        this->Release();
    }

protected:
    // The first reference is the cache's.
    explicit ModuleView(OV_Macro& module) : module_(&module) {}

    // Runs the body of a method inside the module's code unit.
    template <class Body> HRESULT enter(Body body) const {
        OV_Lock lock(OV_LinksLock);
        OV_Macro* module = module_;
        lock.unlock();
        if (!module) return E_FAIL;
        return GuardComMethod([&]() -> HRESULT {
            const ApiEntryFrame frame(module->codeimp());
            return body(*module);
        });
    }
    // The same for a method with a result, which is cleared first.
    template <class Result, class Body> HRESULT answer(Result* result, Body body) const {
        if (!result) return E_INVALIDARG;
        *result = Result{};
        return enter(body);
    }
    HRESULT unsupported() const {
        return enter([](OV_Macro&) { return E_NOTIMPL; });
    }

private:
    OV_Macro* module_;
};

// The library that holds all the type information of a module; null while the module has no type.
ComPtr<ITypeLib> OV_TypeLibOfModule(OV_Macro& module);

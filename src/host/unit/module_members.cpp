// The members that manage projects and modules, and hand out the objects through which their code is called.
#include "base/scope_exit.h"
#include "engine/core/names.h"
#include "engine/core/modules/macroobject.h"
#include "engine/core/modules/project.h"
#include "engine/core/modules/project_scope.h"
#include "engine/links/instance_link.h"
#include "host/handlers/factories.h"
#include "host/unit/code.h"
#include "host/unit/traced.h"

namespace {

constexpr std::wstring_view kNewInstancePrefix = L"*NewInstance";
constexpr std::size_t kKeyDigits = 8;

// "*NewInstance" and a hexadecimal key name an instance that already exists.
ComPtr<IDispatch> FindNewInstance(const OV_Project* project, std::wstring_view name) {
    const std::wstring digits(name.substr(kNewInstancePrefix.size(), kKeyDigits));
    const OV_Macroobject* instance =
        project ? project->findnewinstance(std::wcstoul(digits.c_str(), nullptr, 16)) : nullptr;
    return instance ? instance->macrodisp : nullptr;
}

} // namespace

HRESULT OV_Code::ProjectCreate(BSTR projectName, VARIANT_BOOL* result) {
    return standard(__func__, result, [&] { return imp_.createproject(BstrView(projectName)) != nullptr; });
}

HRESULT OV_Code::ProjectDestroy(BSTR projectName, VARIANT_BOOL* result) {
    return standard(__func__, result, [&] {
        OV_Project* project = imp_.findproject(BstrView(projectName));
        return project && imp_.destroyproject(*project);
    });
}

HRESULT OV_Code::get_IsProject(BSTR projectName, VARIANT_BOOL* result) {
    return standard(__func__, result, [&] { return imp_.findproject(BstrView(projectName)) != nullptr; });
}

HRESULT OV_Code::Load(BSTR macroName, VARIANT_BOOL* result) {
    return standard(__func__, result, [&] {
        OV_TraceScope trace(imp_, L"LoadModule", nullptr, BstrView(macroName));
        const auto scope = ProjectScope::selectin(imp_, BstrView(macroName));
        return TraceResult(trace, refreshhiddencode() && modulecommand(ModuleCommand::Load, scope.name()));
    });
}

HRESULT OV_Code::Unload(BSTR macroName, VARIANT_BOOL* result) {
    return standard(__func__, result, [&] {
        OV_TraceScope trace(imp_, L"UnloadModule", nullptr, BstrView(macroName));
        const auto scope = ProjectScope::selectin(imp_, BstrView(macroName));
        return TraceResult(trace, imp_.macrocommandtry(ModuleCommand::Unload, scope.name()) == ModuleResult::Unloaded);
    });
}

HRESULT OV_Code::SyntaxCheck(BSTR macroName, VARIANT_BOOL* result) {
    return standard(__func__, result, [&] {
        OV_TraceScope trace(imp_, L"SyntaxCheck", nullptr, BstrView(macroName));
        const auto scope = ProjectScope::selectin(imp_, BstrView(macroName));
        return TraceResult(trace, refreshhiddencode() && modulecommand(ModuleCommand::SyntaxCheck, scope.name()));
    });
}

HRESULT OV_Code::Rename(BSTR oldMacroName, BSTR newMacroName, VARIANT_BOOL* result) {
    return standard(__func__, result, [&] {
        const auto scope = ProjectScope::selectin(imp_, BstrView(oldMacroName));
        return imp_.macrocommandtry(ModuleCommand::Rename, scope.name(), BstrView(newMacroName)) !=
               ModuleResult::NotFound;
    });
}

HRESULT OV_Code::LoadHiddenCode(VARIANT_BOOL* result) {
    return standard(__func__, result, [&] {
        OV_TraceScope trace(imp_, L"LoadHiddenCode");
        return TraceResult(trace, refreshhiddencode());
    });
}

HRESULT OV_Code::UnloadHiddenCode(VARIANT_BOOL* result) {
    return standard(__func__, result, [&] {
        OV_TraceScope trace(imp_, L"UnloadHiddenCode");
        return TraceResult(trace, unloadhiddencode());
    });
}

HRESULT OV_Code::get_IsMacro(BSTR macroName, VARIANT_BOOL* result) {
    return standard(__func__, result, [&] {
        const auto scope = ProjectScope::selectin(imp_, BstrView(macroName));
        return ismacroknown(scope.name());
    });
}

HRESULT OV_Code::get_IsMacroActive(BSTR macroName, VARIANT_BOOL* result) {
    return standard(__func__, result, [&] {
        const auto scope = ProjectScope::selectin(imp_, BstrView(macroName));
        const ModuleResult state = imp_.macrocommandtry(ModuleCommand::Query, scope.name());
        return state == ModuleResult::Running || state == ModuleResult::RunningInnermost;
    });
}

HRESULT OV_Code::get_LoadedMacroName(short index, BSTR* result) {
    return standard(__func__, result, [&] { return imp_.loadedmacroname(index); });
}

HRESULT OV_Code::MacroCaption(BSTR macroName, BSTR* result) {
    return standard(__func__, result, [&] { return imp_.getmacrocaption(BstrView(macroName)); });
}

HRESULT OV_Code::Macro(BSTR macroName, VARIANT_BOOL newInstance, IDispatch** result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    return enter(__func__, [&] {
        const std::wstring_view name = BstrView(macroName);
        OV_TraceScope trace(imp_, newInstance ? L"CreateModuleNewInstance" : L"CreateModuleDefaultInstance", nullptr,
                            name);
        return StoreResult(*result, TraceResult(trace, moduleinstance(name, newInstance != VARIANT_FALSE)));
    });
}

ComPtr<IDispatch> OV_Code::moduleinstance(std::wstring_view name, bool newInstance) {
    std::wstring text(name);
    if (!text.empty() && text.find(L'|') == text.npos) text += L'|';
    const auto scope = ProjectScope::selectsplit(imp_, text);
    if (OV_StartsWithNoCase(scope.name(), kNewInstancePrefix))
        return FindNewInstance(imp_.selectedproject(), scope.name());

    if (!refreshhiddencode() || !modulecommand(ModuleCommand::LoadAsUsed, scope.name())) return nullptr;
    OV_Macro* module = imp_.findmacro(scope.name());
    if (!module) return nullptr;
    // From here on the instance keeps the module, in place of the reference that the load took.
    const ScopeExit release([module] { module->release(); });
    OV_Macroobject* instance = module->defaultinstance();
    if (!instance) return nullptr;
    return OV_GetModuleInstance(*instance, newInstance ? ModuleInstanceKind::New : ModuleInstanceKind::Default);
}

HRESULT OV_Code::get_Fire(VARIANT_BOOL debugging, IDispatch** result) {
    return ReturnResult(result, [&] { return OV_CreateFire(*this, debugging != VARIANT_FALSE); });
}

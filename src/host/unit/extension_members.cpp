// The members that give scripts the host's objects and libraries, and tell an editor which names and types exist.
#include "engine/core/modules/macro.h"
#include "engine/core/modules/project.h"
#include "engine/core/modules/project_scope.h"
#include "engine/links/com_link.h"
#include "engine/types/object_types.h"
#include "host/handlers/factories.h"
#include "host/unit/code.h"

namespace {

OV_Macro* FindCompiledModule(OV_CodeImp& unit, BSTR name) {
    const auto scope = ProjectScope::selectin(unit, BstrView(name));
    OV_Macro* module = unit.findmacro(scope.name());
    return module && !module->iscompiling() ? module : nullptr;
}

} // namespace

HRESULT OV_Code::AddExtension(BSTR prefix, VARIANT_BOOL* result) {
    return standard(__func__, result, [&] { return imp_.installdisp(BstrView(prefix), nullptr); });
}

HRESULT OV_Code::AddExtensionEx(BSTR prefix, IDispatch* extObj, VARIANT_BOOL* result) {
    return standard(__func__, result, [&] { return imp_.installdisp(BstrView(prefix), extObj); });
}

HRESULT OV_Code::RemoveExtensions(BSTR prefix, VARIANT_BOOL* result) {
    return standard(__func__, result, [&] { return imp_.removeextensions(BstrView(prefix)); });
}

HRESULT OV_Code::get_ExtensionType(short index, IUnknown** result) {
    return get_ExtensionTypeEx(nullptr, index, result);
}

HRESULT OV_Code::get_ExtensionTypeName(short index, BSTR* result) {
    return get_ExtensionTypeNameEx(nullptr, index, result);
}

// A negative index stands for the module's own type.
HRESULT OV_Code::get_ExtensionTypeEx(BSTR macroName, short index, IUnknown** result) {
    return standard(__func__, result, [&]() -> ComPtr<IUnknown> {
        if (index >= 0) return imp_.extensiontypename(BstrView(macroName), index).type;
        OV_Macro* module = FindCompiledModule(imp_, macroName);
        return module ? OV_MakeTypeInfo(imp_, *module, module->moduletype(), TypeInfoKind::Dispatch) : nullptr;
    });
}

HRESULT OV_Code::get_ExtensionTypeNameEx(BSTR macroName, short index, BSTR* result) {
    return standard(__func__, result, [&]() -> std::wstring {
        if (index >= 0) return imp_.extensiontypename(BstrView(macroName), index).name;
        const OV_Macro* module = FindCompiledModule(imp_, macroName);
        if (!module || !module->isclasslike()) return {};
        return module->macroobjectname();
    });
}

HRESULT OV_Code::get_ExtensionTypes(BSTR macroName, VARIANT* types, BSTR* result) {
    return standard(__func__, result, [&] { return imp_.extensiontypes(BstrView(macroName), types); });
}

HRESULT OV_Code::MacroNetNames(BSTR macroName, long flags, BSTR prefix, BSTR imports, BSTR* result) {
    return standard(__func__, result,
                    [&] { return imp_.netnames(BstrView(macroName), flags, BstrView(prefix), BstrView(imports)); });
}

HRESULT OV_Code::get_Keywords(BSTR* result) {
    return standard(__func__, result, [&] { return imp_.keywordstext(); });
}

HRESULT OV_Code::get_MacroKeywords(BSTR macroName, BSTR* result) {
    return standard(__func__, result, [&] {
        if (BstrView(macroName).empty()) return Bstr();
        const auto scope = ProjectScope::selectin(imp_, BstrView(macroName));
        const OV_Project* project = imp_.selectedproject();
        return Bstr(project ? project->insightnames(scope.name()) : OV_WStr());
    });
}

HRESULT OV_Code::get_Prototypes(BSTR prefix, BSTR* result) {
    return standard(__func__, result, [&] {
        const auto scope = ProjectScope::selectsplit(imp_, BstrView(prefix));
        OV_Project* project = imp_.selectedproject();
        return project ? OV_PrototypesText(*project, scope.name(), scope.rest()) : std::wstring();
    });
}

HRESULT OV_Code::CreateBox(VARIANT value, IDispatch** result) {
    return standard(__func__, result, [&] {
        ComPtr<_Box> box;
        _NetUtil* helper = getnetutil();
        if (helper && SUCCEEDED(helper->CreateBox(box.put())) && box && FAILED(box->SetValue(value))) box.reset();
        return box;
    });
}

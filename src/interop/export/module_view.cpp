#include "interop/export/module_view.h"

#include "base/variant.h"
#include "engine/exec/core/code_imp.h"
#include "engine/exec/modules/macro_imp.h"

std::optional<CustomData> CustomDataOf(const GUID& guid) {
    constexpr GUID kFirst = {0xF394E180, 0xB2BA, 0x11D1, {0xA2, 0x71, 0x00, 0x60, 0x08, 0x35, 0x0D, 0x19}};
    const unsigned long number = guid.Data1 - kFirst.Data1;
    GUID family = guid;
    family.Data1 = kFirst.Data1;
    if (family != kFirst || number > static_cast<unsigned long>(CustomData::NetType)) return {};
    return static_cast<CustomData>(number);
}

HRESULT GetModuleCustomData(const OV_Macro& module, const GUID& guid, VARIANT* value) {
    const std::optional<CustomData> kind = CustomDataOf(guid);
    if (kind == CustomData::ModuleName) {
        *value = Variant(module.getname()).detach();
    } else if (kind == CustomData::ModuleKind) {
        *value = Variant(static_cast<int>(module.macrokind())).detach();
    } else if (kind == CustomData::Uses) {
        *value = Variant(module.usestext().view()).detach();
    } else {
        return E_INVALIDARG;
    }
    return S_OK;
}

std::span<OV_Type* const> DeclaredTypes(const OV_Macro& module) {
    return module.imp() ? module.imp()->types.items() : std::span<OV_Type* const>();
}

DocumentationOutputs::DocumentationOutputs(BSTR* name, BSTR* description, DWORD* helpContext, BSTR* helpFile)
    : name_(name), description_(description), helpContext_(helpContext), helpFile_(helpFile) {
    for (BSTR* text : {name, description, helpFile}) {
        if (text) *text = nullptr;
    }
    if (helpContext) *helpContext = 0;
}

HRESULT DocumentationOutputs::fill(const OV_Macro& module, const Documentation& documentation) const {
    if (helpFile_) *helpFile_ = Bstr(module.codeimp().mapmacroname(module.getname())).detach();
    if (name_) *name_ = Bstr(documentation.name).detach();
    if (description_ && !documentation.description.empty()) *description_ = Bstr(documentation.description).detach();
    if (helpContext_) *helpContext_ = documentation.helpcontext;
    return S_OK;
}

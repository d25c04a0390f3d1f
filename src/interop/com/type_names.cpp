// The names under which COM objects, types and libraries are shown.

#include "engine/core/errors.h"
#include "engine/core/thread_info.h"
#include "engine/core/modules/macroobject.h"
#include "engine/links/com_link.h"
#include "engine/links/typelib_link.h"
#include "interop/com/engine_object.h"
#include "interop/com/object_services.h"
#include "ovb/automation.h"

std::wstring OV_TypeLibName(ITypeLib* library) {
    Bstr name;
    if (library) library->GetDocumentation(MEMBERID_NIL, name.put(), nullptr, nullptr, nullptr);
    return name.str();
}

// The default interface of a class is by custom its name after an underscore.
std::wstring OV_DispTypeName(ITypeInfo* info) {
    const Bstr name = Bstr::adopt(info ? OA_GetDispatchNameW(info, MEMBERID_NIL) : nullptr);
    if (name.empty()) return L"Object";
    return std::wstring(name.view().substr(name.view().starts_with(L'_') ? 1 : 0));
}

std::wstring OV_RecordTypeName(IRecordInfo* record) {
    Bstr name;
    const HRESULT status = record ? record->GetName(name.put()) : S_OK;
    if (FAILED(status)) OV_RaiseHResult(Error::Automation, status);
    return name.str();
}

std::wstring OV_ObjectTypeName(IDispatch* object) {
    if (!object) return L"Nothing";
    // A delegate belongs to an instance too, but it is no object of the instance's class.
    if (OV_CodeImp* unit = OV_CurrentCodeImp(); unit && !OV_QueryScriptDelegate(*unit, object)) {
        if (const OV_Macroobject* instance = OV_MacroobjectFromDisp(*unit, object))
            return std::wstring(instance->getname());
    }
    return OV_DispTypeName(OV_DispatchTypeInfo(object).get());
}

std::wstring OV_TypeInfoQualifiedName(ITypeInfo* info) {
    return OV_TypeLibName(OV_ContainingTypeLib(info).get()) + L'.' + OV_TypeInfoMemberName(info, MEMBERID_NIL);
}

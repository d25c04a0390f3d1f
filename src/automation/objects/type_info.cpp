#include "automation/objects/type_info.h"

#include "automation/objects/method_call.h"
#include "automation/objects/own_object.h"
#include "automation/support/ansi_text.h"
#include "automation/support/thread_state.h"
#include "automation/types/member_binder.h"
#include "automation/types/type_query.h"
#include "base/com_result.h"
#include "base/memory_guard.h"
#include "base/type_desc.h"
#include "ovb/automation/objects.h"

namespace {

class OA_TypeComp final : public MemberBinder {
public:
    explicit OA_TypeComp(OA_TypeInfo& type) : MemberBinder(type), type_(type) {}

private:
    HRESULT findMember(LPOLESTR name, WORD flags, DESCKIND& kind, BINDPTR& binding) override {
        const METHODDATA* method = type_.findMethod(name, flags);
        if (!method) return S_OK;
        kind = DESCKIND_FUNCDESC;
        return type_.interfaceType().GetFuncDesc(method->iMeth, &binding.lpfuncdesc);
    }

    OA_TypeInfo& type_;
};

ITypeInfo* CreateType(const wchar_t* text, bool ansi) {
    if (!text) return nullptr;
    return GuardExport([&]() -> ITypeInfo* {
        TypeDefinition definition = ParseTypeDefinition(text, ansi);
        if (!definition.error.empty()) {
            ShowProgrammingError(AnsiChars(Narrowed(definition.error.c_str())), "Method Definition Error");
            return nullptr;
        }
        auto type = MakeComObject<OA_TypeInfo>(std::move(definition));
        return type && type->describeMembers() ? type.detach() : nullptr;
    });
}

// The only argument that may be named is the value of a property.
bool HasNamedArguments(const DISPPARAMS& arguments) {
    return arguments.cNamedArgs > 1 ||
           (arguments.cNamedArgs == 1 && arguments.rgdispidNamedArgs[0] != DISPID_PROPERTYPUT);
}

} // namespace

bool OA_TypeInfo::describeMembers() {
    parameters_.resize(definition_.methods.size());
    for (MethodDefinition& method : definition_.methods) {
        const auto slot = static_cast<UINT>(methods_.size());
        std::vector<PARAMDATA>& parameters = parameters_[slot];
        for (auto& [name, type] : method.parameters) parameters.push_back({name.data(), type});
        methods_.push_back({method.name.data(), parameters.data(), method.id, slot, CC_STDCALL,
                            static_cast<UINT>(parameters.size()), method.flags, method.resultType});
    }
    members_ = {methods_.data(), static_cast<UINT>(methods_.size())};

    if (FAILED(CreateDispTypeInfo(&members_, kEnglishUS, coclass_.put()))) return false;
    const TypeAttr attributes(coclass_.get());
    if (!attributes || attributes->typekind != TKIND_COCLASS || attributes->cImplTypes != 1) return false;
    interface_ = ImplementedType(*coclass_, 0);
    return static_cast<bool>(interface_);
}

METHODDATA* OA_TypeInfo::findMethod(DISPID member, WORD flags) {
    for (METHODDATA& method : methods_)
        if (method.wFlags & flags && method.dispid == member) return &method;
    return nullptr;
}

METHODDATA* OA_TypeInfo::findMethod(const wchar_t* name, WORD flags) {
    for (METHODDATA& method : methods_)
        if (method.wFlags & flags && OA_StrCmpi(method.szName, name) == 0) return &method;
    return nullptr;
}

HRESULT OA_TypeInfo::GetTypeComp(ITypeComp** binder) {
    if (!binder) return E_POINTER;
    *binder = MakeComObject<OA_TypeComp>(*this).detach();
    return *binder ? S_OK : E_OUTOFMEMORY;
}

HRESULT OA_TypeInfo::GetImplTypeFlags(UINT index, INT* flags) {
    if (flags) *flags = 0;
    return index == 0 ? S_OK : E_INVALIDARG;
}

HRESULT OA_TypeInfo::GetDocumentation(MEMBERID member, BSTR* name, BSTR* description, DWORD* helpContext,
                                      BSTR* helpFile) {
    if (member != MEMBERID_NIL || !name)
        return coclass_->GetDocumentation(member, name, description, helpContext, helpFile);
    if (description) *description = nullptr;
    if (helpContext) *helpContext = 0;
    if (helpFile) *helpFile = nullptr;
    return StoreResult(*name, definition_.name);
}

HRESULT OA_TypeInfo::Invoke(void* object, MEMBERID member, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                            EXCEPINFO*, UINT* badArgument) {
    if (!object || !arguments) return E_INVALIDARG;
    const METHODDATA* method = findMethod(member, flags);
    if (!method) return DISP_E_MEMBERNOTFOUND;
    if (arguments->cArgs != method->cArgs) return DISP_E_BADPARAMCOUNT;
    if (HasNamedArguments(*arguments)) return DISP_E_NONAMEDARGS;
    if (result && method->vtReturn == VT_EMPTY) return DISP_E_TYPEMISMATCH;
    return GuardComMethod(
        [&] { return CallMethod(object, *method, definition_.ansi, *arguments, result, badArgument); });
}

void* OA_TypeInfo::findInterface(REFIID iid) {
    return BareComObject::findInterface(iid == kClassId ? IID_IUnknown : iid);
}

ITypeInfo* OA_CreateTypeW(const wchar_t* definition) { return CreateType(definition, false); }

ITypeInfo* OA_CreateTypeA(const char* definition) { return CreateType(Widened(definition).get(), true); }

METHODDATA* OA_GetMethodData(ITypeInfo* type, DISPID member, WORD flags) {
    OA_TypeInfo* own = AsOwnObject<OA_TypeInfo>(type);
    return own ? own->findMethod(member, flags) : nullptr;
}

// A script module as COM clients see it: "_Name" is the dispatch interface of its public members, "__Name" that of its
// events, "Name" the coclass that ties the two together; and each type that it declares is a record or an enumeration.
#include "base/scope_exit.h"
#include "engine/core/thread_info.h"
#include "engine/exec/core/code_imp.h"
#include "engine/links/typelib_link.h"
#include "engine/types/object_types.h"
#include "engine/types/proc/user_block.h"
#include "engine/types/record_type.h"
#include "engine/types/vars/var.h"
#include "interop/export/descriptors.h"
#include "interop/export/module_view.h"
#include "interop/export/type_members.h"
#include "ovb/automation.h"

namespace {

// References that are no type id.
constexpr auto kCoclassReference = static_cast<HREFTYPE>(-1);
constexpr auto kEventsReference = static_cast<HREFTYPE>(-2);
// On a type id: the coclass rather than the interface.
constexpr HREFTYPE kCoclassBit = 0x80000000;

HRESULT Give(const ComPtr<ITypeInfo>& info, ITypeInfo** result) { return info ? info.copyTo(result) : E_FAIL; }

ComPtr<ITypeInfo> DescriptionOf(OV_Type& type) {
    if (ITypeInfo* external = type.externaltypeinfo()) return type.gettinfodisp() ? type.gettinfodisp() : external;
    OV_Macro* module = type.delegateinfo() ? type.delegateinfo()->delegateblock().getmacro() : type.getmacro();
    return module ? OV_MakeTypeInfo(module->codeimp(), *module, &type, TypeInfoKind::Declared) : nullptr;
}

// Null for a type that is not .NET's.
HRESULT GiveNetTypeText(TypeId type, VARIANT* value) {
    *value = Variant(type.ismanaged() ? Bstr(type.name()) : Bstr()).detach();
    return S_OK;
}

std::wstring_view MemberName(MEMBERID id, const OV_& member) {
    return id == kDelegateInvokeId ? L"Invoke" : member.getname();
}

OV_Block* AsBlock(OV_* member) {
    return member && member->symbolkind() == SymbolKind::Block ? static_cast<OV_Block*>(member) : nullptr;
}

class OV_TypeInfo final : public ModuleView<ITypeInfo2> {
public:
    OV_TypeInfo(OV_Macro& module, OV_Type& type, TypeInfoKind kind) : ModuleView(module), type_(type), kind_(kind) {}

    // The type as a whole

    STDMETHODIMP GetTypeAttr(TYPEATTR** result) override {
        return answer(result, [&](OV_Macro& module) {
            attributes_ = describe(module);
            *result = &attributes_;
            return S_OK;
        });
    }
    STDMETHODIMP GetTypeKind(TYPEKIND* result) override {
        return answer(result, [&](OV_Macro& module) {
            *result = describe(module).typekind;
            return S_OK;
        });
    }
    STDMETHODIMP GetTypeFlags(ULONG* result) override {
        return answer(result, [&](OV_Macro& module) {
            *result = describe(module).wTypeFlags;
            return S_OK;
        });
    }
    STDMETHODIMP GetTypeComp(ITypeComp** result) override {
        return answer(result, [&](OV_Macro&) {
            // The binder is built over this object only after asking it for one of its own.
            if (makingBinder_) return E_NOTIMPL;
            const ScopedValue making(makingBinder_, true);
            *result = OA_GetComp(this);
            return *result ? S_OK : E_FAIL;
        });
    }
    STDMETHODIMP GetContainingTypeLib(ITypeLib** library, UINT* index) override {
        if (library) *library = nullptr;
        return enter([&](OV_Macro& module) {
            if (index) *index = indexIn(module);
            return library ? OV_TypeLibOfModule(module).copyTo(library) : S_OK;
        });
    }
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** result) override {
        return answer(result, [&](OV_Macro& module) {
            const bool ownThread = module.codeimp().thread().threadid() == GetCurrentThreadId();
            const ComPtr<IDispatch> made =
                kind_ == TypeInfoKind::Coclass && !outer && ownThread ? type_.create() : nullptr;
            return made ? made->QueryInterface(iid, result) : E_FAIL;
        });
    }
    STDMETHODIMP GetDocumentation(MEMBERID id, BSTR* name, BSTR* description, DWORD* helpContext,
                                  BSTR* helpFile) override {
        const DocumentationOutputs outputs(name, description, helpContext, helpFile);
        return enter([&](OV_Macro& module) {
            if (id == MEMBERID_NIL) return outputs.fill(module, {ownName(), module.description, module.helpcontext});
            OV_* member = members(module).find(id);
            return member ? outputs.fill(module, document(id, *member)) : E_INVALIDARG;
        });
    }

    // Other types

    STDMETHODIMP GetRefTypeOfImplType(UINT index, HREFTYPE* result) override {
        return answer(result, [&](OV_Macro&) {
            if (kind_ != TypeInfoKind::Coclass) return E_FAIL;
            if (index > 1) return TYPE_E_ELEMENTNOTFOUND;
            *result = index == 0 ? type_.gettype().element().bits() : kEventsReference;
            return S_OK;
        });
    }
    STDMETHODIMP GetImplTypeFlags(UINT index, INT* result) override {
        return answer(result, [&](OV_Macro&) {
            if (kind_ != TypeInfoKind::Coclass) return E_FAIL;
            *result = IMPLTYPEFLAG_FDEFAULT | (index == 1 ? IMPLTYPEFLAG_FSOURCE : 0);
            return S_OK;
        });
    }
    STDMETHODIMP GetRefTypeInfo(HREFTYPE reference, ITypeInfo** result) override {
        return answer(result, [&](OV_Macro& module) {
            OV_CodeImp& unit = module.codeimp();
            if (reference == kEventsReference)
                return Give(OV_MakeTypeInfo(unit, module, &type_, TypeInfoKind::Events), result);
            if (reference == kCoclassReference)
                return Give(OV_MakeTypeInfo(unit, module, &type_, TypeInfoKind::Coclass), result);

            const TypeId id(reference & ~kCoclassBit);
            if (!id.iscomobject() && !id.isrecord() && !id.isenum()) return E_INVALIDARG;
            OV_Type* type = unit.typefromid(id);
            if (type == &type_ && (reference & kCoclassBit)) return GetRefTypeInfo(kCoclassReference, result);
            return type ? Give(DescriptionOf(*type), result) : E_FAIL;
        });
    }

    // Members

    STDMETHODIMP GetFuncDesc(UINT index, FUNCDESC** result) override {
        return answer(result, [&](OV_Macro& module) {
            const TypeMembers all = members(module);
            if (kind_ == TypeInfoKind::Coclass || index >= all.functions.size()) return E_INVALIDARG;
            *result = new ProcedureDesc(all.functions[index].id, *all.functions[index].symbol);
            return S_OK;
        });
    }
    STDMETHODIMP GetVarDesc(UINT index, VARDESC** result) override {
        return answer(result, [&](OV_Macro& module) {
            const TypeMembers all = members(module);
            if (kind_ == TypeInfoKind::Coclass || index >= all.variables.size()) return E_INVALIDARG;
            *result = new VariableDesc(all.variables[index].id, *all.variables[index].symbol, type_.asrecdeftype());
            return S_OK;
        });
    }
    STDMETHODIMP_(void) ReleaseTypeAttr(TYPEATTR*) override {}
    STDMETHODIMP_(void) ReleaseFuncDesc(FUNCDESC* description) override {
        delete static_cast<ProcedureDesc*>(description);
    }
    STDMETHODIMP_(void) ReleaseVarDesc(VARDESC* description) override {
        delete static_cast<VariableDesc*>(description);
    }

    STDMETHODIMP GetNames(MEMBERID id, BSTR* names, UINT room, UINT* count) override {
        return answer(count, [&](OV_Macro& module) {
            OV_* member = members(module).find(id);
            if (!member || !names || room == 0) return E_INVALIDARG;
            names[(*count)++] = Bstr(MemberName(id, *member)).detach();
            const OV_Block* procedure = AsBlock(member);
            for (int i = 0; procedure && i < procedure->argcount() && *count < room; ++i) {
                names[(*count)++] = Bstr(procedure->argname(i)).detach();
            }
            return S_OK;
        });
    }
    STDMETHODIMP GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids) override {
        return enter([&](OV_Macro& module) {
            if (count == 0 || !names || !ids) return E_INVALIDARG;
            if (kind_ == TypeInfoKind::Events || (kind_ == TypeInfoKind::Declared && count != 1)) return E_FAIL;
            std::fill_n(ids, count, MEMBERID_NIL);
            const TypeMembers all = members(module);
            ids[0] = all.idOf(OV_View(names[0]));
            if (ids[0] == MEMBERID_NIL) return DISP_E_MEMBERNOTFOUND;
            const OV_Block* procedure = AsBlock(all.find(ids[0]));
            for (UINT i = 1; i < count; ++i) {
                if (procedure) ids[i] = procedure->argindex(OV_View(names[i]));
                if (ids[i] < 0) return DISP_E_PARAMNOTFOUND;
            }
            return S_OK;
        });
    }
    STDMETHODIMP GetFuncIndexOfMemId(MEMBERID id, INVOKEKIND wanted, UINT* result) override {
        return answer(result, [&](OV_Macro& module) {
            if (kind_ != TypeInfoKind::Dispatch) return DISP_E_MEMBERNOTFOUND;
            const TypeMembers all = members(module);
            std::vector<UINT> found;
            for (UINT i = 0; i < all.functions.size(); ++i) {
                const OV_Block& part = *all.functions[i].symbol;
                if (all.functions[i].id == id && (!part.isproperty() || (InvokeKindOf(part) & wanted)))
                    found.push_back(i);
            }
            if (found.empty()) return DISP_E_MEMBERNOTFOUND;
            // A Get goes before a Set, but a Let beside either is a tie.
            const auto isLet = [&](UINT i) { return InvokeKindOf(*all.functions[i].symbol) == INVOKE_PROPERTYPUT; };
            if (found.size() > 1 && std::ranges::any_of(found, isLet)) return TYPE_E_AMBIGUOUSNAME;
            *result = found.front();
            return S_OK;
        });
    }
    STDMETHODIMP GetVarIndexOfMemId(MEMBERID id, UINT* result) override {
        return answer(result, [&](OV_Macro& module) {
            const TypeMembers all = members(module);
            const auto found = std::ranges::find(all.variables, id, &TypeMembers::Member<OV_>::id);
            if (kind_ == TypeInfoKind::Coclass || found == all.variables.end()) return DISP_E_MEMBERNOTFOUND;
            *result = static_cast<UINT>(found - all.variables.begin());
            return S_OK;
        });
    }

    // Custom data

    STDMETHODIMP GetCustData(REFGUID guid, VARIANT* value) override {
        return answer(value, [&](OV_Macro& module) { return GetModuleCustomData(module, guid, value); });
    }
    STDMETHODIMP GetImplTypeCustData(UINT, REFGUID guid, VARIANT* value) override { return GetCustData(guid, value); }
    STDMETHODIMP GetFuncCustData(UINT index, REFGUID guid, VARIANT* value) override {
        return GetParamCustData(index, kNoParameter, guid, value);
    }
    STDMETHODIMP GetParamCustData(UINT index, UINT parameter, REFGUID guid, VARIANT* value) override {
        return answer(value, [&](OV_Macro& module) {
            if (SUCCEEDED(GetModuleCustomData(module, guid, value))) return S_OK;
            const TypeMembers all = members(module);
            if (index >= all.functions.size()) return E_INVALIDARG;
            return procedureData(*all.functions[index].symbol, parameter, guid, value);
        });
    }
    STDMETHODIMP GetVarCustData(UINT index, REFGUID guid, VARIANT* value) override {
        return answer(value, [&](OV_Macro& module) {
            if (SUCCEEDED(GetModuleCustomData(module, guid, value))) return S_OK;
            const TypeMembers all = members(module);
            if (index >= all.variables.size()) return E_INVALIDARG;
            if (CustomDataOf(guid) != CustomData::NetType) return E_NOTIMPL;
            return GiveNetTypeText(all.variables[index].symbol->gettype(), value);
        });
    }

    // What a script has no answer to

    STDMETHODIMP Invoke(void*, MEMBERID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return enter([&](OV_Macro&) { return kind_ == TypeInfoKind::Dispatch ? E_NOTIMPL : E_FAIL; });
    }
    STDMETHODIMP GetDllEntry(MEMBERID, INVOKEKIND, BSTR*, BSTR*, WORD*) override { return unsupported(); }
    STDMETHODIMP AddressOfMember(MEMBERID, INVOKEKIND, void**) override { return unsupported(); }
    STDMETHODIMP GetMops(MEMBERID, BSTR*) override { return unsupported(); }
    STDMETHODIMP GetDocumentation2(MEMBERID, LCID, BSTR*, DWORD*, BSTR*) override { return unsupported(); }
    STDMETHODIMP GetAllCustData(CUSTDATA*) override { return unsupported(); }
    STDMETHODIMP GetAllFuncCustData(UINT, CUSTDATA*) override { return unsupported(); }
    STDMETHODIMP GetAllParamCustData(UINT, UINT, CUSTDATA*) override { return unsupported(); }
    STDMETHODIMP GetAllVarCustData(UINT, CUSTDATA*) override { return unsupported(); }
    STDMETHODIMP GetAllImplTypeCustData(UINT, CUSTDATA*) override { return unsupported(); }

private:
    static constexpr auto kNoParameter = static_cast<UINT>(-1);

    void* findInterface(REFIID iid) override {
        return ModuleView::findInterface(iid == IID_ITypeInfo ? IID_IUnknown : iid);
    }

    TypeMembers members(const OV_Macro& module) const { return {module, type_, kind_}; }

    std::wstring ownName() const {
        const auto* prefix = kind_ == TypeInfoKind::Dispatch ? L"_" : kind_ == TypeInfoKind::Events ? L"__" : L"";
        return OV_WStr::concat(prefix, type_.getname());
    }

    UINT indexIn(const OV_Macro& module) const {
        if (kind_ == TypeInfoKind::Events) return 0;
        const auto declared = DeclaredTypes(module);
        const auto position = std::ranges::find(declared, &type_) - declared.begin();
        return static_cast<UINT>(module.hasevents() + position + (kind_ == TypeInfoKind::Coclass));
    }

    TYPEATTR describe(const OV_Macro& module) const {
        TYPEATTR attributes{};
        attributes.memidConstructor = attributes.memidDestructor = MEMBERID_NIL;
        if (kind_ == TypeInfoKind::Coclass) {
            attributes.guid = module.maininterface.guid;
            attributes.typekind = TKIND_COCLASS;
            attributes.cImplTypes = module.hasevents() ? 2 : 1;
            attributes.wTypeFlags =
                (type_.iscreatable() ? TYPEFLAG_FCANCREATE : 0) | (module.ispredeclared() ? TYPEFLAG_FPREDECLID : 0);
            return attributes;
        }

        const TypeMembers all = members(module);
        attributes.guid = kind_ == TypeInfoKind::Events ? module.eventinterface.guid : type_.typeguid();
        attributes.cFuncs = static_cast<WORD>(all.functions.size());
        attributes.cVars = static_cast<WORD>(all.variables.size());
        attributes.wTypeFlags = type_.ispublic() ? 0 : TYPEFLAG_FRESTRICTED;
        if (kind_ != TypeInfoKind::Declared) {
            attributes.typekind = TKIND_DISPATCH;
            attributes.cbSizeInstance = attributes.cbAlignment = sizeof(void*);
            attributes.wTypeFlags |= TYPEFLAG_FNONEXTENSIBLE;
        } else if (OV_RecDefType* record = type_.asrecdeftype()) {
            attributes.typekind = TKIND_RECORD;
            attributes.cbSizeInstance = record->size();
            attributes.cbAlignment = static_cast<WORD>(record->alignment());
        } else if (type_.isenum()) {
            attributes.typekind = TKIND_ENUM;
            attributes.cbSizeInstance = attributes.cbAlignment = sizeof(std::int32_t);
        } else {
            attributes.typekind = TKIND_ALIAS;
            attributes.tdescAlias.vt = VT_DISPATCH;
        }
        return attributes;
    }

    static Documentation document(MEMBERID id, OV_& member) {
        const std::wstring name(MemberName(id, member));
        if (const OV_UserBlock* procedure = AsBlock(&member) ? AsBlock(&member)->asuserblock() : nullptr) {
            return {name, procedure->description(), static_cast<DWORD>(procedure->helpcontext())};
        }
        if (member.symbolkind() != SymbolKind::Variable) return {name};
        const auto& variable = static_cast<const OV_Var&>(member);
        return {name, variable.getdescription(), variable.gethelpid()};
    }

    static HRESULT procedureData(const OV_Block& procedure, UINT parameter, const GUID& guid, VARIANT* value) {
        const std::optional<CustomData> kind = CustomDataOf(guid);
        if (kind == CustomData::FirstLine || kind == CustomData::LineCount) {
            *value = Variant(static_cast<short>(kind == CustomData::FirstLine ? procedure.firstline()
                                                                              : procedure.linecount()))
                         .detach();
            return S_OK;
        }
        if (kind != CustomData::NetType) return E_INVALIDARG;
        if (parameter == kNoParameter) {
            return GiveNetTypeText(procedure.isputproperty() ? procedure.propertyvalueparam() : procedure.gettype(),
                                   value);
        }
        if (parameter >= static_cast<UINT>(procedure.argcount())) return E_INVALIDARG;
        return GiveNetTypeText(procedure.argtype(static_cast<int>(parameter)), value);
    }

    OV_Type& type_; // lives as long as this is attached
    TypeInfoKind kind_;
    TYPEATTR attributes_{};
    bool makingBinder_ = false;
};

} // namespace

ComPtr<ITypeInfo> OV_MakeTypeInfo(OV_CodeImp&, OV_Macro& module, OV_Type* type, TypeInfoKind kind) {
    if (!type) return nullptr;
    if (kind == TypeInfoKind::Coclass || kind == TypeInfoKind::Events) {
        if (!module.moduletype()) return nullptr;
        TypeInfoCache*& cache = (kind == TypeInfoKind::Coclass ? module.maininterface : module.eventinterface).typeinfo;
        if (!cache) cache = new OV_TypeInfo(module, *module.moduletype(), kind);
        return static_cast<OV_TypeInfo*>(cache);
    }
    // A type has one description, whoever asks first: classes and delegates are always dispatch interfaces.
    if (type == module.moduletype() || type->delegateinfo()) kind = TypeInfoKind::Dispatch;
    if (!type->cachedtypeinfo()) type->cachetypeinfo(new OV_TypeInfo(module, *type, kind));
    return static_cast<OV_TypeInfo*>(type->cachedtypeinfo());
}

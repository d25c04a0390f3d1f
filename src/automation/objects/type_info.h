// The type that a method-definition text describes.
//
// The system's CreateDispTypeInfo turns the members into a class with one interface, and most questions are passed on
// to that class. Calls are not: they are checked and made here, straight from the member table.
#pragma once

#include "automation/objects/method_definition.h"
#include "base/class_table.h"
#include "base/com_object.h"

#include <vector>

class OA_TypeInfo final : public BareComObject<ITypeInfo> {
public:
    static constexpr IID kClassId = {0x6D0E3A41, 0x97C2, 0x4B58, {0xA1, 0x3F, 0x52, 0xC8, 0x0B, 0x7E, 0xD4, 0x19}};

    explicit OA_TypeInfo(TypeDefinition definition) : definition_(std::move(definition)) {
        ClassTable<OA_TypeInfo>::learn(static_cast<ITypeInfo*>(this));
    }
    // The object is of no use until this has succeeded.
    bool describeMembers();

    // The first entry with any of the DISPATCH_ flags, or null.
    METHODDATA* findMethod(DISPID member, WORD flags);
    METHODDATA* findMethod(const wchar_t* name, WORD flags);
    ITypeInfo& interfaceType() const { return *interface_; }

    HRESULT STDMETHODCALLTYPE GetTypeComp(ITypeComp** binder) override;
    HRESULT STDMETHODCALLTYPE GetImplTypeFlags(UINT index, INT* flags) override;
    HRESULT STDMETHODCALLTYPE GetDocumentation(MEMBERID member, BSTR* name, BSTR* description, DWORD* helpContext,
                                               BSTR* helpFile) override;
    HRESULT STDMETHODCALLTYPE Invoke(void* object, MEMBERID member, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                                     EXCEPINFO* exception, UINT* badArgument) override;

    HRESULT STDMETHODCALLTYPE GetTypeAttr(TYPEATTR** attributes) override { return coclass_->GetTypeAttr(attributes); }
    HRESULT STDMETHODCALLTYPE GetFuncDesc(UINT index, FUNCDESC** function) override {
        return coclass_->GetFuncDesc(index, function);
    }
    HRESULT STDMETHODCALLTYPE GetVarDesc(UINT index, VARDESC** variable) override {
        return coclass_->GetVarDesc(index, variable);
    }
    HRESULT STDMETHODCALLTYPE GetNames(MEMBERID member, BSTR* names, UINT room, UINT* count) override {
        return coclass_->GetNames(member, names, room, count);
    }
    HRESULT STDMETHODCALLTYPE GetRefTypeOfImplType(UINT index, HREFTYPE* reference) override {
        return coclass_->GetRefTypeOfImplType(index, reference);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids) override {
        return coclass_->GetIDsOfNames(names, count, ids);
    }
    HRESULT STDMETHODCALLTYPE GetDllEntry(MEMBERID member, INVOKEKIND kind, BSTR* dll, BSTR* name,
                                          WORD* ordinal) override {
        return coclass_->GetDllEntry(member, kind, dll, name, ordinal);
    }
    HRESULT STDMETHODCALLTYPE GetRefTypeInfo(HREFTYPE reference, ITypeInfo** type) override {
        return coclass_->GetRefTypeInfo(reference, type);
    }
    HRESULT STDMETHODCALLTYPE AddressOfMember(MEMBERID member, INVOKEKIND kind, void** address) override {
        return coclass_->AddressOfMember(member, kind, address);
    }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
        return coclass_->CreateInstance(outer, iid, object);
    }
    HRESULT STDMETHODCALLTYPE GetMops(MEMBERID member, BSTR* marshaling) override {
        return coclass_->GetMops(member, marshaling);
    }
    HRESULT STDMETHODCALLTYPE GetContainingTypeLib(ITypeLib** library, UINT* index) override {
        return coclass_->GetContainingTypeLib(library, index);
    }
    void STDMETHODCALLTYPE ReleaseTypeAttr(TYPEATTR* attributes) override { coclass_->ReleaseTypeAttr(attributes); }
    void STDMETHODCALLTYPE ReleaseFuncDesc(FUNCDESC* function) override { coclass_->ReleaseFuncDesc(function); }
    void STDMETHODCALLTYPE ReleaseVarDesc(VARDESC* variable) override { coclass_->ReleaseVarDesc(variable); }

private:
    void* findInterface(REFIID iid) override;

    // The tables point into the definition, and the system's types may point into the tables.
    TypeDefinition definition_;
    std::vector<std::vector<PARAMDATA>> parameters_;
    std::vector<METHODDATA> methods_;
    INTERFACEDATA members_{};
    ComPtr<ITypeInfo> coclass_;
    ComPtr<ITypeInfo> interface_;
};

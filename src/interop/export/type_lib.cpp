// The type library of a script module. In order: the event interface, when there are events; the declared types; the
// dispatch interface; the coclass.
#include "engine/links/com_link.h"
#include "engine/links/typelib_link.h"
#include "engine/types/object_types.h"
#include "interop/export/module_view.h"

namespace {

// One row of the library: a type and the role in which it is shown. The module's own type fills up
// to three rows, as event interface, dispatch interface and coclass, so it is the kind that tells
// those rows apart.
struct LibraryEntry {
    OV_Type* type;
    TypeInfoKind kind;

    ComPtr<ITypeInfo> info(OV_Macro& module) const { return OV_MakeTypeInfo(module.codeimp(), module, type, kind); }
    TYPEKIND typekind() const {
        // Only a declared type is asked what it is; one that is no enum is reported as a record.
        // The event interface and the dispatch interface both come out as TKIND_DISPATCH.
        if (kind == TypeInfoKind::Declared) return type->isenum() ? TKIND_ENUM : TKIND_RECORD;
        return kind == TypeInfoKind::Coclass ? TKIND_COCLASS : TKIND_DISPATCH;
    }
};

// The position in this list is the index that callers pass in. With events and two declared types
// the rows are 0 events, 1 and 2 declared, 3 dispatch, 4 coclass; with neither, dispatch is 0 and
// coclass 1. The list is built anew for each request, so an index keeps its meaning only while the
// module's events and declared types stay the same.
std::vector<LibraryEntry> EntriesOf(const OV_Macro& module) {
    std::vector<LibraryEntry> entries;
    if (module.hasevents()) entries.push_back({module.moduletype(), TypeInfoKind::Events});
    for (OV_Type* type : DeclaredTypes(module)) entries.push_back({type, TypeInfoKind::Declared});
    entries.push_back({module.moduletype(), TypeInfoKind::Dispatch});
    entries.push_back({module.moduletype(), TypeInfoKind::Coclass});
    return entries;
}

class OV_TypeLib final : public ModuleView<ITypeLib2> {
public:
    // Takes the library's guid from the module type, which must therefore exist;
    // OV_TypeLibOfModule tests for it before it creates a library.
    explicit OV_TypeLib(OV_Macro& module)
        : ModuleView(module), attributes_{module.moduletype()->typeguidof(), kEnglishUS, SYS_WIN32, 1, 1, 0} {}

    STDMETHODIMP_(UINT) GetTypeInfoCount() override {
        // There is no status to return here, so the count stays 0 unless the body runs.
        UINT count = 0;
        enter([&](OV_Macro& module) {
            count = static_cast<UINT>(EntriesOf(module).size());
            return S_OK;
        });
        return count;
    }
    STDMETHODIMP GetTypeInfo(UINT index, ITypeInfo** result) override {
        return answer(result, [&](OV_Macro& module) {
            const auto entries = EntriesOf(module);
            // The bound is tested before the row is read. An index equal to the count is already
            // outside: with five rows, 4 is the last one that is answered.
            return index < entries.size() ? entries[index].info(module).copyTo(result) : TYPE_E_ELEMENTNOTFOUND;
        });
    }
    STDMETHODIMP GetTypeInfoType(UINT index, TYPEKIND* result) override {
        return answer(result, [&](OV_Macro& module) {
            const auto entries = EntriesOf(module);
            if (index >= entries.size()) return E_INVALIDARG;
            *result = entries[index].typekind();
            return S_OK;
        });
    }
    STDMETHODIMP GetTypeInfoOfGuid(REFGUID guid, ITypeInfo** result) override {
        return answer(result, [&](OV_Macro& module) {
            // Type information is made row by row until a guid fits, so a search that finds
            // nothing has made it for all rows. If two rows had the same guid, the earlier one
            // would be the answer.
            for (const LibraryEntry& entry : EntriesOf(module)) {
                const ComPtr<ITypeInfo> info = entry.info(module);
                if (OV_TypeInfoGuid(info.get()) == guid) return info.copyTo(result);
            }
            return E_FAIL;
        });
    }
    // Hands out the address of a member, not a copy, so the pointer is good only as long as the
    // library lives. That is also why ReleaseTLibAttr has nothing to free.
    STDMETHODIMP GetLibAttr(TLIBATTR** result) override {
        return answer(result, [&](OV_Macro&) {
            *result = &attributes_;
            return S_OK;
        });
    }
    STDMETHODIMP_(void) ReleaseTLibAttr(TLIBATTR*) override {}
    STDMETHODIMP GetDocumentation(INT index, BSTR* name, BSTR* description, DWORD* helpContext,
                                  BSTR* helpFile) override {
        const DocumentationOutputs outputs(name, description, helpContext, helpFile);
        return enter([&](OV_Macro& module) {
            // MEMBERID_NIL is -1 and stands for the library itself, so it has to be dealt with
            // before the value is used as an index.
            if (index == MEMBERID_NIL) {
                return outputs.fill(
                    module, {std::wstring(module.moduletype()->getname()), module.description, module.helpcontext});
            }
            const auto entries = EntriesOf(module);
            // The cast makes other negative indexes very large, so -2 fails this one comparison
            // just like an index past the end.
            if (static_cast<std::size_t>(index) >= entries.size()) return E_INVALIDARG;
            // Here MEMBERID_NIL asks the chosen type information about itself rather than about
            // one of its members.
            return entries[index].info(module)->GetDocumentation(MEMBERID_NIL, name, description, helpContext,
                                                                 helpFile);
        });
    }
    STDMETHODIMP GetCustData(REFGUID guid, VARIANT* value) override {
        return answer(value, [&](OV_Macro& module) { return GetModuleCustomData(module, guid, value); });
    }

    STDMETHODIMP GetTypeComp(ITypeComp**) override { return unsupported(); }
    STDMETHODIMP IsName(LPOLESTR, ULONG, BOOL*) override { return unsupported(); }
    STDMETHODIMP FindName(LPOLESTR, ULONG, ITypeInfo**, MEMBERID*, USHORT*) override { return unsupported(); }
    STDMETHODIMP GetLibStatistics(ULONG*, ULONG*) override { return unsupported(); }
    STDMETHODIMP GetDocumentation2(INT, LCID, BSTR*, DWORD*, BSTR*) override { return unsupported(); }
    STDMETHODIMP GetAllCustData(CUSTDATA*) override { return unsupported(); }

private:
    void* findInterface(REFIID iid) override {
        // ITypeLib is the base of ITypeLib2, so the same pointer serves for both; a request for it
        // is passed on as one for IUnknown, and other ids go on unchanged.
        return ModuleView::findInterface(iid == IID_ITypeLib ? IID_IUnknown : iid);
    }

    // Filled once, in the constructor. It has to live in the object because GetLibAttr gives its
    // address away.
    TLIBATTR attributes_;
};

} // namespace

ComPtr<ITypeLib> OV_TypeLibOfModule(OV_Macro& module) {
    OV_Type* type = module.moduletype();
    if (!type) return nullptr;
    // The library is kept in the module's type, so later calls return the same object for as long
    // as the type holds it.
    if (!type->typelib()) type->settypelib(new OV_TypeLib(module));
    // The cast is unchecked: nothing but an OV_TypeLib may be put into the type with settypelib.
    return static_cast<OV_TypeLib*>(type->typelib());
}

// The helper's own services: types, contexts, assemblies and exceptions.

#include "interop/net/helper.h"

#include "engine/core/errors.h"
#include "engine/core/thread_info.h"
#include "engine/exec/core/code_imp.h"
#include "engine/exec/extensions/extension_registry.h"
#include "engine/core/modules/macro.h"
#include "engine/core/modules/macrosite.h"
#include "engine/links/host_link.h"
#include "engine/links/net_link.h"
#include "engine/types/object_types.h"
#include "engine/types/type_table.h"

namespace {

// What NetTypeResolve answers in place of a type.
constexpr LONG kTypeNotFound = -1;
constexpr LONG kTypeAmbiguous = -2;

// Without a module, OV_HolderFor is asked with the unit alone, and the context comes from the
// registry of the holder it finds.
_NetContext* ContextOf(OV_CodeImp& unit, OV_Macro* scope) {
    return OV_HolderFor(unit, scope ? &scope->macrosite() : nullptr).registry().netcontext();
}

} // namespace

// The unit is asked first because getnetutil can start the helper, which must not happen where
// .NET is unavailable.
_NetUtil* OV_NetHelper(OV_CodeImp& unit) { return unit.netavailable() ? unit.host().getnetutil() : nullptr; }

// For callers that have no unit at hand. On a thread with no current unit the answer is null,
// which the call templates take as a failed call.
_NetUtil* OV_NetHelper() {
    OV_CodeImp* unit = OV_CurrentCodeImp();
    return unit ? OV_NetHelper(*unit) : nullptr;
}

SafeArray OV_IndexArray(std::span<const std::int32_t> values) {
    // The elements are VT_I4 with lower bound 0, the same size as the int32 values, so they can be
    // copied as a block. An empty list gives an array of length 0, not null.
    SafeArray array(SafeArrayCreateVector(VT_I4, 0, static_cast<ULONG>(values.size())));
    if (array)
        std::ranges::copy(values, static_cast<std::int32_t*>(array.get()->pvData));
    else
        OV_RaiseError(Error::OutOfMemory);
    return array;
}

// Types

NetTypeLookup OV_NetTypeResolve(OV_CodeImp& unit, OV_Macro* scope, std::wstring_view name) {
    _NetUtil* helper = OV_NetHelper(unit);
    if (!helper) return {};
    ComPtr<_NetType> managed;
    // Starts as not found, so a call that succeeds without setting a code is not taken for a type.
    LONG code = kTypeNotFound;
    const HRESULT status = helper->NetTypeResolve(ContextOf(unit, scope), Bstr(name).get(), managed.address(), &code);
    // Both marks must be sorted out before the code becomes a TypeId: as unsigned bits, -1 would
    // be 0xFFFFFFFF and -2 would be 0xFFFFFFFE.
    if (FAILED(status) || code == kTypeAmbiguous) return {.type{}, .ambiguous = true};
    if (code == kTypeNotFound) return {};

    const TypeId type(static_cast<std::uint32_t>(code));
    // A managed type is entered in the unit's table the first time it is resolved, so that
    // OV_NetTypeFromId can find it by its id; later lookups leave the entry alone.
    if (managed && type.ismanaged() && !OV_NetTypeFromId(unit, type)) {
        if (OV_Type* made = NewNetObjectType(unit, *managed, type.element()))
            unit.types().addmanaged(ComPtr<OV_Type>::adopt(made));
    }
    return {type};
}

// Null for an id that has not been entered in the unit's table; nothing is resolved here.
OV_Type* OV_NetTypeFromId(OV_CodeImp& unit, TypeId id) { return unit.types().findmanaged(id); }

// The helper chooses among overloads by the values, so nothing is known before the call is made.
TypeId OV_NetMemberType(OV_CodeImp&, TypeId, DISPID, std::wstring_view, Access, std::span<OV_Expr* const>) {
    return TypeId::NetObject;
}

std::wstring OV_NetTypeName(TypeId type) {
    // Goes by the element type, so an array type gets the name of its elements.
    return GetManaged<Bstr>(OV_NetHelper(), &_NetUtil::NetTypeName, ElementCode(type)).str();
}

ComPtr<_Box> OV_NetTypeFromVT(OV_CodeImp& unit, TypeId type) {
    // The helper is not asked about COM classes, records and enums; the caller gets null for them.
    if (type.iscomobject() || type.isrecord() || type.isenum()) return nullptr;
    return GetManaged<ComPtr<_Box>>(OV_NetHelper(unit), &_NetUtil::NetTypeFromVT, ElementCode(type));
}

std::wstring OV_NetTypeGetName(_NetType& type) { return GetManaged<Bstr>(&type, &_NetType::get_Name).str(); }
std::wstring OV_NetTypeKeywords(_NetType& type) { return GetManaged<Bstr>(&type, &_NetType::Keywords).str(); }
bool OV_NetTypeCreateable(_NetType& type) { return AskManaged(&type, &_NetType::Createable); }
// The owner's address crosses as a plain number and holds no reference, so the owner must stay
// alive until OV_NetTypeDisconnect has been called.
void OV_NetTypeConnect(_NetType& type, OV_Type& owner) { type.Connect(reinterpret_cast<LONGLONG>(&owner)); }
void OV_NetTypeDisconnect(_NetType& type) { type.Disconnect(); }

TypeId OV_NetTypeGetVT(_NetType& type) {
    LONG code = 0;
    // A failed query gives a default TypeId, not an error.
    return SUCCEEDED(type.get_VT(&code)) ? TypeId(static_cast<std::uint32_t>(code)) : TypeId();
}

bool OV_NetTypeIsAVT(_NetType& type, TypeId other) {
    return AskManaged(OV_NetHelper(), &_NetUtil::NetTypeIsAVT, &type, TypeCode(other));
}

// Contexts and assemblies

ComPtr<_NetContext> OV_CreateNetContext(OV_CodeImp& unit, _NetContext* parent) {
    return GetManaged<ComPtr<_NetContext>>(OV_NetHelper(unit), &_NetUtil::CreateNetContext, parent);
}

bool OV_NetContextAddAssembly(_NetContext* context, bool system, bool user, IDispatch* assembly) {
    VARIANT_BOOL added = VARIANT_FALSE;
    // Having no context counts as success, as there is nothing to add to. Otherwise the status
    // alone decides; `added` is there because the call needs a place for its answer.
    return !context || SUCCEEDED(context->AddAssembly(system, user, Variant(assembly), &added));
}

bool OV_NetContextAddImport(_NetContext* context, std::wstring_view prefix) {
    // Unlike with an assembly, the answer of the call counts here and not just its status. No
    // context is again a success.
    return !context || AskManaged(context, &_NetContext::AddImport, Bstr(prefix).get());
}

bool OV_NetContextAddImport(OV_Macro& module, std::wstring_view importedNamespace) {
    // The context belongs to the module's macrosite, so modules that share the site share the
    // import.
    return OV_NetContextAddImport(module.macrosite().registry().netcontext(), importedNamespace);
}

void OV_NetContextDetach(_NetContext* context) {
    if (context) context->Detach();
}

std::wstring OV_NetContextNetNames(_NetContext* context, std::uint32_t flags, std::wstring_view prefix,
                                   std::wstring_view imports) {
    // The temporary strings last until the call has returned. A null context or a failed call
    // gives an empty text.
    return GetManaged<Bstr>(context, &_NetContext::NetNames, static_cast<LONG>(flags), Bstr(prefix).get(),
                            Bstr(imports).get())
        .str();
}

ComPtr<IDispatch> OV_LoadAssembly(OV_CodeImp& unit, std::wstring_view name) {
    // Null when the assembly could not be loaded or there is no helper; raising an error is left
    // to the caller.
    return GetManaged<ComPtr<IDispatch>>(OV_NetHelper(unit), &_NetUtil::LoadAssembly, Bstr(name).get());
}

ComPtr<IDispatch> OV_LoadAssemblyFile(OV_CodeImp& unit, std::wstring_view path) {
    return GetManaged<ComPtr<IDispatch>>(OV_NetHelper(unit), &_NetUtil::LoadAssemblyFile, Bstr(path).get());
}

// Exceptions

ComPtr<_Box> OV_CreateCOMException(OV_CodeImp& unit, const ErrorDetails& error) {
    return GetManaged<ComPtr<_Box>>(OV_NetHelper(unit), &_NetUtil::CreateCOMException, static_cast<LONG>(error.code),
                                    Bstr(error.source).get(), Bstr(error.text).get(), Bstr(error.helpfile).get(),
                                    static_cast<LONG>(error.context));
}

void OV_NetRaiseError(OV_CodeImp& unit, _Box* exception) {
    // Without a helper nothing is raised. The helper turns the exception into a status first, and
    // the exception goes along with it to OV_RaiseComError.
    if (_NetUtil* helper = OV_NetHelper(unit)) OV_RaiseComError(helper, helper->RaiseError(exception), exception);
}

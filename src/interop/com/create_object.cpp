/*
 * Creates or finds COM objects for CreateObject, GetObject and callers that hold type information.
 * The inner functions pass an object and an error code along together without raising, and Deliver
 * is the one place that turns the code into a run-time error. Class names are resolved in
 * OV_CreateClassObject, which the dispatch variant and the loading of a file into a new object
 * both build on.
 */
#include "interop/com/create_object.h"

#include "base/type_desc.h"
#include "engine/core/errors.h"
#include "engine/links/typelib_link.h"
#include "engine/values/stack_helpers.h"
#include "interop/com/object_services.h"
#include "ovb/automation.h"

namespace {

using Found = CreatedObject<IDispatch>;

// An argument that is absent, null or Missing gives nullopt, while an empty string counts as
// given. FindObject depends on that difference for the path.
std::optional<std::wstring> OptionalText(std::span<OV_Value* const> arguments, std::size_t index) {
    if (index >= arguments.size() || !arguments[index] || arguments[index]->ismissing()) return std::nullopt;
    return arguments[index]->getstr(StrMode::Plain).str();
}

Found FoundOr(ComPtr<IDispatch> object, Error otherwise) {
    // The error is settled before the object is moved out, since the move empties the pointer
    // being tested.
    const Error error = object ? Error::None : otherwise;
    return {std::move(object), error};
}

Found BindDisplayName(const std::wstring& path) {
    ComPtr<IBindCtx> context;
    if (FAILED(CreateBindCtx(0, context.put()))) return {nullptr, Error::OutOfMemory};
    ComPtr<IMoniker> moniker;
    ComPtr<IDispatch> object;
    ULONG parsed = 0;
    // The moniker is bound only if parsing succeeded; either failure gives the same error.
    if (FAILED(MkParseDisplayName(context.get(), path.c_str(), &parsed, moniker.put())) ||
        FAILED(BindMoniker(moniker.get(), 0, IID_IDispatch, object.putVoid()))) {
        return {nullptr, Error::ServerCannotLoadFile};
    }
    return {object};
}

Found LoadIntoNewObject(const std::wstring& path, const std::wstring& className) {
    const CreatedObject<IUnknown> created = OV_CreateClassObject(className);
    if (!created.object) return {nullptr, created.error};
    // An object without IPersistFile is reported just like a file that fails to load.
    const ComPtr<IPersistFile> file = created.object.as<IPersistFile>();
    const bool loaded = file && SUCCEEDED(file->Load(path.c_str(), STGM_READ));
    return FoundOr(loaded ? created.object.as<IDispatch>() : nullptr, Error::ServerCannotLoadFile);
}

// No path asks for a running object of the class, and an empty path creates a new one. A path
// alone is bound as a display name; a path with a class is loaded into a new object of that class.
Found FindObject(const std::optional<std::wstring>& path, const std::wstring& className) {
    if (!path) return FoundOr(ComPtr<IDispatch>::adopt(OA_ActiveObjectW(className.c_str())), Error::NoActiveObject);
    if (path->empty()) return OV_CreateObjectDispatch(className);
    return className.empty() ? BindDisplayName(*path) : LoadIntoNewObject(*path, className);
}

void Deliver(const Found& found, OV_Value& result) {
    if (found.error == Error::None)
        result.setdisp(found.object.get());
    else
        OV_RaiseError(found.error);
}

} // namespace

CreatedObject<IUnknown> OV_CreateClassObject(const std::wstring& className) {
    CLSID id{};
    if (className.empty() ||
        (FAILED(CLSIDFromString(className.c_str(), &id)) && FAILED(CLSIDFromProgID(className.c_str(), &id)))) {
        return {nullptr, Error::ServerNotFound};
    }
    ComPtr<IUnknown> object;
    // OleRun brings the object into its running state; if that fails, the object counts as not
    // created.
    if (FAILED(CoCreateInstance(id, nullptr, kServerContexts, IID_IUnknown, object.putVoid())) ||
        FAILED(OleRun(object.get()))) {
        return {nullptr, Error::CannotCreateObject};
    }
    OV_InitNew(object.get());
    return {object};
}

CreatedObject<IDispatch> OV_CreateObjectDispatch(const std::wstring& className) {
    const CreatedObject<IUnknown> created = OV_CreateClassObject(className);
    // Automation means that the object was made but has no IDispatch; otherwise the error of the
    // creation is kept.
    return FoundOr(created.object.as<IDispatch>(), created.object ? Error::Automation : created.error);
}

void OV_BuiltinCreateObject(std::span<OV_Value* const> arguments, OV_Value& result) {
    Deliver(OV_CreateObjectDispatch(OptionalText(arguments, 0).value_or(L"")), result);
}

void OV_BuiltinGetObject(std::span<OV_Value* const> arguments, OV_Value& result) {
    Deliver(FindObject(OptionalText(arguments, 0), OptionalText(arguments, 1).value_or(L"")), result);
}

bool OV_IsCreatable(ITypeInfo* info) {
    // An alias has a type kind of its own, so it is resolved before the test for a coclass.
    const TypeAttr attributes(OV_ResolveAlias(info).get());
    return attributes && attributes->typekind == TKIND_COCLASS && (attributes->wTypeFlags & TYPEFLAG_FCANCREATE);
}

// Null stands for any failure, and no error is raised here, so the caller must check the answer.
ComPtr<IUnknown> OV_CreateFromTypeInfo(ITypeInfo* info) {
    const ComPtr<ITypeInfo> coclass = OV_ResolveAlias(info);
    ComPtr<IUnknown> object;
    if (!coclass || FAILED(coclass->CreateInstance(nullptr, IID_IUnknown, object.putVoid()))) return nullptr;
    OV_InitNew(object.get());
    return object;
}

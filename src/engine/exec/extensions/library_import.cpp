// Turning what a type library offers into the unit's types, constants and libraries.
#include "base/type_desc.h"
#include "base/type_library.h"
#include "engine/exec/core/code_imp.h"
#include "engine/exec/extensions/extension_registry.h"
#include "engine/core/modules/project.h"
#include "engine/links/library_link.h"
#include "engine/links/typelib_link.h"
#include "engine/types/type_table.h"

using namespace ExtensionFlag;

namespace {

// Asked only for system imports; the comparison heeds case, so "tagPOINT" is left out and
// "TagList" is not.
bool IsEngineInternal(std::wstring_view name) { return name == L"OV_Tokentype" || name.starts_with(L"tag"); }

// One description has one type under one name, however often it is imported, or values of it would not fit each other.
OV_Type* FindImported(OV_CodeImp& unit, std::wstring_view name, ITypeInfo* info) {
    for (OV_Type* type : unit.types().entries()) {
        // The table may hold empty places and unresolved types, which cannot be compared. The name
        // must match exactly, case included.
        if (!type || !type->isresolved() || type->getname() != name) continue;
        ITypeInfo* known = type->externaltypeinfo();
        // The GUID alone does not decide: descriptions with equal GUIDs but different qualified
        // names stay separate types.
        if (known && OV_TypeInfoGuid(known) == OV_TypeInfoGuid(info) &&
            OV_TypeInfoQualifiedName(known) == OV_TypeInfoQualifiedName(info)) {
            return type;
        }
    }
    return nullptr;
}

// Null when the type table is full. Types are found unit-wide by their descriptions, so they need no site.
ComPtr<OV_Type> TypeFor(OV_CodeImp& unit, std::wstring_view name, ITypeInfo* info, ExtensionFlags flags,
                        ExtTypeKind kind) {
    // A known type is handed out as it is; the flags and the kind of this later import have no
    // effect on it.
    if (OV_Type* known = FindImported(unit, name, info)) return known;
    const ExtTypeFlags typeFlags{(flags & kSystem) != 0, !(flags & kEventsOnly), OV_TypeIsHidden(info)};
    return ComPtr<OV_Type>::adopt(NewExtType(unit, name, nullptr, info, typeFlags, kind));
}

template <class Owner>
bool AddTypes(OV_CodeImp& unit, Owner& owner, const std::vector<ImportedType>& types, ExtensionFlags flags) {
    // Stops at the first type that cannot be made, with the earlier ones already in the owner.
    // ConstantsOf and ImportLibrary then give up the half-filled owner and answer null.
    for (const ImportedType& imported : types) {
        if ((flags & kSystem) && IsEngineInternal(imported.name)) continue;
        ComPtr<OV_Type> type = TypeFor(unit, imported.name, imported.info.get(), flags, imported.kind);
        if (!type) return false;
        owner.addtype(std::move(type));
    }
    return true;
}

bool OV_AddEnumExtensions(OV_CodeImp& unit, OV_DefConst& constants, ExtensionFlags flags) {
    return AddTypes(unit, constants, OV_ConstantHolders(constants.typelib()), flags);
}

bool IsSameLibrary(ITypeLib& left, ITypeLib& right) {
    const LibAttr a(&left), b(&right);
    // The same object is the same library even when its attributes cannot be read. Otherwise GUID
    // and both version numbers must agree, so 2.0 and 2.1 of one library are kept apart, and a
    // null GUID matches nothing.
    return &left == &right || (a && b && a->guid != GUID_NULL && a->guid == b->guid &&
                               a->wMajorVerNum == b->wMajorVerNum && a->wMinorVerNum == b->wMinorVerNum);
}

ComPtr<OV_DefConst> ConstantsOf(OV_CodeImp& unit, ITypeLib& library, ExtensionFlags flags) {
    // The search covers the whole unit, so two sites that refer to one library share one constants
    // object. libraryfor relies on this when it compares constants by address. Putting the object
    // into a registry is left to the caller.
    for (OV_DefConst* known : unit.extensions.constants) {
        if (IsSameLibrary(known->typelib(), library)) return known;
    }
    auto constants = ComPtr<OV_DefConst>::adopt(new OV_DefConst(unit, library));
    return OV_AddEnumExtensions(unit, *constants, flags) ? constants : nullptr;
}

ComPtr<OV_DefLib> ImportLibrary(OV_CodeImp& unit, OV_DefConst& constants, std::wstring_view name, IDispatch* host,
                                ExtensionFlags flags) {
    auto library = ComPtr<OV_DefLib>::adopt(new OV_DefLib(unit, constants, name, flags));
    // Reads the library that the constants hold, which may be another ITypeLib object than the
    // caller's when the constants were already known.
    const TypeImport imported = OV_ImportTypeLib(unit, constants.typelib(), host, flags);
    if (!AddTypes(unit, *library, imported.types, flags)) return nullptr;
    for (const ImportedObject& object : imported.objects) {
        // An object that is already there need not be created, so its definition loses kCreatable;
        // one known only by its description keeps the flag if it was given.
        const ExtensionDefinition definition{object.name, !object.name.empty(),
                                             object.object ? flags & ~kCreatable : flags, object.object.get(),
                                             object.info.get()};
        // Made without a site, which is why InstanceExtensions::copy shares these entries instead
        // of cloning them.
        library->addext(ComPtr<OV_DefExt>::adopt(new OV_DefExt(unit, nullptr, nullptr, definition)));
    }
    return library;
}

} // namespace

bool OV_CodeImp::adddatatype(OV_Macrosite* site, std::wstring_view name, ITypeInfo* info, ExtensionFlags flags,
                             ExtTypeKind kind) {
    // Having nothing to add counts as success; false is kept for a type that could not be made.
    if (name.empty() || !info || ((flags & kSystem) && IsEngineInternal(name))) return true;
    const ComPtr<OV_Type> type = TypeFor(*this, name, info, flags, kind);
    // Done for a known type too: it may have been imported for another site and still has to join
    // this one's registry.
    if (type) OV_HolderFor(*this, site).registry().add(*type, flags);
    return static_cast<bool>(type);
}

OV_DefConst* OV_CodeImp::constantsfor(OV_Macrosite* site, ITypeLib& library, ExtensionFlags flags) {
    const ComPtr<OV_DefConst> constants = ConstantsOf(*this, library, flags);
    if (constants) OV_HolderFor(*this, site).registry().add(*constants, flags);
    // The caller gets no reference of its own, since the local one ends here.
    return constants.get();
}

bool OV_CodeImp::libraryfor(OV_Macrosite* site, ITypeLib& library, IDispatch* object, std::wstring_view reference,
                            ExtensionFlags flags) {
    const ComPtr<OV_DefConst> constants = ConstantsOf(*this, library, flags);
    if (!constants) return false;
    const std::wstring name = reference.empty() ? OV_TypeLibName(&library) : std::wstring(reference);
    // An entry is reused only if constants, name and the kEventsOnly flag all agree. So one
    // library can have several entries, for instance under two reference names, and a difference
    // in other flags does not make a new one.
    const auto known = std::ranges::find_if(extensions.libraries, [&](const OV_DefLib* other) {
        return constants == &other->constants() && OV_SameName(other->getname(), name) &&
               (other->flags() & kEventsOnly) == (flags & kEventsOnly);
    });
    // The host's object is used only for a new entry that is asked for without a site; a known
    // entry is taken without looking at it.
    const ComPtr<OV_DefLib> entry = known != extensions.libraries.end()
                                        ? ComPtr<OV_DefLib>(*known)
                                        : ImportLibrary(*this, *constants, name, site ? nullptr : object, flags);
    if (entry) OV_HolderFor(*this, site).registry().add(*entry, flags);
    return static_cast<bool>(entry);
}

void OV_CodeImp::installownextension() {
    // The first type of the table is the one that TypeId::Object stands for.
    const auto object =
        ComPtr<OV_Type>::adopt(NewExtType(*this, L"Object", nullptr, nullptr, {.system = true}, ExtTypeKind::Object));
    defaultproject_->registry().add(*object, kSystem);

    // Comes after Object is made, because the enum types added below enter the same table and must
    // not take its first place. Without the library the unit keeps Object and has no constants of
    // its own.
    const ComPtr<ITypeLib> library = OwnTypeLibrary();
    if (!library) return;
    // This pointer holds a reference of its own, apart from the registry's, until
    // releaseownextension gives it up.
    extensions.ownconstants = new OV_DefConst(*this, *library, OV_DefConst::Source::Engine);
    OV_AddEnumExtensions(*this, *extensions.ownconstants, kSystem | kConstants);
    defaultproject_->registry().add(*extensions.ownconstants, kSystem | kConstants);
}

void OV_CodeImp::releaseownextension() {
    // The pointer is cleared before the release, so a second call does nothing and
    // ownconstantnames finds null.
    if (OV_DefConst* constants = std::exchange(extensions.ownconstants, nullptr)) constants->release();
}

void OV_CodeImp::ownconstantnames(OV_WStrBuf& text) {
    if (extensions.ownconstants) extensions.ownconstants->appendnames(text, false);
}

void OV_CodeImp::pinextensions(bool pin) { OV_HolderFor(*this, nullptr).lockextensions(pin); }

// What an editor is told of the extensions: their types for a members browser, their names for colouring and completion.
#include "base/safe_array.h"
#include "base/scope_exit.h"
#include "engine/exec/core/code_imp.h"
#include "engine/exec/extensions/extension_registry.h"
#include "engine/exec/extensions/net_names.h"
#include "engine/core/modules/macroobject.h"
#include "engine/core/modules/macrosite.h"
#include "engine/core/modules/project.h"
#include "engine/core/modules/project_scope.h"
#include "engine/links/net_link.h"
#include "engine/core/type.h"

namespace {

using MappedType = ExtensionRegistry::MappedType;

// A name that has no site has no extensions of its own.
std::vector<MappedType> TypesOf(const ProjectScope& scope) {
    ExtensionHolder* holder = scope.project();
    if (holder && !scope.name().empty()) holder = scope.project()->findmacrosite(scope.name());
    // The result is a copy, because the registry drops its type map at the next change and
    // extensiontypes erases entries from it.
    return holder ? holder->registry().typemap() : std::vector<MappedType>();
}

OV_WStr QualifiedName(const MappedType& entry) {
    // A type that no listed library owns keeps its plain name: "Range" instead of "Lib.Range".
    return OV_WStr::concat(OV_NameOf(entry.library), entry.library ? L"." : L"", entry.type->getname());
}

// For each type its type information and its library, or null.
Variant DescriptionPairs(const std::vector<MappedType>& entries) {
    // Two elements per type: type number i is at index 2 * i and its library at 2 * i + 1, so
    // three types make six elements.
    SafeArray array(SafeArrayCreateVector(VT_UNKNOWN, 0, static_cast<ULONG>(2 * entries.size())));
    if (!array) return {};
    {
        const SafeArrayAccess<IUnknown*> access(array.get());
        // Each pointer is detached from a ComPtr that has just counted it, so the array owns one
        // reference per filled element. The access object ends with this block, before the array
        // is handed on.
        IUnknown** next = access.data();
        for (const MappedType& entry : entries) {
            *next++ = ComPtr(entry.type->externaltypeinfo()).detach();
            *next++ = ComPtr(entry.library ? &entry.library->typelib() : nullptr).detach();
        }
    }
    Variant pairs;
    pairs.vt = VT_ARRAY | VT_UNKNOWN;
    pairs.parray = array.detach();
    return pairs;
}

std::wstring TypeOfExtension(const ExtensionName& found) {
    if (!found.entity || found.entity->symbolkind() != SymbolKind::Extension) return {};
    const TypeId type = static_cast<OV_DefExt*>(found.entity)->nettype();
    // The suffix tells what the name stands for: " P" for the object itself, " M" for one of its
    // members. An extension without a .NET type gives an empty string.
    return type ? OV_NetTypeName(type) + (found.dispid == kObjectItself ? L" P" : L" M") : std::wstring();
}

void AppendPublicNames(OV_WStrBuf& out, const OV_Macro& module) {
    if (module.isclasslike()) out.appendterm(module.macroobjectname(), L' ');
    for (const OV_* member : module.members()) {
        // Members of a class-like module get a leading dot, which ties them to the object name
        // written before them.
        if (member->ispublic()) out.append(module.isclasslike() ? L"." : L"").appendterm(member->getname(), L' ');
    }
}

} // namespace

VisibleType OV_CodeImp::extensiontypename(std::wstring_view name, int index) {
    const auto scope = ProjectScope::selectin(*this, name);
    const std::vector<MappedType> entries = TypesOf(scope);
    // The cast turns a negative index into a huge one, so a single comparison rejects both ends.
    // The index counts the whole type map, hidden types included.
    if (static_cast<std::size_t>(index) >= entries.size()) return {};
    return {QualifiedName(entries[index]), entries[index].type->externaltypeinfo()};
}

std::wstring OV_CodeImp::extensiontypes(std::wstring_view name, VARIANT* types) {
    const auto scope = ProjectScope::selectin(*this, name);
    std::vector<MappedType> entries = TypesOf(scope);
    // Hidden types go only once they are resolved. The names and the array are both built from
    // what remains, so their order agrees.
    std::erase_if(entries, [](const MappedType& entry) { return entry.type->ishidden() && entry.type->isresolved(); });
    OV_WStrBuf names;
    for (const MappedType& entry : entries) {
        // The marks can combine: a system type that cannot be created is listed as "$~" and its
        // name.
        if (entry.type->issystem()) names.appendchar(L'$');
        if (!entry.type->iscreatable()) names.appendchar(L'~');
        names.appendterm(QualifiedName(entry), L'\0');
    }
    if (types) {
        // The old contents are adopted in order to be released, so the caller must pass an
        // initialised VARIANT.
        const Variant previous = Variant::adopt(*types);
        *types = DescriptionPairs(entries).detach();
    }
    return names;
}

std::wstring OV_CodeImp::netnames(std::wstring_view name, std::uint32_t kindFlags, std::wstring_view prefix,
                                  std::wstring_view imports) {
    const auto scope = ProjectScope::selectin(*this, name);
    if (!scope.project() || !netavailable()) return {};
    // The language is saved before the switch and comes back on every way out, the early return
    // for a single extension included. It matters to the lookup, which skips library constants
    // under .NET.
    const ScopeExit restore([this, saved = language_] { setlanguage(saved); });
    setlanguage(Language::Net);
    OV_Macrosite* site = scope.name().empty() ? nullptr : scope.project()->findmacrosite(scope.name());
    const std::uint32_t kind = kindFlags & NetNames::kKindMask;
    // For this kind the prefix is a complete name to be resolved, not the beginning of one.
    if (kind == NetNames::kTypeOfExtension) return TypeOfExtension(resolvename(site, prefix));

    ExtensionRegistry& registry = OV_HolderFor(*this, site).registry();
    OV_WStrBuf names;
    names.append(OV_NetContextNetNames(registry.netcontext(), kindFlags, prefix, imports));
    // Extensions add their names only while nothing has been typed, and only those of the
    // application list do.
    if (prefix.empty() && (kind == NetNames::kMembers || kind == NetNames::kExtensions)) {
        for (const auto& extension : registry.list(ExtensionList::Application).extensions)
            extension->netnames(names, kind);
    }
    return names;
}

// With "?" behind its name, a module offers its own public names.
OV_WStr OV_Project::insightnames(std::wstring_view moduleName) const {
    OV_WStrBuf names;
    if (moduleName.empty()) {
        ExtensionHolder::insightnames(names);
    } else if (const OV_Macrosite* site = findmacrosite(moduleName)) {
        // A site found under the full text wins, so the question mark is read as a suffix only
        // when there is none. An unknown module gives an empty string.
        site->insightnames(names);
    } else if (moduleName.ends_with(L'?')) {
        moduleName.remove_suffix(1);
        if (const OV_Macro* module = findmacro(moduleName)) AppendPublicNames(names, *module);
    }
    return names;
}

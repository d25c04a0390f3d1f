// What a name, or a piece of type information, means among the extensions that a module sees.
#include "engine/core/errors.h"
#include "engine/core/thread_info.h"
#include "engine/exec/core/code_imp.h"
#include "engine/exec/extensions/extension_registry.h"
#include "engine/core/modules/macro.h"
#include "engine/core/modules/macrosite.h"
#include "engine/core/modules/project.h"
#include "engine/links/typelib_link.h"
#include "engine/parser/parser.h"
#include "engine/types/type_table.h"
#include "ovb/library.h"

namespace {

// Without a selected project this is the default project, so callers get a valid reference either
// way.
OV_Project& SelectedProject(OV_CodeImp& unit) { return OV_HolderFor(unit, nullptr).project(); }

OV_Macrosite* SiteOf(const OV_Macro* module) { return module ? &module->macrosite() : nullptr; }

// The site, the selected project, the default project: the first answer that is not null.
template <class Find> auto FindOutwards(OV_CodeImp& unit, ExtensionHolder* innermost, Find find) {
    // The innermost holder may itself be the selected project. Its registry is then asked twice,
    // which changes nothing, since the second search gives the same null.
    if (auto* found = innermost ? find(innermost->registry()) : nullptr) return found;
    if (auto* found = find(SelectedProject(unit).registry())) return found;
    return find(unit.defaultproject()->registry());
}

ExtensionName ResolveInProjects(OV_CodeImp& unit, std::wstring_view name) {
    const auto resolveIn = [&](OV_Project& project) {
        // Only projects go through the name cache here; resolvename asks a site's registry
        // directly.
        return unit.options.extensioncache ? project.registry().resolvecached(name) : project.registry().resolve(name);
    };
    OV_Project& selected = SelectedProject(unit);
    ExtensionName found = resolveIn(selected);
    // When the selected project is the default one, it has just been searched and is not asked
    // again.
    if (!found.entity && !selected.isdefault()) found = resolveIn(*unit.defaultproject());
    // The engine's own constants come last, so an extension of either project can hide them.
    if (!found.entity && unit.extensions.ownconstants) found = {unit.extensions.ownconstants->find(name)};
    return found;
}

ExtensionName NotFound() {
    OV_RaiseError(Error::MemberNotFound);
    return {};
}

} // namespace

ExtensionName OV_CodeImp::resolvename(OV_Macrosite* site, std::wstring_view name) {
    // With the option off the order is site, selected project, default project, own constants.
    // With it on, the site moves to the end, and the last line does not search the projects a
    // second time.
    const bool globalsFirst = options.resolveglobalsfirst != 0;
    ExtensionName found = globalsFirst ? ResolveInProjects(*this, name) : ExtensionName{};
    if (!found.entity && site) found = site->registry().resolve(name);
    return found.entity || globalsFirst ? found : ResolveInProjects(*this, name);
}

OV_Type* OV_CodeImp::findtype(OV_Macrosite* site, std::wstring_view name) {
    OV_Type* global = defaultproject_->finddatatype(name);
    // An enumeration of the default project gets no precedence, even with the option on. It is
    // returned only when neither the site nor the selected project has a type of that name.
    if (global && options.resolveglobalsfirst != 0 && !global->isenum()) return global;
    if (OV_Type* type = site ? site->finddatatype(name) : nullptr) return type;
    OV_Type* type = SelectedProject(*this).findtype(name);
    return type ? type : global;
}

OV_Type* OV_CodeImp::findtypebyinfo(OV_Macrosite*, ITypeInfo* info) {
    const GUID guid = OV_TypeInfoGuid(info);
    if (guid == IID_IDispatch) return types().at(TypeId::Object.detail());
    // A GUID decides alone: if no type has it, the result is null and names are not compared.
    if (guid != GUID_NULL) return types().findbyguid(guid);

    // Enumerations, records and aliases often have no GUID, and are then known by their names.
    const std::wstring name = OV_TypeInfoMemberName(info, MEMBERID_NIL);
    for (OV_Type* type : types().entries()) {
        // The plain name is compared first, which spares most entries the qualified names. Those
        // are still needed, because two libraries can each have a type of the same name.
        if (!type || type->getname() != name || !type->externaltypeinfo()) continue;
        if (OV_TypeInfoQualifiedName(type->externaltypeinfo()) == OV_TypeInfoQualifiedName(info)) return type;
    }
    return nullptr;
}

OV_DefLib* OV_FindVisibleLibrary(OV_CodeImp& unit, OV_Macrosite* site, std::wstring_view name) {
    return FindOutwards(unit, site, [&](const ExtensionRegistry& registry) { return registry.findlibrary(name); });
}

OV_* OV_FindLibrary(OV_CodeImp& unit, OV_Macro* scope, std::wstring_view name) {
    return OV_FindVisibleLibrary(unit, SiteOf(scope), name);
}

OV_* OV_FindEventSource(OV_Macro& module, std::wstring_view name) {
    const ExtensionName found = module.codeimp().resolvename(&module.macrosite(), name);
    // Only the name of an object itself can be an event source. That dispid also tells that the
    // entity is an OV_DefExt, which the cast below relies on.
    if (found.dispid != kObjectItself) return nullptr;
    return static_cast<OV_DefExt*>(found.entity)->hassink() ? found.entity : nullptr;
}

// <library> "."
OV_DefLib* OV_Parse::findlib(OV_Macrosite* site) {
    OV_DefLib* library = OV_FindVisibleLibrary(unit(), site, tokentext());
    // Looks ahead without consuming anything, so a library name with no dot behind it is still the
    // current token and libmember can resolve it as an ordinary name.
    if (!library || nextchar() != L'.') return nullptr;
    fetchtoken();
    expect(Token::Dot);
    return library;
}

// [<library> "."] (<object> ["." <member>] | <global member> | <enum> ["." <constant>] | <type> | <constant>)
ExtensionName OV_Parse::libmember(std::wstring& member) {
    if (!isword()) return {};
    OV_Macrosite* site = SiteOf(macro());
    ExtensionName found;
    if (OV_DefLib* library = findlib(site)) {
        if (isword()) found = library->lookup(tokentext());
        // Once a library and its dot have been read, an unknown name is an error. Without that
        // prefix the result is just empty and no token is consumed, so the caller can try other
        // meanings.
        if (!found.entity) return NotFound();
    } else {
        found = unit().resolvename(site, tokentext());
        if (!found.entity) return {};
    }

    const SymbolKind kind = found.entity->symbolkind();
    if (kind == SymbolKind::Extension && found.dispid != kObjectItself) {
        // Cuts as many characters off the token as the extension's name has: a name of three
        // letters turns "AppQuit" into "Quit", and an empty name leaves the token whole. This must
        // precede fetchtoken, which replaces the token text.
        member = tokentext().substr(found.entity->getname().size());
    }
    fetchtoken();

    if (found.dispid == kObjectItself && acceptadjacentdot()) {
        member = tokentext();
        // A dot with no word behind it gives an empty result, and so ends in NotFound like an
        // unknown member.
        found = isword() ? static_cast<OV_DefExt*>(found.entity)->lookup(member, true) : ExtensionName{};
    } else if (kind == SymbolKind::ExternalType && static_cast<OV_Type*>(found.entity)->isenum() &&
               acceptadjacentdot()) {
        found = {isword() ? static_cast<OV_Type*>(found.entity)->findconst(tokentext()) : nullptr};
    } else {
        return found;
    }
    if (!found.entity) return NotFound();
    fetchtoken();
    return found;
}

// `project` is an ExtensionHolder: a project or a site.
void OV_AdjustTypeName(ITypeLib* library, BSTR* typeName, void* project) {
    auto* holder = static_cast<ExtensionHolder*>(project);
    // Without a holder the unit of the current thread is used, and the search starts at its
    // selected project.
    OV_CodeImp* unit = holder ? &holder->codeimp() : OV_CurrentCodeImp();
    if (!unit || !unit->defaultproject() || !library || !typeName) return;
    const GUID guid = OV_TypeLibGuid(library);
    // Matching by GUID yields the name under which scripts know the library, which may differ from
    // the one that it gives itself.
    const OV_DefLib* found =
        FindOutwards(*unit, holder, [&](const ExtensionRegistry& registry) { return registry.findlibrary(guid); });
    if (!found) return;
    // Takes over the caller's string, which is freed on return, after its text has been copied
    // into the qualified name.
    const Bstr plain = Bstr::adopt(*typeName);
    *typeName = Bstr(OV_WStr::concat(found->getname(), L".", plain.view())).detach();
}

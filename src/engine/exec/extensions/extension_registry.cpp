/*
 * Keeps what a project or site has been given, in one list for the application and one for the
 * user, and answers names from them. Additions and removals end in changed, which drops the name
 * caches and the type map and adjusts the reference that a filled registry holds on its holder.
 * Lookups walk the lists from the back, so a later entry hides an earlier one of the same name.
 * The .NET context is created on demand, a site's as a child of its project's.
 */
#include "engine/exec/extensions/extension_registry.h"

#include "engine/exec/core/code_imp.h"
#include "engine/exec/extensions/extension_trace.h"
#include "engine/core/modules/macrosite.h"
#include "engine/core/modules/project.h"
#include "engine/links/net_link.h"
#include "engine/links/typelib_link.h"
#include "engine/parser/parser.h"
#include "engine/core/type.h"

#include <ranges>

using std::views::reverse;

namespace {

int ListIndex(ExtensionFlags flags) {
    return static_cast<int>(flags & ExtensionFlag::kUser ? ExtensionList::User : ExtensionList::Application);
}

bool IsEmpty(const ExtensionRegistry::Lists& lists) {
    return lists.extensions.empty() && lists.libraries.empty() && lists.constants.empty() && lists.types.empty() &&
           !lists.assemblies;
}

template <class T> T* FindNewest(const std::vector<ExtensionRegistry::Entry<T>>& entries, std::wstring_view name) {
    for (const auto& entry : reverse(entries)) {
        if (OV_SameName(entry->getname(), name)) return entry.item.get();
    }
    return nullptr;
}

std::wstring CacheKey(std::wstring_view name) {
    std::wstring key(name);
    // Scripts may write a name in any case: "range" and "Range" share the key "RANGE".
    OV_UpperCaseText(key.data(), key.data(), key.size());
    return key;
}

} // namespace

ExtensionRegistry::ExtensionRegistry(ExtensionHolder& holder) : holder_(holder) {}

ExtensionRegistry::~ExtensionRegistry() {
    // Others may still hold the context, so it is detached from here as well as released.
    if (netcontext_) OV_NetContextDetach(netcontext_.get());
}

// Adding and removing

// An item that is there already moves up.
template <class T> void ExtensionRegistry::append(std::vector<Entry<T>> Lists::* kind, T& item, ExtensionFlags flags) {
    std::vector<Entry<T>>& entries = lists_[ListIndex(flags)].*kind;
    // The new entry takes its own reference before the old one is erased, so an item that only
    // this list holds survives the move.
    Entry<T> added{&item, (flags & ExtensionFlag::kSystem) != 0};
    const auto known = std::ranges::find(entries, added.item, &Entry<T>::item);
    const bool isNew = known == entries.end();
    if (!isNew) {
        // The system mark sticks: a system item that is added again without the flag still resists
        // a host's removal.
        added.system |= known->system;
        entries.erase(known);
    }
    entries.push_back(std::move(added));
    if (isNew) TraceEntry(holder_.codeimp(), RegistryChange::Add, item);
    changed();
}

void ExtensionRegistry::add(OV_Ext& extension, ExtensionFlags flags) { append(&Lists::extensions, extension, flags); }

void ExtensionRegistry::add(OV_Type& type, ExtensionFlags flags) { append(&Lists::types, type, flags); }

void ExtensionRegistry::add(OV_DefConst& constants, ExtensionFlags flags) {
    // Built-in constants are not listed, but their types are, so those can be found by name.
    if (!constants.isbuiltin()) append(&Lists::constants, constants, flags);
    for (const ComPtr<OV_Type>& type : constants.types()) add(*type, flags);
}

void ExtensionRegistry::add(OV_DefLib& library, ExtensionFlags flags) {
    append(&Lists::libraries, library, flags);
    add(library.constants(), flags);
    // These follow the types of the constants, and so win when both have a type of the same name.
    for (const ComPtr<OV_Type>& type : library.types()) add(*type, flags);
    for (const ComPtr<OV_DefExt>& extension : library.extensions()) add(*extension, flags);
}

bool ExtensionRegistry::addassembly(IDispatch* assembly, ExtensionFlags flags) {
    const bool system = flags & ExtensionFlag::kSystem;
    if (!OV_NetContextAddAssembly(netcontext(), system, flags & ExtensionFlag::kUser, assembly)) return false;
    // A system assembly leaves the mark alone. It neither makes the registry count as filled nor
    // causes the reset in clear.
    if (!system) lists_[ListIndex(flags)].assemblies = true;
    changed();
    return true;
}

// Releasing an entry can run the host's code, so each is out of the list, and of the caches, before it goes.
template <class T> void ExtensionRegistry::removeall(std::vector<Entry<T>>& entries, bool system) {
    std::vector<Entry<T>> removed;
    // The live list is emptied first and gets back only the system entries that stay, in their old
    // order. With `system` set nothing stays.
    for (Entry<T>& entry : std::exchange(entries, {})) {
        (entry.system && !system ? entries : removed).push_back(std::move(entry));
    }
    clearnamecaches();
    cleartypemap();
    // Entries go one at a time, newest first, and each is traced while it still exists.
    for (; !removed.empty(); removed.pop_back()) TraceEntry(holder_.codeimp(), RegistryChange::Remove, *removed.back());
}

void ExtensionRegistry::clear(ExtensionList which, bool system) {
    // Both the removals and changed can give up the last other reference to the holder, which owns
    // this registry.
    const ComPtr<ExtensionHolder> held(&holder_);
    Lists& lists = lists_[static_cast<int>(which)];
    removeall(lists.constants, system);
    removeall(lists.libraries, system);
    removeall(lists.extensions, system);
    removeall(lists.types, system);
    // The mark is reset along with the test, so a second clear does not reach the context again.
    if (std::exchange(lists.assemblies, false) && netcontext_) {
        OV_NetContextAddAssembly(netcontext_.get(), false, which == ExtensionList::User, nullptr);
    }
    changed();
}

// The caller holds the holder.
void ExtensionRegistry::changed() {
    clearnamecaches();
    cleartypemap();
    const bool filled = !std::ranges::all_of(lists_, IsEmpty);
    // Only a change between empty and filled counts: the first item adds a reference, a second
    // does nothing, and the removal of the last one releases it. The new state is stored before
    // the call, so a nested change compares with the right value.
    if (std::exchange(holding_, filled) == filled) return;
    filled ? holder_.addref() : holder_.release();
}

// Lookups

ExtensionName ExtensionRegistry::resolvein(const Lists& lists, std::wstring_view name) {
    for (const Entry<OV_Ext>& extension : reverse(lists.extensions)) {
        // Whatever is not an OV_DefExt must stand for a project, since project() is used
        // unchecked. Its registry is then searched as a whole.
        OV_DefExt* defined = extension->asdefext();
        const ExtensionName found =
            defined ? defined->lookup(name, false) : extension->project()->registry().resolve(name);
        if (found.entity) return found;
    }
    // Types come after all extensions of the list and before its constants, whichever was added
    // last.
    if (OV_Type* type = FindNewest(lists.types, name)) return {type};
    if (holder_.codeimp().isnet()) return {};
    for (const Entry<OV_DefConst>& constants : reverse(lists.constants)) {
        if (OV_DefVariant* constant = constants->find(name)) return {constant};
    }
    return {};
}

ExtensionName ExtensionRegistry::resolve(std::wstring_view name) {
    const ExtensionName found = resolvein(list(ExtensionList::User), name);
    // The user's references hide those of the application, the reverse of the order in
    // findvisible.
    return found.entity ? found : resolvein(list(ExtensionList::Application), name);
}

ExtensionName ExtensionRegistry::resolvecached(std::wstring_view name) {
    // Another project's extensions change without this registry hearing of it.
    if (!holder_.referencedprojects().empty()) return resolve(name);
    // One cache for .NET and one for the other languages, because resolvein gives no library
    // constants under .NET and the same name can differ in meaning.
    Names& names = names_[holder_.codeimp().isnet()];
    std::wstring key = CacheKey(name);
    if (const auto known = names.find(key); known != names.end()) return known->second;
    const ExtensionName found = resolve(name);
    const OV_* entity = found.entity;
    const bool inModule = entity && entity->symbolkind() == SymbolKind::Extension && OV_ExtensionModule(*entity);
    // Failed lookups are cached too, as empty results, which is why each addition has to clear the
    // caches. A name that leads to an extension with a module is looked up afresh each time.
    if (!inModule) names.emplace(std::move(key), found);
    return found;
}

// What the application has the engine parse, a handler's prototype for one, does not depend on the user's references.
template <class Find>
auto ExtensionRegistry::findvisible(Find find) const -> decltype(find(std::declval<const Lists&>())) {
    if (auto* found = find(list(ExtensionList::Application))) return found;
    return holder_.codeimp().parser().user() == TextUser::Application ? nullptr : find(list(ExtensionList::User));
}

OV_Type* ExtensionRegistry::findtype(std::wstring_view name) const {
    return findvisible([&](const Lists& lists) { return FindNewest(lists.types, name); });
}

OV_DefLib* ExtensionRegistry::findlibrary(std::wstring_view name) const {
    return findvisible([&](const Lists& lists) { return FindNewest(lists.libraries, name); });
}

OV_DefLib* ExtensionRegistry::findlibrary(const GUID& guid) const {
    // Unlike the search by name, this one covers both lists whoever's text is being parsed.
    for (const Lists& lists : lists_) {
        for (const Entry<OV_DefLib>& library : reverse(lists.libraries)) {
            if (library->guid() == guid) return library.item.get();
        }
    }
    return nullptr;
}

// Caches

void ExtensionRegistry::fillnamecaches() {
    for (const Lists& lists : lists_) {
        for (const Entry<OV_Ext>& extension : lists.extensions) {
            // Goes through the ordinary lookup, so the cache gets the entry that wins the name,
            // which need not be this one. Only the cache of the current language is filled.
            if (extension->isobject()) resolvecached(extension->getname());
        }
        for (const Entry<OV_Type>& type : lists.types) resolvecached(type->getname());
        for (const Entry<OV_DefConst>& constants : lists.constants) {
            for (const std::wstring_view name : constants->names()) resolvecached(name);
        }
    }
    filled_ = true;
}

void ExtensionRegistry::clearnamecaches() {
    for (Names& names : names_) names.clear();
    filled_ = false;
}

const std::vector<ExtensionRegistry::MappedType>& ExtensionRegistry::typemap() {
    // The reference stays good only until the next change to the registry, which discards the map.
    if (typemap_) return *typemap_;
    typemap_.emplace();
    for (const Lists& lists : reverse(lists_)) {
        for (const Entry<OV_Type>& type : reverse(lists.types)) {
            if (!type->externaltypeinfo()) continue;
            // The owner is found by identity: a library whose type of that name is another object
            // does not count. Only libraries of the same list are asked.
            const auto owner = std::ranges::find_if(
                lists.libraries, [&](const auto& library) { return type.item == library->find(type->getname()); });
            typemap_->push_back({type.item.get(), owner == lists.libraries.end() ? nullptr : owner->item.get()});
        }
    }
    return *typemap_;
}

void ExtensionRegistry::lock(bool lock) {
    locks_ += lock ? 1 : -1;
    // Nested locks act only at the outer ends. Two locks and two unlocks count 1, 2, 1, 0, and
    // only the first and last steps bind or unbind, so calls must be paired.
    if (locks_ != (lock ? 1 : 0)) return;
    for (const Lists& lists : lists_) {
        for (const Entry<OV_Type>& type : lists.types) type->settypecomp(lock);
        for (const Entry<OV_Ext>& extension : lists.extensions) {
            if (OV_DefExt* defined = extension->asdefext()) defined->bindcomp(lock);
        }
    }
}

_NetContext* ExtensionRegistry::netcontext() {
    if (netcontext_) return netcontext_.get();
    // Asking for the project's context creates that one first if need be, so a parent exists
    // before its child.
    _NetContext* parent = holder_.asmacrosite() ? holder_.project().registry().netcontext() : nullptr;
    ComPtr<_NetContext> made = OV_CreateNetContext(holder_.codeimp(), parent);
    // Starting the helper adds the core library, which comes back here.
    if (!netcontext_) netcontext_ = std::move(made);
    return netcontext_.get();
}

ExtensionHolder& OV_HolderFor(OV_CodeImp& unit, OV_Macrosite* site) {
    if (site) return *site;
    OV_Project* selected = unit.selectedproject();
    // With neither a site nor a selection the default project is dereferenced, so it must exist by
    // then.
    return selected ? *selected : *unit.defaultproject();
}

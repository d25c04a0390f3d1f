/*
 * Keeps the imports of a context and finds types by names that may be shortened. Contexts form a
 * chain through their parents, and importsOf flattens it into one list with System at the front.
 * ResolveType tries that list in order, so an earlier import wins over a later one. NetNames adds
 * the imports of the request to a copy of the list and passes it on to ListNames.
 */
#include "interop/netshim/com/net_context.h"

#include "interop/netshim/com/box.h"
#include "interop/netshim/com/name_lists.h"
#include "interop/netshim/values/texts.h"

std::vector<std::wstring> NetContext::importsOf(const NetContext* context) {
    std::vector<std::wstring> imports = {L"System"};
    // The context's own imports come before those of its parent, so the inner ones take
    // precedence.
    for (; context; context = context->parent_.get())
        imports.insert(imports.end(), context->imports_.begin(), context->imports_.end());
    return imports;
}

// The core assembly is always visible, and there is no other to add or to drop.
HRESULT NetContext::AddAssembly(short, short, VARIANT assembly, VARIANT_BOOL* result) {
    return Answer(result, [&] {
        const NetValue name = NetValue::from(assembly);
        return name.isNothing() || (name.isText() && name.text() == kCoreAssembly);
    });
}

HRESULT NetContext::AddImport(BSTR prefix, VARIANT_BOOL* result) {
    return Answer(result, [&] {
        // A repeated import succeeds without a second entry. The comparison is exact, so another
        // spelling of the same name is kept as well.
        if (std::ranges::find(imports_, BstrView(prefix)) == imports_.end()) imports_.emplace_back(BstrView(prefix));
        return true;
    });
}

// Gives up the reference to the parent too. After this, System is the one import left in force.
HRESULT NetContext::Detach() {
    parent_.reset();
    imports_.clear();
    return S_OK;
}

HRESULT NetContext::NetNames(LONG flags, BSTR prefix, BSTR imports, BSTR* result) {
    return Answer(result, [&] {
        std::vector<std::wstring> visible = importsOf(this);
        // Each turn cuts off the word just added, whose length is that of the last entry: `A B`
        // adds A, then B.
        for (std::wstring_view rest = Trim(BstrView(imports)); !rest.empty();
             rest = TrimStart(rest.substr(visible.back().size())))
            visible.emplace_back(rest.substr(0, rest.find_first_of(kWhiteSpace)));
        return ListNames(flags, BstrView(prefix), visible);
    });
}

const NetClass* ResolveType(std::wstring_view name, std::span<const std::wstring> imports) {
    // An assembly's name may follow.
    name = name.substr(0, name.find(L','));
    // The name as written comes first, then below each import, and the built-in word of a type
    // last. `X` with the import `A` is tried as `X`, then as `A.X`.
    if (const NetClass* type = FindClass(name)) return type;
    for (const std::wstring& space : imports) {
        if (const NetClass* type = FindClass(space + L'.' + std::wstring(name))) return type;
    }
    const auto builtIn = std::ranges::find_if(
        AllClasses(), [&](const NetClass& type) { return type.word && SameName(type.word, name); });
    return builtIn == AllClasses().end() ? nullptr : &*builtIn;
}

// The assembly is represented by a box that holds its name.
ComPtr<IDispatch> CoreAssembly() { return NewBox(kCoreAssembly); }

/*
 * Builds the text of names for a query about a namespace, a type or a member. ListNames splits the
 * prefix at the bar, resolves the part before it as a type, and lets the mode in the low byte of
 * the flags choose what a NameList collects. The list walks the table of classes for namespaces
 * and types, and the visible members of the resolved type for the rest. Its map sorts the names
 * and drops duplicates before text() writes them out.
 */
#include "interop/netshim/com/name_lists.h"

#include "interop/netshim/com/net_context.h"
#include "interop/netshim/members/invocation.h"
#include "interop/netshim/values/texts.h"

namespace {

// The low byte is a mode, the higher bits are options. 256 has two meanings: with types it asks
// for creatable ones, with members for shared ones. So 258 is mode 2, types, limited to those that
// can be created.
enum : long {
    QE_FLAG_NAMESPACES = 1,
    QE_FLAG_TYPES = 2,
    QE_FLAG_MEMBERS = 3,
    QE_FLAG_MEMBER = 4,
    QE_FLAG_TYPENAME = 5,
    QE_FLAG_SIGNATURES = 6,
    QE_FLAG_ASSEMBLIES = 7,
    QE_FLAG_MODEMASK = 255,
    QE_FLAG_CREATEABLE = 256,
    QE_FLAG_STATIC = 256,
    QE_FLAG_EVENTS = 512,
};

// The value is the very letter that is written behind the name.
enum Category : wchar_t {
    QE_METHOD = L'A',
    QE_PROPERTY = L'B',
    QE_CONSTANT = L'E',
    QE_ENUM = L'F',
    QE_CLASS = L'H',
    QE_RECORD = L'J',
    QE_INTERFACE = L'K',
    QE_DELEGATE = L'L',
    QE_LIBRARY = L'N',
    QE_NAMESPACE = L'O',
};

// The first test that holds decides, so a type that is both an enum and a value type is listed as
// an enum.
Category CategoryOf(const NetClass& type) {
    if (type.isEnum()) return QE_ENUM;
    if (type.isValueType()) return QE_RECORD;
    if (type.code.is(kDelegateKind)) return QE_DELEGATE;
    return type.id == ClassId::IDisposable ? QE_INTERFACE : QE_CLASS;
}

Category CategoryOf(const Member& member) {
    if (member.kind == Member::Kind::Method) return QE_METHOD;
    return member.kind == Member::Kind::Property ? QE_PROPERTY : QE_CONSTANT;
}

class NameList {
public:
    NameList(long flags, std::span<const std::wstring> imports) : flags_(flags), imports_(imports) {}

    // emplace keeps the first entry, so a name that turns up again does not change its category.
    void add(std::wstring_view name, Category category) { names_.emplace(name, category); }

    // What lies directly in the namespace, as it is written or through an import.
    void addBelow(std::wstring_view space, bool withTypes) {
        // The dot at the end keeps `A` from matching a type in `AB`. An empty namespace gives an
        // empty start, which every full name has.
        const std::wstring relative = space.empty() ? L"" : std::wstring(space) + L'.';
        addStartingWith(relative, withTypes);
        // With the import `A`, the namespace `B` is searched as `B.` and as `A.B.`.
        for (const std::wstring& imported : imports_) addStartingWith(imported + L'.' + relative, withTypes);
    }

    // All of them, or only the one named. No type of the stand-in has events.
    void addMembers(const NetClass* type, std::wstring_view only) {
        // An unresolved type adds nothing, so callers need not check for null.
        if (!type || (flags_ & QE_FLAG_EVENTS)) return;
        for (const Member* member : VisibleMembers(*type)) {
            const bool wanted = member->shared || !(flags_ & QE_FLAG_STATIC);
            if (wanted && (only.empty() || SameName(only, member->name))) add(member->name, CategoryOf(*member));
        }
    }

    std::wstring text() const {
        std::wstring lines;
        for (const auto& [name, category] : names_) lines += name + L' ' + static_cast<wchar_t>(category) + L"\r\n";
        return lines;
    }

private:
    void addStartingWith(std::wstring_view start, bool withTypes) {
        for (const NetClass& type : AllClasses()) {
            if (type.id == ClassId::ComObject || !SameName(type.fullName.substr(0, start.size()), start)) continue;
            const std::wstring_view rest = type.fullName.substr(start.size());
            // With the start `A.`, the type `A.B.C` leaves `B.C` and adds the namespace B, while
            // `A.D` leaves `D` and adds the type itself. Namespaces are added even when types are
            // not wanted.
            if (const std::size_t dot = rest.find(L'.'); dot != rest.npos)
                add(rest.substr(0, dot), QE_NAMESPACE);
            else if (withTypes && (!(flags_ & QE_FLAG_CREATEABLE) || IsCreatable(type)))
                add(rest, CategoryOf(type));
        }
    }

    long flags_;
    std::span<const std::wstring> imports_;
    std::map<std::wstring, Category> names_;
};

} // namespace

std::wstring ListNames(long flags, std::wstring_view prefix, std::span<const std::wstring> imports) {
    const std::size_t bar = prefix.find(L'|');
    // Without a bar the whole prefix is the owner. A dot at its end, as in `A.`, is cut off so
    // that the name can be found.
    const std::wstring_view owner = TrimEnd(prefix.substr(0, bar), L".");
    const NetClass* type = ResolveType(owner, imports);
    NameList list(flags, imports);
    switch (flags & QE_FLAG_MODEMASK) {
    case QE_FLAG_NAMESPACES: list.addBelow(owner, false); break;
    case QE_FLAG_TYPES: list.addBelow(owner, true); break;
    case QE_FLAG_MEMBERS:
        // The owner may be a namespace or a type, so both kinds of content are collected.
        list.addBelow(owner, true);
        list.addMembers(type, {});
        break;
    case QE_FLAG_MEMBER:
    // `T|M` asks for the member M of T, and `T` alone for all its members.
    case QE_FLAG_SIGNATURES: list.addMembers(type, bar == prefix.npos ? L"" : prefix.substr(bar + 1)); break;
    case QE_FLAG_TYPENAME:
        if (type) list.add(type->fullName, CategoryOf(*type));
        break;
    case QE_FLAG_ASSEMBLIES: list.add(kCoreAssembly, QE_LIBRARY); break;
    default: break;
    }
    return list.text();
}

// The extensions, type libraries, library constants and data types of one project or site, each kept in two lists: what
// the application has added, and what the user's '#Reference lines have.
//
// A registry that is not empty keeps its holder alive, which is how an extension can wait for a module that has not been
// loaded yet.
#pragma once

#include "engine/exec/extensions/def_lib.h"
#include "engine/core/modules/extension_holder.h"

#include <array>
#include <optional>
#include <unordered_map>

struct _NetContext;

class ExtensionRegistry {
public:
    template <class T> struct Entry {
        ComPtr<T> item;
        bool system = false;

        T* operator->() const { return item.get(); }
        T& operator*() const { return *item; }
    };
    // Oldest first; of two entries with one name the newer counts.
    struct Lists {
        std::vector<Entry<OV_Ext>> extensions;
        std::vector<Entry<OV_DefLib>> libraries;
        std::vector<Entry<OV_DefConst>> constants;
        std::vector<Entry<OV_Type>> types;
        bool assemblies = false;
    };
    // One row of what a members browser is shown.
    struct MappedType {
        OV_Type* type;
        OV_DefLib* library; // null when it was not added as part of one
    };

    explicit ExtensionRegistry(ExtensionHolder& holder);
    ExtensionRegistry(const ExtensionRegistry&) = delete;
    ~ExtensionRegistry();

    const Lists& list(ExtensionList which) const { return lists_[static_cast<int>(which)]; }
    // The application's, then the user's.
    const std::array<Lists, 2>& lists() const { return lists_; }

    // The flags choose the list. Constants and libraries bring their types along, and libraries their extensions.
    void add(OV_Ext& extension, ExtensionFlags flags);
    void add(OV_DefLib& library, ExtensionFlags flags);
    void add(OV_DefConst& constants, ExtensionFlags flags);
    void add(OV_Type& type, ExtensionFlags flags);
    bool addassembly(IDispatch* assembly, ExtensionFlags flags);
    // May delete the holder.
    void clear(ExtensionList which, bool system);

    ExtensionName resolve(std::wstring_view name);
    // The same through the cache of the unit's dialect, which also remembers what was not found.
    ExtensionName resolvecached(std::wstring_view name);
    OV_Type* findtype(std::wstring_view name) const;
    OV_DefLib* findlibrary(std::wstring_view name) const;
    OV_DefLib* findlibrary(const GUID& guid) const;

    bool namecachesfilled() const { return filled_; }
    void fillnamecaches();
    void clearnamecaches();
    // Newest first.
    const std::vector<MappedType>& typemap();
    void cleartypemap() { typemap_.reset(); }

    // Counted: the first lock binds the entries' type information, the last unlock releases it.
    void lock(bool lock);
    // Made on first use; null without the .NET helper.
    _NetContext* netcontext();

private:
    using Names = std::unordered_map<std::wstring, ExtensionName>;

    template <class T> void append(std::vector<Entry<T>> Lists::* kind, T& item, ExtensionFlags flags);
    template <class T> void removeall(std::vector<Entry<T>>& entries, bool system);
    template <class Find> auto findvisible(Find find) const -> decltype(find(std::declval<const Lists&>()));
    ExtensionName resolvein(const Lists& lists, std::wstring_view name);
    void changed();

    ExtensionHolder& holder_;
    std::array<Lists, 2> lists_;
    std::array<Names, 2> names_; // outside the .NET dialect, and in it
    std::optional<std::vector<MappedType>> typemap_;
    ComPtr<_NetContext> netcontext_;
    int locks_ = 0;
    bool filled_ = false;
    bool holding_ = false;
};

// Where an extension for `site` goes: there or, for null, to the selected project.
ExtensionHolder& OV_HolderFor(OV_CodeImp& unit, OV_Macrosite* site);

// The referenced library of that name as code of `site` sees it; null when there is none.
OV_DefLib* OV_FindVisibleLibrary(OV_CodeImp& unit, OV_Macrosite* site, std::wstring_view name);

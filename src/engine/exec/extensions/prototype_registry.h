// The procedures that a host or an event source expects of one module or of a whole project. The loader looks each
// procedure up here. Prototypes belong to their handlers, so the operations are defined with those, in the host layer.
#pragma once

#include "engine/core/holders.h"
#include "engine/core/modules/extension_holder.h"

#include <array>
#include <memory>
#include <vector>

class OV_Prototype;

class PrototypeRegistry {
public:
    PrototypeRegistry();
    PrototypeRegistry(const PrototypeRegistry&) = delete;
    ~PrototypeRegistry();

    void addprototype(OV_Prototype& prototype);
    void removeprototype(OV_Prototype& prototype);
    // Those that procedures are bound to; the user's list is only shown.
    const PtrArray<OV_Prototype>& bindable() const { return lists_.front().prototypes; }
    const PtrArray<OV_Prototype>& clones() const { return clones_; }
    void destroyhandlers(ExtensionList list);
    // For "*" the objects that have events, each followed by a blank; otherwise one line for each prototype whose name
    // begins with the prefix.
    void namestext(OV_WStrBuf& out, std::wstring_view prefix) const;

    void addentrypoints(std::unique_ptr<OV_Entrypoints> entrypoints);
    OV_Entrypoints* findentrypoints(const GUID& interfaceId) const;
    // May delete the holder.
    void deleteentrypoints();

private:
    struct List {
        PtrArray<OV_Prototype> prototypes;
        OV_Names objectnames;
    };

    List& list(ExtensionList which) { return lists_[static_cast<int>(which)]; }

    std::array<List, 2> lists_;
    PtrArray<OV_Prototype> clones_;
    std::vector<std::unique_ptr<OV_Entrypoints>> entrypoints_;
};

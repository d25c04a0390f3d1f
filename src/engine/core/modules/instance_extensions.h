// The extensions that one module instance sees. The default instance borrows its macrosite's; an instance
// made by New owns copies, so that each can be given objects of its own.
#pragma once

#include "base/com_ptr.h"

#include <cstdint>
#include <vector>

class OV_;
class OV_DumpWriter;
class OV_Ext;
class OV_Macroobject;
class OV_Macrosite;

class InstanceExtensions {
public:
    InstanceExtensions();
    InstanceExtensions(const InstanceExtensions&) = delete;
    ~InstanceExtensions();

    bool empty() const { return items_.empty(); }
    const std::vector<ComPtr<OV_Ext>>& items() const { return items_; }

    // The application's extensions of the site, then the user's.
    void borrow(OV_Macrosite& site);
    void copy(const InstanceExtensions& original, OV_Macroobject& instance);
    // This instance's own copy of an extension of its site, or null.
    OV_Ext* copyof(const OV_Ext& original) const;
    // Routes the extensions' events to the instance, or stops doing so.
    void bind(OV_Macroobject& instance);
    void unbind(OV_Macroobject& instance);

    // Those that are objects count as members of the instance.
    std::uint32_t objectcount() const;
    OV_* objectat(std::uint32_t position) const;
    // -1 when absent.
    std::int32_t objectposition(const OV_* extension) const;

    void dump(OV_DumpWriter& writer) const;

private:
    std::vector<ComPtr<OV_Ext>> items_;
};

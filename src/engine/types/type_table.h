// The declared types of one code unit, by index and by GUID. An index is never renumbered, since compiled code holds it
// in type ids; a freed one is given out again, lowest first.
#pragma once

#include "engine/core/type.h"

#include <unordered_map>
#include <vector>

class TypeTable {
public:
    TypeTable() = default;
    TypeTable(const TypeTable&) = delete;
    TypeTable& operator=(const TypeTable&) = delete;
    // Types that are still held somewhere are cut loose.
    ~TypeTable();

    // Whether one more type can be entered.
    bool hasroom() const { return count_ <= TypeId::kMaxDetail; }
    std::size_t count() const { return count_; }
    void add(OV_Type& type);
    void remove(OV_Type& type);
    // Null for a free index.
    OV_Type* at(std::uint32_t index) const { return index < entries_.size() ? entries_[index] : nullptr; }
    // The resolved type of the lowest index that has this GUID, actual or declared.
    OV_Type* findbyguid(const GUID& guid) const;
    // By index, with null for a free one.
    std::span<OV_Type* const> entries() const { return entries_; }

    // The types that come from type libraries, in order of construction. They enter and leave by themselves.
    PtrArray<OV_Type>& librarytypes() { return libraryTypes_; }

    // The .NET types that have been named so far. The helper numbers them, and they stay until the unit goes.
    void addmanaged(ComPtr<OV_Type> type);
    OV_Type* findmanaged(TypeId id) const;

private:
    friend class OV_Type;

    struct GuidHash {
        std::size_t operator()(const GUID& guid) const;
    };

    void addguids(OV_Type& type);
    void removeguids(OV_Type& type);

    std::vector<OV_Type*> entries_;
    std::size_t count_ = 0;
    std::size_t firstFree_ = 0; // no entry below this one is free
    std::unordered_multimap<GUID, OV_Type*, GuidHash> byGuid_;
    PtrArray<OV_Type> libraryTypes_;
    std::unordered_map<std::uint32_t, ComPtr<OV_Type>> managed_;
};

// Appends those of `types` that come with type information of their own.
void OV_AddExternalTypes(PtrArray<OV_Type>& external, std::span<OV_Type* const> types);

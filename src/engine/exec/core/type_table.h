#pragma once

#include <cstdint>
#include <vector>

class OV_DumpWriter;
class OV_Type;

// The types declared in one code unit. A type id carries its type's index here, so indexes are kept small: the lowest
// free one is always taken.
class TypeTable {
public:
    // As many as the detail bits of a type id can tell apart.
    static constexpr std::uint32_t kMaxTypes = 0x100000;

    bool hasroom() const { return used_ < kMaxTypes; }
    std::uint32_t add(OV_Type& type);
    void remove(std::uint32_t index);
    OV_Type* at(std::uint32_t index) const { return index < entries_.size() ? entries_[index] : nullptr; }
    // In index order; free entries are null.
    const std::vector<OV_Type*>& entries() const { return entries_; }

    // Writes the table's counters as fields of the unit's section.
    void dump(OV_DumpWriter& section) const;

private:
    std::vector<OV_Type*> entries_;
    std::uint32_t used_ = 0;
    std::uint32_t firstfree_ = 0; // no entry below this one is free
};

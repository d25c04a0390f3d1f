#include "engine/types/type_table.h"

#include <algorithm>
#include <string_view>

TypeTable::~TypeTable() {
    for (OV_Type* type : entries_) {
        if (type) type->unit_ = nullptr;
    }
}

void TypeTable::add(OV_Type& type) {
    const auto vacancy = std::find(entries_.begin() + firstFree_, entries_.end(), nullptr);
    const auto index = static_cast<std::size_t>(vacancy - entries_.begin());
    if (index == entries_.size()) entries_.push_back(nullptr);
    addguids(type);

    entries_[index] = &type;
    type.typeindex_ = static_cast<int>(index);
    firstFree_ = index + 1;
    ++count_;
}

void TypeTable::addmanaged(ComPtr<OV_Type> type) {
    const TypeId id = type->gettype();
    managed_.emplace(id.bits(), std::move(type));
}

OV_Type* TypeTable::findmanaged(TypeId id) const {
    const auto found = managed_.find(id.element().bits());
    return found == managed_.end() ? nullptr : found->second.get();
}

void TypeTable::remove(OV_Type& type) {
    removeguids(type);
    entries_[type.typeindex_] = nullptr;
    firstFree_ = std::min<std::size_t>(firstFree_, type.typeindex_);
    --count_;
    type.typeindex_ = OV_Type::kNotEntered;
}

OV_Type* TypeTable::findbyguid(const GUID& guid) const {
    OV_Type* first = nullptr;
    for (auto [entry, end] = byGuid_.equal_range(guid); entry != end; ++entry) {
        OV_Type* type = entry->second;
        if (type->isresolved() && (!first || type->typeindex() < first->typeindex())) first = type;
    }
    return first;
}

std::size_t TypeTable::GuidHash::operator()(const GUID& guid) const {
    return std::hash<std::string_view>{}({reinterpret_cast<const char*>(&guid), sizeof guid});
}

// The null GUID is never entered, so it finds nothing.
void TypeTable::addguids(OV_Type& type) {
    if (type.typeguid() != GUID_NULL) byGuid_.emplace(type.typeguid(), &type);
    if (type.typeguidactual() != GUID_NULL && type.typeguidactual() != type.typeguid()) {
        byGuid_.emplace(type.typeguidactual(), &type);
    }
}

void TypeTable::removeguids(OV_Type& type) {
    for (const GUID& guid : {type.typeguid(), type.typeguidactual()}) {
        const auto [begin, end] = byGuid_.equal_range(guid);
        const auto entry = std::find_if(begin, end, [&](const auto& candidate) { return candidate.second == &type; });
        if (entry != end) byGuid_.erase(entry);
    }
}

void OV_AddExternalTypes(PtrArray<OV_Type>& external, std::span<OV_Type* const> types) {
    for (OV_Type* type : types) {
        if (type && type->externaltypeinfo()) external.append(type);
    }
}

#include "engine/core/containers.h"

#include <bit>

#include "engine/core/exec_context.h"

namespace {

// Shorter lists are searched from the front and never get a table.
constexpr std::size_t kFewestIndexed = 8;

} // namespace

std::int32_t NameIndex::find(std::wstring_view name, const void* items, std::size_t count, NameAt nameAt) {
    if (count < kFewestIndexed) {
        for (std::size_t i = 0; i < count; ++i) {
            if (OV_SameName(nameAt(items, i), name)) return static_cast<std::int32_t>(i);
        }
        return -1;
    }
    catchUp(items, count, nameAt);
    const std::vector<Slot>& slots = table_->slots;
    const auto hash = static_cast<std::uint32_t>(OV_NameHash(name));
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = hash & mask; slots[i].position >= 0; i = (i + 1) & mask) {
        if (slots[i].hash == hash && OV_SameName(nameAt(items, slots[i].position), name)) return slots[i].position;
    }
    return -1;
}

// Items enter in list order and probing is linear, so the first of two equal names is met first.
void NameIndex::catchUp(const void* items, std::size_t count, NameAt nameAt) {
    if (!table_ || 2 * count > table_->slots.size()) {
        table_ = std::make_unique<Table>(Table{std::vector<Slot>(std::bit_ceil(4 * count))});
    }
    std::vector<Slot>& slots = table_->slots;
    const std::size_t mask = slots.size() - 1;
    for (; table_->indexed < count; ++table_->indexed) {
        const std::wstring_view name = nameAt(items, table_->indexed);
        if (name.empty()) continue;
        const auto hash = static_cast<std::uint32_t>(OV_NameHash(name));
        std::size_t i = hash & mask;
        while (slots[i].position >= 0) i = (i + 1) & mask;
        slots[i] = {hash, static_cast<std::int32_t>(table_->indexed)};
    }
}

void OV_AppendSeparator(OV_WStrBuf& out, std::wstring_view separator) {
    out.append(separator.starts_with(L'\n') ? L"\r\n" : separator);
}

bool OV_NoErrorPending(const OV_CodeImp& unit) { return !OV_Context(unit).failed(); }

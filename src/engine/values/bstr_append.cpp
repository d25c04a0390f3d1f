#include "engine/values/bstr_append.h"

#include "engine/core/errors.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::uint64_t kMaxBytes = 0xFFFFFFE0;
constexpr std::uint64_t kSmallestBlock = 32;
// The length prefix, its padding and the terminator, rounded up.
constexpr std::uint64_t kOverhead = 16;

std::uint32_t CapacityFor(std::uint64_t bytes) {
    const std::uint64_t block = std::max(std::bit_ceil(bytes + kOverhead), kSmallestBlock);
    return static_cast<std::uint32_t>(std::min(block - kOverhead, kMaxBytes));
}

} // namespace

std::uint32_t OV_ReserveBstr(BSTR& text, std::uint64_t count) {
    const std::uint32_t length = BstrByteLength(text);
    const std::uint64_t needed = length + count;
    const std::uint32_t capacity = CapacityFor(needed);
    BSTR grown = text;
    if (needed >= kMaxBytes || !SysReAllocStringLen(&grown, nullptr, capacity / sizeof(OLECHAR)) || !grown) {
        OV_RaiseError(Error::OutOfMemory);
        return 0;
    }
    text = grown;
    reinterpret_cast<std::uint32_t*>(text)[-1] = length;
    return capacity;
}

std::uint32_t OV_AppendBstr(BSTR& text, const void* bytes, std::uint32_t count) {
    const std::uint32_t length = BstrByteLength(text);
    const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(bytes) - reinterpret_cast<std::uintptr_t>(text);
    const std::uint32_t capacity = OV_ReserveBstr(text, count);
    if (capacity == 0) return 0;
    if (offset < length) bytes = reinterpret_cast<const char*>(text) + offset;
    AppendWithinCapacity(text, bytes, count);
    return capacity;
}

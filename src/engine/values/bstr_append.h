// Appending to a BSTR in amortised time, wherever it lies: a variable, an element, a field or a VARIANT.
//
// The block is grown to the next of a geometric series of sizes and the length prefix then set to the true length. The
// string is therefore an ordinary BSTR to every reader, and nobody has to remember its capacity: asking again for the
// size that the block already has moves nothing.
#pragma once

#include "base/platform.h"
#include "base/bstr.h"

#include <cstdint>
#include <cstring>

// Appends to a BSTR whose block is known to have the room.
inline void AppendWithinCapacity(BSTR text, const void* bytes, std::uint32_t count) {
    std::uint32_t& length = reinterpret_cast<std::uint32_t*>(text)[-1];
    char* end = reinterpret_cast<char*>(text) + length;
    std::memcpy(end, bytes, count);
    std::memset(end + count, 0, sizeof(OLECHAR));
    length += count;
}

// `bytes` may lie in `text` itself. Returns how many bytes the string can now hold without growing; when memory runs
// out, 0, with the error raised and the text unchanged.
std::uint32_t OV_AppendBstr(BSTR& text, const void* bytes, std::uint32_t count);

// Makes room for `count` more bytes, for appends within capacity; the text stays as it is. The same answer.
std::uint32_t OV_ReserveBstr(BSTR& text, std::uint64_t count);

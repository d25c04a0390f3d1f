// The file channels' UTF-8 decoder, over a buffer that the next read appends to.

#include "base/utf8.h"
#include "engine/core/strings.h"
#include "engine/links/stream_link.h"

#include <cstring>

std::size_t OV_Utf8Decode(OV_WStrBuf& text, std::span<char> bytes) {
    const std::size_t carried = DecodeUtf8({bytes.data(), bytes.size()}, [&](wchar_t unit) { text.appendchar(unit); });
    if (carried) std::memmove(bytes.data(), bytes.data() + bytes.size() - carried, carried);
    return carried;
}

#include "automation/support/ansi_text.h"
#include "base/utf8.h"
#include "ovb/automation/encoding.h"

#include <algorithm>

namespace {

constexpr char32_t kByteOrderMark = 0xFEFF;

} // namespace

BSTR OA_UTF8Encode(BSTR text, int addMark, int start, WORD* pendingSurrogate) {
    std::wstring_view piece = BstrView(text);
    piece.remove_prefix(std::min<size_t>(std::max(start, 0), piece.size()));
    const WORD carriedIn = pendingSurrogate ? *pendingSurrogate : 0;
    WORD carriedOut = 0;
    const BSTR bytes = CollectBytes([&](auto emit) {
        if (addMark) utf8::EncodeCodePoint(kByteOrderMark, emit);
        carriedOut = EncodeUtf8(piece, static_cast<wchar_t>(carriedIn), emit);
    });
    if (bytes && pendingSurrogate) *pendingSurrogate = carriedOut;
    return bytes;
}

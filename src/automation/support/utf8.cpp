#include "automation/support/ansi_text.h"
#include "ovb/automation/encoding.h"

#include <algorithm>

namespace {

constexpr char32_t kByteOrderMark = 0xFEFF;

template <class Emit> void EncodeCodePoint(char32_t point, Emit emit) {
    constexpr BYTE kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
    emit(kLeadMarks[following] | point >> (6 * following));
    while (following-- > 0) emit(0x80 | (point >> (6 * following) & 0x3F));
}

// A surrogate without a partner is encoded as if it were a character. Returns the one left waiting at the end, or 0.
template <class Emit> WORD Encode(std::wstring_view text, bool addMark, WORD waiting, Emit emit) {
    if (addMark) EncodeCodePoint(kByteOrderMark, emit);
    for (const wchar_t unit : text) {
        const char32_t high = std::exchange(waiting, 0);
        if (high && IS_LOW_SURROGATE(unit)) {
            EncodeCodePoint(0x10000 + ((high & 0x3FF) << 10 | (unit & 0x3FF)), emit);
            continue;
        }
        if (high) EncodeCodePoint(high, emit);
        if (IS_HIGH_SURROGATE(unit))
            waiting = unit;
        else
            EncodeCodePoint(unit, emit);
    }
    return waiting;
}

} // namespace

BSTR OA_UTF8Encode(BSTR text, int addMark, int start, WORD* pendingSurrogate) {
    std::wstring_view piece = BstrView(text);
    piece.remove_prefix(std::min<size_t>(std::max(start, 0), piece.size()));
    const WORD carriedIn = pendingSurrogate ? *pendingSurrogate : 0;
    WORD carriedOut = 0;
    const BSTR bytes = CollectBytes([&](auto emit) { carriedOut = Encode(piece, addMark, carriedIn, emit); });
    if (bytes && pendingSurrogate) *pendingSurrogate = carriedOut;
    return bytes;
}

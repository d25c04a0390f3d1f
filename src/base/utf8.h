// UTF-8: the one encoder and the one decoder. Both take text as it comes and reject nothing, so that text read from a
// file or built by a script survives a round trip: the encoder writes a surrogate without its partner as if it were a
// character, and the decoder skips bytes that begin no sequence and accepts overlong forms. They work piece by piece,
// for text that arrives in parts.
#pragma once

#include <bit>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace utf8 {

inline constexpr wchar_t kHighSurrogates = 0xD800;
inline constexpr wchar_t kLowSurrogates = 0xDC00;
inline constexpr wchar_t kReplacementCharacter = 0xFFFD;
inline constexpr char32_t kFirstSupplementary = 0x10000;
inline constexpr char32_t kLastCodePoint = 0x10FFFF;
inline constexpr std::size_t kLongestSequence = 4;

constexpr bool IsHighSurrogate(wchar_t unit) { return (unit & 0xFC00) == kHighSurrogates; }
constexpr bool IsLowSurrogate(wchar_t unit) { return (unit & 0xFC00) == kLowSurrogates; }

template <class Emit> void EncodeCodePoint(char32_t point, Emit emit) {
    constexpr unsigned char kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
    emit(static_cast<unsigned char>(kLeadMarks[following] | point >> (6 * following)));
    while (following-- > 0) emit(static_cast<unsigned char>(0x80 | (point >> (6 * following) & 0x3F)));
}

// 0 for ASCII, 1 for a continuation byte, and for a lead byte the length of its sequence.
constexpr std::size_t LeadingOnes(char byte) { return std::countl_one(static_cast<unsigned char>(byte)); }

} // namespace utf8

// Emits the bytes of `text`, each as an unsigned char. `pending` is a high surrogate that the previous piece ended with,
// or 0; what this piece ends with is returned the same way.
template <class Emit> wchar_t EncodeUtf8(std::wstring_view text, wchar_t pending, Emit emit) {
    for (const wchar_t unit : text) {
        const wchar_t high = std::exchange(pending, 0);
        if (high && utf8::IsLowSurrogate(unit)) {
            utf8::EncodeCodePoint(utf8::kFirstSupplementary + ((high & 0x3FF) << 10 | (unit & 0x3FF)), emit);
            continue;
        }
        if (high) utf8::EncodeCodePoint(high, emit);
        if (utf8::IsHighSurrogate(unit))
            pending = unit;
        else
            utf8::EncodeCodePoint(unit, emit);
    }
    return pending;
}

// Appends the UTF-16 units of `bytes` with `append`. A byte that begins no sequence, or a sequence cut short by a byte
// that does not continue it, is skipped; a value beyond U+10FFFF becomes U+FFFD. Returns how many bytes at the end
// begin a sequence that the next piece has to finish; those are not decoded.
template <class Append> std::size_t DecodeUtf8(std::string_view bytes, Append append) {
    using namespace utf8;
    for (std::size_t start = 0; start < bytes.size();) {
        const char lead = bytes[start];
        const std::size_t length = LeadingOnes(lead);
        if (length < 2 || length > kLongestSequence) {
            if (length == 0) append(static_cast<wchar_t>(lead));
            ++start;
            continue;
        }

        char32_t value = lead & (0x7F >> length);
        std::size_t taken = 1;
        for (; taken < length; ++taken) {
            if (start + taken == bytes.size()) return taken;
            if (LeadingOnes(bytes[start + taken]) != 1) break;
            value = value << 6 | (bytes[start + taken] & 0x3F);
        }
        if (taken == length) {
            if (value < kFirstSupplementary) {
                append(static_cast<wchar_t>(value));
            } else if (value <= kLastCodePoint) {
                value -= kFirstSupplementary;
                append(static_cast<wchar_t>(kHighSurrogates + (value >> 10)));
                append(static_cast<wchar_t>(kLowSurrogates + (value & 0x3FF)));
            } else {
                append(kReplacementCharacter);
            }
        }
        start += taken;
    }
    return 0;
}

// Whole texts. A high surrogate at the very end is lost, as is a sequence cut short there.
inline std::string ToUtf8(std::wstring_view text) {
    std::string bytes;
    EncodeUtf8(text, 0, [&](unsigned char byte) { bytes += static_cast<char>(byte); });
    return bytes;
}

inline std::wstring FromUtf8(std::string_view bytes) {
    std::wstring text;
    DecodeUtf8(bytes, [&](wchar_t unit) { text += unit; });
    return text;
}

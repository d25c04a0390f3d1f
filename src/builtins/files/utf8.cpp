// A lenient UTF-8 decoder: invalid bytes are skipped, and overlong forms give their value.

#include "engine/core/strings.h"
#include "engine/links/stream_link.h"

#include <bit>
#include <cstring>

namespace {

constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr wchar_t kHighSurrogates = 0xD800;
constexpr wchar_t kLowSurrogates = 0xDC00;
constexpr wchar_t kReplacementCharacter = 0xFFFD;
constexpr std::size_t kLongestSequence = 4;

// 0 for ASCII, 1 for a continuation byte, and for a lead byte the length of its sequence.
std::size_t LeadingOnes(char byte) { return std::countl_one(static_cast<unsigned char>(byte)); }

void AppendCodePoint(OV_WStrBuf& text, char32_t value) {
    if (value < kFirstSupplementary) {
        text.appendchar(static_cast<wchar_t>(value));
    } else if (value <= kLastCodePoint) {
        value -= kFirstSupplementary;
        text.appendchar(kHighSurrogates + (value >> 10)).appendchar(kLowSurrogates + (value & 0x3FF));
    } else {
        text.appendchar(kReplacementCharacter);
    }
}

} // namespace

std::size_t OV_Utf8Decode(OV_WStrBuf& text, std::span<char> bytes) {
    for (std::size_t start = 0; start < bytes.size();) {
        const char lead = bytes[start];
        const std::size_t length = LeadingOnes(lead);
        if (length < 2 || length > kLongestSequence) {
            if (length == 0) text.appendchar(lead);
            ++start;
            continue;
        }

        char32_t value = lead & (0x7F >> length);
        std::size_t taken = 1;
        for (; taken < length; ++taken) {
            if (start + taken == bytes.size()) {
                std::memmove(bytes.data(), &bytes[start], taken);
                return taken;
            }
            if (LeadingOnes(bytes[start + taken]) != 1) break;
            value = value << 6 | (bytes[start + taken] & 0x3F);
        }
        if (taken == length) AppendCodePoint(text, value);
        start += taken;
    }
    return 0;
}

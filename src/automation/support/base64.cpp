#include "automation/support/ansi_text.h"
#include "ovb/automation/encoding.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr size_t kBytesPerLine = 57;

constexpr BYTE kNoDigit = 0xFF;
constexpr auto kDigitValues = [] {
    std::array<BYTE, 256> values;
    values.fill(kNoDigit);
    for (BYTE value = 0; value < kAlphabet.size(); ++value) values[kAlphabet[value]] = value;
    return values;
}();

} // namespace

BSTR OA_Encode64(BSTR bytes) {
    const std::string_view input = BytesOf(bytes);
    return CollectBytes([&](auto emit) {
        for (size_t at = 0; at < input.size(); at += 3) {
            const std::string_view group = input.substr(at, 3);
            std::uint32_t bits = 0;
            for (size_t i = 0; i < group.size(); ++i) bits |= static_cast<BYTE>(group[i]) << (16 - 8 * i);
            for (size_t i = 0; i < 4; ++i) emit(i <= group.size() ? kAlphabet[bits >> (18 - 6 * i) & 0x3F] : kPadding);
            if ((at + group.size()) % kBytesPerLine == 0) {
                emit('\r');
                emit('\n');
            }
        }
    });
}

BSTR OA_Decode64(BSTR text) {
    const std::string_view input = BytesOf(text).substr(0, BytesOf(text).find(kPadding));
    return CollectBytes([&](auto emit) {
        std::uint32_t bits = 0;
        int bitCount = 0;
        for (const BYTE digit : input) {
            if (kDigitValues[digit] == kNoDigit) continue;
            bits = bits << 6 | kDigitValues[digit];
            bitCount += 6;
            if (bitCount < 8) continue;
            bitCount -= 8;
            emit(static_cast<BYTE>(bits >> bitCount));
        }
    });
}

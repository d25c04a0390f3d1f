/*
 * Does exact unsigned arithmetic on eight 32-bit words, with 64-bit intermediates that carry from
 * one word to the next. Signs and scales are left to the caller. Most operations change the object
 * in place; product and digits build on them with copies of their own. What passes 256 bits is
 * dropped without notice, so callers must keep within that range.
 */
#pragma once

#include "engine/values/pure/decimal.h"

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <string>

// An unsigned 256-bit integer: room for the exact product, or the aligned sum, of any two Decimals.
class WideMagnitude {
public:
    // Not explicit, so a UInt128 can stand wherever a WideMagnitude is expected. At most four
    // words are filled.
    WideMagnitude(UInt128 value = 0) {
        for (size_t i = 0; value != 0; ++i, value >>= kWordBits) words_[i] = static_cast<std::uint32_t>(value);
    }

    bool iszero() const { return fitsin(0); }
    bool isodd() const { return words_[0] & 1; }
    bool fitsdecimal() const { return fitsin(kDecimalWords); }

    // The low half.
    UInt128 low() const {
        UInt128 value = 0;
        // Higher words are ignored, so the result is the whole value only when they are zero.
        for (size_t i = kWords / 2; i-- > 0;) value = value << kWordBits | words_[i];
        return value;
    }

    std::strong_ordering operator<=>(const WideMagnitude& other) const {
        // Compares from the last word down, because the most significant word that differs
        // decides.
        return std::lexicographical_compare_three_way(words_.rbegin(), words_.rend(), other.words_.rbegin(),
                                                      other.words_.rend());
    }

    void add(const WideMagnitude& other) {
        std::uint64_t carry = 0;
        for (size_t i = 0; i < kWords; ++i, carry >>= kWordBits) {
            carry += std::uint64_t{words_[i]} + other.words_[i];
            words_[i] = static_cast<std::uint32_t>(carry);
        }
    }

    // `other` is not the larger.
    void subtract(const WideMagnitude& other) {
        std::int64_t borrow = 0;
        for (size_t i = 0; i < kWords; ++i, borrow >>= kWordBits) {
            // The difference is signed, and the shift keeps its sign: 0 - 1 stores FFFFFFFF and
            // leaves -1 to be taken from the next word.
            borrow += std::int64_t{words_[i]} - other.words_[i];
            words_[i] = static_cast<std::uint32_t>(borrow);
        }
    }

    // this = this * factor + addend
    void multiplyadd(std::uint32_t factor, std::uint32_t addend = 0) {
        std::uint64_t carry = addend;
        for (std::uint32_t& word : words_) {
            // Even the largest word times the largest factor plus the largest carry stays below
            // 2^64.
            carry += std::uint64_t{word} * factor;
            word = static_cast<std::uint32_t>(carry);
            carry >>= kWordBits;
        }
    }

    // Divides by ten and answers the digit that was lost.
    unsigned dropdigit() {
        std::uint64_t remainder = 0;
        // Long division from the top word down. The remainder is at most 9, so each quotient fits
        // its word again. 123 becomes 12 and answers 3.
        for (size_t i = kWords; i-- > 0;) {
            const std::uint64_t dividend = remainder << kWordBits | words_[i];
            words_[i] = static_cast<std::uint32_t>(dividend / 10);
            remainder = dividend % 10;
        }
        return static_cast<unsigned>(remainder);
    }

    static WideMagnitude product(const WideMagnitude& left, UInt128 right) {
        WideMagnitude result;
        // Schoolbook multiplication, one word of `right` at a time. `right` has at most four
        // words, so the shift stays below 4.
        for (size_t shift = 0; right != 0; ++shift, right >>= kWordBits) {
            WideMagnitude partial;
            // Moving `left` up by whole words multiplies it by 2^32 per step; the words pushed
            // past the top are lost.
            std::copy_n(left.words_.begin(), kWords - shift, partial.words_.begin() + shift);
            partial.multiplyadd(static_cast<std::uint32_t>(right));
            result.add(partial);
        }
        return result;
    }

    std::string digits() const {
        std::string text;
        WideMagnitude rest = *this;
        // The loop body runs before the test, so zero gives "0" rather than an empty text. Digits
        // come out lowest first, hence the reversal.
        do text += static_cast<char>('0' + rest.dropdigit());
        while (!rest.iszero());
        std::ranges::reverse(text);
        return text;
    }

private:
    static constexpr size_t kWords = 8;
    static constexpr size_t kDecimalWords = 3;
    static constexpr int kWordBits = 32;

    bool fitsin(size_t words) const {
        // `words` counts from the least significant end, so 0 asks whether the whole number is
        // zero.
        return std::all_of(words_.begin() + words, words_.end(), [](std::uint32_t word) { return word == 0; });
    }

    std::array<std::uint32_t, kWords> words_{}; // least significant first
};

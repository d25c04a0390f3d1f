// What the common string routines compute, on views and without any engine state, so that nothing is copied but the
// result. The byte forms (LeftB, InStrB ...) are the same functions over std::string_view. Positions count from 1, as
// in Basic; the callers have checked that they are at least that, and that lengths are not negative.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

inline constexpr std::int32_t kNoLimit = std::numeric_limits<std::int32_t>::max();

template <class Unit> constexpr std::basic_string_view<Unit> LeftOf(std::basic_string_view<Unit> text, size_t length) {
    return {text.data(), std::min(length, text.size())};
}

template <class Unit> constexpr std::basic_string_view<Unit> RightOf(std::basic_string_view<Unit> text, size_t length) {
    text.remove_prefix(text.size() - std::min(length, text.size()));
    return text;
}

template <class Unit>
constexpr std::basic_string_view<Unit> MidOf(std::basic_string_view<Unit> text, size_t start,
                                             size_t length = kNoLimit) {
    text.remove_prefix(std::min(start - 1, text.size()));
    return LeftOf(text, length);
}

// InStr: 0 when there is no match. The empty pattern is at 1, whatever the start within the text.
template <class Unit>
constexpr std::int32_t PositionOf(std::basic_string_view<Unit> text, std::basic_string_view<Unit> pattern,
                                  size_t start = 1) {
    if (start > text.size()) return 0;
    if (pattern.empty()) return 1;
    const size_t index = text.find(pattern, start - 1);
    return index == text.npos ? 0 : static_cast<std::int32_t>(index + 1);
}

// InStrRev: the last match that ends at or before `end`, which may be 0.
constexpr std::int32_t LastPositionOf(std::wstring_view text, std::wstring_view pattern, size_t end) {
    if (end > text.size()) return 0;
    if (pattern.empty()) return static_cast<std::int32_t>(end);
    const size_t index = LeftOf(text, end).rfind(pattern);
    return index == text.npos ? 0 : static_cast<std::int32_t>(index + 1);
}

// Cuts the text at the first `limit` occurrences of the separator, which do not overlap, and visits each of the pieces:
// there is one more of them than there are cuts. The empty separator occurs nowhere.
template <class Visit>
constexpr void ForEachPiece(std::wstring_view text, std::wstring_view separator, size_t limit, Visit visit) {
    for (; limit > 0 && !separator.empty(); --limit) {
        const size_t index = text.find(separator);
        if (index == text.npos) break;
        visit(LeftOf(text, index));
        text.remove_prefix(index + separator.size());
    }
    visit(text);
}

constexpr size_t CountOccurrences(std::wstring_view text, std::wstring_view pattern, size_t limit) {
    size_t pieces = 0;
    ForEachPiece(text, pattern, limit, [&pieces](std::wstring_view) { ++pieces; });
    return pieces - 1;
}

// Replace, for a `count` that CountOccurrences gave. `out` has room for exactly the result.
constexpr void WriteReplaced(std::wstring_view text, std::wstring_view pattern, std::wstring_view replacement,
                             size_t count, wchar_t* out) {
    bool first = true;
    ForEachPiece(text, pattern, count, [&](std::wstring_view piece) {
        if (!first) out = std::copy(replacement.begin(), replacement.end(), out);
        out = std::copy(piece.begin(), piece.end(), out);
        first = false;
    });
}

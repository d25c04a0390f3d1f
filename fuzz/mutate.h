// Seeded mutations of text. The same seed always gives the same result, so a finding is replayed from its seed and
// its number.
#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

class Mutator {
public:
    Mutator(std::uint64_t seed, std::uint64_t number);

    std::size_t below(std::size_t limit);
    bool chance(int percent) { return below(100) < static_cast<std::size_t>(percent); }
    template <class T> const T& pick(std::span<const T> items) { return items[below(items.size())]; }

    // One to four changes of lines, words and characters, with words taken from `words` and lines from `donor`.
    std::wstring mutateLines(std::wstring text, std::span<const std::wstring> words, const std::wstring& donor);
    // Pieces joined at random, with some characters thrown in.
    std::wstring compose(std::span<const std::wstring> pieces, std::size_t maxPieces);
    // A copy with bytes flipped, dropped, repeated or inserted.
    std::string mutateBytes(std::string bytes);

private:
    std::mt19937_64 random_;
};

std::vector<std::wstring> SplitIntoLines(const std::wstring& text);

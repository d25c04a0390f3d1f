#include "mutate.h"

#include <algorithm>
#include <cwctype>
#include <string_view>

using namespace std::literals;

namespace {

std::wstring JoinLines(const std::vector<std::wstring>& lines) {
    std::wstring text;
    for (const std::wstring& line : lines) text += line + L"\r\n";
    return text;
}

// The start and length of each word, number or run of punctuation.
std::vector<std::pair<std::size_t, std::size_t>> Words(const std::wstring& line) {
    std::vector<std::pair<std::size_t, std::size_t>> words;
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] == L' ' || line[i] == L'\t') {
            ++i;
            continue;
        }
        const bool isWord = std::iswalnum(line[i]) || line[i] == L'_';
        std::size_t end = i + 1;
        while (end < line.size() && line[end] != L' ' && (std::iswalnum(line[end]) || line[end] == L'_') == isWord)
            ++end;
        words.emplace_back(i, end - i);
        i = end;
    }
    return words;
}

} // namespace

std::vector<std::wstring> SplitIntoLines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) end = text.size();
        std::wstring line = text.substr(start, end - start);
        if (line.ends_with(L'\r')) line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

Mutator::Mutator(std::uint64_t seed, std::uint64_t number) {
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                           static_cast<std::uint32_t>(number), static_cast<std::uint32_t>(number >> 32)};
    random_.seed(sequence);
}

std::size_t Mutator::below(std::size_t limit) { return limit ? random_() % limit : 0; }

std::wstring Mutator::mutateLines(std::wstring text, std::span<const std::wstring> words, const std::wstring& donor) {
    std::vector<std::wstring> lines = SplitIntoLines(text);
    const std::vector<std::wstring> donorLines = SplitIntoLines(donor);
    const std::size_t changes = 1 + below(4);
    for (std::size_t change = 0; change < changes; ++change) {
        if (lines.empty()) lines.emplace_back();
        const std::size_t at = below(lines.size());
        std::wstring& line = lines[at];
        switch (below(9)) {
        case 0: lines.erase(lines.begin() + at, lines.begin() + std::min(lines.size(), at + 1 + below(3))); break;
        case 1: lines.insert(lines.begin() + at, lines[below(lines.size())]); break;
        case 2: std::swap(line, lines[below(lines.size())]); break;
        case 3:
            if (!donorLines.empty()) lines.insert(lines.begin() + at, donorLines[below(donorLines.size())]);
            break;
        case 4:
        case 5: {
            const auto found = Words(line);
            const std::wstring& word = pick(words);
            if (found.empty()) {
                line += L' ' + word;
            } else {
                const auto [start, length] = found[below(found.size())];
                line.replace(start, length, word);
            }
            break;
        }
        case 6: {
            const auto found = Words(line);
            if (!found.empty()) {
                const auto [start, length] = found[below(found.size())];
                line.insert(start, pick(words) + L' ');
            }
            break;
        }
        case 7: {
            static constexpr wchar_t kCharacters[] = L"()\"'#&:,.!_$%@^*+-=<>[]{}\\?;\t0123456789ABCdefxyz\x00E9\xFFFF";
            const wchar_t character = kCharacters[below(std::size(kCharacters) - 1)];
            const std::size_t position = below(line.size() + 1);
            if (line.empty() || chance(60)) {
                line.insert(position, 1, character);
            } else {
                line.erase(std::min(position, line.size() - 1), 1 + below(3));
            }
            break;
        }
        default:
            // Truncates the module in the middle of a line.
            line.resize(below(line.size() + 1));
            lines.resize(at + 1);
            break;
        }
    }
    return JoinLines(lines);
}

std::wstring Mutator::compose(std::span<const std::wstring> pieces, std::size_t maxPieces) {
    std::wstring text;
    const std::size_t count = 1 + below(maxPieces);
    for (std::size_t i = 0; i < count; ++i) {
        if (chance(15)) {
            text += static_cast<wchar_t>(L' ' + below(95));
        } else {
            text += pick(pieces);
        }
    }
    return text;
}

std::string Mutator::mutateBytes(std::string bytes) {
    const std::size_t changes = 1 + below(8);
    for (std::size_t change = 0; change < changes; ++change) {
        const std::size_t at = below(bytes.size() + 1);
        switch (below(6)) {
        case 0:
            if (at < bytes.size()) bytes[at] = static_cast<char>(bytes[at] ^ (1 << below(8)));
            break;
        case 1:
            if (at < bytes.size()) bytes[at] = static_cast<char>(below(256));
            break;
        case 2: bytes.erase(at, 1 + below(4)); break;
        case 3: bytes.insert(at, bytes.substr(below(bytes.size() + 1), 1 + below(8))); break;
        case 4: {
            // Lengths and type tags at their limits, and the separators of text files.
            static constexpr std::string_view kSpecial[] = {"\xFF\xFF"sv, "\x00\x00"sv, "\xFF\xFF\xFF\x7F"sv,
                                                            "\x00\x80"sv, "\x08\x20"sv, "\x0C\x00"sv,
                                                            "\x11\x20"sv, "\x09\x00"sv, "\""sv,
                                                            ","sv,        "\r\n"sv,     "#"sv};
            bytes.insert(at, kSpecial[below(std::size(kSpecial))]);
            break;
        }
        default: bytes.resize(at); break;
        }
    }
    return bytes;
}

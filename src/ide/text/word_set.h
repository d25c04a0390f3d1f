// A fixed set of words, asked in constant time.
//
// The editor re-cases every identifier of a line whenever the line changes, against the reserved words and built-in
// names of the language and the keywords of the current macro, so a lookup must cost a hash and a compare and
// allocate nothing. A set is built once from a blank-separated list (each word, including the last, is followed by a
// blank: text after the last blank is no word) into an open-addressed table at least four times the word count below
// 512 words and twice above. A lookup hashes an upper-cased name in the caller's buffer and answers with the word as
// the list writes it.
#pragma once

#include "ide/text/string_builder.h"
#include "ide/text/wide_string.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ide {

class WordSet {
public:
    explicit WordSet(TextRef wordList = nullptr);
    ~WordSet();
    WordSet(const WordSet&) = default;
    WordSet(WordSet&&) noexcept = default;
    WordSet& operator=(const WordSet&) = default;
    WordSet& operator=(WordSet&&) noexcept = default;

    // Hashes the name at the start of an upper-cased text: a '.' or a unit that continues a name, then every unit
    // that continues one. 0 with a length of 0 when the text does not start so.
    static std::size_t HashWord(const wchar_t* text, std::size_t* length);
    // The word as the list writes it (valid while the set lives), or null.
    const wchar_t* Lookup(std::size_t hash, const wchar_t* text, std::size_t length) const;
    // Upper-cases a copy of the text and looks up the name at its start, a word that joins names with '-' or '.'
    // first; null for a null text or no such word.
    const wchar_t* Find(const wchar_t* text) const;
    // Every word in list order, duplicates included, as the list writes it, each followed by the suffix.
    void AppendWords(StringBuilder& builder, TextRef suffix) const;

    std::int32_t Count() const { return count_; }

private:
    std::size_t SlotOf(std::size_t hash, std::size_t length) const;

    std::int32_t count_ = 0;
    std::int32_t shift_ = 0;
    std::int64_t mask_ = 0;
    std::wstring listed_;                  // the list with each blank made a NUL
    std::wstring upper_;                   // the same, upper-cased
    std::vector<std::uint32_t> slotWords_; // offset of a word in upper_
    std::vector<std::size_t> slotLengths_; // its length; 0 marks an empty slot
};

} // namespace ide

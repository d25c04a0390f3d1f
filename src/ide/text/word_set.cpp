#include "ide/text/word_set.h"

#include "ide/text/ident_chars.h"

#include <algorithm>
#include <bit>
#include <new>

namespace ide {

namespace {

constexpr wchar_t kWordSeparator = L' ';

// Units at even places weigh their low five bits, units at odd places sixteen times that.
std::size_t UnitWeight(wchar_t unit, std::size_t place) {
    const std::size_t bits = unit & 31u;
    return place % 2 == 0 ? bits : bits * 16;
}

// The list upper-cased unit for unit, so that every word keeps its place.
std::wstring UpperCased(std::wstring_view list) {
    WideString upper(list);
    upper.MakeUpper();
    if (upper.Length() == list.size()) return upper.Str();
    std::wstring mapped(list);
    for (wchar_t& unit : mapped) {
        WideString one(std::wstring_view(&unit, 1));
        one.MakeUpper();
        if (one.Length() == 1) unit = one.FirstChar();
    }
    return mapped;
}

} // namespace

WordSet::WordSet(TextRef wordList) {
    if (wordList.empty()) return;
    try {
        listed_.assign(wordList.view());
        upper_ = UpperCased(listed_);
        std::replace(listed_.begin(), listed_.end(), kWordSeparator, L'\0');
        std::replace(upper_.begin(), upper_.end(), kWordSeparator, L'\0');
        count_ = static_cast<std::int32_t>(std::count(listed_.begin(), listed_.end(), L'\0'));

        const auto wanted = static_cast<std::size_t>(std::max(count_, 1));
        const int bits = std::countr_zero(std::bit_ceil(wanted));
        const int tableBits = bits < 10 ? bits + 2 : bits + 1;
        const std::size_t size = std::size_t{1} << tableBits;
        shift_ = tableBits * 3 / 4;
        mask_ = static_cast<std::int64_t>(size - 1);
        slotWords_.assign(size, 0);
        slotLengths_.assign(size, 0);
    } catch (const std::bad_alloc&) {
        *this = WordSet();
        return;
    }

    std::size_t start = 0;
    for (std::int32_t word = 0; word < count_; ++word) {
        const std::size_t end = upper_.find(L'\0', start);
        const std::size_t length = end - start;
        const wchar_t* text = upper_.data() + start;
        if (length != 0) {
            std::size_t hash = 0;
            for (std::size_t i = 0; i < length; ++i) hash += UnitWeight(text[i], i);
            std::size_t slot = SlotOf(hash, length);
            while (slotLengths_[slot] != 0 &&
                   !(slotLengths_[slot] == length &&
                     std::wstring_view(upper_).substr(slotWords_[slot], length) == std::wstring_view(text, length))) {
                slot = (slot + 1) & static_cast<std::size_t>(mask_);
            }
            // A word listed twice is entered once.
            if (slotLengths_[slot] == 0) {
                slotWords_[slot] = static_cast<std::uint32_t>(start);
                slotLengths_[slot] = length;
            }
        }
        start = end + 1;
    }
}

WordSet::~WordSet() = default;

std::size_t WordSet::SlotOf(std::size_t hash, std::size_t length) const {
    return ((length << shift_) + hash) & static_cast<std::size_t>(mask_);
}

std::size_t WordSet::HashWord(const wchar_t* text, std::size_t* length) {
    std::size_t hashed = 0;
    std::size_t hash = 0;
    if (text && (text[0] == L'.' || IsIdentPart(text[0]))) {
        do {
            hash += UnitWeight(text[hashed], hashed);
            ++hashed;
        } while (IsIdentPart(text[hashed]));
    }
    if (length) *length = hashed;
    return hash;
}

const wchar_t* WordSet::Lookup(std::size_t hash, const wchar_t* text, std::size_t length) const {
    if (slotLengths_.empty() || length == 0 || !text) return nullptr;
    const std::wstring_view wanted(text, length);
    for (std::size_t slot = SlotOf(hash, length); slotLengths_[slot] != 0;
         slot = (slot + 1) & static_cast<std::size_t>(mask_)) {
        if (slotLengths_[slot] == length && std::wstring_view(upper_).substr(slotWords_[slot], length) == wanted) {
            return listed_.c_str() + slotWords_[slot];
        }
    }
    return nullptr;
}

namespace {

// The units of the name at the start of a text.
std::size_t NameLength(const wchar_t* text) {
    std::size_t length = 0;
    if (text[0] == L'.' || IsIdentPart(text[0])) {
        do ++length;
        while (IsIdentPart(text[length]));
    }
    return length;
}

// The name at the start and every further name joined to it by one '-' or '.', as in "OVB-COM" or "OVB.NET".
std::size_t CompoundLength(const wchar_t* text, std::size_t nameLength) {
    std::size_t length = nameLength;
    while (length && (text[length] == L'-' || text[length] == L'.') && IsIdentPart(text[length + 1])) {
        ++length;
        while (IsIdentPart(text[length])) ++length;
    }
    return length;
}

} // namespace

// The list may hold words that join names with '-' or '.' (the language names among the built-in names); such a
// word is looked for first, so that it can be found at all, then the name alone.
const wchar_t* WordSet::Find(const wchar_t* text) const {
    if (!text || slotLengths_.empty()) return nullptr;
    const std::size_t nameLength = NameLength(text);
    const std::size_t compoundLength = CompoundLength(text, nameLength);
    WideString upper(std::wstring_view(text, compoundLength));
    upper.MakeUpper();
    if (compoundLength > nameLength) {
        std::size_t hash = 0;
        for (std::size_t i = 0; i < compoundLength; ++i) hash += UnitWeight(upper.Text()[i], i);
        if (const wchar_t* word = Lookup(hash, upper.Text(), compoundLength)) return word;
    }
    std::size_t length = 0;
    const std::size_t hash = HashWord(upper.Text(), &length);
    return Lookup(hash, upper.Text(), length);
}

void WordSet::AppendWords(StringBuilder& builder, TextRef suffix) const {
    std::size_t start = 0;
    for (std::int32_t word = 0; word < count_; ++word) {
        const std::size_t end = listed_.find(L'\0', start);
        if (end > start) {
            builder.Append(std::wstring_view(listed_).substr(start, end - start));
            builder.Append(suffix);
        }
        start = end + 1;
    }
}

} // namespace ide

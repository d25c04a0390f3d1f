// The letters of signatures. A built-in routine's row has one letter for each parameter, and a statement that reads its
// arguments by a grammar, such as "$[%%]", uses the typed letters among them for its arguments. A letter stands for one
// thing wherever it is written, and in both notations what may be left out stands in brackets.
#pragma once

#include "engine/core/language.h"
#include "engine/core/type_id.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace signature_letters {

// A text that a String parameter takes as it is: any string, or a Byte array.
inline constexpr TypeId kStringLike = TypeId::fixedstring(0);

// Letters for one value of a fixed type, which both notations know.
inline constexpr std::string_view kTyped = "~%&!#$";
// Letters that only a routine's parameters use:
//     @ Currency   / any number   ? Variant   . object   a any array   b Byte array variable   s String array variable
//     p ParamArray; and, passed as they are:   S anything that has a text   v anything that a Variant can hold
//     * anything
inline constexpr std::string_view kParameterOnly = "@/?.abspSv*";
// Letters that only a grammar uses: A an array variable, and the tokens that it expects.
inline constexpr std::string_view kGrammarOnly = "A(),";

constexpr bool IsIn(std::string_view letters, wchar_t letter) {
    return letter < 0x80 && letters.find(static_cast<char>(letter)) != std::string_view::npos;
}

constexpr bool AreApart(std::string_view some, std::string_view others) {
    for (const char letter : some)
        if (IsIn(others, letter)) return false;
    return true;
}
// A letter that two of the sets shared would mean one thing in a routine's row and another in a grammar.
static_assert(AreApart(kTyped, kParameterOnly) && AreApart(kTyped, kGrammarOnly) &&
              AreApart(kParameterOnly, kGrammarOnly) && AreApart("[]", kTyped) && AreApart("[]", kParameterOnly) &&
              AreApart("[]", kGrammarOnly));

} // namespace signature_letters

// The type that a typed letter stands for.
constexpr TypeId TypedLetterType(wchar_t letter) {
    switch (letter) {
    case L'~': return TypeId::Boolean;
    case L'%': return TypeId::Int16;
    case L'&': return TypeId::Int32;
    case L'!': return TypeId::Single;
    case L'#': return TypeId::Double;
    case L'$': return TypeId::String;
    default: return {};
    }
}

// The type of a parameter that `letter` stands for; no type for one passed as it is. An object is one of the
// dialect's own kind.
constexpr TypeId SignatureLetterType(char letter, Language language) {
    if (signature_letters::IsIn(signature_letters::kTyped, letter)) return TypedLetterType(letter);
    switch (letter) {
    case '@': return TypeId::Currency;
    case '/': return TypeId::AnyNumber;
    case '?': return TypeId::Variant;
    case '.': return language == Language::Net ? TypeId::NetObject : TypeId::Object;
    case 'a': return TypeId::AnyArray;
    case 'b': return TypeId::UInt8.withrank(TypeId::kAnyRank);
    case 's': return TypeId::String.withrank(1);
    case 'p': return TypeId::Variant.withrank(1);
    case 'S': return signature_letters::kStringLike;
    case 'v': return TypeId::Variant;
    default: return {};
    }
}

// The parameters of a built-in routine: one letter each, the optional ones at the end in brackets, as in "S&[&]" or
// "%[??????????????]". A signature of kVariableList letters is a variable list, whose last letter repeats.
class RoutineSignature {
public:
    static constexpr int kVariableList = 15;
    static constexpr int kMaxArguments = 127;

    template <std::size_t N> consteval RoutineSignature(const char (&text)[N]) {
        bool closed = false;
        for (std::size_t i = 0; i + 1 < N; ++i) {
            const char letter = text[i];
            if (letter == '[' && firstOptional_ == kNoneOptional && !closed) {
                firstOptional_ = length_;
            } else if (letter == ']' && firstOptional_ != kNoneOptional && !closed && i + 2 == N) {
                closed = true;
            } else if (signature_letters::IsIn(signature_letters::kTyped, letter) ||
                       signature_letters::IsIn(signature_letters::kParameterOnly, letter)) {
                if (length_ == kVariableList) throw "a signature has at most fifteen letters";
                letters_[length_++] = letter;
            } else {
                throw "not a parameter letter";
            }
        }
        if (firstOptional_ != kNoneOptional && !closed) throw "an optional group ends the signature";
    }

    std::string_view letters() const { return {letters_.data(), static_cast<std::size_t>(length_)}; }
    // Whether the parameter at `index` may be left out.
    bool isoptional(int index) const { return index >= firstOptional_; }

private:
    static constexpr int kNoneOptional = kVariableList;

    std::array<char, kVariableList> letters_{};
    int length_ = 0;
    int firstOptional_ = kNoneOptional;
};

// The arguments of a statement, read by OV_Parse::parsebuiltinargs: typed letters, each an argument of that type;
// "A" an array variable; "(", ")" and "," the tokens; and "[" "]" around a group that is taken whole or not at all,
// as its first argument decides.
class ArgumentGrammar {
public:
    template <std::size_t N> consteval ArgumentGrammar(const wchar_t (&text)[N]) : text_(text, N - 1) {
        int depth = 0;
        for (const wchar_t letter : text_) {
            if (letter == L'[') {
                ++depth;
            } else if (letter == L']') {
                if (--depth < 0) throw "a group is closed that was not opened";
            } else if (!signature_letters::IsIn(signature_letters::kTyped, letter) &&
                       !signature_letters::IsIn(signature_letters::kGrammarOnly, letter)) {
                throw "not a grammar letter";
            }
        }
        if (depth != 0) throw "a group is left open";
    }

    std::wstring_view text() const { return text_; }

private:
    std::wstring_view text_;
};

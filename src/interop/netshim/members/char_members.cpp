/*
 * Carries out the members of the character type and offers them in one table. Most tests fetch
 * their character through Subject and then ask either the Windows character classes or a fixed
 * list of characters. The handlers keep no state.
 */
#include "interop/netshim/members/member.h"
#include "interop/netshim/values/texts.h"

namespace {

// Windows counts many of these as punctuation. IsPunctuation leaves them out and IsSymbol accepts
// exactly these, so no character is both.
constexpr std::wstring_view kSymbols = L"$+<=>^`|~\xA2\xA3\xA4\xA5\xA9\xAC\xAE\xB0\xB1\xD7\xF7\x20AC";

// (character) or (text, index)
wchar_t Subject(const Call& call) {
    if (call.count() == 1) return ToChar(call[0]);
    const std::wstring text = call.text(0);
    // A length of 1 is checked along with the index, so an index equal to the size is refused.
    CheckRange(call.integer(1), 1, text.size());
    return text[call.integer(1)];
}

template <WORD Classes> NetValue IsOfClass(const Call& call) {
    const wchar_t character = Subject(call);
    WORD classes = 0;
    GetStringTypeW(CT_CTYPE1, &character, 1, &classes);
    // One matching bit is enough, which lets a combined mask such as letter or digit mean either
    // of them.
    return (classes & Classes) != 0;
}

bool IsAmong(const Call& call, std::wstring_view characters) {
    return characters.find(Subject(call)) != characters.npos;
}

NetValue NumericValue(const Call& call) {
    const wchar_t character = Subject(call);
    // Only the figures 0 to 9 have a value here: "7" gives 7.0, and other characters give -1.
    return character >= L'0' && character <= L'9' ? static_cast<double>(character - L'0') : -1.0;
}

// Text that isn't exactly one character long gives an empty value.
NetValue ReadChar(const NetClass&, std::wstring_view text) { return text.size() == 1 ? text.front() : NetValue(); }

// CompareTo answers the distance between the two codes, not just a sign: "c" against "a" gives 2.
// ToString is shared but also works on `self` when it gets no argument.
constexpr Member kCharMembers[] = {
    kParse<ReadChar>,
    kTryParse<ReadChar>,
    Constant(L"MaxValue", [](const Call&) { return L'\xFFFF'; }),
    Constant(L"MinValue", [](const Call&) { return L'\0'; }),
    Method(L"CompareTo", 1, 1, [](const Call& call) { return ToChar(call.self) - ToChar(call[0]); }),
    Shared(L"GetNumericValue", 1, 2, NumericValue),
    Shared(L"IsControl", 1, 2, IsOfClass<C1_CNTRL>),
    Shared(L"IsDigit", 1, 2, IsOfClass<C1_DIGIT>),
    Shared(L"IsLetter", 1, 2, IsOfClass<C1_ALPHA>),
    Shared(L"IsLetterOrDigit", 1, 2, IsOfClass<C1_ALPHA | C1_DIGIT>),
    Shared(L"IsLower", 1, 2, IsOfClass<C1_LOWER>),
    Shared(L"IsNumber", 1, 2, IsOfClass<C1_DIGIT>),
    Shared(L"IsPunctuation", 1, 2,
           [](const Call& call) { return ToBool(IsOfClass<C1_PUNCT>(call)) && !IsAmong(call, kSymbols); }),
    Shared(L"IsSymbol", 1, 2, [](const Call& call) { return IsAmong(call, kSymbols); }),
    Shared(L"IsUpper", 1, 2, IsOfClass<C1_UPPER>),
    Shared(L"IsWhiteSpace", 1, 2, [](const Call& call) { return IsAmong(call, kWhiteSpace); }),
    Shared(L"ToLower", 1, 1, [](const Call& call) { return LowerCase(call.text(0))[0]; }),
    Shared(L"ToString", 0, 1, [](const Call& call) { return ToText(call.count() ? call[0] : call.self); }),
    Shared(L"ToUpper", 1, 1, [](const Call& call) { return UpperCase(call.text(0))[0]; }),
};

} // namespace

std::span<const Member> CharMembers() { return kCharMembers; }

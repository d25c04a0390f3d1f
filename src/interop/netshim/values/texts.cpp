/*
 * Compares, trims, pads and changes the case of texts, and reads settings of the thread's locale.
 * The trimming functions return views into their argument, which must outlive the result, while
 * the others build new strings.
 */
#include "interop/netshim/values/texts.h"

#include "interop/netshim/values/net_array.h"

int CompareTexts(std::wstring_view left, std::wstring_view right, TextComparison how) {
    // CompareStringW answers 1, 2 or 3, and subtracting CSTR_EQUAL, which is 2, makes that -1, 0
    // or 1. An empty text takes the ordinal path instead, where it equals another empty one and
    // precedes the rest.
    if (!how.ordinal && !left.empty() && !right.empty()) {
        return CompareStringW(CurrentLocale().id, how.ignoreCase ? NORM_IGNORECASE : 0, left.data(),
                              static_cast<int>(left.size()), right.data(), static_cast<int>(right.size())) -
               CSTR_EQUAL;
    }
    const int order = how.ignoreCase ? UpperCase(left).compare(UpperCase(right)) : left.compare(right);
    return (order > 0) - (order < 0);
}

std::wstring UpperCase(std::wstring_view text) {
    std::wstring result(text);
    CharUpperBuffW(result.data(), static_cast<DWORD>(result.size()));
    return result;
}

std::wstring LowerCase(std::wstring_view text) {
    std::wstring result(text);
    CharLowerBuffW(result.data(), static_cast<DWORD>(result.size()));
    return result;
}

std::wstring_view TrimStart(std::wstring_view text, std::wstring_view characters) {
    // When nothing but `characters` is found the position is npos, for which substr would throw;
    // the minimum turns it into an empty view.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::wstring_view TrimEnd(std::wstring_view text, std::wstring_view characters) {
    // Here npos + 1 wraps round to 0, which gives an empty view too.
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::wstring_view Trim(std::wstring_view text, std::wstring_view characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::wstring Padded(std::wstring_view text, std::int64_t width, wchar_t fill) {
    // Never cuts: a text longer than the width gets no fill. "ab" with width 5 gets three
    // characters in front, with -5 three behind.
    const auto missing = static_cast<std::size_t>(std::max<std::int64_t>(std::abs(width) - std::ssize(text), 0));
    return std::wstring(text).insert(width > 0 ? 0 : text.size(), missing, fill);
}

NetValue CharArray(std::wstring_view text) {
    return NetArray::of(ClassId::Char, std::vector<NetValue>(text.begin(), text.end()));
}

std::wstring LocaleText(LCTYPE setting) {
    // Starts out empty, so that there is a text to return if the call writes nothing.
    wchar_t text[128] = L"";
    GetLocaleInfoW(CurrentLocale().id, setting, text, std::size(text));
    return text;
}

// Texts from the string table, and option words.
#include "ide/text/string_builder.h"
#include "ide/text/wide_string.h"
#include "ovb/automation.h"

#include <array>
#include <iterator>

namespace ide {

namespace {

// The id that stands for no text at all.
constexpr UINT kNoString = 65535;
// The longest entry read, without its terminator.
constexpr std::size_t kLongestEntry = 511;

} // namespace

WideString WideString::LoadResource(UINT id, const wchar_t* fallback) {
    if (id == kNoString) return {};
    std::array<wchar_t, kLongestEntry + 1> text{};
    if (OA_NlsLoadStringW(id, text.data(), static_cast<UINT>(text.size())) != 0 && text[0] != L'\0') {
        return WideString(text.data());
    }
    return WideString(fallback ? fallback : L"String not defined.");
}

WideString WideString::LoadResourceOrNumber(UINT id, std::int32_t number) {
    StringBuilder digits;
    digits.AppendNumber(number);
    return LoadResource(id, digits.Text());
}

int WideString::ParseBool() const {
    for (const wchar_t* word : {L"True", L"On", L"Yes", L"-1"}) {
        if (CompareNoCase(word) == 0) return 1;
    }
    for (const wchar_t* word : {L"False", L"Off", L"No", L"0"}) {
        if (CompareNoCase(word) == 0) return 0;
    }
    return -1;
}

} // namespace ide

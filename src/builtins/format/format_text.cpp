// A text under one section: "@" and "&" stand for a character (or, when there is none, for a blank and for nothing),
// "!" fills them from the left, and "<" and ">" change the case.

#include "builtins/format/user_format.h"

namespace {

struct TextPicture {
    std::size_t placeholders = 0;
    bool fromLeft = false;
    DWORD caseMapping = 0;
};

TextPicture Survey(std::wstring_view section) {
    TextPicture picture;
    while (!section.empty()) {
        if (TakeLiteral(section)) continue;
        switch (section.front()) {
        case L'@':
        case L'&': ++picture.placeholders; break;
        case L'!': picture.fromLeft = true; break;
        case L'<': picture.caseMapping = LCMAP_LOWERCASE; break;
        case L'>': picture.caseMapping = LCMAP_UPPERCASE; break;
        }
        section.remove_prefix(1);
    }
    return picture;
}

} // namespace

std::wstring OV_FormatText(std::wstring_view text, std::wstring_view section, LCID locale) {
    const TextPicture picture = Survey(section);
    std::wstring mapped(text);
    const int length = static_cast<int>(text.size());
    if (picture.caseMapping) LCMapStringW(locale, picture.caseMapping, text.data(), length, mapped.data(), length);

    std::wstring_view rest = mapped;
    if (picture.fromLeft && rest.size() > picture.placeholders) rest.remove_prefix(rest.size() - picture.placeholders);

    std::wstring out;
    for (std::size_t placeholdersLeft = picture.placeholders; !section.empty();) {
        if (const auto literal = TakeLiteral(section)) {
            out += *literal;
            continue;
        }
        const wchar_t symbol = section.front();
        section.remove_prefix(1);
        if (symbol == L'@' || symbol == L'&') {
            if (picture.fromLeft ? !rest.empty() : rest.size() >= placeholdersLeft) {
                out += rest.front();
                rest.remove_prefix(1);
            } else if (symbol == L'@') {
                out += L' ';
            }
            --placeholdersLeft;
        } else if (symbol != L'!' && symbol != L'<' && symbol != L'>') {
            out += symbol;
        }
    }
    return out.append(rest);
}

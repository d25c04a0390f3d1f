#include "base/text_conversion.h"

std::wstring ToWide(std::string_view text, UINT codePage) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    std::wstring wide(MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), length, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string ToAnsi(std::wstring_view text, UINT codePage) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    // Most text takes a byte a character, and then one pass does; otherwise the size is asked for first.
    std::string bytes(text.size(), '\0');
    if (const int size =
            WideCharToMultiByte(codePage, 0, text.data(), length, bytes.data(), length, nullptr, nullptr)) {
        bytes.resize(static_cast<std::size_t>(size));
        return bytes;
    }
    bytes.assign(WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr), '\0');
    const int size = static_cast<int>(bytes.size());
    WideCharToMultiByte(codePage, 0, text.data(), length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

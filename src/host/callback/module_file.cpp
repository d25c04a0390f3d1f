#include "host/callback/module_file.h"

#include "base/handle.h"
#include "engine/links/stream_link.h"
#include "engine/core/strings.h"

#include <cstdlib>

namespace {

constexpr wchar_t kEndOfText = 26;
constexpr std::string_view kLittleEndianMark = "\xFF\xFE";
constexpr std::string_view kBigEndianMark = "\xFE\xFF";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// A BSTR serves as the buffer, because a file may be too large for memory.
Bstr ReadBytes(const std::wstring& path) {
    const Handle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart == 0 || size.QuadPart > INT_MAX) return {};
    Bstr bytes = Bstr::fromBytes(nullptr, size.LowPart);
    DWORD read = 0;
    if (!bytes || !ReadFile(file.get(), bytes.get(), size.LowPart, &read, nullptr) || read != size.LowPart) return {};
    return bytes;
}

// Room for `length` characters, with the end mark behind them.
Bstr NewText(std::size_t length) {
    Bstr text(nullptr, length + 1);
    if (text) text.get()[length] = kEndOfText;
    return text;
}

// An odd last byte is dropped.
Bstr DecodeUtf16(std::span<const char> bytes, bool bigEndian) {
    const std::size_t length = bytes.size() / sizeof(wchar_t);
    Bstr text = NewText(length);
    if (!text) return {};
    std::memcpy(text.get(), bytes.data(), length * sizeof(wchar_t));
    if (bigEndian)
        for (wchar_t& c : std::span(text.get(), length)) c = _byteswap_ushort(c);
    return text;
}

Bstr DecodeUtf8(std::span<char> bytes) {
    OV_WStrBuf text;
    OV_Utf8Decode(text, bytes);
    return Bstr(text.appendchar(kEndOfText).view());
}

Bstr DecodeAnsi(std::span<const char> bytes) {
    const int count = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), count, nullptr, 0);
    Bstr text = NewText(length);
    if (text) MultiByteToWideChar(CP_ACP, 0, bytes.data(), count, text.get(), length);
    return text;
}

} // namespace

Bstr ReadModuleFile(const std::wstring& path) {
    const Bstr buffer = ReadBytes(path);
    if (!buffer) return {};
    const std::span bytes(reinterpret_cast<char*>(buffer.get()), buffer.byteLength());
    const std::string_view content(bytes.data(), bytes.size());
    if (content.starts_with(kLittleEndianMark)) return DecodeUtf16(bytes.subspan(kLittleEndianMark.size()), false);
    if (content.starts_with(kBigEndianMark)) return DecodeUtf16(bytes.subspan(kBigEndianMark.size()), true);
    if (content.starts_with(kUtf8Mark)) return DecodeUtf8(bytes.subspan(kUtf8Mark.size()));
    return DecodeAnsi(bytes);
}

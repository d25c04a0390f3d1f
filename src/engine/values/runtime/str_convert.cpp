#include "engine/values/runtime/str_convert.h"

#include "base/utf8.h"
#include "engine/core/errors.h"
#include "engine/links/stream_link.h"
#include "engine/values/runtime/bstrs.h"

namespace {

constexpr int kStrDecode = kStrFromAnsi | kStrFromUtf8;
constexpr int kStrEncode = kStrToAnsi | kStrToUtf8;
constexpr int kStrBothCases = kStrUpperCase | kStrLowerCase;

Bstr LowBytes(const Bstr& text) {
    std::string bytes;
    for (const wchar_t character : text.view()) bytes += static_cast<char>(character);
    return OV_NewByteBstr(bytes.data(), bytes.size());
}

Bstr WidenedBytes(const Bstr& bytes) {
    std::wstring text;
    for (const char byte : OV_BstrBytes(bytes.get())) text += static_cast<unsigned char>(byte);
    return OV_NewBstr(text);
}

Bstr Decode(const Bstr& encoded, int flags) {
    if (!(flags & kStrFromUtf8)) return OV_BstrFromAnsi(OV_BstrBytes(encoded.get()));
    std::string bytes(OV_BstrBytes(encoded.get()));
    OV_WStrBuf text;
    OV_Utf8Decode(text, bytes);
    return OV_NewBstr(text);
}

Bstr Encode(const Bstr& text, int flags) {
    if (!(flags & kStrToUtf8)) return OV_AnsiFromText(text.view());
    // As OA_UTF8Encode does it, without a mark or a carry: a high surrogate at the end is dropped.
    const std::string bytes = ToUtf8(text.view());
    return OV_NewByteBstr(bytes.data(), bytes.size());
}

DWORD MappingFlags(int flags) {
    constexpr std::pair<int, DWORD> kMappings[] = {{kStrUpperCase, LCMAP_UPPERCASE}, {kStrLowerCase, LCMAP_LOWERCASE},
                                                   {kStrWide, LCMAP_FULLWIDTH},      {kStrNarrow, LCMAP_HALFWIDTH},
                                                   {kStrKatakana, LCMAP_KATAKANA},   {kStrHiragana, LCMAP_HIRAGANA}};
    DWORD mapping = 0;
    for (const auto& [flag, systemFlag] : kMappings) {
        if (flags & flag) mapping |= systemFlag;
    }
    return mapping;
}

} // namespace

Bstr StrConvert(Bstr text, int flags) {
    if (OV_IsEmptyText(text.get())) return text;
    if (flags < 0 || flags >= kStrConversionLimit || (flags & kStrBothCases) == kStrBothCases) {
        OV_RaiseError(Error::InvalidArgument);
        return text;
    }
    const bool bytePerCharacter = flags & kStrBytePerCharacter;

    if (bytePerCharacter && (flags & kStrDecode))
        text = LowBytes(text);
    else if (flags & kStrByteString)
        text = WidenedBytes(text);
    if (flags & kStrDecode) text = Decode(text, flags);

    if (const DWORD mapping = MappingFlags(flags); mapping != 0 && !text.empty()) {
        if (Bstr mapped = OV_MapString(text.view(), mapping))
            text = std::move(mapped);
        else
            OV_RaiseError(Error::InvalidArgument);
    }

    if (flags & kStrEncode) text = Encode(text, flags);
    if (bytePerCharacter && (flags & kStrEncode)) return WidenedBytes(text);
    return flags & kStrByteString ? LowBytes(text) : std::move(text);
}

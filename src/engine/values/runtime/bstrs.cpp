#include "engine/values/runtime/bstrs.h"

#include "base/text_conversion.h"
#include "engine/core/errors.h"
#include "ovb/automation.h"

#include <algorithm>

namespace {

constexpr size_t kMaxBytes = 0xFFFFFFE0;

Bstr RaiseIfNull(Bstr text) {
    if (!text) OV_RaiseError(Error::OutOfMemory);
    return text;
}

} // namespace

Bstr OV_AllocBstr(size_t length) { return RaiseIfNull(Bstr(nullptr, length)); }

Bstr OV_NewByteBstr(const void* bytes, size_t count) {
    return RaiseIfNull(count <= kMaxBytes ? Bstr::fromBytes(bytes, static_cast<UINT>(count)) : Bstr());
}

Bstr OV_DupBstr(BSTR text) { return OV_NewByteBstr(text, BstrByteLength(text)); }

Bstr OV_BstrFromAnsi(std::string_view text) { return OV_NewBstr(ToWide(text, OA_NlsGetThreadACP())); }

Bstr OV_AnsiFromText(std::wstring_view text) {
    const std::string bytes = ToAnsi(text, OA_NlsGetThreadACP());
    return OV_NewByteBstr(bytes.data(), bytes.size());
}

Bstr OV_Concat(BSTR left, BSTR right) {
    const std::string_view first = OV_BstrBytes(left);
    const std::string_view second = OV_BstrBytes(right);
    Bstr joined = OV_NewByteBstr(nullptr, first.size() + second.size());
    if (joined) std::ranges::copy(second, std::ranges::copy(first, reinterpret_cast<char*>(joined.get())).out);
    return joined;
}

Bstr OV_ConcatTake(Bstr left, Bstr right) {
    if (OV_IsEmptyText(left.get())) return right;
    if (OV_IsEmptyText(right.get())) return left;
    return OV_Concat(left.get(), right.get());
}

Bstr OV_MapString(std::wstring_view text, DWORD flags) {
    const auto map = [&](wchar_t* buffer, int size) {
        return LCMapStringW(OA_NlsGetThreadLocale(), flags, text.data(), static_cast<int>(text.size()), buffer, size);
    };
    const bool keepsLength = flags == LCMAP_UPPERCASE || flags == LCMAP_LOWERCASE;
    const int length = keepsLength ? static_cast<int>(text.size()) : map(nullptr, 0);
    if (length == 0) return {};
    Bstr mapped = OV_AllocBstr(length);
    if (mapped && map(mapped.get(), length) == 0) return {};
    return mapped;
}

void OV_ReplaceMid(BSTR target, std::wstring_view source, size_t start, size_t length) {
    const size_t targetLength = SysStringLen(target);
    if (start >= targetLength) return;
    std::wstring::traits_type::move(target + start, source.data(),
                                    std::min({length, source.size(), targetLength - start}));
}

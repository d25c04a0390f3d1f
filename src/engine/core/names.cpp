#include "engine/core/names.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "base/platform.h"

namespace {

struct UpperCaseMap {
    UpperCaseMap() {
        std::iota(upper.begin(), upper.end(), wchar_t{0});
        // Surrogates map to themselves; side by side in the table they would pass for a pair.
        constexpr DWORD kFirstSurrogate = 0xD800, kAfterSurrogates = 0xE000;
        CharUpperBuffW(upper.data(), kFirstSurrogate);
        CharUpperBuffW(upper.data() + kAfterSurrogates, static_cast<DWORD>(upper.size()) - kAfterSurrogates);
    }
    std::array<wchar_t, 0x10000> upper;
};

} // namespace

wchar_t OV_UpperCaseWide(wchar_t c) {
    static const UpperCaseMap map;
    return map.upper[c];
}

void OV_UpperCaseText(wchar_t* destination, const wchar_t* source, std::size_t count) {
    std::transform(source, source + count, destination, OV_UpperCase);
}

int OV_CompareNoCase(std::wstring_view a, std::wstring_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (a[i] == b[i]) continue;
        if (const int difference = OV_UpperCase(a[i]) - OV_UpperCase(b[i])) return difference;
    }
    return (a.size() > common) - (b.size() > common);
}

std::uint64_t OV_NameHash(std::wstring_view name) {
    std::uint64_t hash = 0;
    for (const wchar_t c : name) {
        hash = (hash + OV_UpperCase(c)) * 1025;
        hash ^= hash >> 6;
    }
    hash *= 9;
    hash ^= hash >> 11;
    hash *= 32769;
    return hash ? hash : 1;
}

#include "engine/core/strings.h"

#include <algorithm>
#include <charconv>

#include "base/seh_guard.h"
#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "engine/links/com_link.h"
#include "engine/links/net_link.h"

namespace {

template <class Integer> std::wstring Digits(Integer value, int radix) {
    char digits[64];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), value, radix).ptr};
}

} // namespace

Bstr OV_NewBstr(std::wstring_view text) {
    Bstr copy(text);
    if (!copy) OV_RaiseError(Error::OutOfMemory);
    return copy;
}

void OV_WStr::replacechar(wchar_t from, wchar_t to) { std::replace(begin(), end(), from, to); }

void OV_WStr::replaceall(std::wstring_view from, std::wstring_view to) {
    if (from.empty()) return;
    for (std::size_t at = find(from); at != npos; at = find(from, at + to.size())) replace(at, from.size(), to);
}

std::int64_t OV_WStr::tolong() const { return std::wcstoll(c_str(), nullptr, 10); }

OV_WStrBuf& OV_WStrBuf::appendnumber(std::int32_t value, int radix, int width) {
    const std::wstring digits = radix == 10 ? Digits(value, radix) : Digits(static_cast<std::uint32_t>(value), radix);
    const auto wanted = static_cast<std::size_t>(std::abs(width));
    if (wanted > digits.size()) insert(end(), wanted - digits.size(), width < 0 ? L'0' : L' ');
    return append(digits);
}

OV_WStrBuf& OV_WStrBuf::appendpointer(const void* pointer) {
    return append(L"0x").append(Digits(reinterpret_cast<std::uintptr_t>(pointer), 16));
}

OV_WStrBuf& OV_WStrBuf::appendguid(const GUID& guid) {
    wchar_t text[40] = {};
    StringFromGUID2(guid, text, static_cast<int>(std::size(text)));
    return append(text);
}

OV_WStrBuf& OV_WStrBuf::appendname(const OV_* object, std::wstring_view fallback) {
    if (!object) return append(fallback);
    if (SehGuard([&] { append(object->getname()); })) append(L"invalid pointer=").appendpointer(object);
    return *this;
}

OV_WStrBuf& OV_WStrBuf::appendref(std::wstring_view name, const void* address) {
    return appendchar(L'[').appendterm(name, L'@').appendpointer(address).appendchar(L']');
}

OV_WStrBuf& OV_WStrBuf::appendobjectref(IUnknown* box) {
    return appendref(OV_BoxGetTypeName(reinterpret_cast<_Box*>(box), false), box);
}

OV_WStrBuf& OV_WStrBuf::appenddispref(IDispatch* object) { return appendref(OV_ObjectTypeName(object), object); }

OV_WStrBuf& OV_WStrBuf::appendtypeinforef(ITypeInfo* info) { return appendref(OV_DispTypeName(info), info); }

OV_WStrBuf& OV_WStrBuf::appendtypelibref(ITypeLib* library) { return appendref(OV_TypeLibName(library), library); }

std::wstring_view OV_FirstWord(std::wstring_view text) {
    constexpr std::wstring_view kBlanks = L" \t";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_first_of(kBlanks));
}

std::optional<bool> OV_ParseBool(std::wstring_view text) {
    for (const std::wstring_view word : {L"True", L"On", L"Yes", L"-1"}) {
        if (OV_SameName(text, word)) return true;
    }
    for (const std::wstring_view word : {L"False", L"Off", L"No", L"0"}) {
        if (OV_SameName(text, word)) return false;
    }
    return std::nullopt;
}

#include "ovb/automation/strings.h"

#include "automation/support/ansi_text.h"
#include "base/bstr.h"
#include "ovb/automation/language.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr UINT kMaxWideLength = 0x7FFFFFF0;
constexpr UINT kMaxAnsiLength = 0xFFFFFFE0;

const wchar_t* OrEmpty(const wchar_t* text) { return text ? text : L""; }

UINT AnsiLength(const char* text) { return text ? static_cast<UINT>(std::strlen(text)) : 0; }

// The new string is made first, so its text may come from the old one; and a failure leaves the variable alone.
bool Replace(BSTR* variable, BSTR replacement) {
    if (replacement) SysFreeString(std::exchange(*variable, replacement));
    return replacement != nullptr;
}

} // namespace

BSTR OA_SysAllocNullString() { return OA_SysAllocStringLen(nullptr, 0); }

BSTR OA_SysAllocString(const wchar_t* text) { return Bstr(OrEmpty(text)).detach(); }

BSTR OA_SysAllocStringLen(const wchar_t* text, UINT length) { return Bstr(text, length).detach(); }

int OA_SysReAllocString(BSTR* variable, const wchar_t* text) { return Replace(variable, OA_SysAllocString(text)); }

int OA_SysReAllocStringLen(BSTR* variable, const wchar_t* text, UINT length) {
    return length <= kMaxWideLength && SysReAllocStringLen(variable, text, length);
}

void OA_SysFreeString(BSTR* variable) {
    if (variable) SysFreeString(std::exchange(*variable, nullptr));
}

UINT OA_SysStringLen(BSTR text) { return SysStringLen(text); }

BSTR OA_SysDupString(BSTR text) { return Bstr::copyOf(text).detach(); }

int OA_SysCmp(BSTR left, BSTR right) {
    const std::wstring_view first = BstrView(left);
    const std::wstring_view second = BstrView(right);
    const auto [a, b] = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
    if (a != first.end() && b != second.end()) return *a - *b;
    return static_cast<int>(first.size()) - static_cast<int>(second.size());
}

BSTR OA_SysAllocStringA(const char* text) { return OA_SysAllocStringLenA(text, AnsiLength(text)); }

BSTR OA_SysAllocStringLenA(const char* bytes, UINT count) {
    return count <= kMaxAnsiLength ? Bstr::fromBytes(bytes, count).detach() : nullptr;
}

int OA_SysReAllocStringA(BSTR* variable, const char* text) { return Replace(variable, OA_SysAllocStringA(text)); }

int OA_SysReAllocStringLenA(BSTR* variable, const char* bytes, UINT count) {
    return Replace(variable, OA_SysAllocStringLenA(bytes, count));
}

void OA_SysFreeStringA(BSTR* variable) { OA_SysFreeString(variable); }

UINT OA_SysStringLenA(BSTR text) { return SysStringByteLen(text); }

BSTR OA_SysDupStringA(BSTR text) { return OA_SysDupString(text); }

BSTR OA_OLESTRFromStringA(const char* text) { return OA_OLESTRFromStringLenA(text, AnsiLength(text)); }

BSTR OA_OLESTRFromStringLenA(const char* bytes, UINT count) {
    if (count == 0) return OA_SysAllocNullString();
    if (count > INT_MAX) return nullptr;
    const auto convert = [&](wchar_t* buffer, int size) {
        return MultiByteToWideChar(OA_NlsGetThreadACP(), 0, bytes, static_cast<int>(count), buffer, size);
    };
    const int length = convert(nullptr, 0);
    const BSTR text = length > 0 ? OA_SysAllocStringLen(nullptr, length) : nullptr;
    if (text) convert(text, length);
    return text;
}

BSTR OA_OLESTRFromBSTRA(BSTR text) {
    return text ? OA_OLESTRFromStringLenA(BytesOf(text).data(), SysStringByteLen(text)) : nullptr;
}

BSTR OA_AsciiFromStringW(const wchar_t* text) { return OA_AsciiFromStringLenW(text, OA_StrLen(text)); }

BSTR OA_AsciiFromStringLenW(const wchar_t* text, UINT length) {
    if (length == 0) return OA_SysAllocNullString();
    if (length > INT_MAX) return nullptr;
    const auto convert = [&](BSTR buffer, int size) {
        return WideCharToMultiByte(OA_NlsGetThreadACP(), 0, text, static_cast<int>(length),
                                   reinterpret_cast<char*>(buffer), size, nullptr, nullptr);
    };
    const int count = convert(nullptr, 0);
    const BSTR bytes = count > 0 ? OA_SysAllocStringLenA(nullptr, count) : nullptr;
    if (bytes) convert(bytes, count);
    return bytes;
}

BSTR OA_AsciiFromBSTRW(BSTR text) { return text ? OA_AsciiFromStringLenW(text, SysStringLen(text)) : nullptr; }

BSTR OA_2BSTRA(BSTR text) { return OA_AsciiFromBSTRW(Bstr::adopt(text).get()); }

BSTR OA_2BSTRW(BSTR text) { return OA_OLESTRFromBSTRA(Bstr::adopt(text).get()); }

int OA_AsciiFromWide(char* destination, const wchar_t* text) {
    const Bstr converted = Narrowed(text);
    std::strcpy(destination, AnsiChars(converted));
    return static_cast<bool>(converted);
}

int OA_WideFromAscii(wchar_t* destination, const char* text) {
    const Bstr converted = Widened(text);
    OA_StrCpy(destination, converted.get());
    return static_cast<bool>(converted);
}

wchar_t* OA_StrCat(wchar_t* destination, const wchar_t* source) { return std::wcscat(destination, OrEmpty(source)); }

wchar_t* OA_StrCpy(wchar_t* destination, const wchar_t* source) { return std::wcscpy(destination, OrEmpty(source)); }

int OA_StrCmp(const wchar_t* left, const wchar_t* right) {
    left = OrEmpty(left);
    right = OrEmpty(right);
    size_t at = 0;
    while (left[at] && left[at] == right[at]) ++at;
    return static_cast<std::int16_t>(left[at] - right[at]);
}

int OA_StrCmpi(const wchar_t* left, const wchar_t* right) { return lstrcmpiW(OrEmpty(left), OrEmpty(right)); }

UINT OA_StrLen(const wchar_t* text) { return static_cast<UINT>(std::wcslen(OrEmpty(text))); }

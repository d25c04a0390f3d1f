// The engine's own text: an owned string, and the builder in which source text, trace lines, debugger
// replies and dumps are assembled. Both are std::wstring with the engine's operations added, and both
// take a null pointer as the empty text, as COM does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/bstr.h"
#include "engine/core/names.h"

class OV_;

// A NUL-terminated text that may be null.
inline std::wstring_view OV_View(const wchar_t* text) { return text ? std::wstring_view(text) : std::wstring_view(); }

// A BSTR at its counted length.
inline std::wstring_view OV_BstrView(BSTR text) { return {text ? text : L"", SysStringLen(text)}; }

// A BSTR copy; null, with "Out of memory." raised, when it cannot be made.
Bstr OV_NewBstr(std::wstring_view text);

class OV_WStr : public std::wstring {
public:
    OV_WStr() = default;
    OV_WStr(const wchar_t* text) : std::wstring(OV_View(text)) {}
    OV_WStr(std::wstring_view text) : std::wstring(text) {}
    OV_WStr(std::wstring text) : std::wstring(std::move(text)) {}
    OV_WStr(std::size_t count, wchar_t c) : std::wstring(count, c) {}

    template <class... Texts> static OV_WStr concat(const Texts&... texts) {
        OV_WStr joined;
        (joined.append(std::wstring_view(texts)), ...);
        return joined;
    }

    std::wstring_view view() const { return *this; }
    wchar_t firstchar() const { return empty() ? L'\0' : front(); }
    wchar_t lastchar() const { return empty() ? L'\0' : back(); }
    int comparenocase(std::wstring_view other) const { return OV_CompareNoCase(*this, other); }

    void truncate(std::size_t count) {
        if (count < size()) resize(count);
    }
    void dropleft(std::size_t count) { erase(0, count); }
    void replacechar(wchar_t from, wchar_t to);
    void replaceall(std::wstring_view from, std::wstring_view to);

    // The leading decimal number, 0 when there is none.
    std::int64_t tolong() const;
    std::int32_t toint() const { return static_cast<std::int32_t>(tolong()); }

    Bstr bstr() const { return OV_NewBstr(*this); }
};

class OV_WStrBuf : public OV_WStr {
public:
    OV_WStrBuf& append(std::wstring_view text) {
        std::wstring::append(text);
        return *this;
    }
    OV_WStrBuf& append(const wchar_t* text) { return append(OV_View(text)); }
    OV_WStrBuf& appendchar(wchar_t c) {
        push_back(c);
        return *this;
    }
    OV_WStrBuf& appendterm(std::wstring_view text, wchar_t terminator) { return append(text).appendchar(terminator); }
    OV_WStrBuf& appendbstr(BSTR text) { return append(OV_BstrView(text)); }

    // A positive width pads on the left with blanks, a negative one with zeros. Only radix 10 has a sign.
    OV_WStrBuf& appendnumber(std::int32_t value, int radix = 10, int width = 0);
    OV_WStrBuf& appendpointer(const void* pointer);
    OV_WStrBuf& appendguid(const GUID& guid);
    // The object's name. The object may be dangling.
    OV_WStrBuf& appendname(const OV_* object, std::wstring_view fallback = {});

    // "[name@address]"
    OV_WStrBuf& appendref(std::wstring_view name, const void* address);
    OV_WStrBuf& appendobjectref(IUnknown* box);
    OV_WStrBuf& appenddispref(IDispatch* object);
    OV_WStrBuf& appendtypeinforef(ITypeInfo* info);
    OV_WStrBuf& appendtypelibref(ITypeLib* library);

    const wchar_t* cstr() const { return c_str(); }
    OV_WStr tostr() const { return *this; }
};

// The text without its leading blanks and tabs, up to the next one.
std::wstring_view OV_FirstWord(std::wstring_view text);

// True, On, Yes, -1 and False, Off, No, 0; nothing for any other text.
std::optional<bool> OV_ParseBool(std::wstring_view text);

#pragma once

#include "base/platform.h"

#include <string>
#include <string_view>
#include <utility>

// SysStringByteLen, without the call.
inline UINT BstrByteLength(const OLECHAR* text) { return text ? reinterpret_cast<const UINT*>(text)[-1] : 0; }

// The characters of a BSTR, embedded nulls included. A null BSTR is the empty text.
inline std::wstring_view BstrView(BSTR text) {
    return text ? std::wstring_view(text, BstrByteLength(text) / sizeof(wchar_t)) : std::wstring_view(L"");
}

// Owns a BSTR. When memory runs out the result is null; nothing is thrown.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(const wchar_t* text) : text_(SysAllocString(text)) {}
    explicit Bstr(std::wstring_view text) : Bstr(text.data(), text.size()) {}
    // A null `text` leaves the characters to be filled in.
    Bstr(const wchar_t* text, size_t length)
        : text_(length <= kMaxLength ? allocate(text, static_cast<UINT>(length * sizeof(wchar_t))) : nullptr) {}
    Bstr(const Bstr& other) : Bstr(copyOf(other.text_)) {}
    Bstr(Bstr&& other) noexcept : text_(other.detach()) {}
    Bstr& operator=(Bstr other) noexcept {
        std::swap(text_, other.text_);
        return *this;
    }
    ~Bstr() {
        if (text_) release(text_);
    }

    // Takes over a string that the caller owned.
    static Bstr adopt(BSTR text) {
        Bstr owner;
        owner.text_ = text;
        return owner;
    }
    // Copies byte for byte, so that a null or an odd-sized string stays what it was.
    static Bstr copyOf(BSTR text) { return text ? fromBytes(text, BstrByteLength(text)) : Bstr(); }
    static Bstr fromBytes(const void* bytes, UINT count) { return adopt(allocate(bytes, count)); }

    BSTR get() const { return text_; }
    const wchar_t* c_str() const { return text_ ? text_ : L""; }
    std::wstring_view view() const { return BstrView(text_); }
    std::wstring str() const { return std::wstring(view()); }
    UINT length() const { return byteLength() / sizeof(wchar_t); }
    UINT byteLength() const { return BstrByteLength(text_); }
    bool empty() const { return length() == 0; }
    explicit operator bool() const { return text_ != nullptr; }

    // For an [out] parameter: frees what was held.
    BSTR* put() {
        reset();
        return &text_;
    }
    // For an [in, out] parameter: keeps what is held.
    BSTR* address() { return &text_; }
    [[nodiscard]] BSTR detach() { return std::exchange(text_, nullptr); }
    void reset(BSTR owned = nullptr) { *this = adopt(owned); }

private:
    static constexpr size_t kMaxLength = 0x7FFFFFF0;

    static BSTR allocate(const void* bytes, UINT count);
    static void release(BSTR text);

    BSTR text_ = nullptr;
};

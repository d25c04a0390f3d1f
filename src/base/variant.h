#pragma once

#include "base/bstr.h"
#include "base/platform.h"

#include <string_view>
#include <utility>

// An array of Variants that is neither locked nor borrowed memory.
bool IsFreeableVariantArray(const SAFEARRAY* array);
// Destroys such an array, and without recursion the arrays of Variants nested in it.
HRESULT DestroyVariantArray(SAFEARRAY* array);

// Owns a VARIANT. It adds no data, so an array of these is an array of VARIANTs.
class Variant : public VARIANT {
public:
    Variant() : VARIANT{} {}
    explicit Variant(bool value) : Variant(VT_BOOL, Typed{}) { boolVal = value ? VARIANT_TRUE : VARIANT_FALSE; }
    explicit Variant(short value) : Variant(VT_I2, Typed{}) { iVal = value; }
    explicit Variant(int value) : Variant(VT_I4, Typed{}) { lVal = value; }
    explicit Variant(long value) : Variant(VT_I4, Typed{}) { lVal = value; }
    explicit Variant(long long value) : Variant(VT_I8, Typed{}) { llVal = value; }
    explicit Variant(float value) : Variant(VT_R4, Typed{}) { fltVal = value; }
    explicit Variant(double value) : Variant(VT_R8, Typed{}) { dblVal = value; }
    explicit Variant(Bstr text) : Variant(VT_BSTR, Typed{}) { bstrVal = text.detach(); }
    explicit Variant(const wchar_t* text) : Variant(Bstr(text)) {}
    explicit Variant(std::wstring_view text) : Variant(Bstr(text)) {}
    explicit Variant(IDispatch* object) : Variant(VT_DISPATCH, Typed{}) {
        pdispVal = object;
        if (object) object->AddRef();
    }
    explicit Variant(IUnknown* object) : Variant(VT_UNKNOWN, Typed{}) {
        punkVal = object;
        if (object) object->AddRef();
    }
    // A copy that fails is Empty; use copyFrom() to learn why.
    explicit Variant(const VARIANT& other) : Variant() { copyFrom(other); }
    Variant(const Variant& other) : Variant() { copyFrom(other); }
    Variant(Variant&& other) noexcept : VARIANT(other.detach()) {}
    Variant& operator=(Variant other) noexcept {
        std::swap<VARIANT>(*this, other);
        return *this;
    }
    ~Variant() { clear(); }

    // Takes over what `value` holds and leaves it Empty.
    static Variant adopt(VARIANT& value) {
        Variant owner;
        std::swap<VARIANT>(owner, value);
        return owner;
    }
    static Variant null() { return Variant(VT_NULL, Typed{}); }
    static Variant error(SCODE code) {
        Variant value(VT_ERROR, Typed{});
        value.scode = code;
        return value;
    }
    // What stands for an optional argument that was left out.
    static Variant missing() { return error(DISP_E_PARAMNOTFOUND); }

    VARIANT* get() { return this; }
    const VARIANT* get() const { return this; }
    // For an [out] parameter: clears what was held.
    VARIANT* put() {
        clear();
        return this;
    }
    [[nodiscard]] VARIANT detach() { return std::exchange<VARIANT>(*this, VARIANT{}); }

    HRESULT clear() {
        if (vt > VT_DATE && vt != VT_BOOL && !(vt & VT_BYREF)) return release();
        vt = VT_EMPTY;
        return S_OK;
    }
    HRESULT copyFrom(const VARIANT& source) { return VariantCopy(this, const_cast<VARIANT*>(&source)); }
    // Copies the value that a by-reference `source` points at.
    HRESULT copyIndirectFrom(const VARIANT& source) { return VariantCopyInd(this, const_cast<VARIANT*>(&source)); }
    HRESULT changeType(VARTYPE type, LCID locale = LOCALE_USER_DEFAULT, USHORT flags = 0) {
        return VariantChangeTypeEx(this, this, locale, flags, type);
    }

private:
    struct Typed {};
    Variant(VARTYPE type, Typed) : VARIANT{} { vt = type; }

    HRESULT release() {
        if (vt == VT_BSTR) {
            Bstr::adopt(detach().bstrVal);
            return S_OK;
        }
        // The system would empty a record's fields but never free the record.
        if (vt == VT_RECORD && pRecInfo && pvRecord) {
            const VARIANT record = detach();
            record.pRecInfo->RecordDestroy(record.pvRecord);
            record.pRecInfo->Release();
            return S_OK;
        }
        if (vt == (VT_ARRAY | VT_VARIANT) && IsFreeableVariantArray(parray))
            return DestroyVariantArray(detach().parray);
        return VariantClear(this);
    }
};

static_assert(sizeof(Variant) == sizeof(VARIANT));

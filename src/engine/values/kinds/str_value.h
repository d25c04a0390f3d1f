// Strings: a BSTR that is owned or referred to, or a fixed number of characters inside a variable, record or array.
// A null BSTR is the empty string. Lengths are kept in bytes, since the byte functions can make them odd.
#pragma once

#include "engine/values/bstr_append.h"
#include "engine/values/storage.h"

// What all strings do alike, in terms of getstr, peekstr and setstrtake.
class StringValue : public TypedValue {
public:
    OV_Value* clone(OV_CodeImp& unit) override;
    TypeId gettypeid() const override { return TypeId::String; }
    VARTYPE declvartype() const override { return VT_BSTR; }
    VARTYPE vartype() override { return VT_BSTR; }
    std::unique_ptr<OV_Ansivalue> makeansi(TypeId parameter) override;

    Variant getvariant() override { return Variant(getstr(StrMode::Plain)); }
    void setarray(const ArrayDesc& array) override;

    void assignto(OV_Value& target) override { target.setstrtake(getstr(StrMode::Plain)); }
    void assignfrom(OV_Value& source) override;
    void assignvariant(const VARIANT& value) override;
    void assignwith(OV_CodeImp& unit, OV_Value& source, Access access) override;
    void opassign(OV_CodeImp& unit, BinaryOp op, OV_Value& other) override;
    void assignop(OV_CodeImp& unit, BinaryOp op, OV_Value& left, OV_Value& right) override;

    void dyadic(OV_CodeImp& unit, BinaryOp op, OV_Value* target, bool currentModule) override;
    void monadic(OV_CodeImp& unit, UnaryOp op, OV_Value* target) override;
    bool compare(OV_CodeImp& unit, BinaryOp op, OV_Value& other, bool nullIsFalse) override;

    void displaytext(OV_WStrBuf& out) override { text(out, PrintMode::write()); }
    void text(OV_WStrBuf& out, PrintMode mode) override;

    // `bytes` may be the string's own.
    virtual void appendbytes(const void* bytes, std::uint32_t count) = 0;

private:
    void justify(OV_CodeImp& unit, OV_Value& source, Access access);
};

template <template <class> class Slot> class BstrValue : public StringValue {
public:
    BSTR bstr() const { return slot_.get(); }
    std::uint32_t bytelen() const { return BstrByteLength(bstr()); }
    std::uint32_t length() const { return bytelen() / sizeof(wchar_t); }
    std::wstring_view view() const { return {bstr() ? bstr() : L"", length()}; }

    void clear() override { setstrtake({}); }
    Holding holding() const override { return Slot<BSTR>::kHolding; }
    // The address of the BSTR, which the receiver may replace.
    void* getdataptr() override;
    const BSTR* peekstr() const override { return &slot_.get(); }
    static constexpr std::int32_t datumoffset() { return OV_DATUM_OFFSET(BstrValue, slot_); }

    Bstr getstr(StrMode mode) override;
    void setempty() override { clear(); }
    void setstrtake(Bstr text) override;
    void setmid(std::wstring_view replacement, std::size_t start) override;

protected:
    explicit BstrValue(typename Slot<BSTR>::Source source) : slot_{source} {}
    void appendbytes(const void* bytes, std::uint32_t count) override { OV_AppendBstr(slot_.get(), bytes, count); }

    Slot<BSTR> slot_;
};

extern template class BstrValue<OwnedSlot>;
extern template class BstrValue<ReferencedSlot>;

class OV_StrValue : public BstrValue<OwnedSlot> {
public:
    explicit OV_StrValue(Bstr text = {}) : BstrValue(text.detach()) {}
    ~OV_StrValue() override { Bstr::adopt(bstr()); }

    Bstr takestr(StrMode mode) override;
    bool takevariant(Variant& content) override;
    // Unlike the other strings, it lets a Null right operand make the result Null.
    void dyadic(OV_CodeImp& unit, BinaryOp op, OV_Value* target, bool currentModule) override;
};

// A String variable. It remembers the capacity of its BSTR, so that most appends are a copy and nothing else, until the
// BSTR's address is handed out; from then on anybody may replace the BSTR, and it appends as a reference does.
class OV_VarStrValue final : public OV_StrValue {
public:
    void assign(Bstr text) {
        capacity_ = 0;
        Bstr::adopt(std::exchange(slot_.get(), text.detach()));
    }
    void append(std::wstring_view text) {
        appendbytes(text.data(), static_cast<std::uint32_t>(text.size() * sizeof(wchar_t)));
    }
    // The only way to a BSTR* through which the string may be replaced.
    BSTR* expose() {
        exposed_ = true;
        capacity_ = 0;
        return &slot_.get();
    }

    Holding holding() const override { return Holding::Reference; }
    void* getdataptr() override;
    void setstrtake(Bstr text) override { assign(std::move(text)); }

    void appendbytes(const void* bytes, std::uint32_t count) override {
        if (std::uint64_t{bytelen()} + count < capacity_) [[likely]]
            return AppendWithinCapacity(bstr(), bytes, count);
        const std::uint32_t capacity = OV_AppendBstr(slot_.get(), bytes, count);
        capacity_ = exposed_ ? 0 : capacity;
    }

private:
    std::uint32_t capacity_ = 0; // in bytes; 0 when not known
    bool exposed_ = false;
};

static_assert(OV_VarStrValue::datumoffset() == kDatumOffset);

class OV_StrrefValue : public BstrValue<ReferencedSlot> {
public:
    explicit OV_StrrefValue(void* address) : BstrValue(static_cast<BSTR*>(address)) {}
};

// The characters at getdataptr(), as many as the type says: cut or padded with blanks, never terminated.
class FixedString : public StringValue {
public:
    std::span<wchar_t> characters() { return {static_cast<wchar_t*>(getdataptr()), type_.detail()}; }

    Holding holding() const override { return Holding::Reference; }
    TypeId gettypeid() const override { return type_; }
    std::wstring gettypename() override { return type_.name(); }

    Bstr getstr(StrMode mode) override;
    wchar_t getchar() override { return characters().front(); }
    void setempty() override;
    void setstrtake(Bstr text) override;
    void setchar(wchar_t character) override;
    void setmid(std::wstring_view replacement, std::size_t start) override;

protected:
    explicit FixedString(TypeId type) : type_(type) {}
    // It is always full, so whatever is appended is cut off again.
    void appendbytes(const void*, std::uint32_t) override {}

private:
    TypeId type_;
};

class OV_FixedstrValue : public FixedString {
public:
    OV_FixedstrValue(void* characters, TypeId type) : FixedString(type), characters_(characters) {}
    void* getdataptr() override { return characters_; }

private:
    void* characters_;
};

// The characters follow the object in the variable's storage.
class OV_VarFixedstrValue final : public FixedString {
public:
    explicit OV_VarFixedstrValue(TypeId type) : FixedString(type) {}
    void* getdataptr() override { return this + 1; }
};

using OV_StorageStrrefValue = StorageValue<OV_StrrefValue>;
using OV_StorageFixedstrValue = StorageValue<OV_FixedstrValue>;

// Variants. The Variant runtime does the work on the VARIANT that is held; what these classes add is ownership: a
// VARIANT that is a reference is written through and never moved, and only a true temporary gives its content away.
#pragma once

#include "engine/values/number_traits.h"
#include "engine/values/storage.h"

class OV_VariantValue : public OV_Value {
public:
    OV_VariantValue() = default;
    explicit OV_VariantValue(Variant value) : value_(std::move(value)) {}

    VARIANT& variant() { return value_; }
    const VARIANT& variant() const { return value_; }
    static constexpr std::int32_t datumoffset() { return OV_DATUM_OFFSET(OV_VariantValue, value_); }

    void clear() override;
    OV_Value* clone(OV_CodeImp& unit) override;
    OV_Value* makeref(OV_CodeImp& unit) override;
    Holding holding() const override { return value_.vt & VT_BYREF ? Holding::Reference : Holding::Owned; }
    bool istemparray() const override { return (value_.vt & VT_ARRAY) && holding() == Holding::Owned; }
    bool istemprecord() const override { return value_.vt == VT_RECORD && holding() == Holding::Owned; }

    TypeId gettypeid() const override { return TypeId::Variant; }
    VARTYPE declvartype() const override { return VT_VARIANT; }
    VARTYPE storedvartype() const override;
    VARTYPE vartype() override;
    IRecordInfo* getrecordinfo() override;

    void* getdataptr() override;
    VARIANT* getvariantptr() override { return &value_; }
    const BSTR* peekstr() const override;
    std::unique_ptr<OV_Ansivalue> makeansi(TypeId parameter) override;

#define OV_DECLARE_ACCESSORS(Name, suffix, CallType, ...)                                                              \
    CallType get##suffix() override;                                                                                   \
    void set##suffix(CallType value) override;
    OV_NUMBER_TYPES(OV_DECLARE_ACCESSORS)
#undef OV_DECLARE_ACCESSORS

    Variant getvariant() override;
    SCODE geterror() override;
    Bstr getstr(StrMode mode) override;
    IDispatch* getdisp() override;
    IUnknown* getunk() override;
    ComPtr<IDispatch> getdispqi() override;
    ComPtr<_Box> getboxed() override;
    ArrayDesc getarray() override;
    RecordRef getrecord() override;
    Bstr takestr(StrMode mode) override;
    bool takevariant(Variant& content) override;

    void setstrtake(Bstr text) override;
    void setmid(std::wstring_view replacement, std::size_t start) override;
    void setdisp(IDispatch* object) override;
    void setunk(IUnknown* object) override;
    void setobjvariant(const VARIANT& object) override;
    void setboxed(ComPtr<_Box> box) override;
    void setarray(const ArrayDesc& array) override;
    void setrecord(const RecordRef& record) override;

    void assignto(OV_Value& target) override;
    void assignfrom(OV_Value& source) override;
    void assignvariant(const VARIANT& value) override;
    void assignwith(OV_CodeImp& unit, OV_Value& source, Access access) override;
    void opassign(OV_CodeImp& unit, BinaryOp op, OV_Value& other) override;
    void assignop(OV_CodeImp& unit, BinaryOp op, OV_Value& left, OV_Value& right) override;
    void increment(OV_CodeImp& unit) override;
    bool compare(OV_CodeImp& unit, BinaryOp op, OV_Value& other, bool nullIsFalse) override;

    void index(OV_CodeImp& unit, int indexCount, Access access) override;
    void putelement(OV_CodeImp& unit, const ElementStore& store) override;
    void redim(OV_CodeImp& unit, int dimensions, bool preserve, TypeId element) override;
    void erase() override;
    int dims() override;
    std::int32_t lbound(int dimension) override;
    std::int32_t ubound(int dimension) override;

    bool isarray() override;
    bool isdate() override;
    bool isempty() override;
    bool iserror(OV_CodeImp& unit) override;
    bool ismissing() override;
    bool isnegative() override;
    bool isnull(OV_CodeImp& unit) override;
    bool isnumeric() override;
    bool isrecord() override;
    bool istypeof(TypeId type) override;
    bool isdispatch() override;
    bool isunknown() override;
    bool isnothing() override;

    void displaytext(OV_WStrBuf& out) override;
    void text(OV_WStrBuf& out, PrintMode mode) override;

private:
    // Appends in place when this holds a String and the operation can only give a longer one.
    bool tryappend(OV_CodeImp& unit, BinaryOp op, OV_Value& other);

    Variant value_;
};

using OV_VarVariantValue = VariableValue<OV_VariantValue>;
static_assert(OV_VarVariantValue::datumoffset() == kDatumOffset);

// A .NET box slot passed to a by-reference Variant parameter; it writes back when it is popped.
class OV_ByrefVariantValue : public VariableValue<OV_VariantValue> {
public:
    explicit OV_ByrefVariantValue(_Box** callerSlot);
    ~OV_ByrefVariantValue() override;

private:
    _Box** callerSlot_;
};

// A Variant element or field, or an element of an array of records whose type only their record information knows.
// The VARIANT that is held refers to it.
class OV_StorageVariantValue : public StorageValue<OV_VariantValue> {
public:
    OV_StorageVariantValue(OV_Storage storage, Variant reference, TypeId type)
        : StorageValue(std::move(storage), std::move(reference)), type_(type) {}

    Holding holding() const override;
    // True makes OV_PopVariant copy the content out before what it lies in can go.
    bool istemp() const override { return !isbyref() || type_.isrecord() || !inarray() || intemporaryarray(); }
    TypeId gettypeid() const override { return type_; }
    VARIANT* getvariantptr() override { return type_.isvariant() ? &variant() : nullptr; }

private:
    TypeId type_;
};

// Arrays. The array runtime does the work on a descriptor; these classes decide who owns the SAFEARRAY, whether it may
// be replaced, and how it meets strings and Variants. Every array answers that it is a reference, even a temporary
// one, which only istemparray tells apart.
#pragma once

#include "engine/values/runtime/array_desc.h"
#include "engine/values/storage.h"

#include <array>

// What all arrays do alike, in terms of their descriptor.
class AnyArrayValue : public TypedValue {
public:
    void clear() override;
    OV_Value* clone(OV_CodeImp& unit) override;
    OV_Value* makeref(OV_CodeImp& unit) override;
    Holding holding() const override { return Holding::Reference; }
    // The address of the SAFEARRAY pointer.
    void* getdataptr() override;
    std::unique_ptr<OV_Ansivalue> makeansi(TypeId parameter) override;

    Bstr getstr(StrMode mode) override;
    ArrayDesc getarray() override;
    ComPtr<_Box> getboxed() override;
    void setboxed(ComPtr<_Box> box) override;
    void setstrtake(Bstr text) override;
    void setarray(const ArrayDesc& array) override;

    void assignto(OV_Value& target) override;
    void assignfrom(OV_Value& source) override;
    void assignvariant(const VARIANT& value) override;
    void assignwith(OV_CodeImp& unit, OV_Value& source, Access access) override;
    void dyadic(OV_CodeImp& unit, BinaryOp op, OV_Value* target, bool currentModule) override;

    void index(OV_CodeImp& unit, int indexCount, Access access) override;
    void putelement(OV_CodeImp& unit, const ElementStore& store) override;
    void redim(OV_CodeImp& unit, int dimensions, bool preserve, TypeId element) override;
    void erase() override;
    int dims() override;
    std::int32_t lbound(int dimension) override;
    std::int32_t ubound(int dimension) override;

    bool isarray() override { return true; }
    void displaytext(OV_WStrBuf& out) override;
    void text(OV_WStrBuf& out, PrintMode mode) override;

protected:
    virtual ArrayDesc descriptor() = 0;

private:
    bool requiredynamic();
};

// An array variable.
class OV_ArrayValue : public AnyArrayValue {
public:
    explicit OV_ArrayValue(TypeId type) : type_(type) {}

    // Null while it is not dimensioned.
    SAFEARRAY* array() const { return array_; }
    static constexpr std::int32_t datumoffset() { return OV_DATUM_OFFSET(OV_ArrayValue, array_); }
    TypeId gettypeid() const override { return type_; }
    // Gives a variable that was declared with bounds its array.
    void dimension(const std::int32_t* lbounds, const std::int32_t* ubounds);

protected:
    ArrayDesc descriptor() override;

    SAFEARRAY* array_ = nullptr;
    TypeId type_;
};

static_assert(OV_ArrayValue::datumoffset() == kDatumOffset);

class OV_TempArrayValue : public OV_ArrayValue {
public:
    // A one-dimensional type starts as 0 To -1, any other without an array.
    explicit OV_TempArrayValue(TypeId type);
    ~OV_TempArrayValue() override { OV_TempArrayValue::clear(); }

    void releasetemp() override { array_ = nullptr; }
    bool istemparray() const override { return true; }
    bool takevariant(Variant& content) override;
};

class OV_RefArrayValue : public AnyArrayValue {
public:
    // `address` is that of the SAFEARRAY pointer, or for a .NET type of the box. `recordInfo` describes AnyRecord.
    OV_RefArrayValue(void* address, TypeId type, IRecordInfo* recordInfo)
        : address_(address), type_(type), recordInfo_(recordInfo) {}

    TypeId gettypeid() const override { return type_; }

protected:
    ArrayDesc descriptor() override;

private:
    void* address_;
    TypeId type_;
    ComPtr<IRecordInfo> recordInfo_;
};

// A dynamic array field.
class OV_StorageRefArrayValue : public StorageValue<OV_RefArrayValue> {
public:
    using StorageValue::StorageValue;
    Holding holding() const override { return Holding::Reference; }
};

// A fixed-size array field, whose elements lie in the record itself. Reaching an element needs no SAFEARRAY, so one is
// made only for the operations that do.
class OV_StorageArrayValue : public StorageValue<OV_ArrayValue> {
public:
    OV_StorageArrayValue(OV_Storage storage, void* elements, TypeId type, const std::int32_t* lbounds,
                         const std::int32_t* ubounds, IRecordInfo* recordInfo);
    ~OV_StorageArrayValue() override;

    Holding holding() const override { return Holding::Reference; }
    bool istemparray() const override { return getstorage() != nullptr; }
    bool isstoragearray() const override { return true; }
    void index(OV_CodeImp& unit, int indexCount, Access access) override;

protected:
    ArrayDesc descriptor() override;

private:
    std::span<const ArrayBound> bounds() const { return std::span(bounds_).first(type_.dimensions()); }
    // Pops the indexes; null, with an error raised, when they name no element.
    void* popelement(OV_CodeImp& unit) const;

    void* elements_;
    ComPtr<IRecordInfo> recordInfo_;
    std::array<ArrayBound, TypeId::kMaxRank> bounds_;
};

// The fields of a record. A field knows its place in both layouts and performs its type's storage operations there;
// those take the address of the field, not of the record.
#pragma once

#include "base/com_ptr.h"
#include "engine/types/elem.h"
#include "engine/core/type.h"

#include <array>
#include <span>

class ArrayDesc;
class OV_Stream;
struct DeclaredBounds;

// The most bytes that a record, and so a field, may take.
inline constexpr std::uint32_t kMaxRecordSize = 0x1000000;

// A scalar field or a comment line, and the base of the other fields.
class OV_RecElem : public OV_Elem {
public:
    explicit OV_RecElem(OV_Elemdata data);
    ~OV_RecElem() override;

    std::uint32_t offset() const { return offset_; }
    std::uint32_t extoffset() const { return extoffset_; }
    void place(std::uint32_t offset, std::uint32_t extoffset) {
        offset_ = offset;
        extoffset_ = extoffset;
    }
    void* fieldaddress(OV_Value& record) const;
    // The record type of the field, or of its elements; else null.
    OV_RecDefType* recdef() const { return record_; }
    // Whether reading the field creates its object.
    virtual bool isautonew() const { return false; }
    // An array of the field's element type in that slot.
    ArrayDesc arrayat(const void* slot) const;

    virtual std::uint32_t size() const { return itemsize_; }
    virtual std::uint32_t extsize() const { return itemextsize_; }
    // What Len counts.
    virtual std::uint32_t datasize() const { return gettype().datasize(); }
    virtual std::uint32_t alignment() const { return gettype().element().alignment(); }
    virtual std::uint32_t extalignment() const { return gettype().element().externalalignment(); }
    virtual bool isplain() const { return itemplain_; }
    virtual bool needscleanup() const { return gettype().element().needscleanup(); }
    virtual bool isvariantable() const { return gettype().element().isvariantable(); }

    // Replaces the record on top of the value stack by a reference to this field.
    virtual void pushvalue(OV_CodeImp& unit) const;

    virtual void assign(void* destination, const void* source) const;
    virtual void clear(void* data) const;
    virtual void clearexternal(void* external) const;
    virtual void toexternal(void* external, const void* source) const;
    // Leaves `external` zeroed.
    virtual void fromexternal(void* external, void* destination) const;
    virtual void transfer(OV_Stream& stream, bool put, void* data) const;

    void decltext(OV_WStrBuf& out) const override;

private:
    std::uint32_t offset_ = 0;
    std::uint32_t extoffset_ = 0;
    // Of the field or of one of its elements.
    std::uint32_t itemsize_ = 0;
    std::uint32_t itemextsize_ = 0;
    bool itemplain_ = true;
    // Reached without the type table, so that a record which a host keeps can be freed after its unit has gone.
    OV_RecDefType* record_ = nullptr;
    ComPtr<OV_Type> heldrecord_;
};

// As New.
class OV_AutonewUserRecElem final : public OV_RecElem {
public:
    using OV_RecElem::OV_RecElem;
    bool isautonew() const override { return true; }
    void pushvalue(OV_CodeImp& unit) const override;
};

// An array with bounds, whose elements lie in the record itself.
class OV_ArrayRecElem final : public OV_RecElem {
public:
    OV_ArrayRecElem(OV_Elemdata data, const DeclaredBounds& bounds, std::uint32_t count);

    const std::int32_t* lbounds() const override { return lower_.data(); }
    const std::int32_t* ubounds() const override { return upper_.data(); }
    std::uint32_t count() const { return count_; }
    // A new array descriptor over the elements at `data`; null after an error.
    SAFEARRAY* describe(void* data) const;
    std::uint32_t itemsize() const { return OV_RecElem::size(); }

    std::uint32_t size() const override { return count_ * itemsize(); }
    std::uint32_t extsize() const override { return count_ * itemextsize(); }
    std::uint32_t datasize() const override { return count_ * gettype().element().datasize(); }

    void assign(void* destination, const void* source) const override;
    void clear(void* data) const override;
    void clearexternal(void* external) const override;
    void toexternal(void* external, const void* source) const override;
    void fromexternal(void* external, void* destination) const override;
    void transfer(OV_Stream& stream, bool put, void* data) const override;
    void decltext(OV_WStrBuf& out) const override;

private:
    std::uint32_t itemextsize() const { return OV_RecElem::extsize(); }
    bool hasonelayout() const { return isplain() && !needscleanup() && itemsize() == itemextsize(); }

    std::uint32_t count_;
    std::array<std::int32_t, TypeId::kMaxRank> lower_;
    std::array<std::int32_t, TypeId::kMaxRank> upper_;
};

// An array without bounds: the field is a pointer.
class OV_DynarrayRecElem final : public OV_RecElem {
public:
    using OV_RecElem::OV_RecElem;

    std::uint32_t size() const override { return sizeof(void*); }
    std::uint32_t extsize() const override { return sizeof(void*); }
    std::uint32_t datasize() const override { return sizeof(void*); }
    std::uint32_t alignment() const override { return alignof(void*); }
    std::uint32_t extalignment() const override { return alignof(void*); }
    bool isplain() const override { return false; }
    bool needscleanup() const override { return true; }
    bool isvariantable() const override;

    void assign(void* destination, const void* source) const override;
    void clear(void* data) const override;
    void clearexternal(void* external) const override;
    void toexternal(void* external, const void* source) const override;
    void fromexternal(void* external, void* destination) const override;
    void transfer(OV_Stream& stream, bool put, void* data) const override;
    void decltext(OV_WStrBuf& out) const override;
};

// A field is the same whether a script or a type library declares it.
using OV_UserRecElem = OV_RecElem;
using OV_ExtRecElem = OV_RecElem;
using OV_UserArrayRecElem = OV_ArrayRecElem;
using OV_ExtArrayRecElem = OV_ArrayRecElem;
using OV_UserDynarrayRecElem = OV_DynarrayRecElem;
using OV_ExtDynarrayRecElem = OV_DynarrayRecElem;

// The field of the shape that `bounds` asks for, with data.type as its element type; null when it would be too big.
std::unique_ptr<OV_RecElem> NewRecElem(OV_Elemdata data, const DeclaredBounds& bounds);

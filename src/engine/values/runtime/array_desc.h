#pragma once

// An array is a SAFEARRAY, or for .NET element types a box of the managed helper. It lives in a slot that belongs to a
// variable, a VARIANT or a record field. A descriptor names that slot and the element type, so an operation on it can
// replace the array; it owns neither the slot nor the array.

#include "base/com_ptr.h"
#include "base/safe_array.h"
#include "engine/core/type_id.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

struct _Box;

struct ArrayBound {
    std::int32_t lower = 0;
    std::int32_t upper = -1;

    constexpr std::int64_t count() const { return std::int64_t{upper} - lower + 1; }
    constexpr bool operator==(const ArrayBound&) const = default;
};

class ArrayDesc {
public:
    // No array at all.
    ArrayDesc() = default;
    // `element` may have a rank, which is dropped. `info` is needed only for records of a type that the unit does not
    // know. With a .NET element type the slot holds a box.
    ArrayDesc(SAFEARRAY** slot, TypeId element, IRecordInfo* info = nullptr)
        : slot_(slot), element_(element.element()), info_(info) {}
    ArrayDesc(_Box** slot, TypeId element) : slot_(slot), element_(element.element()) {}

    // Whether there is a slot; it need not hold an array.
    explicit operator bool() const { return slot_ != nullptr; }
    bool ismanaged() const { return slot_ && element_.ismanaged(); }
    // Each is null for the other kind of array.
    SAFEARRAY** slot() const { return element_.ismanaged() ? nullptr : static_cast<SAFEARRAY**>(slot_); }
    _Box** managedslot() const { return element_.ismanaged() ? static_cast<_Box**>(slot_) : nullptr; }
    // Null when unallocated or managed.
    SAFEARRAY* array() const { return slot() ? *slot() : nullptr; }

    TypeId element() const { return element_; }
    void setelement(TypeId element, IRecordInfo* info = nullptr) {
        element_ = element.element();
        info_ = info;
    }
    // The same element type over another slot.
    ArrayDesc withslot(SAFEARRAY** slot) const { return {slot, element_, info_.get()}; }
    // Null unless the elements are records. Not counted.
    IRecordInfo* recordinfo() const { return info_ || !element_.isrecord() ? info_.get() : element_.recordinfo(); }

    bool isdynamic() const { return !array() || !(array()->fFeatures & FADF_FIXEDSIZE); }
    // TypeId::kAnyRank when there is no array.
    int dimensions() const;
    // 0 when there is no SAFEARRAY.
    size_t count() const { return SafeArrayElementCount(array()); }
    // Of a SAFEARRAY, the first dimension first.
    std::vector<ArrayBound> bounds() const;

private:
    void* slot_ = nullptr;
    TypeId element_;
    ComPtr<IRecordInfo> info_;
};

// `dimension` counts from 0; one that the array does not have raises IndexOutOfRange.
std::int32_t OV_ArrayLBound(const ArrayDesc& array, int dimension);
std::int32_t OV_ArrayUBound(const ArrayDesc& array, int dimension);

// The array that a VARIANT holds or refers to; TypeMismatch and no slot when there is none.
ArrayDesc OV_VariantGetArray(const VARIANT& value);

// Keeps an array from being resized or destroyed, for instance by a finalizer that a store into it sets off.
class ArrayLock {
public:
    explicit ArrayLock(SAFEARRAY& array) : array_(array) { ++array_.cLocks; }
    ArrayLock(const ArrayLock&) = delete;
    ArrayLock& operator=(const ArrayLock&) = delete;
    ~ArrayLock() { --array_.cLocks; }

private:
    SAFEARRAY& array_;
};

// The element at `position` in storage order.
inline void* OV_ArrayElementAt(const SAFEARRAY& array, size_t position) {
    return static_cast<std::byte*>(array.pvData) + position * array.cbElements;
}

// The element at these indexes, one for each dimension, or null when one is out of range.
inline void* OV_ArrayElement(const SAFEARRAY& array, std::span<const std::int32_t> indexes) {
    // The first index varies fastest, and the bounds are stored last dimension first.
    const SAFEARRAYBOUND* bound = array.rgsabound;
    size_t position = 0;
    for (size_t dimension = indexes.size(); dimension-- > 0; ++bound) {
        const auto offset = static_cast<std::uint64_t>(std::int64_t{indexes[dimension]} - bound->lLbound);
        if (offset >= bound->cElements) return nullptr;
        position = position * bound->cElements + offset;
    }
    return OV_ArrayElementAt(array, position);
}

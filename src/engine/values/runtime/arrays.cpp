// The life of an array: allocation, resizing, clearing and destruction.

#include "engine/values/runtime/arrays.h"

#include "engine/core/thread_info.h"
#include "engine/core/exec_context.h"
#include "engine/links/net_link.h"
#include "engine/values/runtime/variants.h"

#include <algorithm>
#include <bit>

namespace {

constexpr ArrayBound kEmptyBounds[] = {{0, -1}};
// The system counts an array's bytes in 32 bits, and does not always notice when they wrap.
constexpr std::uint64_t kMaxArrayBytes = 0xFFFF0000;
constexpr USHORT kBorrowedMemory = FADF_AUTO | FADF_STATIC | FADF_EMBEDDED;

// Only a record array that can travel in a VARIANT tells the system about its elements.
IRecordInfo* AttachedRecordInfo(const ArrayDesc& array, const ArrayShape& shape) {
    return array.element().isrecord() && !shape.external && array.element().isvariantable() ? array.recordinfo()
                                                                                            : nullptr;
}

ULONG ElementSize(const ArrayDesc& array, const ArrayShape& shape) {
    if (array.element() != TypeId::AnyRecord)
        return shape.external ? array.element().externalsize() : array.element().size();
    ULONG size = 0;
    array.recordinfo()->GetSize(&size);
    return size;
}

Checked<size_t> ByteSize(std::span<const ArrayBound> bounds, ULONG elementSize) {
    std::uint64_t bytes = std::max<ULONG>(elementSize, 1);
    for (const ArrayBound& bound : bounds) {
        if (__builtin_mul_overflow(bytes, bound.count(), &bytes) || bytes > kMaxArrayBytes) return Error::ArrayTooLarge;
    }
    return bytes;
}

USHORT ElementFeatures(VARTYPE type) {
    switch (type) {
    case VT_BSTR: return FADF_BSTR;
    case VT_VARIANT: return FADF_VARIANT;
    case VT_DISPATCH: return FADF_DISPATCH;
    case VT_UNKNOWN: return FADF_UNKNOWN;
    default: return 0;
    }
}

// A descriptor without bounds or data; null when there is no memory for it.
SafeArray NewDescriptor(const ArrayDesc& array, const ArrayShape& shape) {
    const TypeId element = array.element();
    IRecordInfo* record = AttachedRecordInfo(array, shape);
    const bool opaque = element.isfixedstring() || (element.isrecord() && !record);
    const VARTYPE type = opaque ? VARTYPE{VT_EMPTY} : element.vartype();
    const auto dimensions = static_cast<UINT>(shape.bounds.size());

    SAFEARRAY* made = nullptr;
    if (FAILED(opaque ? SafeArrayAllocDescriptor(dimensions, &made)
                      : SafeArrayAllocDescriptorEx(type, dimensions, &made))) {
        return {};
    }
    made->fFeatures |= ElementFeatures(type);
    if (record) SafeArraySetRecordInfo(made, record);
    if (element.iscomclass() && element.guid() != GUID_NULL) SafeArraySetIID(made, element.guid());
    return SafeArray(made);
}

bool Allocate(const ArrayDesc& array, const ArrayShape& shape) {
    const ULONG elementSize = ElementSize(array, shape);
    SafeArray made = ByteSize(shape.bounds, elementSize).ok() ? NewDescriptor(array, shape) : SafeArray();
    if (!made) return OV_Refuse(Error::ArrayTooLarge);

    SAFEARRAY& descriptor = *made.get();
    descriptor.cbElements = elementSize;
    std::transform(shape.bounds.rbegin(), shape.bounds.rend(), descriptor.rgsabound, [](const ArrayBound& bound) {
        return SAFEARRAYBOUND{static_cast<ULONG>(bound.count()), bound.lower};
    });
    if (shape.storage) {
        descriptor.fFeatures |= FADF_STATIC | FADF_EMBEDDED;
        descriptor.pvData = shape.storage;
    } else if (FAILED(SafeArrayAllocData(&descriptor))) {
        return OV_Refuse(Error::ArrayTooLarge);
    }
    if (!shape.dynamic) descriptor.fFeatures |= FADF_FIXEDSIZE;
    *array.slot() = made.detach();
    return true;
}

// Empties the elements from `first` on.
void ClearElements(const ArrayDesc& array, SAFEARRAY& elements, size_t first = 0) {
    const size_t count = SafeArrayElementCount(&elements);
    if (first >= count || !elements.pvData) return;
    const TypeId element = array.element();
    const ArrayLock lock(elements);
    if (element == TypeId::AnyRecord) {
        for (size_t i = first; i < count; ++i) array.recordinfo()->RecordClear(OV_ArrayElementAt(elements, i));
    } else if (!element.isplain()) {
        for (size_t i = first; i < count; ++i) element.clear(OV_ArrayElementAt(elements, i));
        return;
    }
    std::memset(OV_ArrayElementAt(elements, first), 0, (count - first) * elements.cbElements);
}

// The system copies all the data whenever an array grows, which makes adding elements one by one quadratic. The data is
// task memory, so it is reallocated here instead, in sizes that rise by eighths: most steps then move nothing.
bool Grow(SAFEARRAY& elements, size_t bytes) {
    const size_t oldBytes = SafeArrayElementCount(&elements) * elements.cbElements;
    const size_t step = std::max<size_t>(std::bit_floor(bytes) / 8, 1);
    void* data = CoTaskMemRealloc(elements.pvData, (bytes + step - 1) / step * step);
    if (!data) return false;
    std::memset(static_cast<std::byte*>(data) + oldBytes, 0, bytes - oldBytes);
    elements.pvData = data;
    return true;
}

// The elements that go are emptied here rather than by the system, which clears the first elements of a record array
// in their place on some platforms. A block that cannot be made smaller stays as it is.
void Shrink(const ArrayDesc& array, SAFEARRAY& elements, size_t kept, size_t bytes) {
    ClearElements(array, elements, kept);
    if (bytes == 0) return;
    if (void* data = CoTaskMemRealloc(elements.pvData, bytes)) elements.pvData = data;
}

bool Resize(const ArrayDesc& array, std::span<const ArrayBound> bounds) {
    const std::vector<ArrayBound> old = array.bounds();
    if (!std::equal(old.begin(), old.end() - 1, bounds.begin()) || old.back().lower != bounds.back().lower) {
        return OV_Refuse(Error::IndexOutOfRange);
    }
    SAFEARRAY& elements = *array.array();
    const Checked<size_t> bytes = ByteSize(bounds, elements.cbElements);
    if (!bytes.ok() || elements.cLocks != 0 || (elements.fFeatures & (kBorrowedMemory | FADF_FIXEDSIZE))) {
        return OV_Refuse(Error::ArrayTooLarge);
    }
    SAFEARRAYBOUND last{static_cast<ULONG>(bounds.back().count()), bounds.back().lower};
    const size_t kept = bytes.value / std::max<ULONG>(elements.cbElements, 1);
    // The reserved features mark, among others, data that shares its block with the descriptor.
    if (!(elements.fFeatures & FADF_RESERVED)) {
        if (bounds.back().upper > old.back().upper) {
            if (!Grow(elements, bytes.value)) return OV_Refuse(Error::ArrayTooLarge);
        } else {
            Shrink(array, elements, kept, bytes.value);
        }
        elements.rgsabound[0] = last;
        return true;
    }
    if (array.element().isrecord()) ClearElements(array, elements, kept);
    return SUCCEEDED(SafeArrayRedim(&elements, &last)) || OV_Refuse(Error::ArrayTooLarge);
}

bool RedimManaged(const ArrayDesc& array, const ArrayShape& shape) {
    const int dimensions = static_cast<int>(shape.bounds.size());
    if (shape.external || dimensions > TypeId::kMaxRank) return OV_Refuse(Error::NotImplemented);
    const int oldDimensions = array.dimensions();
    if (oldDimensions > 0 && oldDimensions != dimensions) return OV_Refuse(Error::WrongIndexCount);

    std::vector<std::int32_t> lengths;
    for (int i = 0; i < dimensions; ++i) {
        const ArrayBound& bound = shape.bounds[i];
        if (!shape.copied && bound.lower != 0) return OV_Refuse(Error::LowBoundMustBeZero);
        if (!shape.copied && bound.upper < 0) return OV_Refuse(Error::ArrayBoundsReversed);
        if (i < oldDimensions - 1 && bound.upper != OV_ArrayUBound(array, i)) return OV_Refuse(Error::IndexOutOfRange);
        if (!std::in_range<std::int32_t>(bound.count())) return OV_Refuse(Error::ArrayTooLarge);
        lengths.push_back(static_cast<std::int32_t>(bound.count()));
    }
    OV_BoxRedimArray(*OV_CurrentCodeImp(), array.managedslot(), array.element(), lengths);
    return *array.managedslot() != nullptr;
}

bool CheckDeclaredBounds(std::span<const ArrayBound> bounds) {
    for (const ArrayBound& bound : bounds) {
        if (bound.lower != 0 && OV_Context(*OV_CurrentCodeImp()).isnet()) return OV_Refuse(Error::LowBoundMustBeZero);
        if (bound.lower > bound.upper) return OV_Refuse(Error::ArrayBoundsReversed);
    }
    return true;
}

} // namespace

bool RedimArray(const ArrayDesc& array, const ArrayShape& shape) {
    if (shape.bounds.empty()) {
        ArrayShape empty = shape;
        empty.bounds = kEmptyBounds;
        empty.copied = true;
        return RedimArray(array, empty);
    }
    if (array.ismanaged()) return RedimManaged(array, shape);
    if (shape.external && !array.element()) return OV_Refuse(Error::NotImplemented);
    if (!array || (array.element() == TypeId::AnyRecord && !array.recordinfo())) return OV_Refuse(Error::TypeMismatch);

    if (array.count() == 0 && !OV_ArrayDestroy(array)) return false;
    if (array.array() && array.dimensions() != std::ssize(shape.bounds)) return OV_Refuse(Error::WrongIndexCount);
    if (!shape.copied && !CheckDeclaredBounds(shape.bounds)) return false;
    return array.array() ? Resize(array, shape.bounds) : Allocate(array, shape);
}

bool OV_ArrayDestroy(const ArrayDesc& array) {
    if (array.ismanaged()) ComPtr<_Box>::adopt(std::exchange(*array.managedslot(), nullptr)).reset();
    SAFEARRAY* elements = array.array();
    if (!elements) return true;
    if (elements->cLocks != 0) return OV_Refuse(Error::ArrayTooLarge);

    // Clearing an element may run a finalizer, which must not find the array half gone.
    *array.slot() = nullptr;
    const bool borrowed = elements->fFeatures & kBorrowedMemory;
    const bool systemClears = !borrowed && (!array.element().isrecord() || (elements->fFeatures & FADF_RECORD));
    if (!systemClears && !(elements->fFeatures & FADF_EMBEDDED)) ClearElements(array, *elements);
    HRESULT status = S_OK;
    if (borrowed)
        status = SafeArrayDestroyDescriptor(elements);
    else
        status = IsFreeableVariantArray(elements) ? DestroyVariantArray(elements) : SafeArrayDestroy(elements);
    return SUCCEEDED(status) || OV_Refuse(Error::ArrayTooLarge);
}

void OV_ArrayErase(const ArrayDesc& array) {
    if (array.isdynamic())
        OV_ArrayDestroy(array);
    else
        ClearElements(array, *array.array());
}

void OV_VariantErase(VARIANT& value) { OV_ArrayErase(OV_VariantGetArray(value)); }

#include "interop/netshim/values/net_array.h"

#include "interop/netshim/com/box.h"
#include "interop/netshim/com/late_calls.h"
#include "interop/netshim/values/conversions.h"
#include "interop/netshim/values/net_exception.h"
#include "interop/netshim/values/net_record.h"

namespace {

constexpr std::uint64_t kMostElements = 0x7FFFFFFF / sizeof(VARIANT);

NetValue Allocate(const NetClass& element, VARTYPE stored, std::span<const LONG> lengths, IRecordInfo* record) {
    std::vector<SAFEARRAYBOUND> bounds;
    std::uint64_t count = 1;
    for (const LONG length : lengths) {
        if (length < 0) Throw(Error::ArrayBoundsReversed);
        if ((count *= length) > kMostElements) Throw(Error::ArrayTooLarge);
        bounds.push_back({static_cast<ULONG>(length), 0});
    }
    SafeArray elements(SafeArrayCreateEx(stored, static_cast<UINT>(bounds.size()), bounds.data(), record));
    if (!elements) Throw(Error::ArrayTooLarge);
    return {ClassId::Array, std::make_shared<NetArray>(std::move(elements), stored, element)};
}

SafeArray Duplicate(SAFEARRAY* source) {
    SAFEARRAY* copy = nullptr;
    Check(SafeArrayCopy(source, &copy));
    return SafeArray(copy);
}

} // namespace

NetArray::NetArray(SafeArray elements, VARTYPE stored, const NetClass& element)
    : elements_(std::move(elements)), stored_(stored), element_(element) {}

NetValue NetArray::create(const NetClass& element, std::span<const LONG> lengths) {
    return Allocate(element, element.vartype, lengths, nullptr);
}

NetValue NetArray::of(ClassId element, std::span<const NetValue> values) {
    const auto length = static_cast<LONG>(values.size());
    NetValue array = create(ClassOf(element), {&length, 1});
    for (LONG index = 0; index < length; ++index) array.object<NetArray>()->store(index, values[index]);
    return array;
}

NetValue NetArray::copyOf(SAFEARRAY& source, VARTYPE stored) {
    if (source.cDims == 0) return {};
    const NetClass* element = FindBuiltinClass(stored == VT_CY ? VARTYPE{VT_DECIMAL} : SizedType(stored));
    if (!element) element = &ClassOf(stored == VT_RECORD ? ClassId::ValueType : ClassId::Object);
    return {ClassId::Array, std::make_shared<NetArray>(Duplicate(&source), stored, *element)};
}

NetValue NetArray::resized(std::span<const LONG> lengths) const {
    if (std::ssize(lengths) != rank()) Throw(Error::WrongIndexCount);
    NetValue result = Allocate(element_, stored_, lengths, recordInfo().get());
    NetArray& target = *result.object<NetArray>();
    // Only the last dimension may change, and in a SAFEARRAY that is the one that runs slowest.
    for (int offset = 0; offset < std::min(size(), target.size()); ++offset) target.store(offset, load(offset));
    return result;
}

NetValue NetArray::convertedTo(const NetClass& element) const {
    std::vector<LONG> lengths;
    for (int dimension = 0; dimension < rank(); ++dimension) lengths.push_back(length(dimension));
    NetValue result = create(element, lengths);
    for (int offset = 0; offset < size(); ++offset) result.object<NetArray>()->store(offset, load(offset));
    return result;
}

Variant NetArray::toVariant() const {
    Variant array;
    array.parray = Duplicate(elements_.get()).detach();
    array.vt = VT_ARRAY | stored_;
    return array;
}

std::vector<NetValue> NetArray::values() const {
    std::vector<NetValue> all;
    for (int position = 0; position < size(); ++position) all.push_back(at(position));
    return all;
}

const SAFEARRAYBOUND& NetArray::bound(int dimension) const {
    if (dimension < 0 || dimension >= rank()) Throw(Error::IndexOutOfRange);
    return std::span(elements_.get()->rgsabound, rank())[rank() - 1 - dimension];
}

std::size_t NetArray::offsetOf(std::span<const LONG> indexes) const {
    if (std::ssize(indexes) != rank()) Throw(Error::WrongIndexCount);
    std::size_t offset = 0;
    for (int dimension = rank() - 1; dimension >= 0; --dimension) {
        const LONG index = indexes[dimension];
        if (index < lowerBound(dimension) || index > upperBound(dimension)) Throw(Error::IndexOutOfRange);
        offset = offset * length(dimension) + (index - lowerBound(dimension));
    }
    return offset;
}

std::size_t NetArray::offsetAt(int position) const {
    if (position < 0 || position >= size()) Throw(Error::IndexOutOfRange);
    std::size_t offset = 0;
    for (int dimension = rank() - 1; dimension >= 0; position /= length(dimension--))
        offset = offset * length(dimension) + position % length(dimension);
    return offset;
}

void* NetArray::address(std::size_t offset) const {
    return static_cast<std::byte*>(elements_.get()->pvData) + offset * elements_.get()->cbElements;
}

NetValue NetArray::load(std::size_t offset) const {
    if (stored_ == VT_RECORD) return NetRecord::copyOf(*recordInfo(), address(offset));
    const NetValue value = NetValue::from(ReferenceTo(stored_, address(offset)));
    return element_.isValueType() ? Convert(value, element_) : value;
}

void NetArray::store(std::size_t offset, const NetValue& value) {
    const NetValue converted = Convert(value, element_);
    if (stored_ == VT_RECORD) {
        const ComPtr<IRecordInfo> info = recordInfo();
        if (converted.isNothing()) return Check(info->RecordClear(address(offset)));
        const Variant record = converted.toVariant();
        if (!info->IsMatchingType(record.pRecInfo)) Throw(Error::TypeMismatch);
        return Check(info->RecordCopy(record.pvRecord, address(offset)));
    }
    // In a box an array keeps its identity, and a Structure is safe from the system's way of copying it.
    StoreThrough(ReferenceTo(stored_, address(offset)),
                 converted.object() ? BoxedVariant(converted) : converted.toVariant());
}

ComPtr<IRecordInfo> NetArray::recordInfo() const {
    ComPtr<IRecordInfo> info;
    if (stored_ == VT_RECORD) Check(SafeArrayGetRecordInfo(elements_.get(), info.put()));
    return info;
}

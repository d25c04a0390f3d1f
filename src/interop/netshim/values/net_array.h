// An array is kept as a SAFEARRAY, since the engine sends and fetches whole arrays in that form. Elements of a type that
// has no VARTYPE are VARIANTs.
#pragma once

#include "base/safe_array.h"
#include "interop/netshim/values/net_value.h"

#include <vector>

class NetArray final : public NetObject {
public:
    NetArray(SafeArray elements, VARTYPE stored, const NetClass& element);

    static NetValue create(const NetClass& element, std::span<const LONG> lengths);
    static NetValue of(ClassId element, std::span<const NetValue> values);
    static NetValue copyOf(SAFEARRAY& source, VARTYPE stored);
    // A new array with those elements of this one that fit.
    NetValue resized(std::span<const LONG> lengths) const;
    // A new array of the same shape.
    NetValue convertedTo(const NetClass& element) const;
    Variant toVariant() const;

    const NetClass& element() const { return element_; }
    int rank() const { return elements_.get()->cDims; }
    int size() const { return static_cast<int>(SafeArrayElementCount(elements_.get())); }
    // Dimensions count from 0.
    int lowerBound(int dimension) const { return bound(dimension).lLbound; }
    int length(int dimension) const { return static_cast<int>(bound(dimension).cElements); }
    int upperBound(int dimension) const { return lowerBound(dimension) + length(dimension) - 1; }

    NetValue get(std::span<const LONG> indexes) const { return load(offsetOf(indexes)); }
    void set(std::span<const LONG> indexes, const NetValue& value) { store(offsetOf(indexes), value); }
    // By position in the order of enumeration, in which the last index runs fastest.
    NetValue at(int position) const { return load(offsetAt(position)); }
    void setAt(int position, const NetValue& value) { store(offsetAt(position), value); }
    std::vector<NetValue> values() const;

private:
    const SAFEARRAYBOUND& bound(int dimension) const;
    std::size_t offsetOf(std::span<const LONG> indexes) const;
    std::size_t offsetAt(int position) const;
    void* address(std::size_t offset) const;
    NetValue load(std::size_t offset) const;
    void store(std::size_t offset, const NetValue& value);
    ComPtr<IRecordInfo> recordInfo() const;

    SafeArray elements_;
    VARTYPE stored_;
    const NetClass& element_;
};
